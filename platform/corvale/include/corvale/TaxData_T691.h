#pragma once
// Form T691: alternative minimum tax.
#include <corvale/Record.h>

class TaxData_T691 : public CSettableRecord {
public:
    void visitMembers(RecordVisitor& visitor) override;

    double m_dLine95 = 0.0;  // provincial additional tax for minimum tax purposes
};
