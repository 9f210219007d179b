// Claims the two returns of a couple must not both make, or whose total is limited, with
// the spouse's manager Ontario's or another province's; and the reminder when the energy
// and property tax credit is not applied for.
#include "CoupleTestSupport.h"
#include "support/TableTaxManager.h"

#include <gtest/gtest.h>

using couple_test::OntarioReturn;
using couple_test::texts;

namespace {

// Compared as a whole string with the emitted text, so a change of one character in the message
// breaks the couple tests that expect it.
const std::string kPropertyTaxBoth =
    "You and your spouse or common-law partner can NOT claim property tax credit on form ON-BEN at the same time.";
const std::string kRenovation =
    "The total amount of Home Renovation Expense (Field 63105) from both couple cannot exceed $10,000.";
// The child is numbered from 1, as in the message, while the amounts are held from index 0: child
// 2 is m_dChildAmount[1]. The limit is fixed text here and has to agree with the totals chosen in
// the adoption cases.
std::string adoption(int child) {
    return "The total of field 58330 (adoption) for child " + std::to_string(child) +
           " in both returns is more than $13274.00.";
}

// Takes the spouse by its base class so that an Ontario manager and the table-driven one go
// through the same call. The list starts empty, so an empty result means that the check had
// nothing to say.
std::vector<std::string> check(OntarioReturn& own, CProvincialTaxManager& spouse) {
    std::list<CString> messages;
    own.manager.CheckCoupleConsistency(messages, &spouse);
    return texts(messages);
}

// Two applications clash unless both returns have the apart box set. One box is not enough: with
// 1,1 here and 1,0 on the spouse's side the message still comes. With a single application there
// is nothing to clash, so the case gives no message.
TEST(CheckCoupleConsistency, PropertyTaxCreditClaimedByBoth) {
    const struct {
        const char* what;
        int ownApplies, ownApart, spouseApplies, spouseApart;
        bool message;
    } cases[] = {
        {"both apply, together", 1, 0, 1, 0, true},
        {"both apply, both apart for medical reasons", 1, 1, 1, 1, false},
        {"both apply, only this return apart", 1, 1, 1, 0, true},
        {"both apply, only the spouse apart", 1, 0, 1, 1, true},
        {"only this return applies", 1, 0, 0, 0, false},
        {"only the spouse applies", 0, 0, 1, 0, false},
    };
    // A case is checked twice against one expectation, first with an Ontario spouse and then with
    // the table. The same own return serves both checks, so the first must not change what the
    // second reads.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> expected =
            c.message ? std::vector<std::string>{kPropertyTaxBoth} : std::vector<std::string>{};
        OntarioReturn own;
        own.onben().fld_OEPTC_apply.m_value = c.ownApplies;
        own.onben().fld_6108.m_value = c.ownApart;

        OntarioReturn ontarioSpouse;
        ontarioSpouse.onben().fld_OEPTC_apply.m_value = c.spouseApplies;
        ontarioSpouse.onben().fld_6108.m_value = c.spouseApart;
        EXPECT_EQ(check(own, ontarioSpouse.manager), expected) << "Ontario spouse";

        TableTaxManager otherSpouse;
        // The codes carry the same two answers as the Ontario fields above: 61020 for the
        // application and 61080 for the apart box.
        otherSpouse.flags = {{61020, c.spouseApplies}, {61080, c.spouseApart}};
        EXPECT_EQ(check(own, otherSpouse), expected) << "spouse of another province";
    }
}

// This return applies for the credit and claims both limited amounts in full. Silence therefore
// shows that unknown codes add nothing: no second application, 13274 + 0 for the child and 10000 +
// 0 for the renovation.
TEST(CheckCoupleConsistency, SpouseOfAnotherProvinceThatKnowsNoCodeGivesZeros) {
    OntarioReturn own;
    own.onben().fld_OEPTC_apply.m_value = 1;
    own.on428().fld_ws58330.m_dChildAmount[0] = 13274;
    own.on479().fld_63105.m_value = 10000;
    TableTaxManager spouse;
    EXPECT_TRUE(check(own, spouse).empty());
    // The whole vectors are compared, so a code asked twice, left out or moved fails the test. All
    // six children are asked about, although this return claims for the first one alone.
    EXPECT_EQ(spouse.flagCodesAsked, (std::vector<int>{61020, 61080}));
    EXPECT_EQ(spouse.amountCodesAsked, (std::vector<int>{583301, 583302, 583303, 583304, 583305, 583306, 63105}));
}

// The message starts once the total is 0.009 or more above 13274. So 13274 + 0.0089 passes, while
// 6637.009 + 6637 = 13274.009 does not. The last case has nothing on this return, which shows that
// the spouse's amount is tested even then.
TEST(CheckCoupleConsistency, AdoptionTotalPerChild) {
    const struct {
        const char* what;
        int child;
        double own, spouse;
        bool message;
    } cases[] = {
        {"at the limit", 1, 6637, 6637, false},
        {"above by less than 0.009", 2, 13274, 0.0089, false},
        {"above by 0.009", 3, 6637.009, 6637, true},
        {"all on the spouse's return", 6, 0, 13300, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> expected =
            c.message ? std::vector<std::string>{adoption(c.child)} : std::vector<std::string>{};
        OntarioReturn own;
        own.on428().fld_ws58330.m_dChildAmount[c.child - 1] = c.own;

        OntarioReturn ontarioSpouse;
        ontarioSpouse.on428().fld_ws58330.m_dChildAmount[c.child - 1] = c.spouse;
        EXPECT_EQ(check(own, ontarioSpouse.manager), expected) << "Ontario spouse";

        TableTaxManager otherSpouse;
        // For child 3 the Ontario spouse holds the amount at index 2 and the table under 583303;
        // both must lead to the same message.
        otherSpouse.amounts = {{583300 + c.child, c.spouse}};
        EXPECT_EQ(check(own, otherSpouse), expected) << "spouse of another province";
    }
}

// The two claims share a limit of 10000 with the same 0.009 margin: 6000 + 4000.0089 passes and
// 6000 + 4000.009 does not. Box 60890 on this return's ON(S12) lifts the limit, so 10000 + 9000
// passes, but attaching the form with the box clear does not, and 10000 + 500 is reported.
TEST(CheckCoupleConsistency, HomeRenovationTotal) {
    const struct {
        const char* what;
        bool ownSchedule12;
        int ownApart;  // box 60890 of this return's ON(S12)
        double own, spouse;
        bool message;
    } cases[] = {
        {"at the limit", false, 0, 6000, 4000, false},
        {"above by less than 0.009", false, 0, 6000, 4000.0089, false},
        {"above by 0.009", false, 0, 6000, 4000.009, true},
        {"ON(S12) with the box clear", true, 0, 10000, 500, true},
        {"ON(S12) with the box set: no limit", true, 1, 10000, 9000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> expected =
            c.message ? std::vector<std::string>{kRenovation} : std::vector<std::string>{};
        OntarioReturn own;
        // The form must be attached before its box is written through m_pONSch12. The cases
        // without it show that the limit also holds when there is no ON(S12).
        if (c.ownSchedule12) {
            own.attach(FORM_ON_SCH12);
            own.manager.m_pONSch12->fld_6089.m_value = c.ownApart;
        }
        own.on479().fld_63105.m_value = c.own;

        OntarioReturn ontarioSpouse;
        ontarioSpouse.on479().fld_63105.m_value = c.spouse;
        EXPECT_EQ(check(own, ontarioSpouse.manager), expected) << "Ontario spouse";

        TableTaxManager otherSpouse;
        otherSpouse.amounts = {{63105, c.spouse}};
        EXPECT_EQ(check(own, otherSpouse), expected) << "spouse of another province";
    }
}

// Children 2 and 5 each total 15000 and the renovation totals 16000, so every kind of couple
// message appears. Adoption gives a message per child, in child order, between the property tax
// and renovation messages.
TEST(CheckCoupleConsistency, AllMessagesInOrder) {
    OntarioReturn own;
    own.onben().fld_OEPTC_apply.m_value = 1;
    own.on428().fld_ws58330.m_dChildAmount[1] = 10000;
    own.on428().fld_ws58330.m_dChildAmount[4] = 10000;
    own.on479().fld_63105.m_value = 8000;
    OntarioReturn spouse;
    spouse.onben().fld_OEPTC_apply.m_value = 1;
    spouse.on428().fld_ws58330.m_dChildAmount[1] = 5000;
    spouse.on428().fld_ws58330.m_dChildAmount[4] = 5000;
    spouse.on479().fld_63105.m_value = 8000;

    // A list that already holds an entry shows that the check appends and does not clear. The
    // helper cannot show this, because it starts from an empty list.
    std::list<CString> messages{CString("earlier message")};
    own.manager.CheckCoupleConsistency(messages, &spouse.manager);
    EXPECT_EQ(texts(messages),
              (std::vector<std::string>{"earlier message", kPropertyTaxBoth, adoption(2), adoption(5), kRenovation}));
}

// The reminder depends on the application alone; having a spouse only selects the wording.
TEST(WarnOEPTCNotClaimed, RemindsWhenTheCreditIsNotAppliedFor) {
    const struct {
        const char* what;
        int applies;
        bool hasSpouse;
        std::vector<std::string> expected;
    } cases[] = {
        {"applied for", 1, false, {}},
        {"applied for, with a spouse", 1, true, {}},
        {"not applied for, with a spouse",
         0,
         true,
         {"Please confirm you don't want to claim the Ontario property and energy tax credit. Only one spouse can "
          "claim it."}},
        {"not applied for, no spouse",
         0,
         false,
         {"Please confirm you don't want to claim Ontario property and energy tax credit."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OntarioReturn r;
        r.onben().fld_OEPTC_apply.m_value = c.applies;
        r.t1.m_bHasSpouse = c.hasSpouse;
        std::list<CString> messages;
        // The result is 1 with or without a reminder, so a caller has to look at the list to learn
        // whether one was added.
        EXPECT_EQ(r.manager.WarnOEPTCNotClaimed(&r.t1, nullptr, messages), 1);
        EXPECT_EQ(texts(messages), c.expected);
    }
}

}  // namespace
