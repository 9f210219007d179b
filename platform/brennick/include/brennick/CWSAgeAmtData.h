#pragma once
// Age-amount worksheet: the amount for a filer 65 or older, reduced by a share of net
// income above a threshold, for a full or part year.
#include <brennick/CWSBaseData.h>

class CWSAgeAmtData : public CWSBaseData {
public:
    // maximum amount, income threshold, reduction rate, the parameter and result day
    // counts (both prorate the maximum and the threshold; the reduction is taken once, on
    // the prorated threshold), whether the filer is 65 or older, and the net income the
    // reduction reads.
    void SetAgeParameter(double maxAmount, double threshold, double reductionRate, double paramDays,
                         double resultDays, bool isAgeNotUnder65, double netIncome);
    int Calculate() override;
    double GetAmount() const { return m_dAmount; }

    double m_dMaxAmount = 0.0;
    double m_dThreshold = 0.0;
    double m_dReductionRate = 0.0;
    double m_dParamDays = 365.0;
    double m_dResultDays = 365.0;
    // Denominator of both prorations: the days of the tax year.
    double m_dDaysInYear = 365.0;
    bool m_bIsAgeNotUnder65 = false;
    double m_dNetIncome = 0.0;
    // Result: the age amount.
    double m_dAmount = 0.0;
};
