#pragma once
// The return's dividend record: taxable amounts of the dividends received.
#include <corvale/Record.h>

class TaxData_Dividend : public CSettableRecord {
public:
    void visitMembers(RecordVisitor& visitor) override;

    double m_dEligibleDividends = 0.0;  // taxable amount of eligible dividends (line 12000 less line 12010)
};
