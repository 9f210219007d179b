// Form T1221: field list, the total of the ten investment rows and the Ontario residence message.
#include "engine/forms/CTaxData_T1221.h"

#include "engine/CreditFormsTestSupport.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

using namespace credits_test;

namespace {

// The qualifying expenses of investment row n (1 to 10), found by its registered name.
CFloatField& expenses(CTaxData_T1221& form, int n) {
    // The result is cast and dereferenced without a check, so n must stay within 1 to 10 and the
    // name must belong to an amount field.
    return *static_cast<CFloatField*>(form.findField("fld_exp_" + QString::number(n)));
}

}  // namespace

TEST(T1221FlowThrough, FieldListHoldsTheHeaderTenRowsAndTheTotal) {
    std::vector<ExpectedField> expected = {
        textField("fld_name", 0, 160, 0),
        textField("fld_SIN", 0, 20, 0),
        textField("fld_address", 0, 160, 0),
        textField("fld_year", 0, 10, 0),
    };
    // Each row registers its id and then its expenses, so the list runs 4 header fields, 10 x 2
    // row fields and the total: 25.
    for (int n = 1; n <= 10; ++n) {
        expected.push_back(textField("fld_id_" + std::to_string(n), 0, 20, 0));
        expected.push_back(shortAmount("fld_exp_" + std::to_string(n)));
    }
    expected.push_back(shortAmount("fld_exp_total"));

    CTaxData_T1221 form;
    ASSERT_EQ(expected.size(), 25u);
    expectFieldList(form, expected);
    EXPECT_EQ(form.formId(), FORM_T1221);
    // Confirms that the lookup by name reaches the real member, which the total test below depends
    // on when it fills rows through expenses().
    EXPECT_EQ(&expenses(form, 10), &form.fld_exp_10);
}

TEST(T1221FlowThrough, TotalOfTheTenRows) {
    const struct {
        std::vector<double> rows;
        double total;
    } cases[] = {
        {std::vector<double>(10, 10.5), 105.0},
        {{100.0, -30.0}, 70.0},  // a negative row lowers the total
        {{}, 0.0},
    };
    for (const auto& c : cases) {
        CTaxData_T1221 form;
        form.fld_exp_total = 999.0;  // replaced, not added to
        // Rows beyond the end of the list keep their initial value, so {100, -30} leaves eight
        // rows unset and must total 70.
        for (size_t i = 0; i < c.rows.size(); ++i)
            expenses(form, static_cast<int>(i) + 1) = c.rows[i];
        EXPECT_EQ(form.CalcTotal(), 0);
        EXPECT_NEAR(form.fld_exp_total.m_value, c.total, 1e-9);
    }
}

TEST(T1221FlowThrough, OnlyForAnOntarioResidentAtYearEndAndNoReturnLines) {
    const std::string notOntario =
        "This tax form or schedule can not be used if the tax payer's year end residence is not Ontario.";
    // Quebec and a residence outside Canada get the same message; nothing but PROV_ON passes.
    for (ENUMTYPE_PROVINCE province : {PROV_ON, PROV_QC, PROV_OUTSIDE_CANADA}) {
        SCOPED_TRACE(province);
        CTaxData_T1221 form;
        form.m_nYearEndProvince = province;
        form.fld_exp_1 = 5000.0;
        form.CalcTotal();
        // The message already in the list shows that Validate appends and answers the number it
        // added, not the length of the list.
        std::list<CString> messages{CString("earlier message")};
        const int added = form.Validate(0, messages);
        if (province == PROV_ON) {
            EXPECT_EQ(added, 0);
            EXPECT_EQ(messages.size(), 1u);
        } else {
            EXPECT_EQ(added, 1);
            ASSERT_EQ(messages.size(), 2u);
            EXPECT_EQ(messages.back().toStdString(), notOntario);
        }
        // The capture runs for Ontario too, with 5000 on the form, so the absence of return lines
        // does not depend on the residence.
        Filing f;
        form.WriteNetfile(0, f.param);
        EXPECT_EQ(f.count, 0);
        EXPECT_TRUE(f.lines.empty());
        EXPECT_EQ(f.text(), "");
    }
}
