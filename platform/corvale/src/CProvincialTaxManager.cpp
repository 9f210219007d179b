/*
 * Supplies the default behaviour behind every step of a provincial return, to be overridden per
 * province. The defaults calculate nothing, hand back zero, null or false, and clear the output
 * arguments that the query methods fill. DeleteWizData and WarnOEPTCNotClaimed stand apart by
 * returning 1. The one default with real arithmetic, CalcSpouseTaxIncForS2, depends on the
 * brackets in m_taxStairs; InitTaxBrackets is empty here, so an override has to load them before
 * that method can do more than return its input.
 */
#include <corvale/CProvincialTaxManager.h>

// Plain base behaviour: a provincial module overrides what its province needs.

CProvincialTaxManager::CProvincialTaxManager(ENUMTYPE_PROVINCE province) : m_nProvince(province) {}
CProvincialTaxManager::~CProvincialTaxManager() = default;

ENUMTYPE_PROVINCE CProvincialTaxManager::GetProvince() { return m_nProvince; }
void CProvincialTaxManager::InitProvFormData(TaxData_T1New*, TaxData_Sch5*) {}
void CProvincialTaxManager::ReservedHook(void*, void*) {}
// Null for every form id, so a caller of the base has to accept that no record is created.
CTaxData_Form* CProvincialTaxManager::CreateFormData(int, bool) { return nullptr; }
// Frees nothing: an override that allocates in CreateFormData needs a matching override here.
int CProvincialTaxManager::DeleteFormData(CTaxData_Form*, bool) { return 0; }
int CProvincialTaxManager::ReservedQueryA(void*, void*, void*) { return 0; }
int CProvincialTaxManager::GetCounterpartFormId(int) { return 0; }
CTaxData_Form* CProvincialTaxManager::CreateWizData() { return nullptr; }
int CProvincialTaxManager::DeleteWizData() { return 1; }
int CProvincialTaxManager::ReservedQueryB(void*) { return 0; }
void CProvincialTaxManager::CopyWizDataToForms() {}
void CProvincialTaxManager::CopyFormsToWizData() {}
void CProvincialTaxManager::InitTaxBrackets() {}

// Line 5 of a provincial Schedule 2: the spouse's taxable income, or, when it reaches past
// the first bracket, the spouse's provincial tax on it divided by the lowest rate.
double CProvincialTaxManager::CalcSpouseTaxIncForS2(double spouseTaxableIncomeIn, double& spouseTaxableIncome) {
    // The output argument receives the unconverted income on every path; only the return value
    // carries the converted figure.
    spouseTaxableIncome = spouseTaxableIncomeIn;
    const std::vector<TAX_STAIR_LEVEL>& levels = m_taxStairs.levels;
    // The size test must come first, because levels[1] is read last. The rate test keeps the
    // division below away from zero. Income exactly at the second threshold still counts as first
    // bracket and is returned unchanged.
    if (levels.size() < 2 || levels.front().rate <= 0.0 || spouseTaxableIncomeIn <= levels[1].threshold)
        return spouseTaxableIncomeIn;
    // The call needs these three outputs, but only the tax it returns is used here.
    double threshold = 0.0, rate = 0.0, taxAtThreshold = 0.0;
    const double tax = m_taxStairs.CalcAlgoForSetFieldsToCalcTax(spouseTaxableIncomeIn, threshold, rate, taxAtThreshold);
    // Tax of 3,000 with a lowest rate of 5% gives 60,000, the income that would bear the same tax
    // if all of it were taxed at the lowest rate.
    return tax / levels.front().rate;
}

int CProvincialTaxManager::existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(TaxData_Sch5*, double) { return 0; }
double CProvincialTaxManager::CalcLoggingCredit(TaxData_T1New*) { return 0.0; }
void CProvincialTaxManager::CalcProvCredits(TaxData_T1New*, void*, void*, void*) {}
void CProvincialTaxManager::SyncDisabilityClaim(bool, int, CTaxData_Form*) {}
void CProvincialTaxManager::PrepareProvTax(TaxData_T1New*, TaxData_Sch2*, void*, TaxData_Dividend*, TaxData_Sch5*,
                                           TaxData_Sch9*, TaxData_Sch11*, void*, void*, void*, void*) {}
void CProvincialTaxManager::CalcProvTax(TaxData_T1New*, TaxData_T2203*, void*, void*, void*, TaxData_T1206New*,
                                        std::list<TaxData_T2209_2036*>&, TaxData_T691*, void*, void*) {}
int CProvincialTaxManager::beforeCalcFormData(int, CTaxData_Form*) { return 0; }
int CProvincialTaxManager::afterCalcFormData(int, CTaxData_Form*) { return 0; }
void CProvincialTaxManager::CalcBenefitEstimates(void*, TaxData_T1New*, BenefitEstimateRecord*) {}
void CProvincialTaxManager::SyncSpouseIncomes(CProvincialTaxManager*) {}
void CProvincialTaxManager::ImportSpouseAmountsForS2(CProvincialTaxManager*) {}
void CProvincialTaxManager::ImportSpouseOEPTCFlag(CProvincialTaxManager*) {}
int CProvincialTaxManager::ReservedQueryC() { return 0; }

// A null pointer is accepted; otherwise the value is zeroed, so a caller never reads a leftover
// amount.
int CProvincialTaxManager::GetProvAmount(int, double* value) {
    if (value)
        *value = 0.0;
    return 0;
}

int CProvincialTaxManager::GetProvFlag(int, int* value) {
    if (value)
        *value = 0;
    return 0;
}

// Emptying the description keeps text from an earlier call out of a reused string.
double CProvincialTaxManager::getProvAmountClaimed(int, CString& description) {
    description.Empty();
    return 0.0;
}

int CProvincialTaxManager::SetProvAmount(int, double) { return 0; }
int CProvincialTaxManager::CheckFormConsistency(std::list<CString>&, TaxData_T1New*, TaxData_Sch2*, void*,
                                                TaxData_Sch9*, TaxData_Sch11*, void*, void*) {
    return 0;
}
int CProvincialTaxManager::CheckCoupleConsistency(std::list<CString>&, CProvincialTaxManager*) { return 0; }
int CProvincialTaxManager::WarnOEPTCNotClaimed(TaxData_T1New*, void*, std::list<CString>&) { return 1; }
void CProvincialTaxManager::FillProvSummary(ProvSummaryRecord*, void*, void*, void*) {}
int CProvincialTaxManager::GetIncomeThresholds(std::list<double>& thresholds) {
    thresholds.clear();
    return 0;
}
bool CProvincialTaxManager::HasProvTaxPayable() { return false; }
