#include "engine/TrilliumBenefitCalc.h"

#include "engine/forms/FormRules.h"
#include "engine/forms/TaxData_ON_BEN.h"

#include <corvale/TaxData_T1New.h>

#include <algorithm>

namespace {

// Sales tax credit.
constexpr int kOSTCMinorAge = 18;                  // alone, a filer of this age or less gets none
constexpr double kOSTCPerMember = 308.0;           // per member of the family
constexpr double kOSTCThresholdSingle = 23665.0;   // family of one
constexpr double kOSTCThresholdFamily = 29581.0;   // family of two or more
constexpr double kOSTCReductionRate = 0.04;

// Energy and property tax credit.
constexpr int kOEPTCMinAge = 18;                   // occupancy cost counts from this age
constexpr int kOEPTCSeniorAge = 64;
constexpr double kRentShare = 0.2;                 // 20% of rent is occupancy cost
constexpr double kLongTermCareShare = 0.2;         // 20% of long-term care counts for energy
constexpr double kStudentResidenceCost = 25.0;     // designated student residence
constexpr double kEnergyMax = 241.0;               // energy component maximum
constexpr double kPropertyBaseSenior = 512.0;
constexpr double kPropertyBase = 60.0;
constexpr double kPropertyRate = 0.1;              // 10% of occupancy cost
constexpr double kPropertyRateCapSenior = 483.0;
constexpr double kPropertyRateCap = 784.0;
constexpr double kOEPTCThresholdSingleSenior = 30143.0;
constexpr double kOEPTCThresholdSingle = 24115.0;
constexpr double kOEPTCThresholdFamilySenior = 36172.0;
constexpr double kOEPTCThresholdFamily = 30143.0;
constexpr double kOEPTCReductionRate = 0.02;

// Northern Ontario energy credit.
constexpr double kNOECSingle = 154.0;
constexpr double kNOECSingleThreshold = 41414.0;
constexpr double kNOECFamily = 237.0;
constexpr double kNOECFamilyThreshold = 53246.0;
constexpr double kNOECReductionRate = 0.01;

}  // namespace

void TrilliumBenefitCalc::Init(bool hasSpouse, int familySize, TaxData_ON_BEN* benForm, TaxData_T1New* pReturn) {
    m_bHasSpouse = hasSpouse;
    m_nFamilySize = familySize;
    m_pBenForm = benForm;
    m_pReturn = pReturn;
}

int TrilliumBenefitCalc::age() const { return m_pReturn->GetAge(); }

double TrilliumBenefitCalc::adjustedFamilyIncome() const { return m_pBenForm->fld_adjusted_family_income.m_value; }

// A couple that does not apply for the energy and property tax credit gets neither it nor
// the sales tax credit in the estimate.
double TrilliumBenefitCalc::CalcTotal() {
    const bool appliesOEPTC = m_pBenForm->fld_OEPTC_apply.isSet();
    double total = 0.0;
    if (!m_bHasSpouse || appliesOEPTC) {
        total = CalcOSTC();
        if (appliesOEPTC)
            total += CalcOEPTC();
    }
    if (m_pBenForm->fld_NOEC_apply.isSet())
        total += CalcNOEC();
    return total;
}

bool TrilliumBenefitCalc::IsOSTCEligible() { return age() > kOSTCMinorAge || m_nFamilySize > 1; }

bool TrilliumBenefitCalc::IsNorthernResident() { return m_pBenForm->fld_bNorthernON.isSet(); }

double TrilliumBenefitCalc::CalcOSTC() {
    if (!IsOSTCEligible())
        return 0.0;
    const double base = m_nFamilySize * kOSTCPerMember;
    const double threshold = m_nFamilySize > 1 ? kOSTCThresholdFamily : kOSTCThresholdSingle;
    return ontario::nonNegative(base - kOSTCReductionRate * ontario::excess(adjustedFamilyIncome(), threshold));
}

// Rent or property tax counts when it is at least 0.009 (a signed test: a negative amount
// is no occupancy cost).
bool TrilliumBenefitCalc::HasOccupancyCost() {
    return age() >= kOEPTCMinAge && (ontario::reachesTolerance(m_pBenForm->fld_6110.m_value) ||
                                     ontario::reachesTolerance(m_pBenForm->fld_6112.m_value));
}

double TrilliumBenefitCalc::CalcOEPTC() {
    if (!HasOccupancyCost())
        return 0.0;
    const TaxData_ON_BEN& ben = *m_pBenForm;
    const bool senior = age() >= kOEPTCSeniorAge;
    const double rentAndTax = kRentShare * ben.fld_6110.m_value + ben.fld_6112.m_value;
    const double occupancyCost = rentAndTax + (ben.fld_bStudent.isSet() ? kStudentResidenceCost : 0.0);
    const double energyCost = rentAndTax + kLongTermCareShare * ben.fld_6123.m_value + ben.fld_6121.m_value;

    const double energy = std::min(energyCost, kEnergyMax);
    const double propertyMax = (senior ? kPropertyBaseSenior : kPropertyBase) +
                               std::min(kPropertyRate * occupancyCost, senior ? kPropertyRateCapSenior : kPropertyRateCap);
    const double gross = energy + std::min(occupancyCost, propertyMax);

    const double threshold = m_nFamilySize < 2 ? (senior ? kOEPTCThresholdSingleSenior : kOEPTCThresholdSingle)
                                               : (senior ? kOEPTCThresholdFamilySenior : kOEPTCThresholdFamily);
    const double reduction = kOEPTCReductionRate * (adjustedFamilyIncome() - threshold);
    const double credit = reduction > 0.0 ? gross - reduction : gross;
    if (credit < 0.0)
        return 0.0;

    // The senior homeowners' grant and this credit together cover no more than the
    // occupancy cost plus the energy component: the part above comes off the credit.
    // A grant under 0.009 (a negative one included) is none.
    const double grant = ben.fld_ExpectedOSHPTG.m_value;
    if (!ontario::reachesTolerance(grant))
        return credit;
    const double combined = std::max(grant + credit - energy, 0.0);
    const double overOccupancyCost = std::max(combined - occupancyCost, 0.0);
    return std::max(credit - overOccupancyCost, 0.0);
}

double TrilliumBenefitCalc::CalcNOEC() {
    if (!IsNorthernResident())
        return 0.0;
    const double income = adjustedFamilyIncome();
    const double credit = m_nFamilySize < 2
                              ? kNOECSingle - kNOECReductionRate * ontario::excess(income, kNOECSingleThreshold)
                              : kNOECFamily - kNOECReductionRate * ontario::excess(income, kNOECFamilyThreshold);
    return ontario::nonNegative(credit);
}
