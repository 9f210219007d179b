#include "pages/credits/TaxForm_ON479_A_tab1.h"

#include "engine/forms/TaxData_ON479_A.h"
#include "pages/PageBinding.h"
#include "pages/PageClass.h"

#include <QCoreApplication>
#include <QtGlobal>

using namespace page;

namespace {

// The page's tables, in the page class's translation context; T marks every text shown.
struct PageTables {
    Q_DECLARE_TR_FUNCTIONS(TaxForm_ON479_A_tab1)

public:
    static const Layout& pageLayout();
};

#define T(text) QT_TR_NOOP(text)

// Columns: c0 left spacers; c1-8 text; c9-11 under the descriptions only; c12-14 column 1,
// "You" (operator, amount, line number or "=>"); c15-17 column 2, "Supporting person(s)"
// (operator or code box, amount, line number); c18 frames only; c19 right margin. In each
// amount column the line number (or "=>") is created before the box left of it.
const Layout& PageTables::pageLayout() {
    static const Layout table{T("TaxForm_ON479_A_tab1"), {Grid{{
        {0, {top(), frame(c(1, 18), "line"), margin(19)}},
        {1, {}},
        {2, {heading(12, c(1, 17), T("Childcare Access and Relief from Expense tax credit"))}},
        {3, {blank()}},
        {4, {heading(8, c(1, 17), T("Family adjusted income calculation for tax credit"))}},
        {5, {heading(8, c(13), T("column1")), heading(8, c(16), T("column2"))}},
        {6, {heading(8, c(13), T("You")), heading(8, c(16), T("Supporting person(s)"))}},
        {7, {blank()}},
        {8, {under(c(1, 14), T("Net income from line 23600 of the return (if '0', see note below)")),
             check(c(16), "fld_ws_overwrite_23600_2", T("overwrite"))}},
        {9, {calc(c(13), "fld_23600"), amount(c(16), "fld_23600_2"), num(c(17), T("1"))}},
        {10, {under(c(1, 11), T("Child care expenses deduction from line 21400 of the return")), op(c(12), T("+")), calc(c(13), "fld_21400"),
              code(c(15), T("63045+")), amount(c(16), "fld_21400_2"), num(c(17), T("2"))}},
        {11, {under(c(1, 11), T("Social benefits repayment from line 23500 of the return")), op(c(12), T("+")), calc(c(13), "fld_23500"),
              op(c(15), T("+")), amount(c(16), "fld_23500_2"), num(c(17), T("3"))}},
        {12, {under(c(1, 11), T("Add lines 1 to 3 (if negative, enter '0') Adjusted income")).bold(8), op(c(12), T("=")), calc(c(13), "fld_AdjInc"),
              code(c(15), T("63047=")), calc(c(16), "fld_AdjInc_2"), num(c(17), T("4"))}},
        {13, {blank()}},
        {14, {under(c(1, 14), T("Add the amounts from line 4 of columns 1 and 2: Family adjusted income")).bold(8),
              calc(c(16), "fld_FamAdjInc"), num(c(17), T("5"))}},
        {15, {blank()}},
        {16, {under(c(1, 11), T("Enter your child care expenses deduction from line 21400 of your return")), calc(c(13), "fld_F21400"),
              num(c(14), T("6"))}},
        {17, {label(c(1, 17), T("If your family adjusted income on line 5 is zero, enter 75%."))}},
        {18, {under(c(1, 11), T("If not, enter your tax credit rate from the table from tax guide")), op(c(12), T("X")), calc(c(13), "fld_pcnt"),
              num(c(14), T("% 7"))}},
        {19, {under(c(1, 11), T("Line 6 multiplied by line 7. Enter this amount on line 1 of your Form ON479")), op(c(12), T("=")),
              calc(c(13), "fld_base_credit"), carry(c(14), T("=>")), calc(c(16), "fld_base_credit_1"), num(c(17), T("8"))}},
        {20, {label(c(1, 11), T("CARE enhancement")), op(c(12), T("X")), label(c(13), T("20 %")).alignment(Qt::AlignRight), num(c(14), T("9"))}},
        {21, {under(c(1, 11), T("Line 8 multiply line 9")), op(c(12), T("=")), calc(c(13), "fld_enh_credit"), carry(c(14), T("=>")),
              op(c(15), T("+")), calc(c(16), "fld_enh_credit_1"), num(c(17), T("10"))}},
        {22, {under(c(1, 14), T("Add line 8 and 10. Enter this amount on line 63050 of your Form ON479")), op(c(15), T("=")),
              calc(c(16), "fld_result"), num(c(17), T("11"))}},
        {23, {widthLeft(18), widthText(c(1, 8), 18),
              widthFixed(c(9), 10, 18), widthFixed(c(10), 25, 18), widthFixed(c(11), 1, 18),
              widthFixed(c(12), 10, 18), widthFixed(c(13), 25, 18), widthFixed(c(14), 1, 18),
              widthFixed(c(15), 10, 18), widthFixed(c(16), 25, 18), widthFixed(c(17), 1, 18)}},
        {24, {frame(c(1, 18), "line1"), margin(19)}},
    }, Order::NumberBeforeBox}}};
    return table;
}

#undef T

// The supporting person's three incomes are typed, with the box that keeps a typed net
// income; everything else is computed. Lines 8 and 10 are shown twice, their second display
// carried into column 2. The rate of line 7 shows 4 decimals.
const Bindings& pageBindings() {
    // The first name is the box on the page and the second the model field. They differ for
    // fld_base_credit_1 and fld_enh_credit_1, which have no field of their own and show the value
    // of the box without the suffix. The table holds names and no widgets, so all instances of the
    // page can share it.
    static const Bindings table{
        checkBox("fld_ws_overwrite_23600_2", "fld_ws_overwrite_23600_2"),
        calcAmount("fld_23600", "fld_23600"),
        inputAmount("fld_23600_2", "fld_23600_2"),
        calcAmount("fld_21400", "fld_21400"),
        inputAmount("fld_21400_2", "fld_21400_2"),
        calcAmount("fld_23500", "fld_23500"),
        inputAmount("fld_23500_2", "fld_23500_2"),
        calcAmount("fld_AdjInc", "fld_AdjInc"),
        calcAmount("fld_AdjInc_2", "fld_AdjInc_2"),
        calcAmount("fld_FamAdjInc", "fld_FamAdjInc"),
        calcAmount("fld_F21400", "fld_F21400"),
        calcAmount("fld_pcnt", "fld_pcnt").places(4),
        calcAmount("fld_base_credit", "fld_base_credit"),
        calcAmount("fld_base_credit_1", "fld_base_credit"),
        calcAmount("fld_enh_credit", "fld_enh_credit"),
        calcAmount("fld_enh_credit_1", "fld_enh_credit"),
        calcAmount("fld_result", "fld_result"),
    };
    return table;
}

}  // namespace

ONTARIO_PAGE_CLASS(TaxForm_ON479_A_tab1)

void TaxForm_ON479_A_tab1::AssociateFormData() {
    // Without a model of this type nothing is bound, and the page keeps the widgets and texts it
    // was built with.
    if (auto* model = modelOf<TaxData_ON479_A>(*this))
        page::bind(*this, *m_ui, *model, pageBindings());
}
