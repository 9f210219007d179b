// Schedule ON479-A: field list, the credit rate bands, the whole schedule and its return lines.
#include "engine/forms/TaxData_ON479_A.h"

#include "engine/CreditFormsTestSupport.h"

#include <gtest/gtest.h>

#include <list>
#include <string>

using namespace credits_test;

TEST(ON479ACareCredit, FieldListHoldsTheNamedFieldsInFormOrder) {
    TaxData_ON479_A form;
    expectFieldList(form, {
                              {"fld_ws_overwrite_23600_2", CField::Kind::Bool},
                              longAmount("fld_23600", 23600, true, 0),
                              shortAmount("fld_23600_2"),
                              longAmount("fld_21400", 21400, true, 0),
                              shortAmount("fld_21400_2"),
                              longAmount("fld_23500", 23500, true, 0),
                              shortAmount("fld_23500_2"),
                              longAmount("fld_AdjInc", 0, true, 0),
                              longAmount("fld_AdjInc_2", 0, true, 0),
                              longAmount("fld_FamAdjInc", 0, true, 0),
                              longAmount("fld_F21400", 0, true, 0),
                              {"fld_pcnt", CField::Kind::Percent, 0, true, 0, 0x10000},
                              longAmount("fld_base_credit", 0, true, 0),
                              longAmount("fld_enh_credit", 0, true, 0),
                              longAmount("fld_result", 0, true, 0),
                          });
    EXPECT_EQ(form.formId(), FORM_ON479_A);
}

// A band includes its upper bound: 22500 still gives 73 percent and 22500.01 drops to 71. The
// comparison allows 0.009 of slack, so 20000.005 stays in the first band while 20000.01 leaves it.
// The table has no error case at either end: a negative income keeps the top rate of 75, and an
// income above 150000 gets 0.
TEST(ON479ACareCredit, RateAtEachBandEdge) {
    const struct {
        double familyIncome;
        double rate;
    } cases[] = {
        {-5000.0, 75.0},   {0.0, 75.0},       {20000.0, 75.0},   {20000.005, 75.0},  // within 0.009: on the bound
        {20000.01, 73.0},  {22500.0, 73.0},   {22500.01, 71.0},  {40000.0, 59.0},
        {40000.01, 57.0},  {45000.0, 57.0},   {45000.01, 55.0},  {60000.0, 51.0},
        {60000.01, 49.0},  {63600.0, 49.0},   {63600.01, 47.0},  {150000.0, 1.0},
        {150000.01, 0.0},  {1e9, 0.0},
    };
    for (const auto& c : cases) {
        TaxData_ON479_A form;
        // Setting the family income directly and calling CalcRate alone tests the rate table apart
        // from the sums that normally feed it.
        form.fld_FamAdjInc = c.familyIncome;
        form.CalcRate();
        EXPECT_EQ(form.fld_pcnt.m_value, c.rate) << c.familyIncome;
    }
}

// Each row follows one chain. In the first, 10000 + 100 + 400 gives 10500 and 9000 + 300 + 200
// gives 9500, so the family income is 20000 and the rate 75. The base is 75 percent of column 1's
// child care of 100, the enhancement adds a fifth of that base, 15, and the credit is 90.
TEST(ON479ACareCredit, WholeScheduleAndItsReturnLines) {
    const struct {
        double netIncome, childCare, repayment;           // column 1, lines 1 to 3
        double netIncome2, childCare2, repayment2;        // column 2
        double adjusted, adjusted2, family, rate, base, enhancement, credit;
        std::string lines;
    } cases[] = {
        {10000.0, 100.0, 400.0, 9000.0, 300.0, 200.0,  //
         10500.0, 9500.0, 20000.0, 75.0, 75.0, 15.0, 90.0, line(63045, "300") + line(63047, "9500")},
        // A negative column lowers the family income: neither column is clamped at 0.
        {45000.0, 1000.0, 0.0, -6000.0, 0.0, 0.0,  //
         46000.0, -6000.0, 40000.0, 59.0, 590.0, 118.0, 708.0, line(63047, "-6000")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.netIncome);
        TaxData_ON479_A form;
        form.fld_23600 = c.netIncome;
        form.fld_21400 = c.childCare;
        form.fld_23500 = c.repayment;
        form.fld_23600_2 = c.netIncome2;
        form.fld_21400_2 = c.childCare2;
        form.fld_23500_2 = c.repayment2;
        // CalcCredit derives all the figures checked below from the six inputs, so no intermediate
        // field is set by hand.
        EXPECT_EQ(form.CalcCredit(), 0);
        EXPECT_EQ(form.fld_AdjInc.m_value, c.adjusted);
        EXPECT_EQ(form.fld_AdjInc_2.m_value, c.adjusted2);
        EXPECT_EQ(form.fld_FamAdjInc.m_value, c.family);
        // The base credit uses the child care of column 1 only; the 300 of column 2 counts towards
        // income but earns no credit here.
        EXPECT_EQ(form.fld_F21400.m_value, c.childCare);
        EXPECT_EQ(form.fld_pcnt.m_value, c.rate);
        EXPECT_NEAR(form.fld_base_credit.m_value, c.base, 1e-9);
        EXPECT_NEAR(form.fld_enh_credit.m_value, c.enhancement, 1e-9);
        EXPECT_NEAR(form.fld_result.m_value, c.credit, 1e-9);

        Filing f;
        form.WriteNetfile(0, f.param);
        EXPECT_EQ(f.text(), c.lines);
        std::list<CString> messages;
        EXPECT_EQ(form.Validate(0, messages), 0);
        EXPECT_TRUE(messages.empty());
    }
}
