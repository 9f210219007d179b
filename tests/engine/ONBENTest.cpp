// Form ON-BEN: the field list, the adjusted family income, the residence rows, the
// checks and the return lines.
#include "engine/forms/TaxData_ON_BEN.h"

#include "support/FilingCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Lines filed by a WriteNetfile call, recorded without a stream.
struct Filed {
    // The constructor points param at this object's own count and lines, so a copied Filed would
    // keep writing to and reading from the first one's counter. The tests construct it in place
    // and read it there.
    int count = 0;
    std::map<int, NetfileLineStru> lines;
    NetfileGenObjParamStru param;
    explicit Filed(TaxData_ON_BEN& ben) {
        // Both pointers must be set before WriteNetfile runs. No stream is set, so the lines reach
        // only the counter and the map, and their order and printed form have to be tested through
        // testsupport::Filing instead.
        param.pLineCount = &count;
        param.pLineMap = &lines;
        ben.WriteNetfile(0, param);
    }
};

std::vector<std::string> messagesOf(TaxData_ON_BEN& ben) {
    std::list<CString> messages;
    // The list starts empty, so the number returned by Validate must equal its size. This ties the
    // return value to the messages really added, in every case that uses this helper.
    const int added = ben.Validate(0, messages);
    EXPECT_EQ(added, static_cast<int>(messages.size()));
    std::vector<std::string> texts;
    for (const CString& m : messages)
        texts.push_back(m.toStdString());
    return texts;
}

}  // namespace

TEST(ONBEN, FieldListHoldsTheNamedFieldsInFormOrderWithTheirCodes) {
    struct Expected {
        const char* name;
        int code;
    };
    // A code of 0 stands for a field without a return line of its own. The ten other codes are the
    // same ten lines that EveryReturnLineAsFiledInTheFormsOrder expects. The seven fields of a
    // residence row repeat four times with only the suffix changing.
    const std::vector<Expected> expected = {
        {"fld_OEPTC_apply", 61020}, {"fld_NOEC_apply", 61040}, {"fld_bNorthernON", 0}, {"fld_6109", 61060},
        {"fld_6113", 61070}, {"fld_ExpectedOSHPTG", 0}, {"fld_t1_236", 0}, {"fld_t1_213", 0},
        {"fld_after_t1_213", 0}, {"fld_UCCB", 0}, {"fld_after_UCCB", 0}, {"fld_spouse_t1_236", 0},
        {"fld_spouse_t1_213", 0}, {"fld_spouse_after_t1_213", 0}, {"fld_spouse_UCCB", 0},
        {"fld_spouse_after_UCCB", 0}, {"fld_adjusted_family_income", 0}, {"fld_6108", 61080},
        {"fld_AddrF6108", 0},
        {"fld_addr_1", 0}, {"fld_postcode_1", 0}, {"fld_month_1", 0}, {"fld_proptax_1", 0},
        {"fld_isPropTax_1", 0}, {"fld_isLongTermCareHome_1", 0}, {"fld_landlord_1", 0},
        {"fld_addr_2", 0}, {"fld_postcode_2", 0}, {"fld_month_2", 0}, {"fld_proptax_2", 0},
        {"fld_isPropTax_2", 0}, {"fld_isLongTermCareHome_2", 0}, {"fld_landlord_2", 0},
        {"fld_addr_3", 0}, {"fld_postcode_3", 0}, {"fld_month_3", 0}, {"fld_proptax_3", 0},
        {"fld_isPropTax_3", 0}, {"fld_isLongTermCareHome_3", 0}, {"fld_landlord_3", 0},
        {"fld_addr_4", 0}, {"fld_postcode_4", 0}, {"fld_month_4", 0}, {"fld_proptax_4", 0},
        {"fld_isPropTax_4", 0}, {"fld_isLongTermCareHome_4", 0}, {"fld_landlord_4", 0},
        {"fld_6110", 61100}, {"fld_6112", 61120}, {"fld_bStudent", 61140}, {"fld_6121", 61210},
        {"fld_6123", 61230},
    };
    TaxData_ON_BEN ben;
    EXPECT_EQ(ben.m_nFormId, FORM_ON_BEN);
    // The total is 19 fields up to the spouse's address, 4 x 7 in the residence rows and 5 after
    // them. It is an ASSERT because the loop below indexes m_fieldList by position and would read
    // past the end of a shorter list.
    ASSERT_EQ(ben.m_fieldList.size(), 52u);
    // The loop runs over the table, not over the form's list, so a new field needs both an entry
    // in the table and a new total above.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(ben.m_fieldList[i]->m_name.toStdString(), expected[i].name);
        EXPECT_EQ(ben.m_fieldList[i]->m_nCode, expected[i].code);
    }
    // Filed amounts and boxes carry the filing argument; the rest do not.
    EXPECT_EQ(ben.fld_6110.m_nFiling, 1);
    // The rent total is not flagged as calculated, although CalcAmounts can put the sum of the
    // rent rows into it.
    EXPECT_FALSE(ben.fld_6110.m_bCalculated);
    EXPECT_EQ(ben.fld_OEPTC_apply.m_nFlags, 0x10001u);
    EXPECT_EQ(ben.fld_bNorthernON.m_nFiling, 0);
    EXPECT_EQ(ben.fld_postcode_1.m_nMaxLength, 10);
    EXPECT_EQ(ben.fld_AddrF6108.m_nMaxLength, 80);
    // Raw members start clear.
    EXPECT_EQ(ben.m_bHasSpouse, 0);
    EXPECT_EQ(ben.m_nMaritalIndicator, 0);
    EXPECT_EQ(ben.m_bSpouseNonResident, 0);
    EXPECT_EQ(ben.m_bUnder16OnJune1, 0);
    EXPECT_FALSE(ben.m_bSpouseAppliesOEPTC);
}

TEST(ONBEN, ResidenceRowsGoToRentPropertyTaxOrLongTermCare) {
    struct Row {
        double amount;
        int propTax;
        int longTermCare;
    };
    struct Case {
        const char* what;
        std::vector<Row> rows;
        double entered6110, entered6112, entered6123;
        double rent, propertyTax, longTermCare;
    };
    // Each row is amount, property tax box, long-term care box; with neither box set the amount is
    // rent. The care box wins over the property tax box. The totals treat entered values in two
    // ways: a single rent row of 500 turns an entered 9000 and 800 into 500 and 0, so even an
    // empty property tax total replaces the entry, while 61230 keeps the larger of the entry and
    // the rows (5000 against 3000 stays 5000, 2500 against 3000 becomes 3000).
    const Case cases[] = {
        {"rent and property tax", {{1200, 0, 0}, {3000, 1, 0}}, 0, 0, 0, 1200, 3000, 0},
        {"both boxes count as long-term care", {{3000, 1, 1}}, 0, 0, 0, 0, 0, 3000},
        {"a larger entered 61230 stands", {{3000, 0, 1}}, 0, 0, 5000, 0, 0, 5000},
        {"a smaller entered 61230 is replaced", {{3000, 0, 1}}, 0, 0, 2500, 0, 0, 3000},
        {"row totals replace entered 61100 and 61120", {{500, 0, 0}}, 9000, 800, 0, 500, 0, 0},
        {"four rows add up by kind", {{100, 0, 0}, {200, 1, 0}, {300, 0, 0}, {400, 1, 0}}, 0, 0, 0, 400, 600, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TaxData_ON_BEN ben;
        // These arrays let row i of a case reach the fields with suffix i + 1. The form has four
        // rows, so a case with more than four would index past their ends.
        CFloatField* amounts[] = {&ben.fld_proptax_1, &ben.fld_proptax_2, &ben.fld_proptax_3, &ben.fld_proptax_4};
        CBoolField* propTax[] = {&ben.fld_isPropTax_1, &ben.fld_isPropTax_2, &ben.fld_isPropTax_3,
                                 &ben.fld_isPropTax_4};
        CBoolField* care[] = {&ben.fld_isLongTermCareHome_1, &ben.fld_isLongTermCareHome_2,
                              &ben.fld_isLongTermCareHome_3, &ben.fld_isLongTermCareHome_4};
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            *amounts[i] = c.rows[i].amount;
            *propTax[i] = c.rows[i].propTax;
            *care[i] = c.rows[i].longTermCare;
        }
        ben.fld_6110 = c.entered6110;
        ben.fld_6112 = c.entered6112;
        ben.fld_6123 = c.entered6123;
        EXPECT_EQ(ben.CalcAmounts(), 0);
        EXPECT_DOUBLE_EQ(ben.fld_6110.m_value, c.rent);
        EXPECT_DOUBLE_EQ(ben.fld_6112.m_value, c.propertyTax);
        EXPECT_DOUBLE_EQ(ben.fld_6123.m_value, c.longTermCare);
        // For a row in long-term care CalcAmounts must also clear the property tax box itself, not
        // just leave the amount out of 61120. The case with both boxes set is the one where the
        // box starts at 1 and has to change.
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            if (c.rows[i].longTermCare) {
                EXPECT_EQ(propTax[i]->m_value, 0) << "row " << i + 1;
            }
        }
    }
}

// The limit is a cap and not a rounding: 11.5 stays 11.5, while 12.01 and 14 both become 12.
TEST(ONBEN, MonthsAreCappedAtTwelve) {
    TaxData_ON_BEN ben;
    ben.fld_month_1 = 14;
    ben.fld_month_2 = 12;
    ben.fld_month_3 = 11.5;
    ben.fld_month_4 = 12.01;
    ben.CalcAmounts();
    EXPECT_EQ(ben.fld_month_1.m_value, 12.0);
    EXPECT_EQ(ben.fld_month_2.m_value, 12.0);
    EXPECT_EQ(ben.fld_month_3.m_value, 11.5);
    EXPECT_EQ(ben.fld_month_4.m_value, 12.0);
}

TEST(ONBEN, AdjustedFamilyIncomeDropsASeparatedOrNonResidentSpouse) {
    struct Case {
        const char* what;
        int hasSpouse, separated, nonResident;
        double filerNet, filerUccb, spouseNet;
        double filerAdjusted, spouseAdjusted, family;
        int separatedAfter;
    };
    // For the couple living together, 30000 - 1000 = 29000 and 20000 - 1000 = 19000 give 48000.
    // Separation or non-residence takes the spouse's 19000 down to 0, leaving 29000. In the first
    // case 20000 - 25000 and the spouse's 0 - 1000 both stop at 0 instead of going negative. The
    // last case shows that the missing spouse clears the separation box first, so that box no
    // longer drops the 19000 and the family income is 49000.
    const Case cases[] = {
        {"single, adjustment larger than income", 0, 0, 0, 20000, 25000, 0, 0, 0, 0, 0},
        {"couple living together", 1, 0, 0, 30000, 1000, 20000, 29000, 19000, 48000, 0},
        {"couple separated for medical reasons", 1, 1, 0, 30000, 1000, 20000, 29000, 0, 29000, 1},
        {"non-resident spouse", 1, 0, 1, 30000, 1000, 20000, 29000, 0, 29000, 0},
        {"no spouse: the separation box is cleared, the spouse income stays", 0, 1, 0, 30000, 0, 20000, 30000,
         19000, 49000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TaxData_ON_BEN ben;
        ben.m_bHasSpouse = c.hasSpouse;
        ben.m_bSpouseNonResident = c.nonResident;
        ben.fld_6108 = c.separated;
        ben.fld_AddrF6108 = CString("12 Elm St");
        // The filer's net income is split into two fields, for example 28000 and 2000, so
        // fld_after_t1_213 reaches 30000 only if CalcAmounts adds them.
        ben.fld_t1_236 = c.filerNet - 2000;
        ben.fld_t1_213 = 2000;
        ben.fld_UCCB = c.filerUccb;
        ben.fld_spouse_t1_236 = c.spouseNet;
        ben.fld_spouse_t1_213 = 0;
        ben.fld_spouse_UCCB = 1000;
        ben.CalcAmounts();
        EXPECT_DOUBLE_EQ(ben.fld_after_t1_213.m_value, c.filerNet);
        EXPECT_DOUBLE_EQ(ben.fld_after_UCCB.m_value, c.filerAdjusted);
        EXPECT_DOUBLE_EQ(ben.fld_spouse_after_UCCB.m_value, c.spouseAdjusted);
        EXPECT_DOUBLE_EQ(ben.fld_adjusted_family_income.m_value, c.family);
        EXPECT_EQ(ben.fld_6108.m_value, c.separatedAfter);
        // The address is emptied only when there is no spouse. A couple living together keeps it
        // even with the separation box clear, and it is then left to Validate to report it.
        EXPECT_EQ(ben.fld_AddrF6108.m_value.isEmpty(), c.hasSpouse == 0);
    }
}

TEST(ONBEN, OutsideOntarioTheApplicationsAreClearedAndNoLineIsWritten) {
    TaxData_ON_BEN ben;
    // Any province other than Ontario would do. The other tests never set this member and still
    // get lines written, so a fresh form counts as an Ontario one.
    ben.m_nYearEndProvince = PROV_ON + 1;
    // Without a spouse CalcAmounts clears fld_6108 in any province. Setting one here makes sure
    // that the province is what clears the box below.
    ben.m_bHasSpouse = 1;
    for (CBoolField* box : {&ben.fld_OEPTC_apply, &ben.fld_NOEC_apply, &ben.fld_6109, &ben.fld_6113, &ben.fld_6108,
                            &ben.fld_bStudent, &ben.fld_bNorthernON})
        *box = 1;
    ben.fld_6121 = 400;
    ben.fld_6123 = 900;
    ben.fld_proptax_1 = 1200;
    ben.fld_month_1 = 13;

    // This runs before CalcAmounts, while the boxes and amounts are still set, so WriteNetfile
    // must look at the province itself and cannot rely on the fields having been cleared.
    Filed before(ben);
    EXPECT_EQ(before.count, 0);
    EXPECT_TRUE(before.lines.empty());

    ben.CalcAmounts();
    for (CBoolField* box : {&ben.fld_OEPTC_apply, &ben.fld_NOEC_apply, &ben.fld_6109, &ben.fld_6113, &ben.fld_6108,
                            &ben.fld_bStudent})
        EXPECT_EQ(box->m_value, 0);
    // The Northern Ontario box has no return line and is not an application, so it keeps its
    // value.
    EXPECT_EQ(ben.fld_bNorthernON.m_value, 1);
    EXPECT_EQ(ben.fld_6121.m_value, 0.0);
    EXPECT_EQ(ben.fld_6123.m_value, 0.0);
    // The rows stand and still give the rent total.
    EXPECT_EQ(ben.fld_month_1.m_value, 12.0);
    EXPECT_EQ(ben.fld_6110.m_value, 1200.0);
    // The rent total is now 1200, an amount that would be filed in Ontario, so the zero count
    // again comes from the province check.
    Filed after(ben);
    EXPECT_EQ(after.count, 0);
}

TEST(ONBEN, OntarioReturnLinesByKind) {
    TaxData_ON_BEN ben;
    ben.fld_OEPTC_apply = 1;
    ben.fld_6113 = 2;  // a set box files 1
    ben.fld_bStudent = 1;
    ben.fld_6110 = 1200.5;
    ben.fld_6112 = 0.009;  // not filed
    ben.fld_6121 = 0.3;    // a filed dollar line is never 0
    ben.fld_6123 = 3000;
    // CalcAmounts is not called, so the fields are filed as they were entered. Three boxes and
    // three amounts make six lines; 61120 at 0.009 is not among them.
    Filed filed(ben);
    const std::map<int, int> boxes = {{61020, 1}, {61070, 1}, {61140, 1}};
    const std::map<int, double> dollars = {{61100, 1201}, {61210, 1}, {61230, 3000}};
    EXPECT_EQ(filed.count, 6);
    ASSERT_EQ(filed.lines.size(), 6u);
    for (const auto& [code, value] : boxes) {
        SCOPED_TRACE(code);
        // Indexing the map with a missing code would insert an empty record, so presence is
        // asserted first and the test stops if the line is absent.
        ASSERT_TRUE(filed.lines.count(code));
        EXPECT_EQ(filed.lines[code].kind, NETFILE_INTEGER);
        EXPECT_EQ(filed.lines[code].value.nValue, value);
    }
    for (const auto& [code, value] : dollars) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(filed.lines.count(code));
        EXPECT_EQ(filed.lines[code].kind, NETFILE_DOLLARS);
        // An exact comparison works because the record holds the whole dollars written, 1201 for
        // 1200.5, and not the amount entered.
        EXPECT_EQ(filed.lines[code].value.dValue, value);
    }
}

// Every box set and every amount entered: the ten return lines as filed, in the form's
// order, each box as 1 and each amount in whole dollars (61100: 1,200.50 rounds to 1,201).
TEST(ONBEN, EveryReturnLineAsFiledInTheFormsOrder) {
    TaxData_ON_BEN ben;
    for (CBoolField* box : {&ben.fld_OEPTC_apply, &ben.fld_NOEC_apply, &ben.fld_6109, &ben.fld_6113, &ben.fld_6108,
                            &ben.fld_bStudent})
        *box = 1;
    ben.fld_6110 = 1200.5;
    ben.fld_6112 = 3000;
    ben.fld_6121 = 410.49;
    ben.fld_6123 = 2500;
    testsupport::Filing filing;
    ben.WriteNetfile(0, filing.param);
    using testsupport::returnLine;
    EXPECT_EQ(filing.text(), returnLine(61020, "1") + returnLine(61040, "1") + returnLine(61060, "1") +
                                 returnLine(61070, "1") + returnLine(61080, "1") + returnLine(61100, "1201") +
                                 returnLine(61120, "3000") + returnLine(61140, "1") + returnLine(61210, "410") +
                                 returnLine(61230, "2500"));
    EXPECT_EQ(filing.count, 10);
    ASSERT_EQ(filing.lines.size(), 10u);
    // These are two of the boxes that OntarioReturnLinesByKind leaves clear, so their recorded
    // kind and value are checked here.
    for (int box : {61060, 61080}) {
        SCOPED_TRACE(box);
        EXPECT_EQ(filing.lines[box].kind, NETFILE_INTEGER);
        EXPECT_EQ(filing.lines[box].value.nValue, 1);
    }
}

// Each box alone files its own line and no other.
TEST(ONBEN, EachBoxFilesItsOwnLine) {
    struct Case {
        CBoolField TaxData_ON_BEN::*box;
        int code;
    };
    const Case cases[] = {{&TaxData_ON_BEN::fld_OEPTC_apply, 61020}, {&TaxData_ON_BEN::fld_NOEC_apply, 61040},
                          {&TaxData_ON_BEN::fld_6109, 61060},        {&TaxData_ON_BEN::fld_6113, 61070},
                          {&TaxData_ON_BEN::fld_6108, 61080},        {&TaxData_ON_BEN::fld_bStudent, 61140}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        TaxData_ON_BEN ben;
        ben.*c.box = 1;
        testsupport::Filing filing;
        // The separation box files its line here although the form has no spouse, because
        // CalcAmounts, which would clear it, is not run first.
        ben.WriteNetfile(0, filing.param);
        // Comparing the whole text, and not searching it, is what rules out a second line.
        EXPECT_EQ(filing.text(), testsupport::returnLine(c.code, "1"));
        EXPECT_EQ(filing.count, 1);
    }
}

TEST(ONBEN, NineChecksInOrder) {
    const std::string m1 = "It's claimed that spouse or common-law partner is a non-resident, please clear field 61080 "
                           "for involuntary separation.";
    const std::string m2 = "You checked field 61080 for involuntary separation, please also enter spouse address in "
                           "the form.";
    const std::string m3 = "You didn't check field 61080 for involuntary separation, however entered a separate "
                           "address for spouse.";
    const std::string m4 = "Field 61070 requires an amount of property tax is reported at field 61120.";
    const std::string m5 = "OEPTC (field 61020) requires an amount in field 61100, 61120, 61140, 61210, or 61230.";
    const std::string m6 = "Please confirm you were a resident of Northern Ontario on page 2 if you want to claim NOEC "
                           "at field 61040.";
    const std::string m7 = "NOEC (field 61040) requires an amount in field 61100, 61120, 61210, or 61230.";
    const std::string m8 = "An entry in any of fields 61100, 61120, 61140, 61210 and/or 61230 requires a claim in "
                           "61070, 61020 or 61040.";
    const std::string m9 = "Spousal net income is claimed, however marital status is not married or living "
                           "common-law, ";

    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; a case that
        // needs outside values would have to set them inside its own body.
        void (*setUp)(TaxData_ON_BEN&);
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"nothing entered", [](TaxData_ON_BEN&) {}, {}},
        {"separated from a non-resident spouse, no address",
         [](TaxData_ON_BEN& b) {
             b.m_bHasSpouse = 1;
             b.m_bSpouseNonResident = 1;
             b.fld_6108 = 1;
             // An address of spaces alone counts as no address, so m2 is reported.
             b.fld_AddrF6108 = CString("   ");
         },
         {m1, m2}},
        {"separated with an address",
         [](TaxData_ON_BEN& b) {
             b.fld_6108 = 1;
             b.fld_AddrF6108 = CString("12 Elm St");
         },
         {}},
        {"address without the separation box", [](TaxData_ON_BEN& b) { b.fld_AddrF6108 = CString(" x "); }, {m3}},
        {"grant without property tax",
         [](TaxData_ON_BEN& b) {
             b.fld_6113 = 1;
             b.fld_6112 = 0.0089;
             // Rent does not satisfy the grant, which needs property tax in 61120. The 0.0089
             // there is just under the 0.009 from which the check accepts an amount, as the next
             // case shows.
             b.fld_6110 = 500;
         },
         {m4}},
        {"grant with property tax of 0.009", [](TaxData_ON_BEN& b) {
             b.fld_6113 = 1;
             b.fld_6112 = 0.009;
         },
         {}},
        {"OEPTC without an amount", [](TaxData_ON_BEN& b) { b.fld_OEPTC_apply = 1; }, {m5}},
        {"OEPTC with the student box only",
         [](TaxData_ON_BEN& b) {
             b.fld_OEPTC_apply = 1;
             b.fld_bStudent = 1;
         },
         {}},
        {"NOEC, not northern, student box only",
         [](TaxData_ON_BEN& b) {
             // The student box alone satisfies the amount check for OEPTC (m5) but not the one for
             // NOEC (m7), whose message does not list 61140.
             b.fld_NOEC_apply = 1;
             b.fld_bStudent = 1;
         },
         {m6, m7}},
        {"NOEC with reserve energy costs and northern residence",
         [](TaxData_ON_BEN& b) {
             b.fld_NOEC_apply = 1;
             b.fld_bNorthernON = 1;
             b.fld_6121 = 100;
         },
         {}},
        {"long-term care without an application", [](TaxData_ON_BEN& b) { b.fld_6123 = 10; }, {m8}},
        {"student box without an application", [](TaxData_ON_BEN& b) { b.fld_bStudent = 1; }, {m8}},
        {"spouse income without a spouse", [](TaxData_ON_BEN& b) { b.fld_spouse_t1_236 = -0.009; }, {m9}},
        {"spouse income, not married but a marital indicator",
         [](TaxData_ON_BEN& b) {
             // The marital indicator keeps m9 away even though m_bHasSpouse is still 0. The case
             // before has neither and gets m9 from -0.009, so a negative spouse income counts as
             // well.
             b.m_nMaritalIndicator = 3;
             b.fld_spouse_t1_236 = 5000;
         },
         {}},
        {"every check at once",
         [](TaxData_ON_BEN& b) {
             // Seven messages are the most that can appear together. m3 needs the separation box
             // clear while m2 needs it set, and m8 needs no application while m4 to m7 each need
             // one. m_bHasSpouse stays 0, which m9 requires and m1 does not mind.
             b.m_bSpouseNonResident = 1;
             b.fld_6108 = 1;
             b.fld_6113 = 1;
             b.fld_OEPTC_apply = 1;
             b.fld_NOEC_apply = 1;
             b.fld_spouse_t1_236 = 1;
         },
         {m1, m2, m4, m5, m6, m7, m9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TaxData_ON_BEN ben;
        c.setUp(ben);
        // Comparing the vectors checks the order of the messages as well as their text. Validate
        // sees the fields exactly as setUp left them, since CalcAmounts would change some, such as
        // a separation box without a spouse.
        EXPECT_EQ(messagesOf(ben), c.expected);
    }
}
