#pragma once
// Forms T2209 and T2036: federal and provincial foreign tax credits for one country.
#include <corvale/Record.h>

class TaxData_T2209_2036 : public CSettableRecord {
public:
    void visitMembers(RecordVisitor& visitor) override;

    // T2036: the foreign non-business tax not credited federally, up to the provincial tax
    // times the foreign non-business income over net income; never below 0.
    void CalculateT2036Part();

    double m_dForeignNonBusinessIncome = 0.0;
    double m_dForeignTaxPaid = 0.0;     // non-business income tax paid to the country
    double m_dFederalCredit = 0.0;      // federal foreign tax credit (T2209) for the country
    double m_dNetIncome = 0.0;          // net income (line 23600)
    double m_dProvincialTax = 0.0;      // provincial tax, given by the province
    double m_dProvincialCredit = 0.0;   // result: provincial foreign tax credit
};
