#include "pages/schedules/TaxForm_ON_Sch2_tab1.h"

#include "engine/forms/TaxData_ON_Sch2.h"
#include "pages/PageBinding.h"
#include "pages/PageClass.h"

#include <QCoreApplication>
#include <QtGlobal>

using namespace page;

namespace {

// The page's tables, in the page class's translation context; T marks every text shown.
struct PageTables {
    Q_DECLARE_TR_FUNCTIONS(TaxForm_ON_Sch2_tab1)

public:
    static const Layout& pageLayout();
};

#define T(text) QT_TR_NOOP(text)

// Columns: c0 left spacers; c1-8 text; c9 the box in the calculation text of line 5;
// c10-12 the left amount block (operator, amount, line number); c13-15 the middle block;
// c16-18 the right block (operator or code box first); c19 frames only; c20 right margin.
// Each block creates its line number (or "=>") before its edit.
const Layout& PageTables::pageLayout() {
    static const Layout table{T("TaxForm_ON_Sch2_tab1"), {Grid{{
        {0, {top(), frame(c(1, 19), "line"), margin(20)}},
        {1, {heading(12, c(1, 18), T("Provincial Amounts Transferred From Your Spouse or Common-Law Partner")).alignment(Qt::AlignCenter)}},
        {2, {blank()}},
        {3, {label(c(1, 18), T("Complete this schedule to claim a transfer of the unused part of your spouse's or common-law partner's provincial amounts shown below."))}},
        {4, {blank()}},
        {5, {heading(10, c(1, 18), T("Age amount"))}},
        {6, {label(c(1, 18), T("(if your spouse or common-law partner was 65 years of age or older in tax year)"))}},
        {7, {under(c(1, 12), T("Enter the amount from line 58080 of his or her Form ON428.")), check(c(14), "fld_overwrite_5902", T("overwrite")), code(c(16), T("59020+")), amount(c(17), "fld_1"), num(c(18), T("1"))}},
        {8, {heading(10, c(1, 18), T("Pension income amount"))}},
        {9, {under(c(1, 15), T("Enter the amount from line 58360 of his or her Form ON428.(maximum $1,504)")), code(c(16), T("59050+")), amount(c(17), "fld_2"), num(c(18), T("2"))}},
        {10, {heading(10, c(1, 18), T("Disability amount"))}},
        {11, {under(c(1, 15), T("Enter the amount from line 58440 of his or her Form ON428.")), code(c(16), T("59070+")), amount(c(17), "fld_3"), num(c(18), T("3"))}},
        {12, {blank()}},
        {13, {under(c(1, 15), T("Add lines 1 to 3.")).alignment(Qt::AlignRight), op(c(16), T("=")), calc(c(17), "fld_5"), num(c(18), T("4"))}},
        {14, {blank()}},
        {15, {label(c(1, 18), T("Spouse's or common-law partner's taxable income:"))}},
        {16, {label(c(1, 18), T("Enter the amount from line 26000 of his or her return if it is $45,142 or less. If the"))}},
        {17, {label(c(1, 18), T("taxable income is more than $45,142, enter instead the result of the following"))}},
        {18, {under(c(1, 8), T("calculation: amount from line 8 of his or her Form ON428")), calc(c(9), "fld_SpF26000"), under(c(11), T("/ 5.05% =")), amount(c(14), "fld_6"), num(c(15), T("5"))}},
        {19, {under(c(1, 9), T("Amount from line 58040 of their Form ON428")), amount(c(11), "fld_SpF58040"), num(c(12), T("6"))}},
        {20, {under(c(1, 9), T("Amount from line 24 of their Form ON428")), op(c(10), T("+")), amount(c(11), "fld_SpLine24"), num(c(12), T("7"))}},
        {21, {under(c(1, 9), T("Amount from line 58560 of their Form ON428")), op(c(10), T("+")), amount(c(11), "fld_SpF58560"), num(c(12), T("8"))}},
        {22, {under(c(1, 9), T("Add lines 6 to 8")), op(c(10), T("=")), calc(c(11), "fld_b4F59120"), carry(c(12), T("=>")), op(c(13), T("-")), calc(c(14), "fld_b4F59120_1"), num(c(15), T("9"))}},
        {23, {label(c(1, 18), T("His or her adjusted taxable income:"))}},
        {24, {under(c(1, 12), T("Line 5 minus line 9 (if negative, enter '0')")), op(c(13), T("=")), calc(c(14), "fld_59120"), carry(c(15), T("=>")), code(c(16), T("59120-")), calc(c(17), "fld_59120_1"), num(c(18), T("10"))}},
        {25, {label(c(1, 18), T("Line 4 minus line 10 (if negative, enter '0')"))}},
        {26, {under(c(1, 15), T("Provincial amounts transferred from your spouse or common-law partner")).bold(10), op(c(16), T("=")), calc(c(17), "fld_result"), num(c(18), T("11"))}},
        {27, {label(c(1, 18), T("Enter this amount on line 58640 of your Form ON428."))}},
        {28, {widthLeft(18), widthText(c(1, 8), 18), widthFixed(c(9), 25, 18),
              widthFixed(c(10), 10, 18), widthFixed(c(11), 25, 18), widthFixed(c(12), 1, 18),
              widthFixed(c(13), 10, 18), widthFixed(c(14), 25, 18), widthFixed(c(15), 1, 18),
              widthFixed(c(16), 10, 18), widthFixed(c(17), 25, 18), widthFixed(c(18), 1, 18)}},
        {29, {frame(c(1, 19), "line1"), margin(20)}},
    }, Order::NumberBeforeBox}}};
    return table;
}

#undef T

// The "overwrite" box keeps a typed age amount on line 1. Lines 1 to 3 and 5 to 8 are
// typed; line 4, the calculation box of line 5 and lines 9 to 11 are computed. Lines 9 and
// 10 are shown twice, their second display carried into the next block.
const Bindings& pageBindings() {
    static const Bindings table{
        checkBox("fld_overwrite_5902", "fld_overwrite_5902"),
        inputAmount("fld_1", "fld_1"),
        inputAmount("fld_2", "fld_2"),
        inputAmount("fld_3", "fld_3"),
        calcAmount("fld_5", "fld_5"),
        calcAmount("fld_SpF26000", "fld_SpF26000"),
        inputAmount("fld_6", "fld_6"),
        inputAmount("fld_SpF58040", "fld_SpF58040"),
        inputAmount("fld_SpLine24", "fld_SpLine24"),
        inputAmount("fld_SpF58560", "fld_SpF58560"),
        calcAmount("fld_b4F59120", "fld_b4F59120"),
        calcAmount("fld_b4F59120_1", "fld_b4F59120"),
        calcAmount("fld_59120", "fld_59120"),
        calcAmount("fld_59120_1", "fld_59120"),
        calcAmount("fld_result", "fld_result"),
    };
    return table;
}

}  // namespace

// Stands below the tables because pageLayout() is known only from its definition on.
ONTARIO_PAGE_CLASS(TaxForm_ON_Sch2_tab1)

void TaxForm_ON_Sch2_tab1::AssociateFormData() {
    // A form that yields no TaxData_ON_Sch2 model leaves the page unbound. The bindings are
    // applied to widgets held by m_ui, so this belongs after construction, and associate() keeps
    // it to one run.
    if (auto* model = modelOf<TaxData_ON_Sch2>(*this))
        page::bind(*this, *m_ui, *model, pageBindings());
}
