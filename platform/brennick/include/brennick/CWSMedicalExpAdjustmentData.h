#pragma once
// Medical-expense worksheet for one other dependant: the dependant's expenses less the
// lesser of a fixed threshold and a rate of the dependant's net income, up to a maximum.
#include <brennick/CWSBaseData.h>

class CWSMedicalExpAdjustmentData : public CWSBaseData {
public:
    CWSMedicalExpAdjustmentData(double threshold, double rate, double maxAmount)
        : m_dThreshold(threshold), m_dRate(rate), m_dMaxAmount(maxAmount) {}
    int Calculate() override;
    double GetAmount() const { return m_dAmount; }

    double m_dThreshold;
    double m_dRate;
    double m_dMaxAmount;
    // Entered: the dependant's medical expenses and net income.
    double m_dExpenses = 0.0;
    double m_dDepNetIncome = 0.0;
    // Result: the allowable amount.
    double m_dAmount = 0.0;
};
