// Whole Ontario returns through the manager's virtual interface, as a host drives them:
// the factory, the forms created and attached, the brackets, the passes in the order the
// data flow needs, then the return lines. The expected lines were worked by hand on the
// printed 2021 Form ON428, Schedule ON428-A, Form ON479 and Schedule ON479-A.
#include "PassTestSupport.h"

#include "support/FilingCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using pass_test::OntarioReturn;

namespace {

double amountOf(CTaxData_Form& form, const char* name) {
    CFloatField* field = dynamic_cast<CFloatField*>(form.findField(name));
    if (!field)
        ADD_FAILURE() << "no amount field " << name;
    return field ? field->m_value : 0.0;
}

void setAmount(CTaxData_Form& form, const char* name, double value) {
    if (CFloatField* field = dynamic_cast<CFloatField*>(form.findField(name)))
        field->m_value = value;
    else if (CBoolField* box = dynamic_cast<CBoolField*>(form.findField(name)))
        box->m_value = static_cast<int>(value);
    else if (CIntField* answer = dynamic_cast<CIntField*>(form.findField(name)))
        answer->m_value = static_cast<int>(value);
    else
        ADD_FAILURE() << "no field " << name;
}

// The return lines a form writes, as the host's stream receives them.
std::string returnLines(CTaxData_Form& form) {
    testsupport::Filing filing;
    form.WriteNetfile(0, filing.param);
    return filing.text();
}

std::string line(int code, const char* value) { return testsupport::returnLine(code, value); }

struct LineValue {
    const char* field;
    double expected;
};

struct ReturnLine {
    int code;
    const char* value;
};

struct Case {
    const char* name;
    std::function<void(ReturnBuilder&)> federal;
    std::function<void(OntarioReturn&)> forms;
    std::vector<LineValue> on428;
    std::vector<LineValue> on479;
    double netTax;
    std::vector<ReturnLine> on428Lines;
    std::vector<ReturnLine> onbenLines;
};

// One residence row of ON-BEN: 12 months of rent (or property tax) paid.
void residence(OntarioReturn& r, double amount, bool propertyTax, double months = 12) {
    setAmount(r.onben(), "fld_month_1", months);
    setAmount(r.onben(), "fld_proptax_1", amount);
    setAmount(r.onben(), "fld_isPropTax_1", propertyTax ? 1 : 0);
}

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"SingleFilerNear100000",
         [](ReturnBuilder& b) {
             b.income(99539.50)
                 .age(42)
                 .set("m_dLine10100", 97500)
                 .set("m_dLine12010", 460)
                 .set("m_dLine30800", 2875.95)
                 .set("m_dLine31200", 889.54)
                 .set("m_dMedicalExpenses", 3450);
         },
         [](OntarioReturn& r) {
             r.fed.dividend = std::make_unique<TaxData_Dividend>();
             r.fed.dividend->m_dEligibleDividends = 2070;
             r.fed.sch9 = std::make_unique<TaxData_Sch9>();
             r.fed.sch9->m_dField345 = 200;
             r.fed.sch9->m_dField347 = 1050;
             residence(r, 21600, false);
         },
         // Line 8: 6410.44 + 11.16% of 9252.50; line 40 capped at 2462; line 46 5.05% of
         // 15633.49; donations 10.10 + 117.18; dividend credit 2.9863% of 460 + 10% of 2070;
         // surtax 20% of 1652.25 + 36% of 289.25; reduction 502 less line 73 is nothing.
         {{"fld_tax_inc_tax", 7443.02}, {"fld_5804", 10880}, {"fld_after_5868", 2462}, {"fld_5876", 988},
          {"fld_5880", 15633.49}, {"fld_5884", 789.49}, {"fld_5896", 127.28}, {"fld_6150", 916.77},
          {"fld_b4_61520", 6526.25}, {"fld_6152", 220.74}, {"fld_SurTax_Total", 434.58},
          {"fld_after_TaxFromT691", 6740.09}, {"fld_reduction_claimed", 0}, {"fld_tax_after_reduction", 6740.09},
          {"fld_62140", 0}, {"fld_ohp", 750}, {"fld_ontax", 7490.09}},
         {{"fld_OnCredit", 0}},
         7490.09,
         {{58040, "10880"}, {58240, "287595"}, {58300, "88954"}, {58689, "3450"}, {58769, "988"},
          {58800, "15633"}, {58840, "789"}, {58969, "127"}, {61500, "917"}},
         {{61020, "1"}, {61100, "21600"}}},

        {"SeniorHomeowner",
         [](ReturnBuilder& b) {
             b.income(36520).age(71).set("m_nMaritalStatus", 3).set("m_dLine31400", 2000).set("m_dMedicalExpenses",
                                                                                                 2950);
         },
         [](OntarioReturn& r) {
             r.fed.sch9 = std::make_unique<TaxData_Sch9>();
             r.fed.sch9->m_dField345 = 200;
             r.fed.sch9->m_dField347 = 200;
             setAmount(r.on479(), "fld_63100", 420);
             setAmount(r.onben(), "fld_6113", 1);
             residence(r, 3650, true);
         },
         // Line 8: 5.05% of 36520; full age amount below 39546; pension amount capped at 1504;
         // line 40 is 3% of net income; health premium 300 + 6% of 520; line 78 (502) is less
         // than line 73, so no reduction; seniors' transit credit 15% of 420.
         {{"fld_tax_inc_tax", 1844.26}, {"fld_AgeAmount", 5312}, {"fld_5836", 1504}, {"fld_after_5868", 1095.60},
          {"fld_5876", 1854.40}, {"fld_5880", 19550.40}, {"fld_5896", 32.42}, {"fld_6150", 1019.72},
          {"fld_SurTax_Total", 0}, {"fld_tax_after_reduction", 824.54}, {"fld_62140", 0}, {"fld_ohp", 331.20},
          {"fld_ontax", 1155.74}},
         {{"fld_63100_credit", 63}, {"fld_OnCredit", 63}},
         1155.74,
         {{58040, "10880"}, {58080, "5312"}, {58360, "1504"}, {58689, "2950"}, {58769, "1854"}, {61500, "1020"}},
         {{61020, "1"}, {61070, "1"}, {61120, "3650"}}},

        {"RenterApplyingForTheTrilliumBenefit",
         [](ReturnBuilder& b) {
             b.income(24395)
                 .age(29)
                 .set("m_dLine10100", 24500)
                 .set("m_dLine30800", 1039.50)
                 .set("m_dLine31200", 387.10)
                 .set("m_dLine31900", 310);
         },
         [](OntarioReturn& r) {
             setAmount(r.on428a(), "fld_beInPrison", 1);
             setAmount(r.onben(), "fld_NOEC_apply", 1);
             setAmount(r.onben(), "fld_bNorthernON", 1);
             residence(r, 11400, false);
         },
         // Line 8: 5.05% of 24395; ON428-A: 5.05% of 24500 is above 850 and the adjusted net
         // income is under 30000, so the whole 850 wipes out line 84; health premium 6% of 4395.
         {{"fld_tax_inc_tax", 1231.95}, {"fld_5852", 310}, {"fld_5876", 0}, {"fld_5880", 12616.60},
          {"fld_6150", 637.14}, {"fld_after_TaxFromT691", 594.81}, {"fld_tax_after_reduction", 594.81},
          {"fld_62140", 850}, {"fld_after_CreditFrom428A", 0}, {"fld_after_FoodCredit", 0}, {"fld_ohp", 263.70},
          {"fld_ontax", 263.70}},
         {{"fld_OnCredit", 0}},
         263.70,
         {{58040, "10880"}, {58240, "103950"}, {58300, "38710"}, {58520, "310"}, {62140, "85000"}},
         {{61020, "1"}, {61040, "1"}, {61100, "11400"}}},

        {"PartYearResidentFromMay",
         [](ReturnBuilder& b) {
             b.income(40806.67)
                 .age(34)
                 .immigrant()
                 .set("m_dProrateDaysBasic", 243)
                 .set("m_dProrateDaysResult", 241)
                 .set("m_dProrateDaysParam", 238)
                 .set("m_dLine10100", 41000)
                 .set("m_dLine30800", 1914)
                 .set("m_dLine31200", 647.80);
         },
         [](OntarioReturn& r) { residence(r, 13200, false, 8); },
         // Line 9: 10880 / 365 x 243; no tax reduction and no low-income credit for an
         // immigrant; health premium 450.
         {{"fld_tax_inc_tax", 2060.74}, {"fld_5804", 7243.40}, {"fld_5880", 9805.20}, {"fld_6150", 495.16},
          {"fld_AfterT691_1", 0}, {"fld_reduction_claimed", 0}, {"fld_tax_after_reduction", 1565.57},
          {"fld_62140", 0}, {"fld_ohp", 450}, {"fld_ontax", 2015.57}},
         {{"fld_OnCredit", 0}},
         2015.57,
         {{58040, "7243"}, {58240, "191400"}, {58800, "9805"}, {61500, "495"}},
         {{61020, "1"}, {61100, "13200"}}},
    };
    return all;
}

class EndToEnd : public ::testing::TestWithParam<Case> {};

TEST_P(EndToEnd, OntarioReturnThroughTheManager) {
    const Case& c = GetParam();
    ReturnBuilder builder;
    c.federal(builder);
    OntarioReturn ret(builder);
    c.forms(ret);
    ret.calculate();

    for (const LineValue& v : c.on428)
        EXPECT_NEAR(amountOf(ret.on428(), v.field), v.expected, 0.005) << v.field;
    for (const LineValue& v : c.on479)
        EXPECT_NEAR(amountOf(ret.on479(), v.field), v.expected, 0.005) << v.field;
    EXPECT_NEAR(ret.t1->m_dProvincialTax, c.netTax, 0.005);
    EXPECT_NEAR(ret.t1->m_dProvincialCredits, amountOf(ret.on479(), "fld_OnCredit"), 1e-9);

    const std::string on428Lines = returnLines(ret.on428());
    for (const ReturnLine& l : c.on428Lines)
        EXPECT_NE(on428Lines.find(line(l.code, l.value)), std::string::npos) << l.code << "\n" << on428Lines;
    const std::string onbenLines = returnLines(ret.onben());
    for (const ReturnLine& l : c.onbenLines)
        EXPECT_NE(onbenLines.find(line(l.code, l.value)), std::string::npos) << l.code << "\n" << onbenLines;

    // The host recalculating the same return gets the same totals.
    ret.calculate();
    EXPECT_NEAR(ret.t1->m_dProvincialTax, c.netTax, 0.005);
}

INSTANTIATE_TEST_SUITE_P(Returns, EndToEnd, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
