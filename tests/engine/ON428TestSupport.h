#pragma once
// Drives a Form ON428 the way the manager's passes do: the federal values go into the
// fields and raw members, the first pass runs, then the two runs of the second pass and
// the closing steps in the manager's order.
#include "engine/COntarioTaxManager.h"
#include "engine/forms/TaxData_ON_Tax.h"

#include <algorithm>

namespace on428test {

// The federal values the manager copies into ON428, with their defaults.
struct Inputs {
    double taxableIncome = 0.0;      // line 26000
    double netIncome = 0.0;          // line 23600
    double cpp = 0.0;                // line 30800
    double cppFurther = 0.0;         // kept in fld_5824_rc269
    double cppSelfEmployed = 0.0;    // line 31000
    double ei = 0.0;                 // line 31200
    double eiSelfEmployed = 0.0;     // line 31217
    double pensionAmount = 0.0;      // federal pension income amount, capped at 1504
    double studentLoanInterest = 0.0;
    double minTaxCarryover = 0.0;    // line 40427
    double otherDividends = 0.0;     // taxable amount of other than eligible dividends
    double eligibleDividends = 0.0;  // taxable amount of eligible dividends
    double donationsFirst = 0.0;     // federal Schedule 9 line 13
    double donationsRest = 0.0;      // federal Schedule 9 line 14
    bool claimSpouse = false;
    double spouseNetIncome = 0.0;
    bool hasSpouse = false;
    bool maritalChange = false;
    bool bankrupt = false;
    bool emigrant = false;
    bool immigrant = false;
    bool ageNotUnder65 = false;
    bool ageUnder18 = false;
    double daysInYear = 365.0;
    double daysBasic = 365.0;
    double daysParam = 365.0;
    double daysResult = 365.0;
    int depChildren = 0;
    int disabledDep = 0;
    double tuition = 0.0;            // from Schedule ON(S11)
    double spouseTransfer = 0.0;     // from Schedule ON(S2), before proration
    double medicalExpenses = 0.0;    // line 58689
    double otherDepMedical = 0.0;    // line 58729
    double splitIncomeTax = 0.0;     // Form T1206
    double t691Line95 = 0.0;
    double foreignCredit = 0.0;      // total of the provincial foreign tax credit forms
    double lowIncomeCredit = 0.0;    // Schedule ON428-A
};

// The preparation pass's part of ON428, ending with the first pass.
inline void prepare(TaxData_ON_Tax& f, const Inputs& in) {
    COntarioTaxManager manager;
    manager.InitTaxBrackets();
    f.m_bIsEmigrant = in.emigrant;
    f.m_bIsImmigrant = in.immigrant;
    f.fld_t1_260 = in.taxableIncome;
    manager.m_taxStairs.CalcAlgoForSetFieldsToCalcTax(in.taxableIncome, f.fld_base_inc.m_value, f.fld_tax_rate.m_value,
                                                      f.fld_base_tax.m_value);
    f.fld_5824.m_value = in.cpp;
    f.fld_5824_rc269.m_value = in.cppFurther;
    f.fld_5828.m_value = in.cppSelfEmployed;
    f.fld_5832.m_value = in.ei;
    f.fld_5829.m_value = in.eiSelfEmployed;
    f.fld_5836.m_value = std::min(in.pensionAmount, 1504.0);
    f.fld_5852.m_value = in.studentLoanInterest;
    f.fld_427FromS1.m_value = in.minTaxCarryover;
    f.fld_ws_6152.m_dOtherThanEligibleDividends = in.otherDividends;
    f.fld_ws_6152.m_dEligibleDividends = in.eligibleDividends;
    f.m_bHasSpouse = in.hasSpouse;
    f.m_bHasMaritalChange = in.maritalChange;
    f.m_bIsBankrupt = in.bankrupt;
    f.m_dProrateDaysParam = in.daysParam;
    f.m_dProrateDaysResult = in.daysResult;
    f.m_dProrateDaysBasic = in.daysBasic;
    f.m_dDaysInYear = in.daysInYear;
    f.m_nDepChildren = in.depChildren;
    f.m_nDisabledDep = in.disabledDep;
    f.fld_bclaimspouseamount.m_value = in.claimSpouse ? 1 : 0;
    f.fld_345FromS9.m_value = in.donationsFirst;
    f.fld_347FromS9.m_value = in.donationsRest;
    f.fld_F23600.m_value = in.netIncome;
    f.fld_Spouse236FromT1.m_value = in.spouseNetIncome;
    f.m_bIsAgeNotUnder65 = in.ageNotUnder65;
    f.m_dNetIncForAgeAmt = in.netIncome;
    f.m_bIsAgeUnder18 = in.ageUnder18;
    f.CalcBasicAmounts();
    f.fld_5856.m_value = in.tuition;
}

// The completion pass's part of ON428: the two runs of the second pass and the closing steps.
inline void complete(TaxData_ON_Tax& f, const Inputs& in) {
    f.fld_5864.m_value = in.spouseTransfer / f.m_dDaysInYear * f.m_dProrateDaysResult;
    f.fld_5868.m_value = in.medicalExpenses;
    f.fld_5872 = in.otherDepMedical;
    f.fld_6151.m_value = in.splitIncomeTax;
    f.fld_Line95FromT691 = std::max(in.t691Line95, 0.0);
    f.fld_t2203_on_percent.m_value = 100.0;
    f.CalcOntarioTax(true);
    f.CalcOntarioTax(false);
    f.fld_CreditFromT2036.m_value = in.foreignCredit;
    f.CalcAfterForeignCredit();
    f.fld_62140.m_value = in.lowIncomeCredit;
    f.CalcAfterLiftAndFoodCredit();
    f.CalcNetTax();
}

inline void run(TaxData_ON_Tax& f, const Inputs& in) {
    prepare(f, in);
    complete(f, in);
}

}  // namespace on428test
