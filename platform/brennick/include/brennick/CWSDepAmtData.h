#pragma once
// Eligible-dependant worksheet: a base amount reduced by the dependant's net income, up to
// a maximum.
#include <brennick/CWSBaseData.h>

class CWSDepAmtData : public CWSBaseData {
public:
    void SetParameter(double baseAmount, double maxAmount);
    int Calculate() override;
    double GetAmount() const { return m_dAmount; }
    double GetBaseAmount() const { return m_dBaseAmount; }
    double GetDepNetIncome() const { return m_dDepNetIncome; }

    double m_dBaseAmount = 0.0;
    double m_dMaxAmount = 0.0;
    // Entered: the net income of the dependant the worksheet is for (m_nDepIndex).
    double m_dDepNetIncome = 0.0;
    // Result: the amount for an eligible dependant.
    double m_dAmount = 0.0;
};
