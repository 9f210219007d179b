// Schedule ON(S2): provincial amounts transferred from the spouse or common-law partner.
#include "engine/forms/TaxData_ON_Sch2.h"

#include "engine/SchedulesTestSupport.h"

#include <gtest/gtest.h>

using namespace schedules_test;

namespace {

// A spouse with age 5,000, pension 1,000 and disability 2,000 (line 4 8,000); taxable
// income 15,000 less lines 6 to 8 of 12,500 leaves 2,500 on line 10.
void fillTransfer(TaxData_ON_Sch2& s) {
    // CalcTransfer() clears the schedule's amounts when this is false, so it has to be set for a
    // transfer to come out.
    s.m_bCanClaimSch2 = true;
    s.m_bIsSpouseAgeNotUnder18 = true;
    s.m_dSpouseAgeAmount = 5000;
    s.fld_2 = 1000;
    s.fld_3 = 2000;
    s.fld_SpF26000 = 20000;
    s.fld_6 = 15000;
    s.fld_SpF58040 = 10000;
    s.fld_SpLine24 = 2000;
    s.fld_SpF58560 = 500;
}

}  // namespace

TEST(ONSch2, FieldListFollowsThePrintedSchedule) {
    TaxData_ON_Sch2 s;
    EXPECT_EQ(s.formId(), FORM_ON_SCH2);
    expectFieldList(s, {
        {"fld_overwrite_5902", CField::Kind::Bool},
        longAmount("fld_1", 59020, false, 1),
        longAmount("fld_2", 59050, false, 1),
        longAmount("fld_3", 59070, false, 1),
        calculated("fld_5", 5),
        calculated("fld_SpF26000"),
        input("fld_6", 6),
        input("fld_SpF58040"),
        input("fld_SpLine24"),
        input("fld_SpF58560"),
        calculated("fld_b4F59120"),
        longAmount("fld_59120", 59120, true, 1),
        calculated("fld_result"),
    });
    EXPECT_EQ(s.m_dSpouseAgeAmount, 0.0);
}

// Three rules apply in order. A nonzero form state keeps the entry as it is; otherwise a set
// overwrite box takes the smaller of the entry and the computed amount; otherwise the computed
// amount wins. With the box set and a computed 5000, an entry of 3000 stays and 6000 becomes 5000,
// but with form state 1 the 6000 stays.
TEST(ONSch2, AgeAmountWithAndWithoutTheOverwriteBox) {
    struct Case {
        const char* name;
        int overwrite;
        int formState;
        double entered;
        double line1;
    } cases[] = {
        {"computed amount replaces an entry", 0, 0, 100, 5000},
        {"overwrite keeps a smaller entry", 1, 0, 3000, 3000},
        {"overwrite lowers a larger entry to the computed amount", 1, 0, 6000, 5000},
        {"overwrite keeps an entry equal to the computed amount", 1, 0, 5000, 5000},
        {"form held by the framework keeps the entry", 0, 1, 6000, 6000},
        {"form held by the framework keeps the entry, overwrite set", 1, 1, 6000, 6000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaxData_ON_Sch2 s;
        fillTransfer(s);
        s.fld_overwrite_5902 = c.overwrite;
        s.m_nFormState = c.formState;
        s.fld_1 = c.entered;
        EXPECT_EQ(s.CalcTransfer(), 0);
        EXPECT_DOUBLE_EQ(s.fld_1.m_value, c.line1);
        // The 3000 is the pension of 1000 and the disability amount of 2000 from fillTransfer().
        EXPECT_DOUBLE_EQ(s.fld_5.m_value, c.line1 + 3000);
        EXPECT_DOUBLE_EQ(s.fld_result.m_value, c.line1 + 3000 - 2500);
    }
}

// Negative entries become 0 and larger ones are cut to a limit. The disability limit depends on
// the spouse's age flag: 10000 is cut to 8790 for an adult but passes unchanged under 18, where
// the limit is 13917. An entry equal to its limit is kept.
TEST(ONSch2, PensionAndDisabilityAreHeldToTheirLimits) {
    struct Case {
        double pension;
        double disability;
        bool spouseAdult;
        double line2, line3;
    } cases[] = {
        {2000, 10000, true, 1504, 8790},   {1504, 8790, true, 1504, 8790},  {-5, -1, true, 0, 0},
        {500, 10000, false, 500, 10000},  {0, 15000, false, 0, 13917},     {0, 13917, false, 0, 13917},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pension << " " << c.disability << " adult " << c.spouseAdult);
        TaxData_ON_Sch2 s;
        fillTransfer(s);
        s.fld_2 = c.pension;
        s.fld_3 = c.disability;
        // Must come after fillTransfer(), which sets the flag to true.
        s.m_bIsSpouseAgeNotUnder18 = c.spouseAdult;
        s.CalcTransfer();
        EXPECT_DOUBLE_EQ(s.fld_2.m_value, c.line2);
        EXPECT_DOUBLE_EQ(s.fld_3.m_value, c.line3);
        EXPECT_DOUBLE_EQ(s.fld_5.m_value, 5000 + c.line2 + c.line3);
    }
}

TEST(ONSch2, SpouseAdjustedTaxableIncomeReducesTheTransfer) {
    struct Case {
        const char* name;
        double taxable;  // line 5
        double line24;   // line 7
        double line9, line10, line11;
    } cases[] = {
        {"partly transferred", 20000, 2000, 12500, 7500, 500},
        {"income above line 4 gives 0", 30000, 2000, 12500, 17500, 0},
        {"lines 6 to 8 above income give 0 on line 10", 5000, 2000, 12500, 0, 8000},
        {"negative line 5 counts as 0", -100, 2000, 12500, 0, 8000},
        {"negative lines 6 to 8 count as 0", 1000, -20000, 0, 1000, 7000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaxData_ON_Sch2 s;
        fillTransfer(s);
        s.fld_6 = c.taxable;
        s.fld_SpLine24 = c.line24;
        s.CalcTransfer();
        EXPECT_GE(s.fld_6.m_value, 0.0);
        EXPECT_DOUBLE_EQ(s.fld_b4F59120.m_value, c.line9);
        EXPECT_DOUBLE_EQ(s.fld_59120.m_value, c.line10);
        EXPECT_DOUBLE_EQ(s.fld_result.m_value, c.line11);
    }
}

TEST(ONSch2, WithoutAClaimTheAmountsAreClearedAndLine10IsKept) {
    TaxData_ON_Sch2 s;
    fillTransfer(s);
    s.CalcTransfer();
    ASSERT_DOUBLE_EQ(s.fld_59120.m_value, 2500);
    s.m_bCanClaimSch2 = false;
    s.fld_overwrite_5902 = 1;
    s.fld_1 = 300;
    s.CalcTransfer();
    for (const CFloatField* f : {&s.fld_1, &s.fld_2, &s.fld_3, &s.fld_5, &s.fld_6, &s.fld_b4F59120, &s.fld_result})
        EXPECT_EQ(f->m_value, 0.0) << f->m_name.toStdString();
    // The spouse's source inputs stay as well, so they are still there if the claim becomes
    // possible again.
    EXPECT_DOUBLE_EQ(s.fld_59120.m_value, 2500);
    EXPECT_DOUBLE_EQ(s.fld_SpF26000.m_value, 20000);
    EXPECT_DOUBLE_EQ(s.fld_SpF58040.m_value, 10000);
    EXPECT_DOUBLE_EQ(s.fld_SpLine24.m_value, 2000);
    EXPECT_DOUBLE_EQ(s.fld_SpF58560.m_value, 500);
    Filing f;
    s.WriteNetfile(0, f.param);
    EXPECT_EQ(f.text(), returnLine(59120, "2500"));
}

TEST(ONSch2, WarningAsksToConfirmAZeroAdjustedTaxableIncome) {
    const std::string message =
        "Please confirm field 59120 of Provincial (Ontario) Schedule 2, Spouse Adjusted Taxable Income, is zero.";
    struct Case {
        double line10;
        ENUMTYPE_PROVINCE yearEnd;
        bool warned;
    } cases[] = {
        {0, PROV_ON, true},      {0.0089, PROV_ON, true}, {-0.0089, PROV_ON, true},  {0.009, PROV_ON, false},
        {-0.009, PROV_ON, false}, {100, PROV_ON, false},   {0, PROV_BC, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.line10 << " province " << c.yearEnd);
        TaxData_ON_Sch2 s;
        s.fld_59120 = c.line10;
        s.m_nYearEndProvince = c.yearEnd;
        // An earlier message shows that the warning is appended and what was there is kept.
        std::list<CString> messages{CString("earlier")};
        s.Warning(messages);
        std::vector<std::string> expected{"earlier"};
        if (c.warned)
            expected.push_back(message);
        EXPECT_EQ(messageTexts(messages), expected);
    }
}

TEST(ONSch2, ReturnLinesWithLine59120AlwaysFiled) {
    struct Case {
        const char* name;
        double line1, line2, line3, line10;
        std::string text;
        double recorded59120;
    } cases[] = {
        {"zero income filed as 1", 0, 0, 0, 0, returnLine(59120, "1"), 1.0},
        {"half a dollar filed as 1", 0, 0, 0, 0.5, returnLine(59120, "1"), 1.0},
        {"0.99999999 filed as 1", 0, 0, 0, 0.99999999, returnLine(59120, "1"), 1.0},
        {"just above 0.99999999 rounds, map keeps the amount", 0, 0, 0, 0.999999995, returnLine(59120, "1"),
         0.999999995},
        {"1.5 rounds to 2, map keeps 1.5", 0, 0, 0, 1.5, returnLine(59120, "2"), 1.5},
        {"12.49 rounds to 12", 0, 0, 0, 12.49, returnLine(59120, "12"), 12.49},
        {"negative under a dollar filed as 1", 0, 0, 0, -0.5, returnLine(59120, "1"), 1.0},
        {"negative rounds away from zero", 0, 0, 0, -2.5, returnLine(59120, "-3"), -2.5},
        {"all four lines in order", 5000.4, 1504, 8790.5, 7500,
         returnLine(59020, "5000") + returnLine(59050, "1504") + returnLine(59070, "8791") +
             returnLine(59120, "7500"),
         7500},
        {"amounts of 0.009 are not filed", 0.009, -0.009, 0.009, 0, returnLine(59120, "1"), 1.0},
        {"amounts above 0.009 are filed as a dollar", 0.01, 0, -0.3, 0,
         returnLine(59020, "1") + returnLine(59070, "-1") + returnLine(59120, "1"), 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaxData_ON_Sch2 s;
        s.m_nYearEndProvince = PROV_AB;  // filed for any year-end province
        s.fld_1 = c.line1;
        s.fld_2 = c.line2;
        s.fld_3 = c.line3;
        s.fld_59120 = c.line10;
        Filing f;
        s.WriteNetfile(0, f.param);
        EXPECT_EQ(f.text(), c.text);
        // Ties the counter to the map: each line filed raises the count once and leaves one entry.
        EXPECT_EQ(f.count, static_cast<int>(f.lines.size()));
        // Has to stop the test on failure, because the operator[] reads that follow would insert
        // an empty entry for a missing key.
        ASSERT_EQ(f.lines.count(59120), 1u);
        EXPECT_EQ(f.lines[59120].kind, NETFILE_DOLLARS);
        EXPECT_DOUBLE_EQ(f.lines[59120].value.dValue, c.recorded59120);
        // Few cases file this line, and looking it up with operator[] unguarded would add it to
        // the map.
        if (f.lines.count(59070)) {
            EXPECT_EQ(f.lines[59070].kind, NETFILE_DOLLARS);
        }
    }
}

TEST(ONSch2, Line59120IsCountedAndRecordedWithoutAStream) {
    TaxData_ON_Sch2 s;
    int count = 0;
    std::map<int, NetfileLineStru> lines;
    NetfileGenObjParamStru param;
    param.pLineCount = &count;
    param.pLineMap = &lines;
    s.WriteNetfile(0, param);
    EXPECT_EQ(count, 1);
    ASSERT_EQ(lines.count(59120), 1u);
    EXPECT_DOUBLE_EQ(lines[59120].value.dValue, 1.0);
}
