#include <brennick/Worksheets.h>

#include <brennick/DependantInfoStruct.h>

#include <algorithm>

namespace {

double nonNegative(double v) { return v < 0.0 ? 0.0 : v; }

// Supplement for a person under 18: the maximum less care expenses above the threshold.
double underEighteenSupplement(bool isUnder18, double supplementMax, double careExpenses, double careThreshold) {
    if (!isUnder18)
        return 0.0;
    return nonNegative(supplementMax - nonNegative(careExpenses - careThreshold));
}

// The supplement goes to a person under 18 at the end of the year.
constexpr int kSupplementAgeLimit = 18;

}  // namespace

const DependantRecord* CWSBaseData::GetDependant() const {
    return m_pDepInfo ? m_pDepInfo->record(m_nDepIndex) : nullptr;
}

std::optional<double> CWSBaseData::GetStatedDepNetIncome() const {
    const DependantRecord* dependant = GetDependant();
    if (!dependant || !dependant->hasNetIncome)
        return std::nullopt;
    return dependant->netIncome;
}

std::optional<int> CWSBaseData::GetStatedDepAge() const {
    const DependantRecord* dependant = GetDependant();
    if (!dependant || !dependant->birthDate.isValid())
        return std::nullopt;
    return m_pDepInfo->ageInYear(*dependant);
}

void CWSAgeAmtData::SetAgeParameter(double maxAmount, double threshold, double reductionRate, double paramDays,
                                    double resultDays, bool isAgeNotUnder65, double netIncome) {
    m_dMaxAmount = maxAmount;
    m_dThreshold = threshold;
    m_dReductionRate = reductionRate;
    m_dParamDays = paramDays;
    m_dResultDays = resultDays;
    m_bIsAgeNotUnder65 = isAgeNotUnder65;
    m_dNetIncome = netIncome;
}

// Age amount (line 30100 rule, for a part-year resident too): for a filer 65 or older,
// the maximum less the reduction rate (15%) of net income above the threshold, not below
// 0. A part year prorates the maximum and the threshold, and the reduction is then taken
// once, on the net income above the prorated threshold: the amount is not prorated again.
// Each of the two day counts given prorates the two limits, so that the days of
// residence, in whichever count they are, prorate the age amount exactly once.
int CWSAgeAmtData::Calculate() {
    m_dAmount = 0.0;
    if (!m_bIsAgeNotUnder65 || m_dDaysInYear <= 0.0)
        return 0;
    const auto prorated = [this](double limit) {
        return limit / m_dDaysInYear * m_dParamDays / m_dDaysInYear * m_dResultDays;
    };
    const double maxAmount = prorated(m_dMaxAmount);
    const double threshold = prorated(m_dThreshold);
    m_dAmount = nonNegative(maxAmount - m_dReductionRate * nonNegative(m_dNetIncome - threshold));
    return 0;
}

void CWSDepAmtData::SetParameter(double baseAmount, double maxAmount) {
    m_dBaseAmount = baseAmount;
    m_dMaxAmount = maxAmount;
}

// Amount for an eligible dependant: the base amount less the dependant's net income, not
// below 0 and not above the maximum; nothing without a dependant.
int CWSDepAmtData::Calculate() {
    m_dAmount = 0.0;
    if (m_nDepIndex <= 0)
        return 0;
    m_dAmount = std::min(m_dMaxAmount, nonNegative(m_dBaseAmount - GetDepNetIncome()));
    return 0;
}

void CWSInfirmDepAmtData::SetParameterAndF5816Info(double threshold, double maxAmount, int eligibleDepIndex,
                                                   double eligibleDepAmount) {
    m_dThreshold = threshold;
    m_dMaxAmount = maxAmount;
    m_nEligibleDepIndex = eligibleDepIndex;
    m_dEligibleDepAmount = eligibleDepAmount;
}

// Caregiver amount for an infirm dependant 18 or older: the threshold amount less the
// dependant's net income, not below 0 and not above the maximum, less the amount already
// claimed for the same dependant as an eligible dependant; nothing without a dependant.
int CWSInfirmDepAmtData::Calculate() {
    m_dAmount = 0.0;
    if (m_nDepIndex <= 0)
        return 0;
    double amount = std::min(m_dMaxAmount, nonNegative(m_dThreshold - GetDepNetIncome()));
    if (m_nDepIndex == m_nEligibleDepIndex)
        amount = nonNegative(amount - m_dEligibleDepAmount);
    m_dAmount = amount;
    return 0;
}

CWSDisabilityAmtData::CWSDisabilityAmtData(const CWSDisabilityAmtData& other)
    : CWSBaseData(other),
      m_dSupplementMax(other.m_dSupplementMax),
      m_dCareThreshold(other.m_dCareThreshold),
      m_bIsUnder18(other.m_bIsUnder18),
      m_dCareExpenses(other.m_dCareExpenses),
      m_dSupplement(other.m_dSupplement) {
    fld_ws5844_claim.m_value = other.fld_ws5844_claim.m_value;
}

CWSDisabilityAmtData& CWSDisabilityAmtData::operator=(const CWSDisabilityAmtData& other) {
    CWSBaseData::operator=(other);
    fld_ws5844_claim.m_value = other.fld_ws5844_claim.m_value;
    m_dSupplementMax = other.m_dSupplementMax;
    m_dCareThreshold = other.m_dCareThreshold;
    m_bIsUnder18 = other.m_bIsUnder18;
    m_dCareExpenses = other.m_dCareExpenses;
    m_dSupplement = other.m_dSupplement;
    return *this;
}

void CWSDisabilityAmtData::SetF5844Parameter(double supplementMax, double careThreshold, bool isUnder18) {
    m_dSupplementMax = supplementMax;
    m_dCareThreshold = careThreshold;
    m_bIsUnder18 = isUnder18;
}

// Disability supplement: for a filer under 18, the maximum supplement less child care and
// attendant care expenses above the threshold, not below 0.
int CWSDisabilityAmtData::Calculate() {
    m_dSupplement = underEighteenSupplement(m_bIsUnder18, m_dSupplementMax, m_dCareExpenses, m_dCareThreshold);
    return 0;
}

void CWSDisabilityTransferAmtData::SetF5848Parameter(double baseAmount, double supplementMax, double careThreshold) {
    m_dBaseAmount = baseAmount;
    m_dSupplementMax = supplementMax;
    m_dCareThreshold = careThreshold;
}

bool CWSDisabilityTransferAmtData::IsDepUnder18() const {
    const std::optional<int> age = GetStatedDepAge();
    return age ? *age < kSupplementAgeLimit : m_bDepUnder18;
}

// Disability amount transferred from a dependant: the disability amount plus the
// supplement of a dependant under 18, less the part the dependant uses, not below 0;
// nothing without a dependant.
int CWSDisabilityTransferAmtData::Calculate() {
    m_dAmount = 0.0;
    if (m_nDepIndex <= 0)
        return 0;
    double supplement = underEighteenSupplement(IsDepUnder18(), m_dSupplementMax, m_dCareExpenses, m_dCareThreshold);
    m_dAmount = nonNegative(m_dBaseAmount + supplement - m_dDepUsedAmount);
    return 0;
}

// Allowable medical expenses of another dependant: the expenses less the lesser of the
// threshold and the rate of the dependant's net income, not below 0, up to the maximum.
int CWSMedicalExpAdjustmentData::Calculate() {
    double reduction = std::min(m_dThreshold, m_dRate * nonNegative(m_dDepNetIncome));
    m_dAmount = std::min(m_dMaxAmount, nonNegative(m_dExpenses - reduction));
    return 0;
}

void CWSDividendTaxCreditData::SetParameter(double otherThanEligibleRate, double eligibleRate) {
    m_dOtherThanEligibleRate = otherThanEligibleRate;
    m_dEligibleRate = eligibleRate;
}

// Dividend tax credit: each rate times the taxable (grossed-up) amount of its kind of
// dividend, added.
int CWSDividendTaxCreditData::Calculate() {
    m_dCredit = m_dOtherThanEligibleRate * m_dOtherThanEligibleDividends + m_dEligibleRate * m_dEligibleDividends;
    return 0;
}

// Adoption expense amount: for each child, eligible expenses less reimbursements, not
// below 0 and not above the per-child maximum; the total of the children's amounts.
double DataWSAdoptionExpense::CalcResult(double maxPerChild) {
    m_dMaxPerChild = maxPerChild;
    m_dResult = 0.0;
    for (int i = 0; i < kMaxChildren; ++i) {
        m_dChildAmount[i] = std::min(maxPerChild, nonNegative(m_dExpenses[i] - m_dReimbursements[i]));
        m_dResult += m_dChildAmount[i];
    }
    return m_dResult;
}

int DataWSAdoptionExpense::Calculate() {
    CalcResult(m_dMaxPerChild);
    return 0;
}

double DataWSAdoptionExpense::GetChildAmount(int child) const {
    if (child < 1 || child > kMaxChildren)
        return 0.0;
    return m_dChildAmount[child - 1];
}
