// Schedule ON(S12): field list, lines 1 to 5 with the 10000 cap, and the box 60890 line.
#include "engine/forms/TaxData_ON_Sch12.h"

#include "engine/CreditFormsTestSupport.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

using namespace credits_test;

namespace {

// The amount paid of invoice row n (1 to 20), found by its registered name.
CFloatField& invoiceAmount(TaxData_ON_Sch12& form, int n) {
    // The lookup result is cast and dereferenced without a check, so n must belong to a registered
    // row, and the amount fields must stay CFloatField for the cast to hold.
    return *static_cast<CFloatField*>(form.findField("fld_Amount_" + QString::number(n)));
}

}  // namespace

TEST(ONSch12Renovation, FieldListHoldsTwentyInvoiceRowsThenTheLines) {
    std::vector<ExpectedField> expected;
    for (int n = 1; n <= 20; ++n) {
        const std::string row = std::to_string(n);
        // The five fields of one invoice stay together, row after row, rather than all dates first
        // and then all names.
        expected.push_back({"fld_date_" + row, CField::Kind::Date});
        expected.push_back(textField("fld_SupplierName_" + row, 0, 40, 0x10000));
        expected.push_back(textField("fld_GSTNumber_" + row, 0, 20, 0x10000));
        expected.push_back(textField("fld_Desc_" + row, 0, 80, 0x10000));
        expected.push_back(shortAmount("fld_Amount_" + row));
    }
    expected.push_back(longAmount("fld_TotalAmount", 0, true, 0));
    expected.push_back(shortAmount("fld_AmtGovAssistant"));
    expected.push_back(longAmount("fld_3", 3, true, 0));
    expected.push_back(shortAmount("fld_4", 4));
    expected.push_back(longAmount("fld_RenoExpense", 0, true, 0));
    expected.push_back({"fld_6089", CField::Kind::Bool, 60890, false, 1, 0x101F0});
    expected.push_back(textField("fld_AddrF6089", 0, 200, 0x101F0));
    expected.push_back({"fld_AddrSameAsT1", CField::Kind::Bool, 0, false, 0, 0x101D5});
    expected.push_back(textField("fld_addr", 0, 128, 0x101D5));

    TaxData_ON_Sch12 form;
    // Twenty rows of five fields plus the nine that follow make 109. Asserting it first catches a
    // slip in the expected list before it is compared with the form.
    ASSERT_EQ(expected.size(), 109u);
    expectFieldList(form, expected);
    EXPECT_EQ(form.formId(), FORM_ON_SCH12);
    // Comparing addresses proves that the lookup by name yields the member itself, which the other
    // tests rely on when they write through invoiceAmount().
    EXPECT_EQ(&invoiceAmount(form, 20), &form.fld_Amount_20);
}

TEST(ONSch12Renovation, ExpensesLessAssistanceCappedThenLessOtherClaims) {
    const struct {
        std::vector<double> amounts;  // rows 1, 2, ...
        double assistance;
        double otherClaims;
        double line1, line3, line5;
    } cases[] = {
        {std::vector<double>(20, 600.0), 0.0, 250.0, 12000.0, 10000.0, 9750.0},
        {{1000.0, 500.0}, 2000.0, 100.0, 1500.0, 0.0, 0.0},  // assistance above the total
        {{10000.0}, 0.0, 0.0, 10000.0, 10000.0, 10000.0},
        {{10000.01}, 0.0, 0.0, 10000.01, 10000.0, 10000.0},  // line 1 keeps the total
        {{500.0}, 0.0, 800.0, 500.0, 500.0, 0.0},            // line 4 cannot make line 5 negative
        {{800.0, -300.0}, 100.0, 0.0, 500.0, 400.0, 400.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line1);
        TaxData_ON_Sch12 form;
        // Rows count from 1 while the vector counts from 0. Rows beyond the vector stay unset and
        // add nothing to the total. A negative row is subtracted, as in 800 - 300 = 500.
        for (size_t i = 0; i < c.amounts.size(); ++i)
            invoiceAmount(form, static_cast<int>(i) + 1) = c.amounts[i];
        form.fld_AmtGovAssistant = c.assistance;
        form.fld_4 = c.otherClaims;
        // The manager has the schedule calculated through the framework's operation.
        EXPECT_EQ(static_cast<CTaxData_Form&>(form).Calculate(), 0);
        EXPECT_NEAR(form.fld_TotalAmount.m_value, c.line1, 1e-9);
        EXPECT_EQ(form.fld_3.m_value, c.line3);
        EXPECT_EQ(form.fld_RenoExpense.m_value, c.line5);
    }
}

TEST(ONSch12Renovation, Box60890IsTheOnlyReturnLine) {
    for (int box : {0, 1}) {
        for (ENUMTYPE_PROVINCE province : {PROV_ON, PROV_QC}) {
            SCOPED_TRACE(std::to_string(box) + " " + std::to_string(province));
            TaxData_ON_Sch12 form;
            form.m_nYearEndProvince = province;
            form.fld_Amount_1 = 4000.0;
            form.Calculate();
            // Set after Calculate(), so the value filed is the one chosen here whatever the
            // calculation does to the box.
            form.fld_6089 = box;
            Filing f;
            form.WriteNetfile(0, f.param);
            // The 4000 on the invoice never shows up in the text: a ticked box gives the single
            // line "1", an unticked box gives nothing, and both provinces behave alike.
            EXPECT_EQ(f.text(), box ? line(60890, "1") : "");
            EXPECT_EQ(f.count, box);
            std::list<CString> messages;
            EXPECT_EQ(form.Validate(0, messages), 0);
            EXPECT_TRUE(messages.empty());
        }
    }
}
