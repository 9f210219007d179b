#include "pages/schedules/TaxForm_ON_Sch11_tab1.h"

#include "engine/forms/TaxData_ON_Sch11.h"
#include "pages/PageBinding.h"
#include "pages/PageClass.h"

#include <QCoreApplication>
#include <QtGlobal>

using namespace page;

namespace {

// The page's tables, in the page class's translation context; T marks every text shown.
struct PageTables {
    Q_DECLARE_TR_FUNCTIONS(TaxForm_ON_Sch11_tab1)

public:
    static const Layout& pageLayout();
};

#define T(text) QT_TR_NOOP(text)

// Each amount block creates its line number (or the "=>" carry mark) before its edit.
// Columns: c0 left spacers; c1-8 text; c9-10 under the descriptions; c11-13 the left amount
// block (operator, amount, line number); c14-16 the right amount block; c17 frames only;
// c18 right margin.
const Layout& PageTables::pageLayout() {
    static const Layout table{T("TaxForm_ON_Sch11_tab1"), {Grid{{
        {0, {top(), frame(c(1, 17), "line"), margin(18)}},
        {1, {heading(12, c(1, 16), T("Ontario tuition and education amounts claimed by the student for 2021"))}},
        {2, {blank()}},
        {3, {label(c(1, 16), T("Ontario unused tuition and education amounts from your last year's notice of assessment or notice of reassessment."))}},
        {4, {under(c(1, 13), T("(If you resided in another province in prior tax year, you cannot claim this amount.)")), amount(c(15), "fld_1"), num(c(16), T("1"))}},
        {5, {blank()}},
        {6, {label(c(1, 16), T("Enter the amount of your taxable income from line 26000 of your return if it is $45,142"))}},
        {7, {label(c(1, 16), T("or less. If your taxable income is greater than $45,142, enter instead the result of the"))}},
        {8, {under(c(1, 10), T("following calculation: amount from line 8 of your Form ON428 divided by 5.05%.")), calc(c(12), "fld_7"), num(c(13), T("2"))}},
        {9, {under(c(1, 10), T("Enter the amount on line 31 of your Form ON428")), op(c(11), T("-")), calc(c(12), "fld_8"), num(c(13), T("3"))}},
        {10, {under(c(1, 10), T("Line 2 minus line 3 (if negative, enter '0')")), op(c(11), T("=")), calc(c(12), "fld_9"), num(c(13), T("4"))}},
        {11, {blank()}},
        {12, {heading(8, c(1, 16), T("Unused Ontario tuition and education amounts claimed for 2021:"))}},
        {13, {under(c(1, 10), T("Enter the amount from line 1 or line 4, whichever is less.")), op(c(11), T("-")), calc(c(12), "fld_10"), carry(c(13), T("=>")), calc(c(15), "fld_10_1"), num(c(16), T("5"))}},
        {14, {label(c(1, 16), T("Enter this amount on line 58560 of your Form ON428."))}},
        {15, {blank()}},
        {16, {heading(12, c(1, 16), T("Carryforward of unused amount"))}},
        {17, {under(c(1, 13), T("Amount from line 1")), calc(c(15), "fld_14"), num(c(16), T("6"))}},
        {18, {under(c(1, 13), T("Amount from line 5")), op(c(14), T("-")), calc(c(15), "fld_15"), num(c(16), T("7"))}},
        {19, {under(c(1, 13), T("Total unused provincial amount available to carry forward to future")).bold(8), op(c(14), T("=")), calc(c(15), "fld_16"), num(c(16), T("8"))}},
        {20, {label(c(1, 16), T("Line 6 minus line 7"))}},
        {21, {blank()}},
        {22, {widthLeft(18), widthText(c(1, 8), 18), widthFixed(c(9, 10), 25, 18), widthFixed(c(11), 10, 18), widthFixed(c(12), 25, 18), widthFixed(c(13), 1, 18),
              widthFixed(c(14), 10, 18), widthFixed(c(15), 25, 18), widthFixed(c(16), 1, 18)}},
        {23, {frame(c(1, 17), "line1"), margin(18)}},
    }, Order::NumberBeforeBox}}};
    return table;
}

#undef T

// Line 1 is typed; lines 2 to 8 are computed. Line 5 is shown twice, its second display
// carried into the right column.
const Bindings& pageBindings() {
    static const Bindings table{
        inputAmount("fld_1", "fld_1"),
        calcAmount("fld_7", "fld_7"),
        calcAmount("fld_8", "fld_8"),
        calcAmount("fld_9", "fld_9"),
        calcAmount("fld_10", "fld_10"),
        calcAmount("fld_10_1", "fld_10"),
        calcAmount("fld_14", "fld_14"),
        calcAmount("fld_15", "fld_15"),
        calcAmount("fld_16", "fld_16"),
    };
    return table;
}

}  // namespace

// Must follow pageLayout(), since the name is not visible above its definition.
ONTARIO_PAGE_CLASS(TaxForm_ON_Sch11_tab1)

void TaxForm_ON_Sch11_tab1::AssociateFormData() {
    if (auto* model = modelOf<TaxData_ON_Sch11>(*this))
        page::bind(*this, *m_ui, *model, pageBindings());
}
