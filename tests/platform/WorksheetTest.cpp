// The framework worksheets' formulas at the points that decide a result.
#include <brennick/CTaxData_Form.h>
#include <brennick/DependantInfoStruct.h>
#include <brennick/Worksheets.h>

#include <gtest/gtest.h>

namespace {
constexpr double kEps = 1e-9;

// A form holding one worksheet of each kind that is for a dependant, given the return's
// dependants as a host gives a form them.
class DependantsForm : public CTaxData_Form {
public:
    explicit DependantsForm(DependantInfoStruct& deps) : CTaxData_Form(FORM_ON428) {
        registerWorksheet(eligible, "eligible");
        registerWorksheet(caregiver, "caregiver");
        registerWorksheet(transfer, "transfer");
        SetDepInfo(&deps);
    }
    CWSDepAmtData eligible;
    CWSInfirmDepAmtData caregiver;
    CWSDisabilityTransferAmtData transfer;
};

DependantRecord dependant(const QDate& born, bool statesNetIncome, double netIncome) {
    DependantRecord r;
    r.birthDate = born;
    r.netIncome = netIncome;
    r.hasNetIncome = statesNetIncome;
    return r;
}

// The return's dependants 1 to 5 of the cases below.
DependantInfoStruct returnsDependants() {
    DependantInfoStruct deps;
    deps.records = {dependant(QDate(1984, 6, 20), true, 4000),  // 1: 37, net income 4,000
                    dependant(QDate(1960, 1, 1), true, 20000),  // 2: 61, net income 20,000
                    dependant(QDate(2004, 1, 1), true, 0),      // 3: 17 on December 31, net income 0
                    dependant(QDate(2003, 12, 31), false, 0),   // 4: 18 on December 31, no net income
                    dependant(QDate(), false, 0)};              // 5: neither
    return deps;
}

}  // namespace

TEST(Worksheet, AgeAmountReducedBy15PercentOfNetIncomeOverTheThreshold) {
    struct Case { bool senior; double netIncome, paramDays, resultDays, amount; };
    const Case cases[] = {
        {false, 10000, 365, 365, 0},
        {true, 39546, 365, 365, 5312},
        {true, 45000, 365, 365, 5312 - 0.15 * 5454},
        {true, 74959, 365, 365, 5312 - 0.15 * (74959 - 39546)},
        {true, 80000, 365, 365, 0},  // fully reduced, never negative
        // Part year (arrived March 31, 276 days of 365): the maximum and the threshold are
        // prorated, the reduction is taken once on the prorated threshold and the amount is
        // not prorated again, whichever count holds the days of residence.
        {true, 30000, 365, 276, 5312.0 * 276 / 365 - 0.15 * (30000 - 39546.0 * 276 / 365)},
        {true, 30000, 276, 365, 5312.0 * 276 / 365 - 0.15 * (30000 - 39546.0 * 276 / 365)},
        {true, 20000, 365, 276, 5312.0 * 276 / 365},
        // Two counts below the year are two shares of the limits.
        {true, 10000, 219, 146, 5312 * 0.24 - 0.15 * (10000 - 39546 * 0.24)},
        {true, 30000, 219, 146, 0},
    };
    for (const Case& c : cases) {
        CWSAgeAmtData ws;
        ws.SetAgeParameter(5312, 39546, 0.15, c.paramDays, c.resultDays, c.senior, c.netIncome);
        ws.Calculate();
        EXPECT_NEAR(ws.GetAmount(), c.amount, kEps) << c.netIncome;
    }
}

TEST(Worksheet, EligibleDependantAndCaregiverAmountsReducedByTheDependantsNetIncome) {
    struct Case { int dep; double netIncome, eligibleAmount, dependantAmount, caregiverAmount; };
    // The caregiver worksheet names the same dependant as the eligible-dependant claim.
    const Case cases[] = {
        {0, 0, 0, 0, 0},                    // no dependant
        {1, 0, 9238, 9238, 0},              // capped; caregiver less the 9238 already claimed
        {1, 5000, 5162, 5162, 0},
        {1, 15000, 0, 0, 5128},             // no eligible-dependant amount: caregiver capped
        {1, 20000, 0, 0, 2672},
        {1, 30000, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CWSDepAmtData dep;
        dep.m_nDepIndex = c.dep;
        dep.m_dDepNetIncome = c.netIncome;
        dep.SetParameter(10162, 9238);
        dep.Calculate();
        EXPECT_NEAR(dep.GetAmount(), c.dependantAmount, kEps) << c.netIncome;
        EXPECT_DOUBLE_EQ(dep.GetBaseAmount(), 10162);
        EXPECT_DOUBLE_EQ(dep.GetDepNetIncome(), c.netIncome);

        CWSInfirmDepAmtData care;
        care.m_nDepIndex = c.dep;
        care.m_dDepNetIncome = c.netIncome;
        care.SetParameterAndF5816Info(22672, 5128, c.dep, dep.GetAmount());
        care.Calculate();
        EXPECT_NEAR(care.GetAmount(), c.caregiverAmount, kEps) << c.netIncome;
    }
    // Another dependant's eligible-dependant claim is not subtracted.
    CWSInfirmDepAmtData care;
    care.m_nDepIndex = 2;
    care.SetParameterAndF5816Info(22672, 5128, 1, 9238);
    care.Calculate();
    EXPECT_NEAR(care.GetAmount(), 5128, kEps);
}

TEST(Worksheet, DisabilitySupplementReducedByCareExpensesOverTheThreshold) {
    struct Case { bool under18; double care, supplement, transferred; };
    const Case cases[] = {
        {false, 10000, 0, 8790},
        {true, 3003, 5127, 8790 + 5127},
        {true, 4003, 4127, 8790 + 4127},
        {true, 8130, 0, 8790},
        {true, 20000, 0, 8790},
    };
    for (const Case& c : cases) {
        CWSDisabilityAmtData self;
        self.m_dCareExpenses = c.care;
        self.SetF5844Parameter(5127, 3003, c.under18);
        self.Calculate();
        EXPECT_NEAR(self.GetSupplement(), c.supplement, kEps) << c.care;

        CWSDisabilityTransferAmtData transfer;
        transfer.m_nDepIndex = 1;
        transfer.m_bDepUnder18 = c.under18;
        transfer.m_dCareExpenses = c.care;
        transfer.SetF5848Parameter(8790, 5127, 3003);
        transfer.Calculate();
        EXPECT_NEAR(transfer.GetAmount(), c.transferred, kEps) << c.care;
    }
    CWSDisabilityTransferAmtData transfer;
    transfer.SetF5848Parameter(8790, 5127, 3003);
    transfer.m_dDepUsedAmount = 1000;
    transfer.Calculate();
    EXPECT_EQ(transfer.GetAmount(), 0.0);  // no dependant named
    transfer.m_nDepIndex = 3;
    transfer.Calculate();
    EXPECT_NEAR(transfer.GetAmount(), 7790, kEps);
    transfer.m_dDepUsedAmount = 9000;
    transfer.Calculate();
    EXPECT_EQ(transfer.GetAmount(), 0.0);
}

// Lines 58160 and 58185: the net income the return states for the worksheet's dependant (0
// included) is the one the amount is reduced by; where it states none, or names no such
// dependant, the worksheet's entry is. The entry itself stays as entered.
TEST(Worksheet, DependantsNetIncomeIsTheOneTheReturnStatesElseTheEntry) {
    struct Case { int dep; double entered, used, eligibleAmount, caregiverAmount; };
    const Case cases[] = {
        {1, 15000, 4000, 10162 - 4000, 5128},       // caregiver capped at 5,128
        {2, 0, 20000, 0, 22672 - 20000},
        {3, 15000, 0, 9238, 5128},                  // a stated 0 is the net income
        {4, 5000, 5000, 10162 - 5000, 5128},        // the return states none
        {6, 20000, 20000, 0, 22672 - 20000},        // no such dependant
    };
    DependantInfoStruct deps = returnsDependants();
    DependantsForm form(deps);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dependant " << c.dep);
        form.eligible.m_nDepIndex = c.dep;
        form.eligible.m_dDepNetIncome = c.entered;
        form.eligible.SetParameter(10162, 9238);
        form.eligible.Calculate();
        EXPECT_NEAR(form.eligible.GetAmount(), c.eligibleAmount, kEps);
        EXPECT_DOUBLE_EQ(form.eligible.GetDepNetIncome(), c.used);
        EXPECT_DOUBLE_EQ(form.eligible.m_dDepNetIncome, c.entered);

        form.caregiver.m_nDepIndex = c.dep;
        form.caregiver.m_dDepNetIncome = c.entered;
        form.caregiver.SetParameterAndF5816Info(22672, 5128, 0, 0);
        form.caregiver.Calculate();
        EXPECT_NEAR(form.caregiver.GetAmount(), c.caregiverAmount, kEps);
        EXPECT_DOUBLE_EQ(form.caregiver.GetDepNetIncome(), c.used);
        EXPECT_DOUBLE_EQ(form.caregiver.m_dDepNetIncome, c.entered);
    }
}

// Line 58480: the supplement of 5,127 goes to a dependant under 18 at the end of the year as
// their birth date tells, whatever the worksheet's box says; the box decides only where the
// return gives no birth date, and stays as entered.
TEST(Worksheet, TransferSupplementFollowsTheDependantsBirthDateElseTheBox) {
    struct Case { int dep; bool box, under18; double transferred; };
    const Case cases[] = {
        {2, true, false, 8790},          // 61
        {3, false, true, 8790 + 5127},   // 17 on December 31
        {4, true, false, 8790},          // 18 on December 31
        {5, true, true, 8790 + 5127},    // no birth date: the box
        {5, false, false, 8790},
        {7, true, true, 8790 + 5127},    // no such dependant: the box
    };
    DependantInfoStruct deps = returnsDependants();
    DependantsForm form(deps);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dependant " << c.dep << (c.box ? ", box ticked" : ""));
        form.transfer.m_nDepIndex = c.dep;
        form.transfer.m_bDepUnder18 = c.box;
        form.transfer.SetF5848Parameter(8790, 5127, 3003);
        form.transfer.Calculate();
        EXPECT_EQ(form.transfer.IsDepUnder18(), c.under18);
        EXPECT_NEAR(form.transfer.GetAmount(), c.transferred, kEps);
        EXPECT_EQ(form.transfer.m_bDepUnder18, c.box);
    }
}

TEST(Worksheet, DisabilityWorksheetCopiesItsClaimFlag) {
    CWSDisabilityAmtData a;
    a.fld_ws5844_claim = 1;
    a.m_dCareExpenses = 500;
    a.m_name = "fld_5844";
    CWSDisabilityAmtData b;
    b = a;
    EXPECT_EQ(b.fld_ws5844_claim.m_value, 1);
    EXPECT_DOUBLE_EQ(b.m_dCareExpenses, 500);
    EXPECT_EQ(b.m_name, QString("fld_5844"));
}

TEST(Worksheet, MedicalExpensesOfAnotherDependant) {
    struct Case { double expenses, netIncome, amount; };
    const Case cases[] = {
        {1000, 10000, 700},        // 3% of net income below the threshold
        {5000, 100000, 2538},      // threshold 2462
        {200, 10000, 0},
        {20000, 0, 13274},         // capped
    };
    for (const Case& c : cases) {
        CWSMedicalExpAdjustmentData ws(2462, 0.03, 13274);
        ws.m_dExpenses = c.expenses;
        ws.m_dDepNetIncome = c.netIncome;
        ws.Calculate();
        EXPECT_NEAR(ws.GetAmount(), c.amount, kEps) << c.expenses;
    }
}

TEST(Worksheet, DividendCreditIsEachRateTimesItsGrossedUpDividends) {
    CWSDividendTaxCreditData ws;
    ws.m_dOtherThanEligibleDividends = 1150;
    ws.m_dEligibleDividends = 1380;
    ws.SetParameter(0.029863, 0.1);
    ws.Calculate();
    EXPECT_NEAR(ws.GetCredit(), 1150 * 0.029863 + 138, kEps);
}

TEST(Worksheet, AdoptionAmountCappedPerChild) {
    DataWSAdoptionExpense ws;
    ws.m_dExpenses[0] = 20000;
    ws.m_dExpenses[1] = 5000;
    ws.m_dReimbursements[1] = 1000;
    ws.m_dExpenses[5] = 100;
    ws.m_dReimbursements[5] = 300;  // more reimbursed than spent: 0
    EXPECT_NEAR(ws.CalcResult(13274), 13274 + 4000, kEps);
    EXPECT_DOUBLE_EQ(ws.GetChildAmount(1), 13274);
    EXPECT_DOUBLE_EQ(ws.GetChildAmount(2), 4000);
    EXPECT_DOUBLE_EQ(ws.GetChildAmount(6), 0);
    EXPECT_DOUBLE_EQ(ws.GetChildAmount(0), 0);
    EXPECT_DOUBLE_EQ(ws.GetChildAmount(7), 0);

    // Whole assignment carries the entries, the children's amounts and the name.
    ws.m_name = "federal";
    DataWSAdoptionExpense copy;
    copy = ws;
    EXPECT_EQ(copy.m_name, QString("federal"));
    EXPECT_DOUBLE_EQ(copy.GetChildAmount(1), 13274);
    EXPECT_NEAR(copy.CalcResult(16729), 16729 + 4000, kEps);
}
