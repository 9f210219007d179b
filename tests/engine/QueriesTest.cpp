// Ontario amounts and flags by field code, the ON(S11) line 1 setter and the tax
// payable test, as the host and the spouse's manager call them.
#include "CoupleTestSupport.h"

#include <gtest/gtest.h>

using couple_test::OntarioReturn;

namespace {

// Checks how the manager answers queries made by integer code: reading an amount, reading a flag,
// storing one amount, and telling whether Ontario tax is payable. The tests write values straight
// into the form fields of an OntarioReturn and then call its manager, with no calculation
// requested in between. Output variables start at a marker such as 99, -1 or -5, so a call that
// leaves them alone is caught even when it rightly returns 0. The forms listed in the constructor
// are the optional schedules a test needs; tests that omit them cover the answer given when the
// schedule is absent.
struct AmountCase {
    int code;
    double expected;
};

// Gives every ON428 amount the manager answers a value of its own.
void fillOn428(TaxData_ON_Tax& on428) {
    on428.fld_5804.m_value = 11141;
    on428.fld_AgeAmount.m_value = 5530;
    on428.fld_5824.m_value = 3166.45;
    on428.fld_5824_rc269.m_value = 12.5;
    on428.fld_5828.m_value = 280.1;
    on428.fld_5829.m_value = 52.2;
    on428.fld_5832.m_value = 889.54;
    on428.fld_5833.m_value = 4000;
    on428.fld_5836.m_value = 1504;
    on428.fld_DisabilityAmt.m_value = 9027;
    on428.fld_5856.m_value = 777;
    // Code 583301 must answer element 0 (100) and 583306 element 5 (600), so a lookup that is one
    // child off shows as a difference of 100.
    for (int child = 0; child < DataWSAdoptionExpense::kMaxChildren; ++child)
        on428.fld_ws58330.m_dChildAmount[child] = 100.0 * (child + 1);
}

TEST(GetProvAmount, AnswersEachKnownCodeFromItsForm) {
    OntarioReturn r;
    fillOn428(r.on428());
    r.on479().fld_63105.m_value = 6200;
    // The code is not always in the field's name: 5808 reads fld_AgeAmount and 5844 reads
    // fld_DisabilityAmt. 5824269 has its own field beside 5824, and 63105 comes from ON479 instead
    // of ON428.
    const AmountCase cases[] = {
        {5804, 11141},    {5808, 5530},  {5824, 3166.45}, {5824269, 12.5}, {5828, 280.1},
        {5829, 52.2},     {5832, 889.54}, {5833, 4000},   {5836, 1504},    {5844, 9027},
        {5856, 777},      {583301, 100}, {583302, 200},   {583303, 300},   {583304, 400},
        {583305, 500},    {583306, 600}, {63105, 6200},
    };
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(c.code);
        double value = -1.0;
        EXPECT_EQ(r.manager.GetProvAmount(c.code, &value), 1);
        EXPECT_DOUBLE_EQ(value, c.expected);
    }
}

TEST(GetProvAmount, UnknownCodesAnswerZeroWithTheValueCleared) {
    OntarioReturn r;
    // The form is filled so that a code wrongly matched to a neighbour answers a non-zero amount
    // instead of passing by luck.
    fillOn428(r.on428());
    // Neighbours of known codes, the long line numbers and codes of flags are all unknown.
    for (int code : {0, -1, 5800, 5812, 58040, 583300, 583307, 5824268, 61020, 60890, 11002}) {
        SCOPED_TRACE(code);
        double value = 99.0;
        EXPECT_EQ(r.manager.GetProvAmount(code, &value), 0);
        EXPECT_EQ(value, 0.0);
    }
}

TEST(GetProvAmount, UnusedTuitionAnswersOnlyWithScheduleON11) {
    OntarioReturn without;
    double value = 99.0;
    // Without the schedule, 11001 is treated like an unknown code: the answer is 0 and the old 99
    // is cleared.
    EXPECT_EQ(without.manager.GetProvAmount(11001, &value), 0);
    EXPECT_EQ(value, 0.0);

    OntarioReturn with({FORM_ON_SCH11});
    with.manager.m_pONSch11->fld_1.m_value = 2500.75;
    EXPECT_EQ(with.manager.GetProvAmount(11001, &value), 1);
    EXPECT_DOUBLE_EQ(value, 2500.75);
}

struct FlagCase {
    const char* what;
    int code;
    int stored;    // value put in the box behind the code
    int expected;  // flag answered
};

TEST(GetProvFlag, NormalisesTheApplicationAndPassesTheSeparationBoxThrough) {
    // 61020 and 60890 turn 7 and 3 into 1, but 61080 hands back the stored 7, so a caller should
    // test that one for non-zero and not compare it with 1.
    const FlagCase cases[] = {
        {"61020 clear", 61020, 0, 0},
        {"61020 set", 61020, 1, 1},
        {"61020 any non-zero is 1", 61020, 7, 1},
        {"61080 clear", 61080, 0, 0},
        {"61080 as stored", 61080, 7, 7},
        {"60890 clear", 60890, 0, 0},
        {"60890 any non-zero is 1", 60890, 3, 1},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.what);
        OntarioReturn r({FORM_ON_SCH12});
        // Only the box behind the code asked for gets the stored value. A code routed to another
        // box would read 0 and fail the "set" cases.
        r.onben().fld_OEPTC_apply.m_value = c.code == 61020 ? c.stored : 0;
        r.onben().fld_6108.m_value = c.code == 61080 ? c.stored : 0;
        r.manager.m_pONSch12->fld_6089.m_value = c.code == 60890 ? c.stored : 0;
        int flag = -5;
        EXPECT_EQ(r.manager.GetProvFlag(c.code, &flag), 1);
        EXPECT_EQ(flag, c.expected);
    }
}

TEST(GetProvFlag, SeparationForRenovationIsKnownWithoutScheduleON12) {
    OntarioReturn r;
    int flag = -5;
    // Unlike 11001, this code stays known when its schedule is absent, so the caller cannot tell a
    // missing schedule from a clear box.
    EXPECT_EQ(r.manager.GetProvFlag(60890, &flag), 1);
    EXPECT_EQ(flag, 0);
}

TEST(GetProvFlag, UnknownCodesAnswerZeroWithTheFlagCleared) {
    OntarioReturn r({FORM_ON_SCH12});
    r.onben().fld_OEPTC_apply.m_value = 1;
    r.onben().fld_6108.m_value = 1;
    for (int code : {0, 6102, 610200, 61040, 61140, 5804, 63105}) {
        SCOPED_TRACE(code);
        int flag = -5;
        EXPECT_EQ(r.manager.GetProvFlag(code, &flag), 0);
        EXPECT_EQ(flag, 0);
    }
}

TEST(SetProvAmount, StoresOnlyTheUnusedTuitionOfScheduleON11) {
    OntarioReturn with({FORM_ON_SCH11});
    fillOn428(with.on428());
    EXPECT_EQ(with.manager.SetProvAmount(11001, 3100.5), 1);
    EXPECT_DOUBLE_EQ(with.manager.m_pONSch11->fld_1.m_value, 3100.5);

    // Other codes, even those GetProvAmount knows, store nothing.
    for (int code : {5804, 5856, 63105, 583301, 11000, 0}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(with.manager.SetProvAmount(code, 1.0), 0);
    }
    // Each refused call passed 1.0, so a stray write would have replaced one of these values.
    EXPECT_DOUBLE_EQ(with.manager.m_pONSch11->fld_1.m_value, 3100.5);
    EXPECT_DOUBLE_EQ(with.on428().fld_5804.m_value, 11141);
    EXPECT_DOUBLE_EQ(with.on428().fld_5856.m_value, 777);
    EXPECT_DOUBLE_EQ(with.on479().fld_63105.m_value, 0);

    OntarioReturn without;
    EXPECT_EQ(without.manager.SetProvAmount(11001, 3100.5), 0);
}

TEST(HasProvTaxPayable, NeedsAtLeastNineThousandthsOfLine61) {
    // The limit itself counts as payable (0.009 yes, 0.0089 no), and the sign matters: -250 is not
    // payable.
    const struct {
        double line61;
        bool payable;
    } cases[] = {{0.0, false}, {0.0089, false}, {0.009, true}, {0.01, true}, {1500.0, true}, {-0.009, false},
                 {-250.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line61);
        OntarioReturn r;
        r.on428().fld_after_6154.m_value = c.line61;
        EXPECT_EQ(r.manager.HasProvTaxPayable(), c.payable);
    }
}

}  // namespace
