#pragma once
// Caregiver worksheet for one infirm dependant: a threshold amount reduced by the
// dependant's net income, up to a maximum, less what the eligible-dependant amount already
// claims for the same dependant. The net income is the one the return states for the
// dependant, or the one entered on the worksheet where the return states none.
#include <brennick/CWSBaseData.h>

class CWSInfirmDepAmtData : public CWSBaseData {
public:
    // threshold amount, maximum, the dependant number of the eligible-dependant claim and
    // the amount claimed for that dependant.
    void SetParameterAndF5816Info(double threshold, double maxAmount, int eligibleDepIndex,
                                  double eligibleDepAmount);
    int Calculate() override;
    double GetAmount() const { return m_dAmount; }
    // The dependant's net income the amount is reduced by.
    double GetDepNetIncome() const { return GetStatedDepNetIncome().value_or(m_dDepNetIncome); }

    double m_dThreshold = 0.0;
    double m_dMaxAmount = 0.0;
    int m_nEligibleDepIndex = 0;
    double m_dEligibleDepAmount = 0.0;
    // Entered: the net income of the dependant the worksheet is for (m_nDepIndex), used where
    // the return states none.
    double m_dDepNetIncome = 0.0;
    // Result: the caregiver amount for this dependant.
    double m_dAmount = 0.0;
};
