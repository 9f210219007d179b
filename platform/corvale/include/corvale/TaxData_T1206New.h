#pragma once
// Form T1206: tax on split income, with its provincial part.
#include <corvale/Record.h>

class TaxData_T1206New : public CSettableRecord {
public:
    void visitMembers(RecordVisitor& visitor) override;

    // Provincial part: the provincial tax may not fall below the provincial tax on split
    // income less the lowest-rate credit on the disability amounts and less the provincial
    // foreign tax credit; the result is the greater of the two.
    void CalculateProvincial();

    double m_dProvincialTaxOnSplitIncome = 0.0;  // provincial tax on split income
    double m_dProvincialLowestRate = 0.0;        // the province's lowest tax rate
    // Inputs of the provincial part, given by the province.
    double m_dProvDisabilityAmount = 0.0;
    double m_dProvDisabilityTransfer = 0.0;
    double m_dProvForeignTaxCredit = 0.0;
    double m_dProvTaxBeforeSplitIncome = 0.0;
    // Result: the provincial tax payable.
    double m_dProvincialResult = 0.0;
};
