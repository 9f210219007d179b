// Form ON479: field list, the credit lines, the political contribution worksheet, the
// co-operative education checks and the return lines with the partnership answer.
#include "engine/forms/TaxData_ON_Credit.h"

#include "engine/CreditFormsTestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <list>
#include <string>
#include <vector>

using namespace credits_test;

namespace {

// The province for the cases outside Ontario.
constexpr ENUMTYPE_PROVINCE kQuebec = PROV_QC;

// A text of the given UTF-16 code units, NUL and lone surrogates included.
QString units(std::initializer_list<char16_t> codeUnits) {
    // The length is passed explicitly so that a NUL among the units does not end the text. QString
    // copies the units, so the result does not depend on the initializer list staying alive.
    return QString(reinterpret_cast<const QChar*>(codeUnits.begin()), static_cast<int>(codeUnits.size()));
}

// The usual inputs of a credits calculation.
struct Inputs {
    // The defaults describe an Ontario filer with no claims and no bankruptcy, so a test sets just
    // the inputs it examines.
    double care = 0.0;            // 63050, from ON479-A
    double line32000 = 0.0;       // federal Schedule 11
    double transitPaid = 0.0;     // 63100
    double renovation = 0.0;      // 63105, from ON(S12)
    double political = 0.0;       // 63110
    double flowThrough = 0.0;     // 63220, from T1221
    double coop = 0.0;            // 63300
    bool bankrupt = false;
    ENUMTYPE_PROVINCE province = PROV_ON;
};

// Every input is written again on each call, because CalcCredits stores capped or emptied amounts
// back into some of these fields. A form can therefore be calculated twice without the first run's
// changes leaking into the second run's inputs. The province and the bankruptcy flag have to be in
// place before CalcCredits, which decides by them which claims survive.
void calculate(TaxData_ON_Credit& form, const Inputs& in) {
    form.m_nYearEndProvince = in.province;
    form.fld_63050 = in.care;
    form.fld_F32000 = in.line32000;
    form.fld_63100 = in.transitPaid;
    form.fld_63105 = in.renovation;
    form.fld_pol_contribution = in.political;
    form.fld_6266 = in.flowThrough;
    form.fld_6320 = in.coop;
    form.m_bIsBankrupt = in.bankrupt;
    form.CalcCredits();
}

}  // namespace

TEST(ON479Credit, FieldListHoldsTheNamedFieldsInFormOrder) {
    TaxData_ON_Credit form;
    expectFieldList(form, {
                              shortAmount("fld_63050", 63050),
                              shortAmount("fld_F32000"),
                              longAmount("fld_63055", 63055, true, 3),
                              longAmount("fld_63100", 63100, false, 1),
                              longAmount("fld_63100_credit", 0, true, 0),
                              longAmount("fld_63105", 63105, false, 1),
                              longAmount("fld_63105_credit", 0, true, 0),
                              longAmount("fld_pol_contribution", 63110, false, 1),
                              longAmount("fld_polcredit", 0, true, 0),
                              longAmount("fld_6266", 63220, false, 1),
                              longAmount("fld_flowthru_credit", 0, true, 0),
                              longAmount("fld_Line8", 0, true, 0),
                              shortAmount("fld_Line8_1"),
                              longAmount("fld_63260", 63260, false, 1),
                              {"fld_63265", CField::Kind::Int, 63265, false, 1, 0x10000},
                              textField("fld_63270", 63270, 9, 0x10000),
                              longAmount("fld_6320", 63300, false, 3),
                              longAmount("fld_OnCredit", 0, true, 0),
                          });
    // The unanswered state needs a value of its own because 0 already means yes.
    EXPECT_EQ(form.fld_63265.m_value, -1);  // unanswered
    EXPECT_EQ(form.formId(), FORM_ON479);
}

// The credit is 75 percent up to 427 (320.25), then 50 percent up to 1423, where 996 * 0.5 brings
// it to 818.25, then 33.33 percent up to 3237. Above that it is a flat 1423, so there is a small
// step at the edge: 3237 gives 1422.8562 and 3237.01 gives 1423.
TEST(ON479Credit, PoliticalCreditAtEachBracketEdgeAndAboveTheMaximum) {
    const struct {
        double contribution;
        double credit;
        double contributionAfter;
    } cases[] = {
        {-5.0, 0.0, 0.0},  // a negative contribution is emptied
        {0.0, 0.0, 0.0},
        {427.0, 320.25, 427.0},
        {427.01, 320.255, 427.01},
        {1423.0, 818.25, 1423.0},
        {1423.01, 818.25 + 0.01 * 0.3333, 1423.01},
        {3237.0, 818.25 + 1814.0 * 0.3333, 3237.0},  // 1422.8562: the rate is 0.3333, not a third
        {3237.01, 1423.0, 3237.01},
        {50000.0, 1423.0, 50000.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contribution);
        TaxData_ON_Credit form;
        Inputs in;
        in.political = c.contribution;
        calculate(form, in);
        EXPECT_NEAR(form.fld_polcredit.m_value, c.credit, 1e-9);
        // The contribution is checked after the calculation because the field is also written: -5
        // comes back as 0, whereas 50000 is left as entered although the credit has reached its
        // maximum.
        EXPECT_EQ(form.fld_pol_contribution.m_value, c.contributionAfter);
        EXPECT_NEAR(form.fld_OnCredit.m_value, c.credit, 1e-9);
    }

    // Above the maximum the worksheet keeps the values of the previous calculation.
    TaxData_ON_Credit form;
    // The same form is calculated twice on purpose. The first run, with 1000, fills the worksheet:
    // the excess over 427 is 573, and half of it is 286.5. The second, with 5000, takes the flat
    // maximum and leaves the worksheet alone, so above 3237 the worksheet members do not explain
    // the credit.
    Inputs in;
    in.political = 1000.0;
    calculate(form, in);
    in.political = 5000.0;
    calculate(form, in);
    EXPECT_EQ(form.fld_polcredit.m_value, 1423.0);
    EXPECT_EQ(form.m_polBracketBase.m_value, 427.0);
    EXPECT_EQ(form.m_polRate.m_value, 0.5);
    EXPECT_EQ(form.m_polBracketAddend.m_value, 320.25);
    EXPECT_EQ(form.m_polExcess.m_value, 573.0);
    EXPECT_EQ(form.m_polExcessTimesRate.m_value, 286.5);
}

// The credit is 15 percent of the amount paid, and the cap applies to the payment rather than to
// the credit: 3000 * 0.15 gives 450. Outside Ontario the payment itself is set to 0, so an amount
// above the cap ends at 0 and not at 3000.
TEST(ON479Credit, SeniorsTransitIsCappedInOntarioAndEmptiedOutside) {
    const struct {
        ENUMTYPE_PROVINCE province;
        double paid;
        double paidAfter;
        double credit;
    } cases[] = {
        {PROV_ON, 1000.0, 1000.0, 150.0},
        {PROV_ON, 3000.0, 3000.0, 450.0},
        {PROV_ON, 3000.01, 3000.0, 450.0},  // stored back as the cap
        {kQuebec, 1000.0, 0.0, 0.0},
        {kQuebec, 3500.0, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paid);
        TaxData_ON_Credit form;
        Inputs in;
        in.province = c.province;
        in.transitPaid = c.paid;
        calculate(form, in);
        EXPECT_EQ(form.fld_63100.m_value, c.paidAfter);
        EXPECT_NEAR(form.fld_63100_credit.m_value, c.credit, 1e-9);
    }
}

TEST(ON479Credit, AllLinesInOntarioAndOutside) {
    Inputs in;
    in.care = 90.0;
    in.line32000 = 1000.0;    // line 2: 500
    in.transitPaid = 200.0;   // line 3: 30
    in.renovation = 1000.0;   // line 4: 250
    in.political = 427.0;     // line 6: 320.25
    in.flowThrough = 2000.0;  // line 7: 100
    in.coop = -50.0;          // line 10 negative: 0

    TaxData_ON_Credit ontario;
    calculate(ontario, in);
    EXPECT_EQ(ontario.fld_63055.m_value, 500.0);
    EXPECT_NEAR(ontario.fld_63100_credit.m_value, 30.0, 1e-9);
    EXPECT_EQ(ontario.fld_63105_credit.m_value, 250.0);
    EXPECT_EQ(ontario.fld_flowthru_credit.m_value, 100.0);
    EXPECT_NEAR(ontario.fld_Line8.m_value, 1290.25, 1e-9);
    EXPECT_EQ(ontario.fld_Line8_1.m_value, ontario.fld_Line8.m_value);
    EXPECT_EQ(ontario.fld_6320.m_value, 0.0);
    EXPECT_NEAR(ontario.fld_OnCredit.m_value, 1290.25, 1e-9);

    // Outside Ontario the transit, political and flow-through amounts are emptied; the
    // CARE, job training and home safety credits stay.
    in.province = kQuebec;
    in.coop = 3000.0;
    TaxData_ON_Credit outside;
    calculate(outside, in);
    EXPECT_EQ(outside.fld_63100.m_value, 0.0);
    EXPECT_EQ(outside.fld_pol_contribution.m_value, 0.0);
    EXPECT_EQ(outside.fld_polcredit.m_value, 0.0);
    EXPECT_EQ(outside.fld_6266.m_value, 0.0);
    EXPECT_EQ(outside.fld_flowthru_credit.m_value, 0.0);
    EXPECT_EQ(outside.fld_Line8.m_value, 90.0 + 500.0 + 250.0);
    EXPECT_EQ(outside.fld_OnCredit.m_value, 840.0 + 3000.0);
}

TEST(ON479Credit, JobTrainingCreditIsAtMost2000) {
    const struct {
        double line32000;
        double credit;
    } cases[] = {{3999.0, 1999.5}, {4000.0, 2000.0}, {4000.02, 2000.0}, {90000.0, 2000.0}};
    for (const auto& c : cases) {
        TaxData_ON_Credit form;
        Inputs in;
        in.line32000 = c.line32000;
        calculate(form, in);
        EXPECT_EQ(form.fld_63055.m_value, c.credit) << c.line32000;
    }
}

// The filer is in Ontario by default, so the emptied amounts come from the bankruptcy flag and not
// from the province rule. A quarter of the 400 spent on renovation, 100, is all that is left in
// the total.
TEST(ON479Credit, BankruptFilerGetsNoPoliticalOrFlowThroughCredit) {
    TaxData_ON_Credit form;
    Inputs in;
    in.bankrupt = true;
    in.political = 1000.0;
    in.flowThrough = 2000.0;
    in.renovation = 400.0;
    calculate(form, in);
    EXPECT_EQ(form.fld_pol_contribution.m_value, 0.0);
    EXPECT_EQ(form.fld_polcredit.m_value, 0.0);
    EXPECT_EQ(form.fld_6266.m_value, 0.0);
    EXPECT_EQ(form.fld_flowthru_credit.m_value, 0.0);
    EXPECT_EQ(form.fld_OnCredit.m_value, 100.0);  // the home safety credit remains

    // RecalcPoliticalCredit is called on its own here, with a contribution and a credit put back
    // by hand. It has to apply the bankruptcy rule itself and clear both fields, without help from
    // CalcCredits. The flag is still set from the calculation above.
    form.fld_pol_contribution = 500.0;
    form.fld_polcredit = 375.0;
    form.RecalcPoliticalCredit();
    EXPECT_EQ(form.fld_pol_contribution.m_value, 0.0);
    EXPECT_EQ(form.fld_polcredit.m_value, 0.0);
}

// Messages come in the order of the four texts. The number is asked for when the answer is yes and
// the text is not nine characters long, even without a claim. Placements and claim must both be
// entered or both be absent. The maximum is 3000 for each placement, so 3 placements allow 9000.
// An answer of yes or no without a claim gives the last message.
TEST(ON479Credit, CooperativeEducationAndPartnershipMessages) {
    const std::string businessNumber = "Please enter the partnership's business number in field 63270.";
    const std::string together = "Field 63260 and 63300 must be claimed at the same time.";
    const std::string maximum = "According to field 63260, field 63300 exceeds the maximum it would allow.";
    const std::string needsClaim = "Entries at fields 63265 and/or 63270 require an entry at field 63300.";
    const int unanswered = -1, yes = 0, no = 1, notApplicable = 2;
    const struct {
        int partnership;
        const char* number;
        double placements;
        double coop;
        // In the row with placements 0 and a claim of 0.0089, the claim counts as not entered.
        // That is why the row expects the message about a missing claim and not the one about
        // claiming both fields together.
        std::vector<std::string> messages;
    } cases[] = {
        {unanswered, "", 0.0, 0.0, {}},
        {yes, "", 1.0, 3000.0, {businessNumber}},
        {yes, "12345678", 1.0, 3000.0, {businessNumber}},
        {yes, "123456789", 1.0, 3000.0, {}},
        {no, "", 1.0, 3000.0, {}},
        {notApplicable, "", 0.0, 500.0, {together, maximum}},
        {unanswered, "", 2.0, 0.0, {together}},
        {unanswered, "", 0.009, 0.0089, {together}},  // 0.009 is entered, 0.0089 is not
        {unanswered, "", 3.0, 9000.0, {}},
        {unanswered, "", 3.0, 9000.005, {}},  // above the maximum by less than 0.009
        {unanswered, "", 3.0, 9000.01, {maximum}},
        {no, "", 0.0, 0.0, {needsClaim}},
        {notApplicable, "", 0.0, 0.0, {}},
        {yes, "", 0.0, 0.0089, {businessNumber, needsClaim}},
        {yes, "", 0.0, 500.0, {businessNumber, together, maximum}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.partnership) + " " + c.number + " " + std::to_string(c.placements) + " " +
                     std::to_string(c.coop));
        TaxData_ON_Credit form;
        form.fld_63265 = c.partnership;
        form.fld_63270 = CString(c.number);
        form.fld_63260 = c.placements;
        form.fld_6320 = c.coop;
        // A message already in the list shows that Validate appends and keeps what was there, and
        // that its return value counts just the messages it added.
        std::list<CString> messages{CString("earlier message")};
        EXPECT_EQ(form.Validate(0, messages), static_cast<int>(c.messages.size()));
        // A wrong size stops this test here, because the loop below would otherwise step past the
        // end of the list.
        ASSERT_EQ(messages.size(), c.messages.size() + 1);
        EXPECT_EQ(messages.front().toStdString(), "earlier message");
        auto it = std::next(messages.begin());
        for (const std::string& expected : c.messages)
            EXPECT_EQ((it++)->toStdString(), expected);
    }
}

// The fields are set directly and CalcCredits is not called, so the lines show how stored values
// are filed. The care, job training and co-operative education amounts go out in cents (123.45 as
// 12345); the others go out in whole dollars, rounded: 200.4 gives 200 and 1000.5 gives 1001.
TEST(ON479Credit, ReturnLinesInFormOrder) {
    TaxData_ON_Credit form;
    form.fld_63050 = 123.45;
    form.fld_63055 = 500.0;
    form.fld_63100 = 200.4;
    form.fld_63100_credit = 30.06;  // the amount paid is filed, not the credit
    form.fld_63105 = 1000.5;
    form.fld_pol_contribution = 427.0;
    form.fld_6266 = 2000.0;
    form.fld_63260 = 3.0;
    // The stored answer counts from 0 and the filed one from 1, so yes is filed as 1.
    form.fld_63265 = 0;
    form.fld_63270 = CString("123456789");
    form.fld_6320 = 1500.25;
    Filing f;
    form.WriteNetfile(0, f.param);
    EXPECT_EQ(f.text(), line(63050, "12345") + line(63055, "50000") + line(63100, "200") + line(63105, "1001") +
                            line(63110, "427") + line(63220, "2000") + line(63260, "3") + line(63265, "1") +
                            line(63270, "123456789") + line(63300, "150025"));
    EXPECT_EQ(f.count, 10);
    // The recorded kind matters as well as the digits: 150025 stands for 1500.25 only when the
    // line is marked as cents.
    EXPECT_EQ(f.lines.at(63300).kind, NETFILE_CENTS);
    EXPECT_EQ(f.lines.at(63270).kind, NETFILE_TEXT);
}

TEST(ON479Credit, PartnershipLinesGoWithACooperativeEducationClaim) {
    const int unanswered = -1, yes = 0, no = 1, notApplicable = 2;
    const struct {
        int partnership;
        double coop;
        std::string lines;
    } cases[] = {
        // 0.009 is a claim for the partnership lines but is not filed itself.
        {yes, 0.009, line(63265, "1") + line(63270, "123456789")},
        {no, 0.009, line(63265, "2")},
        {yes, 0.0089, ""},
        {no, 0.0089, ""},
        {notApplicable, 0.009, ""},
        {unanswered, 0.009, ""},
        {no, 0.01, line(63265, "2") + line(63300, "1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.partnership) + " " + std::to_string(c.coop));
        TaxData_ON_Credit form;
        form.fld_63265 = c.partnership;
        form.fld_63270 = CString("123456789");
        form.fld_6320 = c.coop;
        Filing f;
        form.WriteNetfile(0, f.param);
        EXPECT_EQ(f.text(), c.lines);
    }
}

// The business number as typed may hold anything: the line leaves out what XML 1.0 does
// not allow (NUL, the other control characters but tab, line feed and carriage return,
// U+FFFE, U+FFFF, a lone surrogate) before the cut to nine bytes, prints by its length
// and records the same bytes it prints.
TEST(ON479Credit, BusinessNumberLineIsWellFormedXmlWhateverTheTextHolds) {
    const struct {
        QString number;
        // Two texts are needed because the printed line is padded on the left to nine bytes and
        // the recorded value is not. Padding counts UTF-8 bytes: 1, 2, a four-byte character and 3
        // make seven, so two spaces are added. In the literals, the 3 after an escape is a
        // separate string because a hexadecimal escape would otherwise take it in as another
        // digit.
        std::string printed, recorded;
    } cases[] = {
        {units({'1', '2', 0x0000, '3'}), "      123", "123"},
        {units({'1', '2', 0x0001, '3'}), "      123", "123"},
        {units({'1', '2', 0xFFFF, '3'}), "      123", "123"},
        {units({'1', '2', 0xFFFE, '3'}), "      123", "123"},
        {units({'1', '2', 0x001F, 0x007F, '3'}), "     12\x7f" "3", "12\x7f" "3"},
        {units({'1', '\t', '2', '\r', '\n', '3'}), "   1\t2\r\n3", "1\t2\r\n3"},
        {units({'1', '2', 0xD800, '3'}), "      123", "123"},                  // a lone surrogate
        {units({'1', '2', 0xD83D, 0xDE00, '3'}), "  12\xF0\x9F\x98\x80" "3",  // U+1F600, four bytes
         "12\xF0\x9F\x98\x80" "3"},
        {QString(20, QChar(1)) + QStringLiteral("123456789RT"), "123456789", "123456789"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recorded);
        TaxData_ON_Credit form;
        // The number line is written only for the answer yes together with a claim, so both are
        // set before WriteNetfile.
        form.fld_63265 = 0;  // yes: the business number is filed
        form.fld_63270 = CString(c.number);
        form.fld_6320 = 100.0;
        Filing f;
        form.WriteNetfile(0, f.param);
        const std::string text = f.text();
        // The last row depends on the order of the steps: twenty disallowed characters are dropped
        // first and the cut to nine follows. Cutting first would leave nothing of the number.
        EXPECT_EQ(text, line(63265, "1") + line(63270, c.printed) + line(63300, "10000"));
        EXPECT_TRUE(testsupport::isWellFormedXml(text)) << text;
        EXPECT_STREQ(f.lines.at(63270).value.szValue, c.recorded.c_str());
    }
}

// Of the two entered amounts only the transit one is emptied; the political contribution is
// carried into the new year as it stands.
TEST(ON479Credit, NewYearEmptiesTheSeniorsTransitAmount) {
    TaxData_ON_Credit form;
    form.fld_63100 = 1200.0;
    form.fld_pol_contribution = 300.0;
    form.fld_OnCredit = 180.0;
    form.ChangeToNewYearData(false);
    EXPECT_EQ(form.fld_63100.m_value, 0.0);
    EXPECT_EQ(form.fld_pol_contribution.m_value, 300.0);
    EXPECT_EQ(form.fld_OnCredit.m_value, 0.0);  // calculated amounts are cleared by the framework
}
