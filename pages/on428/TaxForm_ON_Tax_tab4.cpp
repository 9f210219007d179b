#include "pages/on428/TaxForm_ON_Tax_tab4.h"

#include "engine/forms/TaxData_ON_Tax.h"
#include "pages/PageBinding.h"
#include "pages/PageClass.h"
#include "pages/on428/HealthPremiumTable.h"

#include <QCoreApplication>
#include <QtGlobal>

using namespace page;

namespace {

// The page's tables, in the page class's translation context; T marks every text shown.
struct PageTables {
    Q_DECLARE_TR_FUNCTIONS(TaxForm_ON_Tax_tab4)

public:
    static Grid linesGrid();
    static Grid premiumGrid();
    static const Layout& pageLayout();
};

#define T(text) QT_TR_NOOP(text)

// Lines 84 to 90. Columns: c0 left spacers; c1-14 text (line 87 holds its code box, its
// amount 62150 and the multiplier inside them, c10-13, its description c1-9 beside the
// box); c15 operator or code box, c16 amount, c17 line number; c18 frames only; c19 right
// margin. Each line creates its number before its amount edit.
Grid PageTables::linesGrid() {
    return {{
        {0, {frame(c(1, 18), "line"), top(), margin(19)}},
        {2, {under(c(1, 14), T("Amount from line 83 of the previous page")), amount(c(16), "fld_b4_62140"), num(c(17), T("84"))}},
        {3, {heading(8, c(1, 17), T("Low-income individual and families tax credit"))}},
        {4, {under(c(1, 14), T("Credit calculated from Schedule ON428-A")), code(c(15), T("62140-")), amount(c(16), "fld_62140"),
             num(c(17), T("85"))}},
        {5, {under(c(1, 14), T("Line 84 minus line 85 (if negative, enter '0')")), op(c(15), T("=")), calc(c(16), "fld_after_CreditFrom428A"),
             num(c(17), T("86"))}},
        {6, {heading(8, c(1, 17), T("Community food program donation tax credit for farmers"))}},
        {7, {check(c(1, 17), "fld_bF6098Qualified",
                   T("Check this box if the donation is qualified for community food program donation tax credit in the tax year."))}},
        {8, {label(c(1, 17), T("Enter the amount of qualifying donations that have also"))}},
        {9, {under(c(1, 9), T("been claimed as charitable donations")), code(c(10), T("62150")), amount(c(11), "fld_6098"),
             under(c(13), T(" x 25% =")), op(c(15), T("-")), calc(c(16), "fld_FoodCredit"), num(c(17), T("87"))}},
        {10, {under(c(1, 14), T("Line 86 minus line 87 (if negative, enter '0')")), op(c(15), T("=")), calc(c(16), "fld_after_FoodCredit"),
              num(c(17), T("88"))}},
        {11, {blank()}},
        {12, {under(c(1, 14), T("Ontario health premium")), op(c(15), T("+")), calc(c(16), "fld_ohp"), num(c(17), T("89"))}},
        {13, {under(c(1, 10), T("Add lines 88 and 89")), under(c(11, 14), T("Ontario tax")).bold(10).alignment(Qt::AlignRight),
              op(c(15), T("=")), calc(c(16), "fld_ontax"), num(c(17), T("90"))}},
        {14, {widthLeft(8), widthText(c(1, 6), 8), widthFixed(c(7), 25, 8), widthFixed(c(8), 10, 8), widthFixed(c(9), 30, 8),
              widthFixed(c(10, 11), 25, 8), widthFixed(c(12), 10, 8), widthFixed(c(13), 25, 8), widthFixed(c(14), 1, 8),
              widthFixed(c(15), 10, 8), widthFixed(c(16), 25, 8), widthFixed(c(17), 1, 8)}},
    }, Order::NumberBeforeBox};
}

// The health premium table, under a row 0 without a rule.
Grid PageTables::premiumGrid() {
    Grid grid{{{0, {top()}}}};
    for (Row& row : on428::healthPremiumRows(T("Enter your taxable income from line 1")))
        grid.rows.push_back(std::move(row));
    return grid;
}

const Layout& PageTables::pageLayout() {
    static const Layout table{T("TaxForm_ON_Tax_tab4"), {linesGrid(), premiumGrid()}};
    return table;
}

#undef T

// Lines 84, 85 and the donations of line 87 are typed (the next calculation rewrites lines
// 84 and 85); the box only answers the cross-form checks. Then the premium table.
const Bindings& pageBindings() {
    static const Bindings table = join({
        {
            inputAmount("fld_b4_62140", "fld_b4_62140"),
            inputAmount("fld_62140", "fld_62140"),
            calcAmount("fld_after_CreditFrom428A", "fld_after_CreditFrom428A"),
            checkBox("fld_bF6098Qualified", "fld_bF6098Qualified"),
            inputAmount("fld_6098", "fld_6098"),
            calcAmount("fld_FoodCredit", "fld_FoodCredit"),
            calcAmount("fld_after_FoodCredit", "fld_after_FoodCredit"),
            calcAmount("fld_ohp", "fld_ohp"),
            calcAmount("fld_ontax", "fld_ontax"),
        },
        on428::healthPremiumBindings(),
    });
    return table;
}

}  // namespace

ONTARIO_PAGE_CLASS(TaxForm_ON_Tax_tab4)

void TaxForm_ON_Tax_tab4::AssociateFormData() {
    if (auto* model = modelOf<TaxData_ON_Tax>(*this))
        page::bind(*this, *m_ui, *model, pageBindings());
}
