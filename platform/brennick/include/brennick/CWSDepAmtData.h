#pragma once
// Eligible-dependant worksheet: a base amount reduced by the dependant's net income, up to
// a maximum. The net income is the one the return states for the dependant, or the one
// entered on the worksheet where the return states none.
#include <brennick/CWSBaseData.h>

class CWSDepAmtData : public CWSBaseData {
public:
    void SetParameter(double baseAmount, double maxAmount);
    int Calculate() override;
    double GetAmount() const { return m_dAmount; }
    double GetBaseAmount() const { return m_dBaseAmount; }
    // The dependant's net income the amount is reduced by.
    double GetDepNetIncome() const { return GetStatedDepNetIncome().value_or(m_dDepNetIncome); }

    double m_dBaseAmount = 0.0;
    double m_dMaxAmount = 0.0;
    // Entered: the net income of the dependant the worksheet is for (m_nDepIndex), used where
    // the return states none.
    double m_dDepNetIncome = 0.0;
    // Result: the amount for an eligible dependant.
    double m_dAmount = 0.0;
};
