/*
 * Lays out three stacked grids of form lines and binds their boxes to the Ontario tax model.
 * pageLayout collects the grids once, and pageBindings maps box names to model fields, several of
 * which appear in more than one box. AssociateFormData joins the two when the form supplies a
 * model of the right type. The arithmetic is only described in the labels; the amounts themselves
 * come from the model.
 */
#include "pages/on428/TaxForm_ON_Tax_tab3.h"

#include "engine/forms/TaxData_ON_Tax.h"
#include "pages/PageBinding.h"
#include "pages/PageClass.h"

#include <QCoreApplication>
#include <QtGlobal>

using namespace page;

namespace {

// The page's tables, in the page class's translation context; T marks every text shown.
struct PageTables {
    // PageTables sits in an unnamed namespace, so other page sources can use the same struct name
    // without a clash. The public label after the macro is needed because Qt's definition of it
    // ends in a private section.
    Q_DECLARE_TR_FUNCTIONS(TaxForm_ON_Tax_tab3)

public:
    // These three return a new grid by value on each call. pageLayout calls them inside the
    // initialiser of its static, so creating another page does not build them again.
    static Grid surtaxGrid();
    static Grid reductionGrid();
    static Grid foreignCreditGrid();
    static const Layout& pageLayout();
};

// The macro only marks the literal and passes it on, which is why it can be used in tables that
// are built once: no translated text is stored in them.
#define T(text) QT_TR_NOOP(text)

// Lines 62 to 73. Columns: c0 left spacers; c1-11 text; c12-14 the inner amount block
// (operator, amount, line number); c15-17 the outer amount block; c18 frames only; c19
// right margin. Line 65 is shown again inside the text of lines 66 and 67 (c8).
Grid PageTables::surtaxGrid() {
    return {{
        {0, {top(), frame(c(1, 18), "line"), margin(19)}},
        {3, {heading(12, c(1, 17), T("Part C - Ontario tax (continued)"))}},
        {4, {under(c(1, 14), T("Enter the amount from line 61 on the previous page.")), calc(c(16), "fld_after_61540_1"), num(c(17), T("62"))}},
        {5, {heading(8, c(1, 17), T("Ontario surtax"))}},
        {6, {under(c(1, 11), T("Enter the amount from line 62.")), calc(c(13), "fld_after_61540_2"), num(c(14), T("63"))}},
        {7, {under(c(1, 11), T("Enter the amount from line 52.")), calc(c(13), "fld_Line49"), num(c(14), T("64"))}},
        {8, {under(c(1, 11), T("Line 63 minus line 64 (if negative, enter '0')")), calc(c(13), "fld_ForSurtax"), num(c(14), T("65"))}},
        {9, {label(c(1, 17), T("Complete lines 66 to 68 if the amount on line 65 is more than $4,874."))}},
        {10, {label(c(1, 17), T("If the amount is less than $4,874, enter 0 on line 68 and continue on line 69"))}},
        {11, {under(c(1, 7), T("Line 65")), calc(c(8), "fld_ForSutax_1"), under(c(9, 11), T("minus $4,874) X 20% = (if negative, enter '0')")),
              calc(c(13), "fld_SurTax_1"), num(c(14), T("66"))}},
        {12, {under(c(1, 7), T("Line 65")), calc(c(8), "fld_ForSutax_2"), under(c(9, 11), T("minus $6,237) X 36% = (if negative, enter '0')")),
              op(c(12), T("+")), calc(c(13), "fld_SurTax_2"), num(c(14), T("67"))}},
        {13, {under(c(1, 11), T("Add lines 66 and 67")), op(c(12), T("=")), calc(c(13), "fld_SurTax_Total"), carry(c(14), T("=>")),
              op(c(15), T("+")), calc(c(16), "fld_SurTax_Total_1"), num(c(17), T("68"))}},
        {14, {under(c(1, 14), T("Add lines 62 and 68")), op(c(15), T("=")), calc(c(16), "fld_after_SurTax"), num(c(17), T("69"))}},
        {15, {blank()}},
        {16, {heading(8, c(1, 17), T("Ontario dividend tax credit:"))}},
        {17, {under(c(1, 14), T("Amount from line 57 above")), code(c(15), T("61520-")), calc(c(16), "fld_6152_1"), num(c(17), T("70"))}},
        {18, {under(c(1, 14), T("Line 69 minus line 70 (if negative, enter '0')")), op(c(15), T("=")), calc(c(16), "fld_after_6152"), num(c(17), T("71"))}},
        {19, {blank()}},
        {20, {heading(8, c(1, 17), T("Ontario additional tax for minimum tax purposes:"))}},
        {21, {label(c(1, 17), T("If you entered an amount other than '0' on line 98 of Form T691, enter your Ontario additional tax for"))}},
        {22, {under(c(1, 14), T("minimum tax purposes from line 64 of the worksheet ON428.")), op(c(15), T("+")), amount(c(16), "fld_TaxFromT691"), num(c(17), T("72"))}},
        {23, {under(c(1, 14), T("Add lines 71 and 72.")), op(c(15), T("=")), calc(c(16), "fld_after_TaxFromT691"), num(c(17), T("73"))}},
        {24, {widthLeft(8), widthText(c(1, 6), 8), widthFixed(c(7, 11), 25, 8), widthFixed(c(12), 10, 8), widthFixed(c(13), 25, 8),
              widthFixed(c(14), 1, 8), widthFixed(c(15), 10, 8), widthFixed(c(16), 25, 8), widthFixed(c(17), 1, 8)}},
    }};
}

// Lines 74 to 81, the Ontario tax reduction. Columns: c1-12 text, and on lines 75 and 76 the
// count cells (code box c9, count c10, overwrite box c11, factor c12); c13-15 the inner
// amount block; c16-18 the outer one. Each overwrite box is created before its count.
Grid PageTables::reductionGrid() {
    return {{
        {0, {top()}},
        {1, {heading(12, c(1, 18), T("Ontario tax reduction"))}},
        {2, {under(c(1, 12), T("Basic reduction")), calc(c(14), "fld_basic_reduction"), num(c(15), T("74"))}},
        {3, {label(c(1, 18), T("If you had a spouse or common-law partner on December 31 of tax year, only the"))}},
        {4, {label(c(1, 18), T("individual with the higher net income can claim the amounts on lines 75 and 76."))}},
        {5, {blank()}},
        {6, {label(c(1, 18), T("Reduction for dependent children aged 18 or younger in tax year"))}},
        {7, {under(c(1, 8), T("Number of dependent children")), code(c(9), T("60969")), amount(c(10), "fld_NumOfDepChildren"),
             check(c(11), "fld_6269_overwrite", T("overwrite")).ahead(), under(c(12), T("X $464 =")),
             op(c(13), T("+")), calc(c(14), "fld_DepChildren_Deduction"), num(c(15), T("75"))}},
        {8, {label(c(1, 18), T("Reduction for dependants with a mental or physical inpairment"))}},
        {9, {under(c(1, 8), T("Number of dependants")), code(c(9), T("60970")), amount(c(10), "fld_NumOfDisabledDep"),
             check(c(11), "fld_6097_overwrite", T("overwrite")).ahead(), under(c(12), T("X $464 =")),
             op(c(13), T("+")), calc(c(14), "fld_DisabledDep_Deduction"), num(c(15), T("76"))}},
        {10, {under(c(1, 12), T("Add lines 74 to 76.")), op(c(13), T("=")), calc(c(14), "fld_Temp64"), num(c(15), T("77"))}},
        {11, {under(c(1, 10), T("Enter the amount from line 77")), calc(c(11), "fld_Temp64_1"), label(c(12), T(" X 2 =")),
              calc(c(14), "fld_Temp65"), num(c(15), T("78"))}},
        {12, {under(c(1, 12), T("Enter the amount from line 73")), op(c(13), T("-")), calc(c(14), "fld_AfterT691_1"), num(c(15), T("79"))}},
        {13, {heading(8, c(1, 18), T("Ontario tax reduction claimed"))}},
        {14, {under(c(1, 12), T("Line 78 minus line 79 (if negative, enter '0')")), op(c(13), T("=")), calc(c(14), "fld_reduction_claimed"),
              carry(c(15), T("=>")), op(c(16), T("-")), calc(c(17), "fld_reduction_claimed_1"), num(c(18), T("80"))}},
        {15, {under(c(1, 15), T("Line 73 minus line 80 (if negative, enter '0')")), op(c(16), T("=")), calc(c(17), "fld_tax_after_reduction"),
              num(c(18), T("81"))}},
        {16, {widthLeft(8), widthText(c(1, 6), 8), widthFixed(c(7, 8), 25, 8), widthFixed(c(9), 10, 8), widthFixed(c(10), 16, 8),
              widthFixed(c(11, 12), 25, 8), widthFixed(c(13), 10, 8), widthFixed(c(14), 25, 8), widthFixed(c(15), 1, 8),
              widthFixed(c(16), 10, 8), widthFixed(c(17), 25, 8), widthFixed(c(18), 1, 8)}},
    }};
}

// Lines 82 and 83. Columns: c1-13 text; c14-16 the amount block; c17 frames only; c18
// right margin.
Grid PageTables::foreignCreditGrid() {
    return {{
        {0, {top()}},
        {1, {heading(8, c(1, 16), T("Ontario foreign tax credit"))}},
        {2, {under(c(1, 13), T("Enter the Ontario foreign tax credit from Form T2036")), op(c(14), T("-")), amount(c(15), "fld_CreditFromT2036"),
             num(c(16), T("82"))}},
        {3, {under(c(1, 13), T("Line 81 minus line 82 (if negative, enter '0')")), op(c(14), T("=")), calc(c(15), "fld_after_CreditFromT2036"),
             num(c(16), T("83"))}},
        {4, {widthLeft(18), widthText(c(1, 7), 18), widthFixed(c(8, 10), 25, 18), widthFixed(c(11), 10, 18), widthFixed(c(12, 13), 25, 18),
             widthFixed(c(14), 10, 18), widthFixed(c(15), 25, 18), widthFixed(c(16), 1, 18)}},
        {5, {frame(c(1, 17), "line1"), margin(18)}},
    }};
}

const Layout& PageTables::pageLayout() {
    // The order follows the form's line numbers, 62 to 83. The first grid holds the frame "line"
    // and the last one "line1", so a grid added at either end has to take over that frame.
    static const Layout table{T("TaxForm_ON_Tax_tab3"), {surtaxGrid(), reductionGrid(), foreignCreditGrid()}};
    return table;
}

#undef T

// Nearly every line is computed by the second pass; lines 72, 75 and 76 (counts) and 82 are
// typed, and the two overwrite boxes keep the typed counts. Lines 65, 68, 57, 77 and 80 are
// shown again under names of their own.
const Bindings& pageBindings() {
    static const Bindings table{
        calcAmount("fld_after_61540_1", "fld_after_61540_1"),
        calcAmount("fld_after_61540_2", "fld_after_61540_2"),
        calcAmount("fld_Line49", "fld_Line49"),
        calcAmount("fld_ForSurtax", "fld_ForSurtax"),
        calcAmount("fld_ForSutax_1", "fld_ForSurtax"),
        calcAmount("fld_SurTax_1", "fld_SurTax_1"),
        calcAmount("fld_ForSutax_2", "fld_ForSurtax"),
        calcAmount("fld_SurTax_2", "fld_SurTax_2"),
        calcAmount("fld_SurTax_Total", "fld_SurTax_Total"),
        calcAmount("fld_SurTax_Total_1", "fld_SurTax_Total"),
        calcAmount("fld_after_SurTax", "fld_after_SurTax"),
        calcAmount("fld_6152_1", "fld_6152"),
        calcAmount("fld_after_6152", "fld_after_6152"),
        inputAmount("fld_TaxFromT691", "fld_TaxFromT691"),
        calcAmount("fld_after_TaxFromT691", "fld_after_TaxFromT691"),
        calcAmount("fld_basic_reduction", "fld_basic_reduction"),
        checkBox("fld_6269_overwrite", "fld_6269_overwrite"),
        inputAmount("fld_NumOfDepChildren", "fld_NumOfDepChildren").places(0),
        calcAmount("fld_DepChildren_Deduction", "fld_DepChildren_Deduction"),
        checkBox("fld_6097_overwrite", "fld_6097_overwrite"),
        inputAmount("fld_NumOfDisabledDep", "fld_NumOfDisabledDep").places(0),
        calcAmount("fld_DisabledDep_Deduction", "fld_DisabledDep_Deduction"),
        calcAmount("fld_Temp64", "fld_Temp64"),
        calcAmount("fld_Temp64_1", "fld_Temp64"),
        calcAmount("fld_Temp65", "fld_Temp65"),
        calcAmount("fld_AfterT691_1", "fld_AfterT691_1"),
        calcAmount("fld_reduction_claimed", "fld_reduction_claimed"),
        calcAmount("fld_reduction_claimed_1", "fld_reduction_claimed"),
        calcAmount("fld_tax_after_reduction", "fld_tax_after_reduction"),
        inputAmount("fld_CreditFromT2036", "fld_CreditFromT2036"),
        calcAmount("fld_after_CreditFromT2036", "fld_after_CreditFromT2036"),
    };
    return table;
}

}  // namespace

// Stands in for the constructors and destructor that the header declares, since none is written
// out in this file.
ONTARIO_PAGE_CLASS(TaxForm_ON_Tax_tab3)

void TaxForm_ON_Tax_tab3::AssociateFormData() {
    // A null model leaves the boxes unbound. There is no marking step before the binding, as this
    // page has no table of worksheet lines.
    if (auto* model = modelOf<TaxData_ON_Tax>(*this))
        page::bind(*this, *m_ui, *model, pageBindings());
}
