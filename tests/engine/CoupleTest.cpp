// The couple exchange between two managers: incomes into the spouse columns of ON479-A
// and ON428-A, the spouse's ON428 amounts into ON(S2), and the spouse's energy and
// property tax credit application; with two Ontario managers and with a spouse's manager
// of another province.
#include "CoupleTestSupport.h"
#include "support/TableTaxManager.h"

#include <gtest/gtest.h>

#include <array>

using couple_test::OntarioReturn;

namespace {

using Columns = std::array<double, 6>;

// Lines 21400, 23500, 21300, 23200, 11700 and 12500 of a return.
void giveIncomes(TaxData_T1New& t1, const Columns& lines) {
    t1.m_dLine21400 = lines[0];
    t1.m_dLine23500 = lines[1];
    t1.m_dLine21300 = lines[2];
    t1.m_dLine23200 = lines[3];
    t1.m_dLine11700 = lines[4];
    t1.m_dLine12500 = lines[5];
}

// The spouse columns of a return: ON479-A lines 2 and 3 of column 2, ON428-A lines 22,
// 23, 25 and 26.
Columns spouseColumns(OntarioReturn& r) {
    // Both schedules are dereferenced, so this may be called just for a return that has ON479-A
    // and ON428-A attached.
    const TaxData_ON479_A& a = *r.manager.m_pON479A;
    const TaxData_ON428_A& b = *r.manager.m_pON428A;
    return {a.fld_21400_2.m_value,         a.fld_23500_2.m_value,         b.fld_SpouseLine21300.m_value,
            b.fld_SpouseLine23200.m_value, b.fld_SpouseLine11700.m_value, b.fld_SpouseLine12500.m_value};
}

void markSpouseColumns(OntarioReturn& r, double value) {
    // Sets the six columns that spouseColumns() reads. A marker tells a column that was left alone
    // from one that was overwritten with zero.
    for (CFloatField* f : {&r.manager.m_pON479A->fld_21400_2, &r.manager.m_pON479A->fld_23500_2,
                           &r.manager.m_pON428A->fld_SpouseLine21300, &r.manager.m_pON428A->fld_SpouseLine23200,
                           &r.manager.m_pON428A->fld_SpouseLine11700, &r.manager.m_pON428A->fld_SpouseLine12500})
        f->m_value = value;
}

// All twelve line values differ, so a column filled from the wrong line or from the wrong return
// shows up in the comparison.
const Columns kOwnLines = {101, 102, 103, 104, 105, 106};
const Columns kSpouseLines = {201, 202, 203, 204, 205, 206};
// Has to equal the marker that the tests pass to markSpouseColumns().
const Columns kUntouched = {-7, -7, -7, -7, -7, -7};

// One call serves both directions: this return's columns become 201 to 206 and the spouse's 101 to
// 106. No second call from the spouse's manager is needed.
TEST(SyncSpouseIncomes, TwoOntarioReturnsFillEachOthersSpouseColumns) {
    OntarioReturn own({FORM_ON479_A, FORM_ON428_A});
    OntarioReturn spouse({FORM_ON479_A, FORM_ON428_A});
    giveIncomes(own.t1, kOwnLines);
    giveIncomes(spouse.t1, kSpouseLines);
    own.manager.SyncSpouseIncomes(&spouse.manager);
    EXPECT_EQ(spouseColumns(own), kSpouseLines);
    EXPECT_EQ(spouseColumns(spouse), kOwnLines);
    // The net incomes are left to the credits and completion passes.
    EXPECT_EQ(own.manager.m_pON479A->fld_23600_2.m_value, 0.0);
    EXPECT_EQ(own.manager.m_pON428A->fld_SpouseLine23600.m_value, 0.0);
}

// The schedules of the receiving return decide what is filled. Having neither here must not stop
// the spouse's from receiving 101 to 106.
TEST(SyncSpouseIncomes, SpouseSchedulesFilledWhenThisReturnHasNone) {
    OntarioReturn own;
    OntarioReturn spouse({FORM_ON479_A, FORM_ON428_A});
    giveIncomes(own.t1, kOwnLines);
    own.manager.SyncSpouseIncomes(&spouse.manager);
    EXPECT_EQ(spouseColumns(spouse), kOwnLines);
}

TEST(SyncSpouseIncomes, OneScheduleEachWay) {
    // This return has ON479-A only, the spouse ON428-A only: each is filled on its own.
    OntarioReturn own({FORM_ON479_A});
    OntarioReturn spouse({FORM_ON428_A});
    giveIncomes(own.t1, kOwnLines);
    giveIncomes(spouse.t1, kSpouseLines);
    own.manager.SyncSpouseIncomes(&spouse.manager);
    // Read field by field, as spouseColumns() needs both schedules and each return has one. The
    // values still show the crossing: 201 and 202 come from the spouse, 103 and 106 from this
    // return.
    EXPECT_EQ(own.manager.m_pON479A->fld_21400_2.m_value, 201);
    EXPECT_EQ(own.manager.m_pON479A->fld_23500_2.m_value, 202);
    EXPECT_EQ(spouse.manager.m_pON428A->fld_SpouseLine21300.m_value, 103);
    EXPECT_EQ(spouse.manager.m_pON428A->fld_SpouseLine12500.m_value, 106);
}

// The incomes are read straight from the return that the spouse's manager points to, not asked for
// by code, so both lists of codes stay empty.
TEST(SyncSpouseIncomes, SpouseOfAnotherProvinceFillsOnlyThisReturn) {
    OntarioReturn own({FORM_ON479_A, FORM_ON428_A});
    TaxData_T1New spouseReturn;
    giveIncomes(spouseReturn, kSpouseLines);
    TableTaxManager spouse;
    // Without this pointer there would be no spouse income to read, and this return's columns
    // would stay as they were.
    spouse.m_pReturn = &spouseReturn;
    own.manager.SyncSpouseIncomes(&spouse);
    EXPECT_EQ(spouseColumns(own), kSpouseLines);
    EXPECT_TRUE(spouse.amountCodesAsked.empty());
    EXPECT_TRUE(spouse.flagCodesAsked.empty());
}

// A direction depends on the return it reads from, not on the one it fills. When one is missing
// its readers keep their old values, here -7 and not zero, while the other direction still runs.
TEST(SyncSpouseIncomes, AMissingReturnLeavesTheColumnsThatWouldReadIt) {
    OntarioReturn own({FORM_ON479_A, FORM_ON428_A});
    OntarioReturn spouse({FORM_ON479_A, FORM_ON428_A});
    giveIncomes(own.t1, kOwnLines);
    giveIncomes(spouse.t1, kSpouseLines);
    markSpouseColumns(own, -7);
    markSpouseColumns(spouse, -7);

    spouse.manager.m_pReturn = nullptr;
    own.manager.SyncSpouseIncomes(&spouse.manager);
    EXPECT_EQ(spouseColumns(own), kUntouched);
    EXPECT_EQ(spouseColumns(spouse), kOwnLines);

    // The first call filled these columns with 101 to 106, so they are marked again; otherwise the
    // old values would hide whether the second call wrote them.
    markSpouseColumns(spouse, -7);
    // Restored before the other return is removed, so that just one is missing at a time.
    spouse.manager.m_pReturn = &spouse.t1;
    own.manager.m_pReturn = nullptr;
    own.manager.SyncSpouseIncomes(&spouse.manager);
    EXPECT_EQ(spouseColumns(own), kSpouseLines);
    EXPECT_EQ(spouseColumns(spouse), kUntouched);
}

// The spouse's ON428 amounts that ON(S2) transfers, each a value of its own.
void fillSpouseOn428(TaxData_ON_Tax& t) {
    t.fld_5804.m_value = 11141;
    t.fld_AgeAmount.m_value = 5300;
    t.fld_5824.m_value = 3000;
    t.fld_5824_rc269.m_value = 200;
    t.fld_5828.m_value = 40;
    t.fld_5832.m_value = 800;
    t.fld_5829.m_value = 6;
    t.fld_5833.m_value = 0.5;
    t.fld_5836.m_value = 1504;
    t.fld_DisabilityAmt.m_value = 9027;
    t.fld_5856.m_value = 2500;
}

struct Schedule2Inputs {
    // The tests fill this by position, so the order here, the order in schedule2() and the
    // expected lists must stay the same.
    double line1, line2, line3, spF58040, spLine24, spF58560;
};

Schedule2Inputs schedule2(OntarioReturn& r) {
    const TaxData_ON_Sch2& s = *r.manager.m_pONSch2;
    return {s.fld_1.m_value,        s.fld_2.m_value,        s.fld_3.m_value,
            s.fld_SpF58040.m_value, s.fld_SpLine24.m_value, s.fld_SpF58560.m_value};
}

void expectSchedule2(OntarioReturn& r, const Schedule2Inputs& e) {
    // Compared member by member, so that a failure names the line, and with a tolerance for
    // rounding, since one of the values is a sum.
    const Schedule2Inputs got = schedule2(r);
    EXPECT_DOUBLE_EQ(got.line1, e.line1);
    EXPECT_DOUBLE_EQ(got.line2, e.line2);
    EXPECT_DOUBLE_EQ(got.line3, e.line3);
    EXPECT_DOUBLE_EQ(got.spF58040, e.spF58040);
    EXPECT_DOUBLE_EQ(got.spLine24, e.spLine24);
    EXPECT_DOUBLE_EQ(got.spF58560, e.spF58560);
}

TEST(ImportSpouseAmountsForS2, TakesTheOntarioSpousesAmounts) {
    OntarioReturn own({FORM_ON_SCH2});
    OntarioReturn spouse;
    fillSpouseOn428(spouse.on428());
    own.manager.ImportSpouseAmountsForS2(&spouse.manager);
    // Line 7: 3000 + 200 + 40 + 800 + 6 + 0.5.
    expectSchedule2(own, {5300, 1504, 9027, 11141, 4046.5, 2500});
}

// The codes are asked in a fixed order, the six from 5824 to 5833 being the parts of one sum.
// Known ones give 2500 + 700 = 3200; the unknown ones count as zero and do not stop the import.
TEST(ImportSpouseAmountsForS2, AsksAnotherProvinceInOrderAndTakesZeroForUnknownCodes) {
    OntarioReturn own({FORM_ON_SCH2});
    TaxData_ON_Sch2& s2 = *own.manager.m_pONSch2;
    // With -7 in place beforehand, the zeros expected below must have been written by the import.
    for (CFloatField* f : {&s2.fld_1, &s2.fld_2, &s2.fld_3, &s2.fld_SpF58040, &s2.fld_SpLine24, &s2.fld_SpF58560})
        f->m_value = -7;
    TaxData_T1New spouseReturn;
    TableTaxManager spouse;
    spouse.m_pReturn = &spouseReturn;
    spouse.amounts = {{5808, 4000}, {5804, 10000}, {5824, 2500}, {5832, 700}};
    own.manager.ImportSpouseAmountsForS2(&spouse);
    EXPECT_EQ(spouse.amountCodesAsked,
              (std::vector<int>{5808, 5836, 5844, 5804, 5824, 5824269, 5828, 5832, 5829, 5833, 5856}));
    expectSchedule2(own, {4000, 0, 0, 10000, 3200, 0});
}

// No ON(S2) means nowhere to put the amounts, so the import ends before it asks the spouse's
// manager for anything.
TEST(ImportSpouseAmountsForS2, WithoutScheduleON2NothingIsAsked) {
    OntarioReturn own;
    TableTaxManager spouse;
    own.manager.ImportSpouseAmountsForS2(&spouse);
    EXPECT_TRUE(spouse.amountCodesAsked.empty());
}

// The age amount is reduced when this return is part-year, as immigrant or emigrant, and the
// spouse's is not. It then becomes 5300 * 200 / 365, about 2904.11, using this return's days. If
// both are part-year, or the spouse alone, it stays at 5300.
TEST(ImportSpouseAmountsForS2, AgeAmountProratedOnlyWhenThisReturnAloneIsPartYear) {
    const struct {
        const char* what;
        bool ownImmigrant, ownEmigrant, spouseImmigrant;
        double line1;
    } cases[] = {
        {"this return immigrant, spouse not", true, false, false, 5300.0 * 200 / 365},
        {"this return emigrant, spouse not", false, true, false, 5300.0 * 200 / 365},
        {"both part-year", true, false, true, 5300},
        {"only the spouse part-year", false, false, true, 5300},
        {"neither", false, false, false, 5300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OntarioReturn own({FORM_ON_SCH2});
        own.t1.m_bImmigrant = c.ownImmigrant;
        own.t1.m_bEmigrant = c.ownEmigrant;
        // The days are set in every case, including those that expect no reduction, so the flags
        // alone decide the outcome.
        own.t1.m_dProrateDaysParam = 200;
        own.t1.m_dDaysInYear = 365;
        OntarioReturn spouse;
        spouse.t1.m_bImmigrant = c.spouseImmigrant;
        spouse.t1.m_dProrateDaysParam = 100;  // never used
        spouse.on428().fld_AgeAmount.m_value = 5300;
        own.manager.ImportSpouseAmountsForS2(&spouse.manager);
        EXPECT_DOUBLE_EQ(own.manager.m_pONSch2->fld_1.m_value, c.line1);
    }
}

// Prorating compares the status of both returns, so it is left out when either manager has none.
// The amount itself comes by code from the spouse's manager and is still imported.
TEST(ImportSpouseAmountsForS2, WithoutEitherReturnTheAgeAmountStandsAsReceived) {
    OntarioReturn own({FORM_ON_SCH2});
    own.t1.m_bImmigrant = true;
    own.t1.m_dProrateDaysParam = 200;
    TableTaxManager spouse;  // a spouse's manager that holds no return
    spouse.amounts = {{5808, 5300}};
    own.manager.ImportSpouseAmountsForS2(&spouse);
    EXPECT_DOUBLE_EQ(own.manager.m_pONSch2->fld_1.m_value, 5300);

    TaxData_T1New spouseReturn;
    spouse.m_pReturn = &spouseReturn;
    own.manager.m_pReturn = nullptr;
    own.manager.ImportSpouseAmountsForS2(&spouse);
    EXPECT_DOUBLE_EQ(own.manager.m_pONSch2->fld_1.m_value, 5300);
}

TEST(ImportSpouseOEPTCFlag, TakesWhetherTheSpouseApplies) {
    const struct {
        const char* what;
        int ontarioBox;  // the Ontario spouse's box 61020
        bool applies;
    } cases[] = {{"box clear", 0, false}, {"box set", 1, true}, {"any non-zero box", 7, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OntarioReturn own;
        // Starts at the opposite of the expected value, so the case fails if the import does not
        // write the flag. The box value 7 shows that the test is for non-zero, not for 1.
        own.onben().m_bSpouseAppliesOEPTC = !c.applies;
        OntarioReturn spouse;
        spouse.onben().fld_OEPTC_apply.m_value = c.ontarioBox;
        own.manager.ImportSpouseOEPTCFlag(&spouse.manager);
        EXPECT_EQ(own.onben().m_bSpouseAppliesOEPTC, c.applies);
    }
}

TEST(ImportSpouseOEPTCFlag, SpouseOfAnotherProvince) {
    OntarioReturn own;
    // Set beforehand so that an unknown code has to clear it: no answer counts as not applying and
    // does not keep the earlier value.
    own.onben().m_bSpouseAppliesOEPTC = true;
    TableTaxManager unknowing;  // does not know 61020
    own.manager.ImportSpouseOEPTCFlag(&unknowing);
    EXPECT_FALSE(own.onben().m_bSpouseAppliesOEPTC);

    TableTaxManager applying;
    applying.flags = {{61020, 1}};
    own.manager.ImportSpouseOEPTCFlag(&applying);
    EXPECT_TRUE(own.onben().m_bSpouseAppliesOEPTC);
    // One question is enough for this import; the apart code 61080 belongs to the couple check.
    EXPECT_EQ(applying.flagCodesAsked, std::vector<int>{61020});
}

}  // namespace
