// Schedule ON428-A: the low-income individuals and families tax credit.
#include "engine/forms/TaxData_ON428_A.h"

#include "engine/SchedulesTestSupport.h"

#include <gtest/gtest.h>

using namespace schedules_test;

namespace {

constexpr int kUnanswered = -1;
// Yes is 0 and No is 1, the reverse of a C++ truth value, and the unanswered -1 would also test as
// true. Compare with these constants instead of using the field as a flag.
constexpr int kPrisonYes = 0;
constexpr int kPrisonNo = 1;

// The filer's and spouse's lines the schedule starts from.
struct Return {
    double employment = 0;    // line 10100
    double otherEmployment = 0;  // line 10400
    double netIncome = 0;     // line 23600
    double line21300 = 0;
    double line23200 = 0;
    double line11700 = 0;
    double line12500 = 0;
    bool spouse = false;
    double spouseNet = 0, spouse21300 = 0, spouse23200 = 0, spouse11700 = 0, spouse12500 = 0;
    bool eligible = true;
    // Unanswered does not block the credit in CalcCredit; Validate is what asks for the missing
    // answer.
    int prison = kUnanswered;
};

Return single(double employment, double net, double l21300 = 0, double l23200 = 0, double l11700 = 0,
              double l12500 = 0) {
    // The adjusted income expected from these lines is net (at least 0) + 21300 + 23200 - 11700 -
    // 12500, floored at 0: 40,000 + 2,000 - 3,000 - 4,000 = 35,000.
    Return r;
    r.employment = employment;
    r.netIncome = net;
    r.line21300 = l21300;
    r.line23200 = l23200;
    r.line11700 = l11700;
    r.line12500 = l12500;
    return r;
}

Return couple(double employment, double net, double spouseNet, double s21300 = 0, double s23200 = 0,
              double s11700 = 0, double s12500 = 0) {
    // The filer's own adjustment lines stay 0, so the filer's adjusted income equals net.
    Return r = single(employment, net);
    r.spouse = true;
    r.spouseNet = spouseNet;
    r.spouse21300 = s21300;
    r.spouse23200 = s23200;
    r.spouse11700 = s11700;
    r.spouse12500 = s12500;
    return r;
}

void fill(TaxData_ON428_A& s, const Return& r) {
    s.fld_Line10100 = r.employment;
    s.fld_Line10400 = r.otherEmployment;
    s.fld_Line23600 = r.netIncome;
    s.fld_Line21300 = r.line21300;
    s.fld_Line23200 = r.line23200;
    s.fld_Line11700 = r.line11700;
    s.fld_Line12500 = r.line12500;
    s.fld_SpouseLine23600 = r.spouseNet;
    s.fld_SpouseLine21300 = r.spouse21300;
    s.fld_SpouseLine23200 = r.spouse23200;
    s.fld_SpouseLine11700 = r.spouse11700;
    s.fld_SpouseLine12500 = r.spouse12500;
    s.m_bNoSpouse = !r.spouse;
    s.m_bEligible = r.eligible;
    s.fld_beInPrison = r.prison;
}

}  // namespace

TEST(ON428A, FieldListFollowsThePrintedSchedule) {
    TaxData_ON428_A s;
    EXPECT_EQ(s.formId(), FORM_ON428_A);
    // Positions matter: counting from 0, fld_SpouseLine23600 is at 18 and fld_Line41 at 35, and
    // the test on switching to no spouse walks that range by index. A field inserted earlier
    // shifts it.
    expectFieldList(s, {
        {"fld_beInPrison", CField::Kind::Int},
        calculated("fld_Line10100"), calculated("fld_Line10400"), calculated("fld_Line3"),
        calculated("fld_MaxCredit"), calculated("fld_Line23600"), calculated("fld_Line21300"),
        input("fld_Line23200"), calculated("fld_after_Line23200"), input("fld_Line11700"),
        input("fld_Line12500"), calculated("fld_Line12"), calculated("fld_AdjNetInc"),
        calculated("fld_MaxCredit_1"), calculated("fld_Line15"), calculated("fld_Line17"),
        calculated("fld_Line19"), calculated("fld_Line20"),
        input("fld_SpouseLine23600"), input("fld_SpouseLine21300"), input("fld_SpouseLine23200"),
        calculated("fld_Line24"), input("fld_SpouseLine11700"), input("fld_SpouseLine12500"),
        calculated("fld_Line27"), calculated("fld_SpouseAdjNetInc"), calculated("fld_MaxCredit_2"),
        calculated("fld_AdjNetInc_2"), calculated("fld_Line32"), calculated("fld_AdjNetInc_3"),
        calculated("fld_SpouseAdjNetInc_1"), calculated("fld_FamAdjNetInc"), calculated("fld_Line37"),
        calculated("fld_Line38"), calculated("fld_Line40"), calculated("fld_Line41"),
    });
    EXPECT_EQ(s.fld_beInPrison.m_value, kUnanswered);
}

TEST(ON428A, SingleFilerCredit) {
    struct Case {
        const char* name;
        Return r;
        double maxCredit, adjNetInc, line17, line19, credit;
    } cases[] = {
        {"5.05% above 850 is capped", single(20000, 20000), 850, 20000, 0, 0, 850},
        {"5.05% of 10,000", single(10000, 10000), 505, 10000, 0, 0, 505},
        {"income at the 30,000 threshold", single(20000, 30000), 850, 30000, 0, 0, 850},
        {"partly reduced", single(20000, 35000), 850, 35000, 5000, 500, 350},
        {"fully reduced at 38,500", single(20000, 38500), 850, 38500, 8500, 850, 0},
        {"reduction above the credit gives 0", single(20000, 50000), 850, 50000, 20000, 2000, 0},
        {"negative net income counts as 0", single(10000, -5000, 1000), 505, 1000, 0, 0, 505},
        {"lines 8, 10 and 11", single(10000, 40000, 0, 2000, 3000, 4000), 505, 35000, 5000, 500, 5},
        {"deductions past income give 0", single(10000, 1000, 0, 0, 3000), 505, 0, 0, 0, 505},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaxData_ON428_A s;
        fill(s, c.r);
        EXPECT_EQ(s.CalcCredit(), 0);
        EXPECT_NEAR(s.fld_MaxCredit.m_value, c.maxCredit, 1e-9);
        EXPECT_NEAR(s.fld_AdjNetInc.m_value, c.adjNetInc, 1e-9);
        EXPECT_DOUBLE_EQ(s.fld_MaxCredit_1.m_value, s.fld_MaxCredit.m_value);
        EXPECT_DOUBLE_EQ(s.fld_Line15.m_value, c.adjNetInc);
        EXPECT_NEAR(s.fld_Line17.m_value, c.line17, 1e-9);
        EXPECT_NEAR(s.fld_Line19.m_value, c.line19, 1e-9);
        EXPECT_NEAR(s.fld_Line20.m_value, c.credit, 1e-9);
        EXPECT_DOUBLE_EQ(s.GetCredit(), s.fld_Line20.m_value);
        EXPECT_GE(s.fld_Line23600.m_value, 0.0);
    }
}

TEST(ON428A, CreditWithSpouseTakesTheGreaterReduction) {
    struct Case {
        const char* name;
        Return r;
        double spouseAdjNetInc, line32, line37, line38, credit;
    } cases[] = {
        // own income 500 above 30,000, family income 800 above 60,000
        {"family reduction greater", couple(20000, 30500, 30300), 30300, 500, 800, 800, 770},
        {"own reduction greater", couple(20000, 34000, 10000), 10000, 4000, 0, 4000, 450},
        {"equal reductions", couple(20000, 30500, 30000), 30000, 500, 500, 500, 800},
        {"both under the thresholds", couple(10000, 20000, 20000), 20000, 0, 0, 0, 505},
        {"negative spouse net income counts as 0", couple(10000, 20000, -1000, 2000), 2000, 0, 0, 0, 505},
        {"spouse lines 23 and 25 to 27", couple(20000, 30000, 40000, 0, 1000, 5000, 2000), 34000, 0, 4000, 4000,
         450},
        {"spouse deductions past income give 0", couple(20000, 30000, 1000, 0, 0, 5000), 0, 0, 0, 0, 850},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaxData_ON428_A s;
        fill(s, c.r);
        s.CalcCredit();
        EXPECT_NEAR(s.fld_SpouseAdjNetInc.m_value, c.spouseAdjNetInc, 1e-9);
        EXPECT_DOUBLE_EQ(s.fld_SpouseAdjNetInc_1.m_value, s.fld_SpouseAdjNetInc.m_value);
        EXPECT_DOUBLE_EQ(s.fld_MaxCredit_2.m_value, s.fld_MaxCredit.m_value);
        EXPECT_DOUBLE_EQ(s.fld_AdjNetInc_2.m_value, s.fld_AdjNetInc.m_value);
        EXPECT_DOUBLE_EQ(s.fld_AdjNetInc_3.m_value, s.fld_AdjNetInc.m_value);
        // The family total adds incomes already floored one by one. A spouse with 1,000 of income
        // and 5,000 of deductions counts as 0, so the filer's 30,000 is not lowered to 26,000.
        EXPECT_NEAR(s.fld_FamAdjNetInc.m_value, s.fld_AdjNetInc.m_value + c.spouseAdjNetInc, 1e-9);
        EXPECT_NEAR(s.fld_Line32.m_value, c.line32, 1e-9);
        EXPECT_NEAR(s.fld_Line37.m_value, c.line37, 1e-9);
        EXPECT_NEAR(s.fld_Line38.m_value, c.line38, 1e-9);
        EXPECT_NEAR(s.fld_Line40.m_value, c.line38 * 0.1, 1e-9);
        EXPECT_NEAR(s.fld_Line41.m_value, c.credit, 1e-9);
        EXPECT_DOUBLE_EQ(s.GetCredit(), s.fld_Line41.m_value);
        EXPECT_GE(s.fld_SpouseLine23600.m_value, 0.0);
        // Part A is cleared
        for (const CFloatField* f : {&s.fld_MaxCredit_1, &s.fld_Line15, &s.fld_Line17, &s.fld_Line19, &s.fld_Line20})
            EXPECT_EQ(f->m_value, 0.0) << f->m_name.toStdString();
    }
}

TEST(ON428A, SwitchingToNoSpouseClearsPartBWithTheEnteredSpouseLines) {
    TaxData_ON428_A s;
    // The spouse's 20,000 + 100 + 200 - 300 - 400 = 19,600 keeps the family total at 54,600, under
    // 60,000. The filer's own excess of 5,000 decides, giving 850 - 500 = 350 in both runs.
    fill(s, couple(20000, 35000, 20000, 100, 200, 300, 400));
    s.CalcCredit();
    // Stops here if Part B was not filled, since the zero checks below would then pass without
    // showing anything.
    ASSERT_GT(s.fld_Line41.m_value, 0.0);
    s.m_bNoSpouse = true;
    s.m_bEligible = true;
    s.CalcCredit();
    // The cast is unchecked and holds because these members are float fields. Index 0 is the Int
    // prison answer, so the range cannot be widened to the whole list.
    for (size_t i = 18; i < 36; ++i)  // members 19 to 36: lines 21 to 41
        EXPECT_EQ(static_cast<CFloatField*>(s.m_fieldList[i])->m_value, 0.0) << s.m_fieldList[i]->m_name.toStdString();
    EXPECT_DOUBLE_EQ(s.GetCredit(), 350.0);
}

TEST(ON428A, NoCreditWhenNotEligibleOrInPrison) {
    struct Case {
        const char* name;
        bool spouse;
        bool eligible;
        int prison;
        bool credited;
    } cases[] = {
        {"eligible, unanswered", false, true, kUnanswered, true},
        {"eligible, not in prison", false, true, kPrisonNo, true},
        {"eligible, in prison", false, true, kPrisonYes, false},
        {"not eligible", false, false, kPrisonNo, false},
        {"with spouse, in prison", true, true, kPrisonYes, false},
        {"with spouse, not eligible", true, false, kUnanswered, false},
        {"with spouse, eligible", true, true, kPrisonNo, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaxData_ON428_A s;
        // single: reduction 500, credit 350; couple: family 65,000, reduction 500, credit 350
        Return r = c.spouse ? couple(20000, 35000, 30000) : single(20000, 35000);
        r.eligible = c.eligible;
        r.prison = c.prison;
        fill(s, r);
        s.CalcCredit();
        // A Yes answer clears the flag even though the case entered it as true.
        EXPECT_EQ(s.m_bEligible, c.credited);
        EXPECT_DOUBLE_EQ(s.GetCredit(), c.credited ? 350.0 : 0.0);
        EXPECT_DOUBLE_EQ(s.fld_MaxCredit.m_value, c.credited ? 850.0 : 0.0);
        EXPECT_EQ(s.fld_Line20.m_value, c.spouse || !c.credited ? 0.0 : 350.0);
        EXPECT_EQ(s.fld_Line41.m_value, !c.spouse || !c.credited ? 0.0 : 350.0);
        // the worked lines keep their values
        EXPECT_DOUBLE_EQ(c.spouse ? s.fld_Line40.m_value : s.fld_Line19.m_value, 500.0);
        // In the refused cases this carried copy still holds 850 while fld_MaxCredit is 0, so the
        // copy does not show that a credit was granted.
        EXPECT_DOUBLE_EQ(c.spouse ? s.fld_MaxCredit_2.m_value : s.fld_MaxCredit_1.m_value, 850.0);
    }
}

TEST(ON428A, ValidateAsksForThePrisonAnswerWhenACreditIsClaimed) {
    const std::string message =
        "Choose an option/answer for the question whether tax payer was confined in prison on page 1.";
    struct Case {
        const char* name;
        bool noSpouse;
        // Entered directly, without CalcCredit, so Validate sees exactly these amounts. A credit
        // counts as claimed from 0.009 upward.
        double line20, line41;
        int prison;
        bool expected;
    } cases[] = {
        {"single, credit 0.009, unanswered", true, 0.009, 0, kUnanswered, true},
        {"single, credit 0.0089, unanswered", true, 0.0089, 0, kUnanswered, false},
        {"single, credit, answered No", true, 350, 0, kPrisonNo, false},
        {"single, credit, answered Yes", true, 350, 0, kPrisonYes, false},
        {"spouse, credit on line 41, unanswered", false, 0, 350, kUnanswered, true},
        {"spouse, line 20 is not the credit", false, 350, 0, kUnanswered, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaxData_ON428_A s;
        s.m_bNoSpouse = c.noSpouse;
        s.fld_Line20 = c.line20;
        s.fld_Line41 = c.line41;
        s.fld_beInPrison = c.prison;
        // Shows that Validate appends to existing messages and returns the number it added, not
        // the length of the list.
        std::list<CString> messages{CString("earlier")};
        EXPECT_EQ(s.Validate(0, messages), c.expected ? 1 : 0);
        std::vector<std::string> expected{"earlier"};
        if (c.expected)
            expected.push_back(message);
        EXPECT_EQ(messageTexts(messages), expected);
    }
}

TEST(ON428A, PrisonYesLeavesNoCreditToCheck) {
    TaxData_ON428_A s;
    Return r = single(20000, 20000);
    r.prison = kPrisonYes;
    fill(s, r);
    s.CalcCredit();
    std::list<CString> messages;
    EXPECT_EQ(s.Validate(0, messages), 0);
    EXPECT_TRUE(messages.empty());
}

TEST(ON428A, WritesNoReturnLines) {
    TaxData_ON428_A s;
    // This return earns the full 850, so the empty output below is not due to a lack of credit.
    fill(s, single(20000, 20000));
    s.CalcCredit();
    Filing f;
    s.WriteNetfile(0, f.param);
    EXPECT_EQ(f.text(), "");
    EXPECT_EQ(f.count, 0);
    EXPECT_TRUE(f.lines.empty());
}
