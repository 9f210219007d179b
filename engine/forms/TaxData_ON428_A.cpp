/*
 * Works out a low-income tax credit for one filer: a maximum based on employment income, reduced
 * as adjusted net income rises. CalcCredit drives the private steps, which pass their results to
 * each other through the fld_ members. The two flags must be set before the call: m_bNoSpouse
 * picks Part A or Part B, and m_bEligible can wipe the credit at the end. GetCredit and Validate
 * read the stored results, so CalcCredit has to run first.
 */
#include "engine/forms/TaxData_ON428_A.h"

#include "engine/forms/FormRules.h"
#include "pages/UiPages.h"
#include "pages/schedules/TaxForm_ON428_A_tab1.h"
#include "pages/schedules/TaxForm_ON428_A_tab2.h"

using ontario::clampNonNegative;

namespace {

constexpr double kMaxCreditRate = 0.0505;        // line 4
constexpr double kMaxCreditCap = 850.0;          // line 5
constexpr double kIndividualThreshold = 30000.0; // lines 16 and 31
constexpr double kFamilyThreshold = 60000.0;     // line 36
constexpr double kReductionRate = 0.1;           // lines 18 and 39

// Yes is 0, so the answer can't be tested as a truth value; unanswered is a negative number.
constexpr int kPrisonYes = 0;

}  // namespace

// The prison answer starts at -1, so Validate can tell a missing answer from Yes. Members are
// initialised in the order the header declares them, whatever the order of this list.
TaxData_ON428_A::TaxData_ON428_A()
    : CTaxData_Form(FORM_ON428_A),
      fld_beInPrison(-1, 0),
      fld_Line10100(true, 0.0, 0, true, 0, 0, 0x10000),
      fld_Line10400(true, 0.0, 0, true, 0, 0, 0x10000),
      fld_Line3(true, 0.0, 0, true, 0, 0, 0x10000),
      fld_MaxCredit(true, 0.0, 0, true, 0, 0, 0x10000),
      fld_Line23600(true, 0.0, 0, true, 0, 0, 0x10000),
      fld_Line21300(true, 0.0, 0, true, 0, 0, 0x10000),
      fld_Line23200(0.0, 0),
      fld_after_Line23200(true, 0.0, 0, true, 0, 0, 0x10000),
      fld_Line11700(0.0, 0),
      fld_Line12500(0.0, 0),
      fld_Line12(true, 0.0, 0, true, 0, 0, 0x10000),
      fld_AdjNetInc(true, 0.0, 0, true, 0, 0, 0x10000),
      fld_MaxCredit_1(true, 0.0, 0, true, 0, 0, 0x10000),
      fld_Line15(true, 0.0, 0, true, 0, 0, 0x10000),
      fld_Line17(true, 0.0, 0, true, 0, 0, 0x10000),
      fld_Line19(true, 0.0, 0, true, 0, 0, 0x10000),
      fld_Line20(true, 0.0, 0, true, 0, 0, 0x10000),
      fld_SpouseLine23600(0.0, 0),
      fld_SpouseLine21300(0.0, 0),
      fld_SpouseLine23200(0.0, 0),
      fld_Line24(true, 0.0, 0, true, 0, 0, 0x10000),
      fld_SpouseLine11700(0.0, 0),
      fld_SpouseLine12500(0.0, 0),
      fld_Line27(true, 0.0, 0, true, 0, 0, 0x10000),
      fld_SpouseAdjNetInc(true, 0.0, 0, true, 0, 0, 0x10000),
      fld_MaxCredit_2(true, 0.0, 0, true, 0, 0, 0x10000),
      fld_AdjNetInc_2(true, 0.0, 0, true, 0, 0, 0x10000),
      fld_Line32(true, 0.0, 0, true, 0, 0, 0x10000),
      fld_AdjNetInc_3(true, 0.0, 0, true, 0, 0, 0x10000),
      fld_SpouseAdjNetInc_1(true, 0.0, 0, true, 0, 0, 0x10000),
      fld_FamAdjNetInc(true, 0.0, 0, true, 0, 0, 0x10000),
      fld_Line37(true, 0.0, 0, true, 0, 0, 0x10000),
      fld_Line38(true, 0.0, 0, true, 0, 0, 0x10000),
      fld_Line40(true, 0.0, 0, true, 0, 0, 0x10000),
      fld_Line41(true, 0.0, 0, true, 0, 0, 0x10000) {
    ON_REGISTER(fld_beInPrison);
    ON_REGISTER(fld_Line10100);
    ON_REGISTER(fld_Line10400);
    ON_REGISTER(fld_Line3);
    ON_REGISTER(fld_MaxCredit);
    ON_REGISTER(fld_Line23600);
    ON_REGISTER(fld_Line21300);
    ON_REGISTER(fld_Line23200);
    ON_REGISTER(fld_after_Line23200);
    ON_REGISTER(fld_Line11700);
    ON_REGISTER(fld_Line12500);
    ON_REGISTER(fld_Line12);
    ON_REGISTER(fld_AdjNetInc);
    ON_REGISTER(fld_MaxCredit_1);
    ON_REGISTER(fld_Line15);
    ON_REGISTER(fld_Line17);
    ON_REGISTER(fld_Line19);
    ON_REGISTER(fld_Line20);
    ON_REGISTER(fld_SpouseLine23600);
    ON_REGISTER(fld_SpouseLine21300);
    ON_REGISTER(fld_SpouseLine23200);
    ON_REGISTER(fld_Line24);
    ON_REGISTER(fld_SpouseLine11700);
    ON_REGISTER(fld_SpouseLine12500);
    ON_REGISTER(fld_Line27);
    ON_REGISTER(fld_SpouseAdjNetInc);
    ON_REGISTER(fld_MaxCredit_2);
    ON_REGISTER(fld_AdjNetInc_2);
    ON_REGISTER(fld_Line32);
    ON_REGISTER(fld_AdjNetInc_3);
    ON_REGISTER(fld_SpouseAdjNetInc_1);
    ON_REGISTER(fld_FamAdjNetInc);
    ON_REGISTER(fld_Line37);
    ON_REGISTER(fld_Line38);
    ON_REGISTER(fld_Line40);
    ON_REGISTER(fld_Line41);
}

// The maximum credit and the adjusted net income come first because both parts read them;
// eligibility comes last because it overwrites results.
int TaxData_ON428_A::CalcCredit() {
    applyPrisonAnswer();
    calcMaxCredit();
    calcAdjNetInc();
    if (m_bNoSpouse) {
        calcPartA();
        // The part not in use is zeroed so that figures from an earlier run with the other spouse
        // status don't remain.
        clearPartB();
    } else {
        clearPartA();
        calcPartB();
    }
    applyEligibility();
    return 0;
}

// Picks by the same flag as CalcCredit; if the flag changes in between, this reads the part that
// was cleared and answers 0.
double TaxData_ON428_A::GetCredit() const { return m_bNoSpouse ? fld_Line20.m_value : fld_Line41.m_value; }

// A filer confined to a prison at the times the schedule names gets no credit.
void TaxData_ON428_A::applyPrisonAnswer() {
    // No and unanswered leave the flag alone. Nothing here sets it back to true, so the caller's
    // value has to be fresh for each run.
    if (fld_beInPrison.m_value == kPrisonYes)
        m_bEligible = false;
}

// Lines 1 to 5: 5.05% of employment income, at most 850.
void TaxData_ON428_A::calcMaxCredit() {
    fld_Line3 = fld_Line10100.m_value + fld_Line10400.m_value;
    // Income of 10,000 gives 505; income of 20,000 gives 1,010, which the cap cuts to 850.
    fld_MaxCredit = fld_Line3.m_value * kMaxCreditRate;
    if (fld_MaxCredit.m_value > kMaxCreditCap)
        fld_MaxCredit = kMaxCreditCap;
}

// Lines 6 to 13: adjusted net income.
void TaxData_ON428_A::calcAdjNetInc() {
    clampNonNegative(fld_Line23600);
    fld_after_Line23200 = fld_Line23600.m_value + fld_Line21300.m_value + fld_Line23200.m_value;
    fld_Line12 = fld_Line11700.m_value + fld_Line12500.m_value;
    fld_AdjNetInc = fld_after_Line23200.m_value - fld_Line12.m_value;
    clampNonNegative(fld_AdjNetInc);
}

// Lines 14 to 20: the maximum credit less 10% of adjusted net income over 30,000.
void TaxData_ON428_A::calcPartA() {
    fld_MaxCredit_1 = fld_MaxCredit.m_value;
    fld_Line15 = fld_AdjNetInc.m_value;
    fld_Line17 = fld_AdjNetInc.m_value - kIndividualThreshold;
    // Below the threshold the difference is negative; left so, it would raise the credit above the
    // maximum.
    clampNonNegative(fld_Line17);
    fld_Line19 = fld_Line17.m_value * kReductionRate;
    fld_Line20 = fld_MaxCredit.m_value - fld_Line19.m_value;
    clampNonNegative(fld_Line20);
}

void TaxData_ON428_A::clearPartA() {
    for (CFloatField* line : {&fld_MaxCredit_1, &fld_Line15, &fld_Line17, &fld_Line19, &fld_Line20})
        *line = 0.0;
}

// Lines 21 to 41: the maximum credit less 10% of the greater of own adjusted net
// income over 30,000 and adjusted family net income over 60,000.
void TaxData_ON428_A::calcPartB() {
    clampNonNegative(fld_SpouseLine23600);
    fld_Line24 = fld_SpouseLine23600.m_value + fld_SpouseLine21300.m_value + fld_SpouseLine23200.m_value;
    fld_Line27 = fld_SpouseLine11700.m_value + fld_SpouseLine12500.m_value;
    fld_SpouseAdjNetInc = fld_Line24.m_value - fld_Line27.m_value;
    clampNonNegative(fld_SpouseAdjNetInc);
    fld_MaxCredit_2 = fld_MaxCredit.m_value;
    fld_AdjNetInc_2 = fld_AdjNetInc.m_value;
    fld_Line32 = fld_AdjNetInc.m_value - kIndividualThreshold;
    clampNonNegative(fld_Line32);
    fld_AdjNetInc_3 = fld_AdjNetInc.m_value;
    fld_SpouseAdjNetInc_1 = fld_SpouseAdjNetInc.m_value;
    fld_FamAdjNetInc = fld_AdjNetInc.m_value + fld_SpouseAdjNetInc.m_value;
    fld_Line37 = fld_FamAdjNetInc.m_value - kFamilyThreshold;
    clampNonNegative(fld_Line37);
    fld_Line38 = fld_Line37.m_value > fld_Line32.m_value ? fld_Line37.m_value : fld_Line32.m_value;
    fld_Line40 = fld_Line38.m_value * kReductionRate;
    fld_Line41 = fld_MaxCredit.m_value - fld_Line40.m_value;
    clampNonNegative(fld_Line41);
}

// Part B, entered spouse lines included, is cleared for a filer without a spouse.
void TaxData_ON428_A::clearPartB() {
    // Entered spouse amounts don't come back if the flag later turns false; they have to be
    // supplied again.
    for (CFloatField* line :
         {&fld_SpouseLine23600, &fld_SpouseLine21300, &fld_SpouseLine23200, &fld_Line24, &fld_SpouseLine11700,
          &fld_SpouseLine12500, &fld_Line27, &fld_SpouseAdjNetInc, &fld_MaxCredit_2, &fld_AdjNetInc_2, &fld_Line32,
          &fld_AdjNetInc_3, &fld_SpouseAdjNetInc_1, &fld_FamAdjNetInc, &fld_Line37, &fld_Line38, &fld_Line40,
          &fld_Line41})
        *line = 0.0;
}

// A filer who may not receive the credit keeps the worked lines but no credit.
void TaxData_ON428_A::applyEligibility() {
    if (m_bEligible)
        return;
    fld_MaxCredit = 0.0;
    fld_Line20 = 0.0;
    fld_Line41 = 0.0;
}

int TaxData_ON428_A::Validate(unsigned char, std::list<CString>& messages) {
    // A credit is claimed once it is at least 0.009; the prison question must then be answered.
    if (ontario::reachesTolerance(GetCredit()) && fld_beInPrison.m_value < 0) {
        messages.push_back(CString(QString::asprintf(
            "Choose an option/answer for %s.", "the question whether tax payer was confined in prison on page 1")));
        return 1;
    }
    return 0;
}

void TaxData_ON428_A::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}

int TaxData_ON428_A::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) {
    return page::createPages<TaxForm_ON428_A_tab1, TaxForm_ON428_A_tab2>(pages, this, parent);
}
