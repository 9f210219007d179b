#pragma once
// Form T2203: tax in multiple jurisdictions. Holds the percentage of income allocated to
// each jurisdiction.
#include <brennick/Enums.h>
#include <corvale/Record.h>

class TaxData_T2203 : public CSettableRecord {
public:
    void visitMembers(RecordVisitor& visitor) override;

    // Percentage of income allocated to a province (0 to 100); 0 for a code outside the table.
    double GetPercentForProvince(ENUMTYPE_PROVINCE province) const;

    double m_dPercent[PROV_COUNT] = {};
};
