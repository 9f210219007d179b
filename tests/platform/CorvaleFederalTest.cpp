// The federal rules the provincial passes rely on: age amount, medical expense queries,
// dependant counts, ages on a date, the spouse's taxable income for Schedule 2, the
// provincial parts of T1206 and T2036, and the records' members by name.
#include "support/ReturnBuilder.h"

#include <corvale/CProvincialTaxManager.h>
#include <corvale/FederalReturn.h>

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <string>

namespace {

struct AgeAmountCase {
    bool eligible;
    double netIncome;
    int prorateDays;
    int daysInYear;
    double expected;
};

class CorvaleAgeAmount : public ::testing::TestWithParam<AgeAmountCase> {};

TEST_P(CorvaleAgeAmount, ReducedByIncomeAboveThresholdAndProrated) {
    const AgeAmountCase& c = GetParam();
    EXPECT_NEAR(TaxData_T1New::CalculateAgeAmount(c.eligible, c.netIncome, c.prorateDays, c.daysInYear, 5312, 39546,
                                                  0.15),
                c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CorvaleAgeAmount,
    ::testing::Values(AgeAmountCase{false, 10000, 365, 365, 0.0},        // under 65: nothing
                      AgeAmountCase{true, 39546, 365, 365, 5312.0},      // at the threshold: full amount
                      AgeAmountCase{true, 49546, 365, 365, 3812.0},      // 15% of 10000 comes off
                      AgeAmountCase{true, 80000, 365, 365, 0.0},         // fully reduced, never negative
                      AgeAmountCase{true, 20000, 73, 365, 5312.0 / 365 * 73},  // part-year resident
                      AgeAmountCase{true, 20000, 365, 0, 5312.0}));      // no day count: not prorated

class CorvaleSpouseTaxableIncome : public ::testing::Test {
protected:
    CorvaleSpouseTaxableIncome() : manager(PROV_ON) {
        manager.m_taxStairs.addLevel(0, 0.05, 0);
        manager.m_taxStairs.addLevel(40000, 0.10, 2000);
    }
    CProvincialTaxManager manager;
};

TEST_F(CorvaleSpouseTaxableIncome, WithinFirstBracketAnswersTheIncome) {
    double out = -1;
    EXPECT_DOUBLE_EQ(manager.CalcSpouseTaxIncForS2(40000, out), 40000);
    EXPECT_DOUBLE_EQ(out, 40000);
}

TEST_F(CorvaleSpouseTaxableIncome, AboveFirstBracketAnswersTaxOverLowestRate) {
    double out = -1;
    // tax 2000 + 10% of 10000 = 3000; 3000 / 5% = 60000.
    EXPECT_DOUBLE_EQ(manager.CalcSpouseTaxIncForS2(50000, out), 60000);
    EXPECT_DOUBLE_EQ(out, 50000);
}

TEST(CorvaleSpouseTaxableIncomeWithoutBrackets, AnswersTheIncome) {
    CProvincialTaxManager manager(PROV_ON);
    double out = 0;
    EXPECT_DOUBLE_EQ(manager.CalcSpouseTaxIncForS2(90000, out), 90000);
    EXPECT_DOUBLE_EQ(out, 90000);
}

TEST(CorvaleAgeOnDate, BirthdayOnTheDayCounts) {
    auto turns16 = ReturnBuilder().born(2005, 6, 1).build();
    auto turns16Later = ReturnBuilder().born(2005, 6, 2).build();
    EXPECT_EQ(turns16->GetAgeOnDate(2021, 6, 1), 16);
    EXPECT_EQ(turns16Later->GetAgeOnDate(2021, 6, 1), 15);
    EXPECT_EQ(turns16->GetAge(), 16);
    // Without a birth date the entered age holds all year.
    auto byAge = ReturnBuilder().age(15).build();
    EXPECT_EQ(byAge->GetAgeOnDate(2021, 6, 1), 15);
    EXPECT_TRUE(byAge->IsAgeUnder18());
    // An entered age at either end of the int range is answered as entered (no overflow in
    // the birth year it implies: the sanitizer build checks).
    for (int extreme : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
        EXPECT_EQ(ReturnBuilder().age(extreme).build()->GetAgeOnDate(2021, 6, 1), extreme);
}

TEST(CorvaleMedicalExpenses, AttendantCareCappedHigherInYearOfDeath) {
    auto living = ReturnBuilder().set("m_dMedicalExpenses", 1000).set("m_dAttendantCare", 20000).build();
    EXPECT_DOUBLE_EQ(living->GetMedExpForLine330(15046, 30092, 7523, 3009), 16046);
    auto deceased = ReturnBuilder().set("m_dMedicalExpenses", 1000).set("m_dAttendantCare", 20000).deceased().build();
    EXPECT_DOUBLE_EQ(deceased->GetMedExpForLine330(15046, 30092, 7523, 3009), 21000);
}

TEST(CorvaleMedicalExpenses, OtherDependantsLessLesserOfRateAndCapThenCapped) {
    auto r = ReturnBuilder()
                 .set("m_dOtherDepMedExp1", 3000)
                 .set("m_dOtherDepNetInc1", 10000)  // 3% = 300 under the 2462 cap
                 .set("m_dOtherDepMedExp2", 20000)
                 .set("m_dOtherDepNetInc2", 200000)  // cap 2462 applies, then 13274 per dependant
                 .set("m_dOtherDepMedExp3", 100)
                 .set("m_dOtherDepNetInc3", 10000)  // below its floor: 0
                 .build();
    EXPECT_DOUBLE_EQ(r->GetMedExpForLine331(0.03, 2462, 13274, 15046, 7523, 3009), 2700 + 13274);
}

TEST(CorvaleDependants, EnteredCountsWinOverTheDependantsRecord) {
    DependantInfoStruct deps;
    deps.records.push_back({"a", QDate(2003, 1, 1), 1, 0, 0});  // 18: a dependent child
    deps.records.push_back({"b", QDate(2002, 1, 1), 1, 1, 0});  // 19 with an impairment
    deps.records.push_back({"c", QDate(2010, 5, 5), 1, 1, 0});  // 11 with an impairment
    auto counted = ReturnBuilder().dependants(&deps).build();
    EXPECT_EQ(counted->GetNumDepChildren(), 2);
    EXPECT_EQ(counted->GetNumDisabledDep(), 2);
    EXPECT_TRUE(counted->hasOEPTCDependant());
    auto entered = ReturnBuilder().dependants(&deps).set("m_nDepChildren", 0).set("m_nDisabledDep", 3).build();
    EXPECT_EQ(entered->GetNumDepChildren(), 0);
    EXPECT_EQ(entered->GetNumDisabledDep(), 3);
    EXPECT_FALSE(ReturnBuilder().build()->hasOEPTCDependant());
}

TEST(CorvaleSchedule5, CaregiverAmountNeedsAnImpairedAdultDependant) {
    DependantInfoStruct deps;
    deps.records.push_back({"adult", QDate(1990, 1, 1), 1, 1, 0});
    deps.records.push_back({"child", QDate(2010, 1, 1), 1, 1, 0});
    deps.records.push_back({"fit", QDate(1990, 1, 1), 1, 0, 0});
    TaxData_Sch5 sch5;
    EXPECT_FALSE(sch5.IsEligibleForInfirmDepAmount(1));  // no dependants known
    sch5.SetDepInfo(&deps);
    EXPECT_TRUE(sch5.IsEligibleForInfirmDepAmount(1));
    EXPECT_FALSE(sch5.IsEligibleForInfirmDepAmount(2));
    EXPECT_FALSE(sch5.IsEligibleForInfirmDepAmount(3));
    EXPECT_FALSE(sch5.IsEligibleForInfirmDepAmount(4));
}

TEST(CorvaleSplitIncome, ProvincialTaxIsTheGreaterOfTheTwo) {
    TaxData_T1206New t1206;
    t1206.m_dProvincialTaxOnSplitIncome = 1316;
    t1206.m_dProvincialLowestRate = 0.05;
    t1206.m_dProvDisabilityAmount = 2000;  // 100 of credit
    t1206.m_dProvForeignTaxCredit = 16;
    t1206.m_dProvTaxBeforeSplitIncome = 900;
    t1206.CalculateProvincial();
    EXPECT_DOUBLE_EQ(t1206.m_dProvincialResult, 1200);
    t1206.m_dProvTaxBeforeSplitIncome = 1500;
    t1206.CalculateProvincial();
    EXPECT_DOUBLE_EQ(t1206.m_dProvincialResult, 1500);
}

TEST(CorvaleForeignTaxCredit, ProvincialPartLimitedByIncomeShareAndUnclaimedTax) {
    TaxData_T2209_2036 form;
    form.m_dForeignNonBusinessIncome = 10000;
    form.m_dNetIncome = 50000;
    form.m_dForeignTaxPaid = 1500;
    form.m_dFederalCredit = 1000;
    form.m_dProvincialTax = 2000;  // 20% share: 400 under the unclaimed 500
    form.CalculateT2036Part();
    EXPECT_DOUBLE_EQ(form.m_dProvincialCredit, 400);
    form.m_dProvincialTax = 5000;  // share 1000, unclaimed 500
    form.CalculateT2036Part();
    EXPECT_DOUBLE_EQ(form.m_dProvincialCredit, 500);
    form.m_dNetIncome = 0;
    form.CalculateT2036Part();
    EXPECT_DOUBLE_EQ(form.m_dProvincialCredit, 0);
}

// Collects every name a record exposes.
struct NameCollector : RecordVisitor {
    void amount(const char* n, double&) override { add(n); }
    void integer(const char* n, int&) override { add(n); }
    void flag(const char* n, bool&) override { add(n); }
    void text(const char* n, CString&) override { add(n); }
    void add(const char* n) {
        ++count;
        names.insert(n);
    }
    std::set<std::string> names;
    int count = 0;
};

TEST(CorvaleRecords, EveryMemberHasItsOwnName) {
    TaxData_T1New t1;
    ProvSummaryRecord summary;
    TaxData_T2203 t2203;
    for (CSettableRecord* record : std::initializer_list<CSettableRecord*>{&t1, &summary, &t2203}) {
        NameCollector names;
        record->visitMembers(names);
        EXPECT_EQ(static_cast<int>(names.names.size()), names.count);
    }
    NameCollector summaryNames;
    summary.visitMembers(summaryNames);
    EXPECT_EQ(summaryNames.count, 1 + 91 + 1 + 36 + 2 + 25);
    EXPECT_TRUE(summaryNames.names.count("m_runA[90]"));
    NameCollector t2203Names;
    t2203.visitMembers(t2203Names);
    EXPECT_TRUE(t2203Names.names.count("m_dPercentON"));
}

// Sets the members a return file names, as a host reading the file does; every other
// member is left alone.
struct FileReader : RecordVisitor {
    std::map<std::string, double> numbers;
    std::map<std::string, QString> texts;
    void amount(const char* n, double& v) override {
        if (numbers.count(n))
            v = numbers.at(n);
    }
    void integer(const char*, int&) override {}
    void flag(const char*, bool&) override {}
    void text(const char* n, CString& v) override {
        if (texts.count(n))
            v = CString(texts.at(n));
    }
};

// A newcomer's date of entry and an emigrant's date of departure give the day counts: the
// days resident, both ends counted, prorate the basic amount and the computed amounts;
// the parameters and the year stay at the 365 days of 2021.
TEST(CorvaleResidence, DayCountsFollowTheDateOfEntryOrDeparture) {
    const struct {
        const char* entry;
        const char* departure;
        int daysResident;
        bool immigrant, emigrant;
    } cases[] = {
        {"2021-03-31", "", 276, true, false},
        {"", "2021-08-27", 239, false, true},
        {"2021-01-01", "", 365, true, false},
        {"2021-12-31", "", 1, true, false},
        {"", "2021-01-01", 1, false, true},
        {"2021-03-31", "2021-08-27", 150, true, true},  // entered and left in the year
        {"2021-06-15", "2021-06-15", 1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " " + c.departure);
        TaxData_T1New t1;
        FileReader file;
        file.texts = {{"m_dateOfEntry", c.entry}, {"m_dateOfDeparture", c.departure}};
        t1.visitMembers(file);
        EXPECT_EQ(t1.GetDaysResident(), c.daysResident);
        EXPECT_EQ(t1.m_dProrateDaysBasic, c.daysResident);
        EXPECT_EQ(t1.m_dProrateDaysResult, c.daysResident);
        EXPECT_EQ(t1.m_dProrateDaysParam, 365);
        EXPECT_EQ(t1.m_dDaysInYear, 365);
        EXPECT_EQ(t1.IsImmigrant(), c.immigrant);
        EXPECT_EQ(t1.IsEmmigrant(), c.emigrant);
        EXPECT_EQ(t1.findInvalidMember().name, nullptr);
    }
}

// Counts the file states replace the derived ones; a visit that only reads the members
// (a report of the return) derives nothing; without a date nothing is derived.
TEST(CorvaleResidence, StatedCountsStandAndReadingChangesNothing) {
    TaxData_T1New t1;
    FileReader file;
    file.texts = {{"m_dateOfEntry", "2021-03-31"}};
    file.numbers = {{"m_dProrateDaysParam", 200}};
    t1.visitMembers(file);
    EXPECT_EQ(t1.m_dProrateDaysParam, 200);
    EXPECT_EQ(t1.m_dProrateDaysResult, 276);
    t1.m_dProrateDaysResult = 300;
    NameCollector report;
    t1.visitMembers(report);
    FileReader sameDate;
    sameDate.texts = {{"m_dateOfEntry", "2021-03-31"}};
    t1.visitMembers(sameDate);
    EXPECT_EQ(t1.m_dProrateDaysResult, 300);

    TaxData_T1New fullYear;
    fullYear.m_dProrateDaysBasic = 100;
    fullYear.ApplyResidenceDates();
    EXPECT_EQ(fullYear.m_dProrateDaysBasic, 100);
    EXPECT_FALSE(fullYear.IsImmigrant());
}

// A residence date is a date of 2021 written exactly yyyy-MM-dd; a departure cannot come
// before the entry. Such a date derives nothing.
TEST(CorvaleResidence, ADateThatIsNotOneOfTheTaxYearIsNamed) {
    const struct {
        const char* entry;
        const char* departure;
        const char* invalid;
        const char* problem;
    } cases[] = {
        {"2021-3-31", "", "m_dateOfEntry", "expected a date of 2021 as yyyy-MM-dd"},
        {"+202-01-01", "", "m_dateOfEntry", "expected a date of 2021 as yyyy-MM-dd"},
        {"2021-02-29", "", "m_dateOfEntry", "expected a date of 2021 as yyyy-MM-dd"},
        {"2021-03-31 ", "", "m_dateOfEntry", "expected a date of 2021 as yyyy-MM-dd"},
        {"", "2020-12-31", "m_dateOfDeparture", "expected a date of 2021 as yyyy-MM-dd"},
        {"", "2022-01-01", "m_dateOfDeparture", "expected a date of 2021 as yyyy-MM-dd"},
        {"", "31/08/2021", "m_dateOfDeparture", "expected a date of 2021 as yyyy-MM-dd"},
        {"2021-08-28", "2021-08-27", "m_dateOfDeparture", "the date of departure is before the date of entry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " " + c.departure);
        TaxData_T1New t1;
        t1.m_dateOfEntry = CString(c.entry);
        t1.m_dateOfDeparture = CString(c.departure);
        const InvalidMember invalid = t1.findInvalidMember();
        ASSERT_NE(invalid.name, nullptr);
        EXPECT_STREQ(invalid.name, c.invalid);
        EXPECT_EQ(invalid.problem.toStdString(), c.problem);
    }
    TaxData_T1New t1;
    t1.m_dateOfEntry = CString("2021-02-30");
    t1.ApplyResidenceDates();
    EXPECT_EQ(t1.m_dProrateDaysBasic, 365);
    EXPECT_FALSE(t1.IsImmigrant());
}

TEST(CorvaleReturnBuilder, UnknownMemberNameIsRefused) {
    EXPECT_THROW(ReturnBuilder().set("m_dLine99999", 1), std::invalid_argument);
    auto r = ReturnBuilder().set("m_wsDisabilityTransfer3.m_nDepIndex", 2).set("m_bBankrupt", 1).build();
    EXPECT_EQ(r->m_wsDisabilityTransfer[2].m_nDepIndex, 2);
    EXPECT_TRUE(r->IsBankrupt());
}

}  // namespace
