// Claims the federal return and the Ontario forms must make together: each case states
// the return and the forms, and the messages expected, in order.
#include "CoupleTestSupport.h"
#include "support/FilingCapture.h"

#include <corvale/TaxData_Sch11.h>
#include <corvale/TaxData_Sch2.h>
#include <corvale/TaxData_Sch9.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

using couple_test::OntarioReturn;
using couple_test::texts;

namespace {

// The tests compare whole strings, so these constants must match the checker's wording to the
// letter, including the spaces where the split literals join.
const std::string kAdoption =
    "You must claim adoption credit at field 31300 of T1 and field 58330 on page 1 of ON Tax at the same time.";
const std::string kPension =
    "Pension income amount must be claimed in field 314 of Federal Schedule 1 and field 5836 of Provincial Tax "
    "Form at the same time.";
const std::string kDisability =
    "Disability amount must be claimed in field 316 of Federal Schedule 1 and field 5844 of Provincial Tax Form at "
    "the same time.";
const std::string kMedical =
    "Medical expenses amount must be claimed in field 330 of Federal Schedule 1 and field 5868 of Provincial Tax "
    "Form at the same time.";
const std::string kNoSelfEmployment =
    "You reported Ontario tax credit for self-employed individual, but you didn't report any self-employment "
    "income in T1.";
const std::string kPartnership =
    "You claimed Ontario tax credit for self-employed individual, but you didn't answer whether any of the tax "
    "credits is from a partnership.";
// Expected when just one of the two Schedule 2 forms is present. The two field messages below need
// both forms, so this one cannot appear together with them.
const std::string kAddBothSch2 = "Please add both Federal and Provincial (Ontario) Schedule 2 into tax return.";
const std::string kField355 =
    "Field 355 in Federal Schedule 2 and field 5905 in Provincial Schedule 2 must be claimed at the same time.";
const std::string kField357 =
    "Field 357 in Federal Schedule 2 and field 5907 in Provincial Schedule 2 must be claimed at the same time.";
const std::string kSch11 =
    "Tuition and education amount must be claimed in Federal and Provincial Schedule 11 at the same time.";
const std::string kFoodOverGifts = "Field 62150 cannot be greater than field 34000 of Schedule 9.";
const std::string kFoodConfirm =
    "Please confirm field 62150 on page 2 of ON-Tax form is a qualified food donation for the tax year.";

// A return with the federal schedules the host passes (each optional).
struct Filing {
    OntarioReturn r{{}};
    // An empty optional stands for a schedule that is not in the return. A schedule that is
    // present but blank is a different case, and some checks react to presence alone.
    std::optional<TaxData_Sch2> sch2;
    std::optional<TaxData_Sch9> sch9;
    std::optional<TaxData_Sch11> sch11;
    TaxData_T1New& t1() { return r.t1; }
    // Looks the form up through the manager's pointer on each call, so it still reaches the right
    // object after ON428 has been deleted and made again.
    TaxData_ON_Tax& on428() { return r.on428(); }
    TaxData_ON_Credit& on479() { return r.on479(); }
};

// One row of a table: setUp changes a fresh filing, and expected is the complete list of messages.
// A surplus, missing or reordered message fails the row, and an empty list demands silence.
struct Case {
    const char* what;
    std::function<void(Filing&)> setUp;
    std::vector<std::string> expected;
};

// Takes the list by value, so the caller's own list stays as it was. What comes back is any
// messages passed in plus those the check adds, as plain strings.
std::vector<std::string> check(Filing& f, std::list<CString> messages = {}) {
    // Each empty optional is passed as a null pointer, which is how the check learns that a
    // federal schedule is absent.
    f.r.manager.CheckFormConsistency(messages, &f.r.t1, f.sch2 ? &*f.sch2 : nullptr, nullptr,
                                     f.sch9 ? &*f.sch9 : nullptr, f.sch11 ? &*f.sch11 : nullptr, nullptr, nullptr);
    return texts(messages);
}

void runCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each row, so amounts and attached forms cannot leak from one case into
        // the next.
        Filing f;
        c.setUp(f);
        EXPECT_EQ(check(f), c.expected);
    }
}

// Self-employment: the sum of the five net incomes, the partnership answer and line 63300.
std::function<void(Filing&)> selfEmployed(double business, double farming, int answer, double line63300) {
    // Captures by value because the returned function runs later, inside runCases, when these
    // parameters no longer exist.
    return [=](Filing& f) {
        f.t1().m_dLine13500 = business;
        f.t1().m_dLine14100 = farming;
        // As the cases below use it, 0 is Yes, 1 is No, 2 is N/A and -1 is unanswered.
        f.on479().fld_63265.m_value = answer;
        f.on479().fld_6320.m_value = line63300;
    };
}

// The baseline for the tables: with ON428, ON479 and ON-BEN attached but untouched, the check is
// silent, so a message in a later case comes from that case's own set-up.
TEST(CheckFormConsistency, NothingClaimedGivesNoMessage) {
    Filing f;
    EXPECT_TRUE(check(f).empty());
}

TEST(CheckFormConsistency, AmountsClaimedOnOneSideOnly) {
    // An amount counts as claimed once its magnitude reaches 0.009: 0.005 and 0.0089 are blank,
    // while 0.009 and -0.009 are claimed. The check asks whether both sides are claimed, not
    // whether they are equal.
    runCases({
        {"adoption on T1 only", [](Filing& f) { f.t1().m_dLine31300 = 500; }, {kAdoption}},
        {"adoption on ON428 only", [](Filing& f) { f.on428().fld_5833.m_value = 500; }, {kAdoption}},
        {"adoption on both", [](Filing& f) { f.t1().m_dLine31300 = f.on428().fld_5833.m_value = 500; }, {}},
        {"adoption, main tax province elsewhere",
         [](Filing& f) {
             // The same one-sided claim that gives the adoption message in the first case; here
             // the main tax province alone silences it.
             f.t1().m_dLine31300 = 500;
             f.on428().m_nMainTaxProvince = PROV_BC;
         },
         {}},
        {"adoption, filer with a spouse",
         [](Filing& f) {
             // Again a one-sided adoption claim, silenced this time by the spouse flag alone.
             f.t1().m_dLine31300 = 500;
             f.t1().m_bHasSpouse = true;
         },
         {}},
        {"pension 0.005 federal, 0 Ontario: both blank", [](Filing& f) { f.t1().m_dLine31400 = 0.005; }, {}},
        {"pension 0.009 federal, 0 Ontario", [](Filing& f) { f.t1().m_dLine31400 = 0.009; }, {kPension}},
        {"pension -0.009 federal counts by magnitude", [](Filing& f) { f.t1().m_dLine31400 = -0.009; }, {kPension}},
        {"pension on ON428 only", [](Filing& f) { f.on428().fld_5836.m_value = 1504; }, {kPension}},
        {"pension 0.0089 on ON428 is blank", [](Filing& f) { f.on428().fld_5836.m_value = 0.0089; }, {}},
        {"disability on Schedule 1 only", [](Filing& f) { f.t1().m_dLine31600 = 8662; }, {kDisability}},
        {"disability on ON428 only", [](Filing& f) { f.on428().fld_DisabilityAmt.m_value = 9027; }, {kDisability}},
        {"disability on both",
         [](Filing& f) {
             // The federal and Ontario amounts differ, 8662 against 9027, and still no message is
             // expected.
             f.t1().m_dLine31600 = 8662;
             f.on428().fld_DisabilityAmt.m_value = 9027;
         },
         {}},
        {"medical on Schedule 1 only", [](Filing& f) { f.t1().m_dLine33099 = 900; }, {kMedical}},
        {"medical on ON428 only", [](Filing& f) { f.on428().fld_5868.m_value = 900; }, {kMedical}},
    });
}

TEST(CheckFormConsistency, CooperativeEducationCreditOfTheSelfEmployed) {
    runCases({
        {"Yes, no income, line 63300 blank", selfEmployed(0, 0, 0, 0), {kNoSelfEmployment}},
        {"Yes, no income, line 63300 filled", selfEmployed(0, 0, 0, 3000), {kNoSelfEmployment}},
        {"Yes, income reported", selfEmployed(5000, 0, 0, 3000), {}},
        {"Yes, a net loss is not income", selfEmployed(-5000, 0, 0, 0), {kNoSelfEmployment}},
        {"Yes, 0.009 of income is reported", selfEmployed(0.004, 0.005, 0, 0), {}},
        {"Yes, 0.0089 of income is not", selfEmployed(0.0089, 0, 0, 0), {kNoSelfEmployment}},
        {"N/A, credit, income reported", selfEmployed(5000, 0, 2, 3000), {kPartnership}},
        {"N/A, credit, no income", selfEmployed(0, 0, 2, 3000), {kNoSelfEmployment, kPartnership}},
        {"unanswered, credit, farming income", selfEmployed(0, 800, -1, 3000), {kPartnership}},
        {"an answer outside the radio group", selfEmployed(800, 0, 5, 3000), {kPartnership}},
        {"No, credit, no income", selfEmployed(0, 0, 1, 3000), {kNoSelfEmployment}},
        {"No, credit, income reported", selfEmployed(800, 0, 1, 3000), {}},
        {"N/A, line 63300 of 0.0089 is blank", selfEmployed(0, 0, 2, 0.0089), {}},
        {"N/A, line 63300 of 0.009 is claimed", selfEmployed(0, 0, 2, 0.009), {kNoSelfEmployment, kPartnership}},
    });
}

TEST(CheckFormConsistency, Schedule2OnBothSides) {
    runCases({
        {"federal Schedule 2 without ON(S2)",
         [](Filing& f) {
             f.sch2.emplace();
             f.sch2->m_dField355 = 1000;  // no further test without ON(S2)
         },
         {kAddBothSch2}},
        {"ON(S2) without federal Schedule 2",
         [](Filing& f) {
             // Must come before the next line, which writes through the manager's pointer to the
             // form created here.
             f.r.attach(FORM_ON_SCH2);
             f.r.manager.m_pONSch2->fld_3.m_value = 500;
         },
         {kAddBothSch2}},
        {"both, nothing claimed",
         [](Filing& f) {
             f.sch2.emplace();
             f.r.attach(FORM_ON_SCH2);
         },
         {}},
        {"both, pension on the federal one only",
         [](Filing& f) {
             // Field 355 is paired with fld_2 of ON(S2), which stays blank here.
             f.sch2.emplace();
             f.sch2->m_dField355 = 2000;
             f.r.attach(FORM_ON_SCH2);
         },
         {kField355}},
        {"both, disability on ON(S2) only",
         [](Filing& f) {
             f.sch2.emplace();
             f.r.attach(FORM_ON_SCH2);
             // Field 357 is paired with fld_3 of ON(S2).
             f.r.manager.m_pONSch2->fld_3.m_value = 9027;
         },
         {kField357}},
        {"both, each claimed apart",
         [](Filing& f) {
             // Each form claims the amount the other lacks. The claims do not offset each other:
             // both pairs are reported, 355 first, although 357 is set first here.
             f.sch2.emplace();
             f.sch2->m_dField357 = 8662;
             f.r.attach(FORM_ON_SCH2);
             f.r.manager.m_pONSch2->fld_2.m_value = 1504;
         },
         {kField355, kField357}},
        {"both, both claimed on both",
         [](Filing& f) {
             f.sch2.emplace();
             f.sch2->m_dField355 = 2000;
             f.sch2->m_dField357 = 8662;
             f.r.attach(FORM_ON_SCH2);
             f.r.manager.m_pONSch2->fld_2.m_value = 1504;
             f.r.manager.m_pONSch2->fld_3.m_value = 9027;
         },
         {}},
    });
}

TEST(CheckFormConsistency, Schedule11OnBothSides) {
    // No amounts are entered in these cases: the presence of one Schedule 11 without the other is
    // enough for the message.
    runCases({
        {"federal only", [](Filing& f) { f.sch11.emplace(); }, {kSch11}},
        {"Ontario only", [](Filing& f) { f.r.attach(FORM_ON_SCH11); }, {kSch11}},
        {"both",
         [](Filing& f) {
             f.sch11.emplace();
             f.r.attach(FORM_ON_SCH11);
         },
         {}},
    });
}

// Food donation on line 62150 against the federal gifts of Schedule 9 line 34000.
std::function<void(Filing&)> foodDonation(double donation, std::optional<double> line34000, bool qualified) {
    return [=](Filing& f) {
        f.on428().fld_6098.m_value = donation;
        f.on428().fld_bF6098Qualified.m_value = qualified ? 1 : 0;
        // Without a value no Schedule 9 is created at all, which the check treats as gifts of 0,
        // so a donation of 100 is then already too high.
        if (line34000) {
            f.sch9.emplace();
            f.sch9->m_dLine34000 = *line34000;
        }
    };
}

TEST(CheckFormConsistency, FoodDonationAgainstScheduleNine) {
    // The two messages are independent. The first needs the donation to exceed the gifts by at
    // least 0.009: 100.0089 against 100 passes, 100.009 does not. The second needs a donation that
    // is entered but not marked as qualified; -50 counts as entered by magnitude, yet is not above
    // the gifts, so it gives the confirmation alone.
    runCases({
        {"blank donation, unqualified", foodDonation(0.0089, std::nullopt, false), {}},
        {"no Schedule 9: gifts of 0", foodDonation(100, std::nullopt, true), {kFoodOverGifts}},
        {"within the gifts", foodDonation(100, 100, true), {}},
        {"above by less than 0.009", foodDonation(100.0089, 100, true), {}},
        {"above by 0.009", foodDonation(100.009, 100, true), {kFoodOverGifts}},
        {"above by less than 0.009, unqualified", foodDonation(100.005, 100, false), {kFoodConfirm}},
        {"above and unqualified", foodDonation(250, 100, false), {kFoodOverGifts, kFoodConfirm}},
        {"negative donation is entered", foodDonation(-50, 100, false), {kFoodConfirm}},
    });
}

TEST(CheckFormConsistency, AllElevenMessagesInOrderAfterTheCallersOwn) {
    Filing f;
    f.t1().m_dLine31300 = 500;
    f.t1().m_dLine31400 = 1000;
    f.t1().m_dLine31600 = 8662;
    f.t1().m_dLine33099 = 900;
    // The helper returns a function, which is applied to this filing at once. N/A with 3000
    // claimed and no income yields both self-employment messages.
    selfEmployed(0, 0, 2, 3000)(f);
    f.sch2.emplace();
    f.sch2->m_dField355 = 2000;
    f.sch2->m_dField357 = 8662;
    // Attached but left blank, so both field messages appear. Leaving it out would replace those
    // two with the single request to add both schedules.
    f.r.attach(FORM_ON_SCH2);
    f.sch11.emplace();
    foodDonation(300, 100, false)(f);

    // A message already in the list must survive and stay first, which shows that the check
    // appends to the list and does not clear it.
    std::list<CString> messages{CString("earlier message")};
    EXPECT_EQ(check(f, messages),
              (std::vector<std::string>{"earlier message", kAdoption, kPension, kDisability, kMedical, kNoSelfEmployment,
                                        kPartnership, kField355, kField357, kSch11, kFoodOverGifts, kFoodConfirm}));
}

// An amount that is not a finite number is never filed; the check names its field on the
// attached form that holds it, so the line is not lost without a word.
TEST(CheckFormConsistency, AnAmountThatIsNotAFiniteNumberIsNamedAndNotFiled) {
    Filing f;
    // Present only to accompany ON(S2); without it the request to add both Schedule 2 forms would
    // join the expected messages.
    f.sch2.emplace();
    f.r.attach(FORM_ON_SCH2);
    // Positive infinity, NaN and negative infinity are each placed on a different form, so the
    // three kinds of value and the three forms are covered together.
    f.on428().fld_5804.m_value = std::numeric_limits<double>::infinity();
    f.r.manager.m_pONSch2->fld_59120.m_value = std::numeric_limits<double>::quiet_NaN();
    f.r.onben().fld_6110.m_value = -std::numeric_limits<double>::infinity();
    EXPECT_EQ(check(f), (std::vector<std::string>{
                            "Field 58040 (fld_5804) of ON428 is not a finite number and is not filed.",
                            "Field 59120 (fld_59120) of ON(S2) is not a finite number and is not filed.",
                            "Field 61100 (fld_6110) of ON-BEN is not a finite number and is not filed."}));

    // The qualified name matters: plain Filing here is this file's own struct, whereas this one
    // records the lines that the forms write.
    testsupport::Filing filing;
    f.on428().WriteNetfile(0, filing.param);
    f.r.manager.m_pONSch2->WriteNetfile(0, filing.param);
    f.r.onben().WriteNetfile(0, filing.param);
    EXPECT_EQ(filing.lines.count(58040) + filing.lines.count(59120) + filing.lines.count(61100), 0u);
    EXPECT_EQ(filing.text().find("9200000000000000000"), std::string::npos);
}

// The check names the amounts of the forms attached at the time it runs: a form attached
// after an earlier check, and a form deleted and made again, which may well take the
// deleted form's address.
TEST(CheckFormConsistency, AFormAttachedOrMadeAgainAfterAnEarlierCheckHasItsAmountsChecked) {
    const std::string on428Infinite = "Field 58040 (fld_5804) of ON428 is not a finite number and is not filed.";
    Filing f;
    // Runs a check before ON(S2) exists, so a list of forms remembered from this first call would
    // miss the one attached next.
    ASSERT_TRUE(check(f).empty());
    f.sch2.emplace();
    f.r.attach(FORM_ON_SCH2);
    f.r.manager.m_pONSch2->fld_59120.m_value = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(check(f), (std::vector<std::string>{
                            "Field 59120 (fld_59120) of ON(S2) is not a finite number and is not filed."}));
    // Cleared so that the next check can report ON428 alone.
    f.r.manager.m_pONSch2->fld_59120.m_value = 0.0;

    f.on428().fld_5804.m_value = std::numeric_limits<double>::infinity();
    EXPECT_EQ(check(f), (std::vector<std::string>{on428Infinite}));
    // Whether a new form lands on the freed address is up to the allocator, so the cycle is
    // repeated.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Finds the holder's own entry for ON428. Its destructor deletes whatever the list
        // contains, so the entry has to be replaced along with the form.
        auto held = std::find(f.r.forms.begin(), f.r.forms.end(), &f.on428());
        ASSERT_NE(held, f.r.forms.end());
        f.r.manager.DeleteFormData(*held, true);
        *held = f.r.manager.CreateFormData(FORM_ON428, true);
        // The new form starts without the infinity, so a result remembered for the old form, even
        // one at the same address, would show up here as a stale message.
        EXPECT_TRUE(check(f).empty());
        f.on428().fld_5804.m_value = std::numeric_limits<double>::infinity();
        // The opposite case: an earlier silent result for this form must not hide an amount that
        // has since become infinite.
        EXPECT_EQ(check(f), (std::vector<std::string>{on428Infinite}));
    }
}

}  // namespace
