/*
 * Sets up Form ON428: its fields and worksheets are registered as the object is built, prorate
 * scales an amount to part of a year, and getUIPages makes the four pages. The registration list
 * and the class declaration have to be kept in step by hand, because a member becomes registered
 * only by being named in registerMembers.
 */
#include "engine/forms/TaxData_ON_Tax.h"

#include "engine/forms/FormRules.h"
#include "pages/UiPages.h"
#include "pages/on428/TaxForm_ON_Tax_tab1.h"
#include "pages/on428/TaxForm_ON_Tax_tab2.h"
#include "pages/on428/TaxForm_ON_Tax_tab3.h"
#include "pages/on428/TaxForm_ON_Tax_tab4.h"

// Registration runs in the constructor's body, when the base class and the data members are
// already constructed, so the macros work on live fields.
TaxData_ON_Tax::TaxData_ON_Tax() : CProvinceTaxData_Form(FORM_ON428) { registerMembers(); }

// Defaulted here and not in the class, so the code that destroys the many members belongs to this
// source file.
TaxData_ON_Tax::~TaxData_ON_Tax() = default;

// Takes the daily share first and then multiplies by the days: 1000 over a 365-day year for 73
// days gives 200. m_dDaysInYear must be set and non-zero before the call; days is not limited
// here, so a count above the year's length gives more than the full amount.
double TaxData_ON_Tax::prorate(double amount, double days) const { return amount / m_dDaysInYear * days; }

// Named fields and worksheets, in declaration order; the spouse base amount of line 11 is
// not registered.
void TaxData_ON_Tax::registerMembers() {
    ON_REGISTER(fld_t1_260);
    ON_REGISTER(fld_t1_260_1);
    ON_REGISTER(fld_base_inc);
    ON_REGISTER(fld_margin_inc);
    ON_REGISTER(fld_tax_rate);
    ON_REGISTER(fld_margin_tax);
    ON_REGISTER(fld_base_tax);
    ON_REGISTER(fld_tax_inc_tax);
    ON_REGISTER(fld_bclaimspouseamount);
    ON_REGISTER(fld_5804);
    ON_REGISTER(fld_AgeAmount);
    // Worksheets go through a macro of their own and stand next to the line they belong to, not in
    // a block at the end.
    ON_REGISTER_WORKSHEET(fld_5808);
    ON_REGISTER(fld_Spouse236FromT1);
    ON_REGISTER(fld_5812);
    ON_REGISTER(fld_dep_base_amt);
    ON_REGISTER(fld_Dep236FromT1);
    ON_REGISTER(fld_5816);
    ON_REGISTER_WORKSHEET(fld_5816_dep);
    ON_REGISTER(fld_5819);
    // These four worksheets count from dep0, while the numbered dependant worksheets of 5848 and
    // 5872 count from dep1.
    ON_REGISTER_WORKSHEET(fld_5819_dep0);
    ON_REGISTER_WORKSHEET(fld_5819_dep1);
    ON_REGISTER_WORKSHEET(fld_5819_dep2);
    ON_REGISTER_WORKSHEET(fld_5819_dep3);
    ON_REGISTER(fld_after_58185);
    ON_REGISTER(fld_5824);
    ON_REGISTER(fld_5824_rc269);
    ON_REGISTER(fld_5828);
    ON_REGISTER(fld_5832);
    ON_REGISTER(fld_5829);
    ON_REGISTER(fld_5833);
    ON_REGISTER_WORKSHEET(fld_ws58330);
    ON_REGISTER(fld_after_5833);
    ON_REGISTER(fld_b4_58360);
    ON_REGISTER(fld_b4_58360_1);
    ON_REGISTER(fld_5836);
    // A "ws" in the name does not decide the macro: the fld_ws5836 and fld_ws_5868 members are
    // registered as plain fields, fld_ws58330 and fld_ws_6152 as worksheets.
    ON_REGISTER(fld_ws5836_2);
    ON_REGISTER(fld_ws5836_4);
    ON_REGISTER(fld_ws5836_5);
    ON_REGISTER(fld_b4_58440);
    ON_REGISTER(fld_DisabilityAmt);
    ON_REGISTER_WORKSHEET(fld_5844);
    ON_REGISTER(fld_5848);
    // Five dependant worksheets follow the field fld_5848; fld_5872 below has three. Another
    // dependant would need its own line here.
    ON_REGISTER_WORKSHEET(fld_5848_dep1);
    ON_REGISTER_WORKSHEET(fld_5848_dep2);
    ON_REGISTER_WORKSHEET(fld_5848_dep3);
    ON_REGISTER_WORKSHEET(fld_5848_dep4);
    ON_REGISTER_WORKSHEET(fld_5848_dep5);
    ON_REGISTER(fld_after_58480);
    ON_REGISTER(fld_5852);
    ON_REGISTER(fld_5856);
    ON_REGISTER(fld_5864);
    ON_REGISTER(fld_b4_med);
    ON_REGISTER(fld_5868);
    ON_REGISTER(fld_ws_5868);
    ON_REGISTER(fld_ws_5868_1);
    ON_REGISTER(fld_ws_5868_2);
    ON_REGISTER(fld_ws_5868_3);
    ON_REGISTER(fld_ws_5868_4);
    ON_REGISTER(fld_F23600);
    ON_REGISTER(fld_3PcntF23600);
    ON_REGISTER(fld_after_5868);
    ON_REGISTER(fld_b4_5872);
    ON_REGISTER(fld_5872);
    ON_REGISTER_WORKSHEET(fld_5872_dep1);
    ON_REGISTER_WORKSHEET(fld_5872_dep2);
    ON_REGISTER_WORKSHEET(fld_5872_dep3);
    ON_REGISTER(fld_5876);
    ON_REGISTER(fld_5880);
    ON_REGISTER(fld_rate_5880);
    ON_REGISTER(fld_5884);
    // Two pairs, each with the amount from S9 followed by its credit.
    ON_REGISTER(fld_345FromS9);
    ON_REGISTER(fld_credit_345FromS9);
    ON_REGISTER(fld_347FromS9);
    ON_REGISTER(fld_credit_347FromS9);
    ON_REGISTER(fld_5896);
    ON_REGISTER(fld_6150);
    ON_REGISTER(fld_tax_calc_line8);
    ON_REGISTER(fld_6151);
    ON_REGISTER(fld_tax_addup);
    ON_REGISTER(fld_nonref_credit_1);
    ON_REGISTER(fld_b4_61520);
    ON_REGISTER(fld_6152);
    ON_REGISTER_WORKSHEET(fld_ws_6152);
    ON_REGISTER(fld_temp48);
    ON_REGISTER(fld_427FromS1);
    ON_REGISTER(fld_temp49);
    ON_REGISTER(fld_6154);
    ON_REGISTER(fld_after_6154);
    // The t2203 fields run together from here to fld_t2203_line_adjontax; the one exception,
    // fld_t2203_SurTax_Total, stands further down beside the ordinary surtax total.
    ON_REGISTER(fld_t2203_on_percent);
    ON_REGISTER(fld_t2203_on_53);
    ON_REGISTER(fld_t2203_line58335836);
    ON_REGISTER(fld_t2203_line58335836_credit);
    ON_REGISTER(fld_t2203_not_on_percent);
    ON_REGISTER(fld_t2203_line_tmp28);
    ON_REGISTER(fld_t2203_line_tmp29);
    ON_REGISTER(fld_t2203_line_splitinc_tax);
    ON_REGISTER(fld_t2203_line_adjontax);
    ON_REGISTER(fld_after_61540_1);
    ON_REGISTER(fld_after_61540_2);
    ON_REGISTER(fld_Line49);
    ON_REGISTER(fld_ForSurtax);
    ON_REGISTER(fld_SurTax_1);
    ON_REGISTER(fld_SurTax_2);
    ON_REGISTER(fld_SurTax_Total);
    ON_REGISTER(fld_t2203_SurTax_Total);
    ON_REGISTER(fld_after_SurTax);
    ON_REGISTER(fld_after_6152);
    ON_REGISTER(fld_Line95FromT691);
    ON_REGISTER(fld_TaxFromT691);
    ON_REGISTER(fld_after_TaxFromT691);
    ON_REGISTER(fld_basic_reduction);
    // Two groups of the same shape start here, one for dependent children and one for disabled
    // dependants: an overwrite field, a count and a deduction.
    ON_REGISTER(fld_6269_overwrite);
    ON_REGISTER(fld_NumOfDepChildren);
    ON_REGISTER(fld_DepChildren_Deduction);
    ON_REGISTER(fld_6097_overwrite);
    ON_REGISTER(fld_NumOfDisabledDep);
    ON_REGISTER(fld_DisabledDep_Deduction);
    ON_REGISTER(fld_Temp64);
    ON_REGISTER(fld_Temp65);
    ON_REGISTER(fld_AfterT691_1);
    ON_REGISTER(fld_reduction_claimed);
    ON_REGISTER(fld_tax_after_reduction);
    ON_REGISTER(fld_CreditFromT2036);
    ON_REGISTER(fld_after_CreditFromT2036);
    ON_REGISTER(fld_b4_62140);
    ON_REGISTER(fld_62140);
    ON_REGISTER(fld_after_CreditFrom428A);
    ON_REGISTER(fld_bF6098Qualified);
    ON_REGISTER(fld_6098);
    ON_REGISTER(fld_FoodCredit);
    ON_REGISTER(fld_after_FoodCredit);
    ON_REGISTER(fld_ohp);
    ON_REGISTER(fld_ontax);
    ON_REGISTER(fld_inc_260);
    // Five income groups close the list, each ending in its _hp field. This first one has no _2
    // member, while the other four have both _1 and _2.
    ON_REGISTER(fld_inc200_250);
    ON_REGISTER(fld_inc200_250_1);
    ON_REGISTER(fld_inc200_250_hp);
    ON_REGISTER(fld_inc360_385);
    ON_REGISTER(fld_inc360_385_1);
    ON_REGISTER(fld_inc360_385_2);
    ON_REGISTER(fld_inc360_385_hp);
    ON_REGISTER(fld_inc480_486);
    ON_REGISTER(fld_inc480_486_1);
    ON_REGISTER(fld_inc480_486_2);
    ON_REGISTER(fld_inc480_486_hp);
    ON_REGISTER(fld_inc720_726);
    ON_REGISTER(fld_inc720_726_1);
    ON_REGISTER(fld_inc720_726_2);
    ON_REGISTER(fld_inc720_726_hp);
    ON_REGISTER(fld_inc2000_2006);
    ON_REGISTER(fld_inc2000_2006_1);
    ON_REGISTER(fld_inc2000_2006_2);
    ON_REGISTER(fld_inc2000_2006_hp);
}

int TaxData_ON_Tax::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) {
    // The template arguments name the page classes in tab order, and each needs its include above.
    // The helper's return value is passed on unchanged.
    return page::createPages<TaxForm_ON_Tax_tab1, TaxForm_ON_Tax_tab2, TaxForm_ON_Tax_tab3, TaxForm_ON_Tax_tab4>(
        pages, this, parent);
}
