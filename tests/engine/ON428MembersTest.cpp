/*
 * Checks what a newly built Form ON428 holds before any federal values are entered: which members
 * stand in its field and worksheet lists, in which order, with which codes and flags, and what the
 * plain members start at. The expected names are kept in two tables and compared with the lists
 * position by position, so a member added, removed or moved in the form has to be changed in its
 * table as well. Every test builds its own form and shares no state with the others; the day count
 * test also runs a calculation.
 */
#include "engine/forms/TaxData_ON_Tax.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

// Form ON428's named fields in the order of the printed form.
const char* const kFieldNames[] = {
    "fld_t1_260", "fld_t1_260_1", "fld_base_inc", "fld_margin_inc",
    "fld_tax_rate", "fld_margin_tax", "fld_base_tax", "fld_tax_inc_tax",
    "fld_bclaimspouseamount", "fld_5804", "fld_AgeAmount", "fld_Spouse236FromT1",
    "fld_5812", "fld_dep_base_amt", "fld_Dep236FromT1", "fld_5816",
    "fld_5819", "fld_after_58185", "fld_5824", "fld_5824_rc269",
    "fld_5828", "fld_5832", "fld_5829", "fld_5833",
    "fld_after_5833", "fld_b4_58360", "fld_b4_58360_1", "fld_5836",
    "fld_ws5836_2", "fld_ws5836_4", "fld_ws5836_5", "fld_b4_58440",
    "fld_DisabilityAmt", "fld_5848", "fld_after_58480", "fld_5852",
    "fld_5856", "fld_5864", "fld_b4_med", "fld_5868",
    "fld_ws_5868", "fld_ws_5868_1", "fld_ws_5868_2", "fld_ws_5868_3",
    "fld_ws_5868_4", "fld_F23600", "fld_3PcntF23600", "fld_after_5868",
    "fld_b4_5872", "fld_5872", "fld_5876", "fld_5880",
    "fld_rate_5880", "fld_5884", "fld_345FromS9", "fld_credit_345FromS9",
    "fld_347FromS9", "fld_credit_347FromS9", "fld_5896", "fld_6150",
    "fld_tax_calc_line8", "fld_6151", "fld_tax_addup", "fld_nonref_credit_1",
    "fld_b4_61520", "fld_6152", "fld_temp48", "fld_427FromS1",
    "fld_temp49", "fld_6154", "fld_after_6154", "fld_t2203_on_percent",
    "fld_t2203_on_53", "fld_t2203_line58335836", "fld_t2203_line58335836_credit", "fld_t2203_not_on_percent",
    "fld_t2203_line_tmp28", "fld_t2203_line_tmp29", "fld_t2203_line_splitinc_tax", "fld_t2203_line_adjontax",
    "fld_after_61540_1", "fld_after_61540_2", "fld_Line49", "fld_ForSurtax",
    "fld_SurTax_1", "fld_SurTax_2", "fld_SurTax_Total", "fld_t2203_SurTax_Total",
    "fld_after_SurTax", "fld_after_6152", "fld_Line95FromT691", "fld_TaxFromT691",
    "fld_after_TaxFromT691", "fld_basic_reduction", "fld_6269_overwrite", "fld_NumOfDepChildren",
    "fld_DepChildren_Deduction", "fld_6097_overwrite", "fld_NumOfDisabledDep", "fld_DisabledDep_Deduction",
    "fld_Temp64", "fld_Temp65", "fld_AfterT691_1", "fld_reduction_claimed",
    "fld_tax_after_reduction", "fld_CreditFromT2036", "fld_after_CreditFromT2036", "fld_b4_62140",
    "fld_62140", "fld_after_CreditFrom428A", "fld_bF6098Qualified", "fld_6098",
    "fld_FoodCredit", "fld_after_FoodCredit", "fld_ohp", "fld_ontax",
    "fld_inc_260", "fld_inc200_250", "fld_inc200_250_1", "fld_inc200_250_hp",
    "fld_inc360_385", "fld_inc360_385_1", "fld_inc360_385_2", "fld_inc360_385_hp",
    "fld_inc480_486", "fld_inc480_486_1", "fld_inc480_486_2", "fld_inc480_486_hp",
    "fld_inc720_726", "fld_inc720_726_1", "fld_inc720_726_2", "fld_inc720_726_hp",
    "fld_inc2000_2006", "fld_inc2000_2006_1", "fld_inc2000_2006_2", "fld_inc2000_2006_hp",
};

// The fld_ws prefix does not decide which list a member goes into: fld_ws_5868 stands among the
// fields above, while fld_ws_6152 is a worksheet. Likewise the result line fld_5848 is a field,
// and its dependant worksheets fld_5848_dep1 to fld_5848_dep5 belong here.
const char* const kWorksheetNames[] = {
    "fld_5808", "fld_5816_dep", "fld_5819_dep0", "fld_5819_dep1",
    "fld_5819_dep2", "fld_5819_dep3", "fld_ws58330", "fld_5844",
    "fld_5848_dep1", "fld_5848_dep2", "fld_5848_dep3", "fld_5848_dep4",
    "fld_5848_dep5", "fld_5872_dep1", "fld_5872_dep2", "fld_5872_dep3",
    "fld_ws_6152",
};

}  // namespace

TEST(ON428FormMembers, FieldListHoldsTheNamedFieldsInFormOrder) {
    TaxData_ON_Tax form;
    // A mismatch has to stop the test, because the loop indexes m_fieldList by the table's length
    // and would read past the end of a shorter list.
    ASSERT_EQ(form.m_fieldList.size(), std::size(kFieldNames));
    for (size_t i = 0; i < std::size(kFieldNames); ++i)
        EXPECT_EQ(form.m_fieldList[i]->m_name, QString(kFieldNames[i])) << "position " << i;
    EXPECT_EQ(form.formId(), FORM_ON428);
}

TEST(ON428FormMembers, SpouseBaseAmountIsNotRegistered) {
    TaxData_ON_Tax form;
    for (CField* field : form.m_fieldList)
        EXPECT_NE(field, &form.m_spouseBaseAmt);
    EXPECT_TRUE(form.m_spouseBaseAmt.m_name.isEmpty());
}

TEST(ON428FormMembers, WorksheetListHoldsTheWorksheetsInFormOrder) {
    TaxData_ON_Tax form;
    // Here the loop walks the form's list and i merely follows, so it is a longer list that would
    // read past the end of kWorksheetNames.
    ASSERT_EQ(form.m_worksheetList.size(), std::size(kWorksheetNames));
    size_t i = 0;
    for (CWSBaseData* worksheet : form.m_worksheetList)
        EXPECT_EQ(worksheet->m_name, QString(kWorksheetNames[i++]));
    // Equal names do not prove that the pointers lead to this form's own members, so both ends are
    // compared by address too.
    EXPECT_EQ(form.m_worksheetList.front(), &form.fld_5808);
    EXPECT_EQ(form.m_worksheetList.back(), &form.fld_ws_6152);
}

TEST(ON428FormMembers, FieldsCarryTheirFilingCodesAndKinds) {
    TaxData_ON_Tax form;
    struct Case { const CField* field; int code; bool calculated; int filing; unsigned flags; };
    // In these rows a field with a code has filing 1 or 3, and one without a code has filing 0.
    // Being calculated is independent of that: fld_5833 is calculated and has a code, fld_inc_260
    // is calculated and has none.
    const Case cases[] = {
        {&form.fld_5804, 58040, false, 1, 0x10000},
        {&form.fld_5824, 58240, false, 3, 0x10000},
        {&form.fld_5833, 58330, true, 1, 0x10000},
        {&form.fld_6154, 61540, true, 3, 0x10000},
        {&form.fld_NumOfDepChildren, 60969, false, 1, 0x10000},
        {&form.fld_ws_5868_4, 0, false, 0, 0x10036},
        {&form.fld_inc_260, 0, true, 0, 0x1014A},
        {&form.fld_inc2000_2006_hp, 0, true, 0, 0x10143},
        {&form.fld_Spouse236FromT1, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.field->m_nCode, c.code) << c.field->m_name.toStdString();
        EXPECT_EQ(c.field->m_bCalculated, c.calculated) << c.field->m_name.toStdString();
        EXPECT_EQ(c.field->m_nFiling, c.filing) << c.field->m_name.toStdString();
        EXPECT_EQ(c.field->m_nFlags, c.flags) << c.field->m_name.toStdString();
    }
    EXPECT_EQ(form.fld_t2203_on_percent.kind(), CField::Kind::Percent);
    EXPECT_EQ(form.fld_6269_overwrite.kind(), CField::Kind::Bool);
    EXPECT_DOUBLE_EQ(form.fld_5872_dep1.m_dThreshold, 2462.0);
    EXPECT_DOUBLE_EQ(form.fld_5872_dep3.m_dMaxAmount, 13274.0);
}

TEST(ON428FormMembers, RawMembersStartCleared) {
    // Members of built-in types hold indeterminate values in C++ unless something initialises
    // them, so each one added to the form needs its own starting value.
    TaxData_ON_Tax form;
    EXPECT_EQ(form.m_nDepChildren, 0);
    EXPECT_EQ(form.m_nDisabledDep, 0);
    EXPECT_FALSE(form.m_bIsEmigrant);
    EXPECT_FALSE(form.m_bIsImmigrant);
    EXPECT_FALSE(form.m_bIsBankrupt);
    EXPECT_FALSE(form.m_bHasSpouse);
    EXPECT_DOUBLE_EQ(form.m_dTaxForForeignCredit, 0.0);
    EXPECT_DOUBLE_EQ(form.m_dNetIncForAgeAmt, 0.0);
}

// The day counts start at a full year so a calculation before the preparation pass
// divides by no zero.
TEST(ON428FormMembers, DayCountsStartAtAFullYear) {
    TaxData_ON_Tax form;
    EXPECT_DOUBLE_EQ(form.m_dDaysInYear, 365.0);
    EXPECT_DOUBLE_EQ(form.m_dProrateDaysBasic, 365.0);
    EXPECT_DOUBLE_EQ(form.m_dProrateDaysResult, 365.0);
    EXPECT_DOUBLE_EQ(form.m_dProrateDaysParam, 365.0);
    // Nothing was entered beforehand, so the basic amount is 10880 x 365 / 365. With 292 basic
    // days, as in the part-year case, the same pass gives 8704.
    form.CalcBasicAmounts();
    EXPECT_DOUBLE_EQ(form.fld_5804.m_value, 10880.0);
}
