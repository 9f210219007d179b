#pragma once
// Dividend tax credit worksheet: a rate of the taxable (grossed-up) amount of each kind of
// dividend.
#include <brennick/CWSBaseData.h>

class CWSDividendTaxCreditData : public CWSBaseData {
public:
    // rate for dividends other than eligible dividends, rate for eligible dividends.
    void SetParameter(double otherThanEligibleRate, double eligibleRate);
    int Calculate() override;
    double GetCredit() const { return m_dCredit; }

    double m_dOtherThanEligibleRate = 0.0;
    double m_dEligibleRate = 0.0;
    // First amount: taxable amount of dividends other than eligible dividends.
    double m_dOtherThanEligibleDividends = 0.0;
    // Second amount: taxable amount of eligible dividends.
    double m_dEligibleDividends = 0.0;
    // Result: the dividend tax credit.
    double m_dCredit = 0.0;
};
