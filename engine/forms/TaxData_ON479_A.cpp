#include "engine/forms/NetfileWriter.h"

#include "engine/forms/TaxData_ON479_A.h"

#include "engine/forms/FormRules.h"
#include "pages/UiPages.h"
#include "pages/credits/TaxForm_ON479_A_tab1.h"

#include <cmath>

namespace {

// Line 7 bands: the rate falls by 2 points for each step, or part of one, of family
// adjusted income above the band's lower bound.
// The steps are counted from the bound plus 0.009, so an income within 0.009 above a
// bound counts as on the bound.
struct RateBand {
    double lowerBound;   // the band applies above this income
    double stepsFrom;    // the bound plus 0.009
    double topRate;      // rate just above the bound
    double step;         // income per 2-point drop
};
constexpr double kNoCreditAbove = 150000.0;
constexpr RateBand kRateBands[] = {
    {60000.0, 60000.009, 49.0, 3600.0},
    {40000.0, 40000.009, 57.0, 5000.0},
    {20000.0, 20000.009, 73.0, 2500.0},
};
constexpr double kRateDropPerStep = 2.0;
constexpr double kFullRate = 75.0;
// Line 9: the CARE enhancement is 20% of line 8.
constexpr double kEnhancementRate = 0.2;

}  // namespace

TaxData_ON479_A::TaxData_ON479_A() : CTaxData_Form(FORM_ON479_A) {
    ON_REGISTER(fld_ws_overwrite_23600_2);
    ON_REGISTER(fld_23600);
    ON_REGISTER(fld_23600_2);
    ON_REGISTER(fld_21400);
    ON_REGISTER(fld_21400_2);
    ON_REGISTER(fld_23500);
    ON_REGISTER(fld_23500_2);
    ON_REGISTER(fld_AdjInc);
    ON_REGISTER(fld_AdjInc_2);
    ON_REGISTER(fld_FamAdjInc);
    ON_REGISTER(fld_F21400);
    ON_REGISTER(fld_pcnt);
    ON_REGISTER(fld_base_credit);
    ON_REGISTER(fld_enh_credit);
    ON_REGISTER(fld_result);
}

int TaxData_ON479_A::CalcCredit() {
    // Lines 4 and 5; neither column is clamped at 0.
    fld_AdjInc = fld_23600.m_value + fld_21400.m_value + fld_23500.m_value;
    fld_AdjInc_2 = fld_23600_2.m_value + fld_21400_2.m_value + fld_23500_2.m_value;
    fld_FamAdjInc = fld_AdjInc.m_value + fld_AdjInc_2.m_value;
    // Lines 6 to 11.
    fld_F21400.m_value = fld_21400.m_value;
    CalcRate();
    fld_base_credit = fld_F21400.m_value * fld_pcnt.m_value / 100.0;
    fld_enh_credit = fld_base_credit.m_value * kEnhancementRate;
    fld_result = fld_base_credit.m_value + fld_enh_credit.m_value;
    return 0;
}

void TaxData_ON479_A::CalcRate() {
    const double income = fld_FamAdjInc.m_value;
    if (ontario::exceeds(income, kNoCreditAbove)) {
        fld_pcnt.m_value = 0.0;
        return;
    }
    for (const RateBand& band : kRateBands) {
        if (ontario::exceeds(income, band.lowerBound)) {
            const double steps = std::trunc((income - band.stepsFrom) / band.step);
            fld_pcnt.m_value = band.topRate - kRateDropPerStep * steps;
            return;
        }
    }
    fld_pcnt.m_value = kFullRate;
}

int TaxData_ON479_A::Validate(unsigned char, std::list<CString>&) { return 0; }

void TaxData_ON479_A::WriteNetfile(unsigned char, NetfileGenObjParamStru& param) {
    ontario::NetfileWriter w(param);
    w.dollars(63045, fld_21400_2.m_value);  // supporting person's child care expenses deduction
    w.dollars(63047, fld_AdjInc_2.m_value);  // supporting person's adjusted income
}

int TaxData_ON479_A::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) {
    return page::createPages<TaxForm_ON479_A_tab1>(pages, this, parent);
}
