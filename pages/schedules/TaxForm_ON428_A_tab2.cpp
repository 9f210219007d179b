/*
 * Lays out Part B of the credit form and ties its boxes to the same model type as page 1. The rows
 * follow the calculation: the spouse's adjusted net income, the filer's own excess over the
 * individual threshold, the couple's excess over the family threshold, then the credit reduced by
 * a share of the larger excess. The layout names the widgets, the binding table maps those names
 * to model fields, and AssociateFormData applies the map to one page. Results come from the model,
 * so these tables decide only what is shown, where, and whether it can be typed.
 */
#include "pages/schedules/TaxForm_ON428_A_tab2.h"

#include "engine/forms/TaxData_ON428_A.h"
#include "pages/PageBinding.h"
#include "pages/PageClass.h"

#include <QCoreApplication>
#include <QtGlobal>

using namespace page;

namespace {

// The page's tables, in the page class's translation context; T marks every text shown.
struct PageTables {
    // The context is this page's own class, so a text that also appears on page 1, such as
    // "Applicable rate", has a separate translation entry here. The macro leaves the access
    // private, hence the public label below.
    Q_DECLARE_TR_FUNCTIONS(TaxForm_ON428_A_tab2)

public:
    // Both pages name this struct PageTables; the unnamed namespace keeps the two definitions
    // apart at link time.
    static const Layout& pageLayout();
};

// Marks a literal for translation without translating it, which matters because the table is built
// once: text translated at that moment would stay in the language of the first call.
#define T(text) QT_TR_NOOP(text)

// Columns: c0 left spacers; c1-8 text; c9-11 the left amount block (operator, amount, line
// number); c12-14 the middle block; c15-17 the right block; c18 frames only; c19 right margin.
// Each block creates its line number (or "=>") before its edit or fixed value.
const Layout& PageTables::pageLayout() {
    static const Layout table{T("TaxForm_ON428_A_tab2"), {Grid{{
        {0, {top(), frame(c(1, 18), "line"), margin(19)}},
        {2, {heading(12, c(1, 17), T("Calculating the credit for individuals with a spouse or common-law partner"))}},
        {3, {under(c(1, 8), T("Amount from line 23600 of your spouse's or common-law partner's return")), amount(c(10), "fld_SpouseLine23600"), num(c(11), T("21"))}},
        {4, {under(c(1, 8), T("Amount from line 21300 of your spouse's or common-law partner's return")), op(c(9), T("+")), amount(c(10), "fld_SpouseLine21300"), num(c(11), T("22"))}},
        {5, {label(c(1, 17), T("Amount of RDSP income repayment included on line 23200"))}},
        {6, {under(c(1, 8), T("of your spouse's or common-law partner's return")), op(c(9), T("+")), amount(c(10), "fld_SpouseLine23200"), num(c(11), T("23"))}},
        {7, {under(c(1, 8), T("Add line 21 to 23")), op(c(9), T("=")), calc(c(10), "fld_Line24"), carry(c(11), T("=>")), calc(c(13), "fld_Line24_1"), num(c(14), T("24"))}},
        {8, {blank()}},
        {9, {under(c(1, 8), T("Amount from line 11700 of your spouse's or common-law partner's return")), amount(c(10), "fld_SpouseLine11700"), num(c(11), T("25"))}},
        {10, {label(c(1, 17), T("Amount of RDSP income included on line 12500 of your spouse's or"))}},
        {11, {under(c(1, 8), T("common-law partner's return")), op(c(9), T("+")), amount(c(10), "fld_SpouseLine12500"), num(c(11), T("26"))}},
        {12, {under(c(1, 8), T("Add line 25 and 26")), op(c(9), T("=")), calc(c(10), "fld_Line27"), carry(c(11), T("=>")), op(c(12), T("-")), calc(c(13), "fld_Line27_1"), num(c(14), T("27"))}},
        {13, {heading(8, c(1, 17), T("Your spouse's or common-law partner's adjusted net income"))}},
        {14, {under(c(1, 11), T("Line 24 minus line 27 (if negative, enter '0')")), calc(c(13), "fld_SpouseAdjNetInc"), num(c(14), T("28"))}},
        {15, {blank()}},
        {16, {under(c(1, 14), T("Amount from line 5 of the previous page (max $850)")).bold(8), calc(c(16), "fld_MaxCredit_2"), num(c(17), T("29"))}},
        {17, {under(c(1, 11), T("Amount from line 13 of the previous page")), calc(c(13), "fld_AdjNetInc_2"), num(c(14), T("30"))}},
        {18, {label(c(1, 11), T("Individual income threshold")), op(c(12), T("-")), label(c(13), T("30,000.00")).alignment(Qt::AlignRight), num(c(14), T("31"))}},
        {19, {under(c(1, 11), T("Line 30 minus line 31 (if negative, enter '0')")), op(c(12), T("=")), calc(c(13), "fld_Line32"), num(c(14), T("32"))}},
        {20, {blank()}},
        {21, {under(c(1, 11), T("Amount from line 30 above")), calc(c(13), "fld_AdjNetInc_3"), num(c(14), T("33"))}},
        {22, {under(c(1, 11), T("Amount from line 28 above")), op(c(12), T("+")), calc(c(13), "fld_SpouseAdjNetInc_1"), num(c(14), T("34"))}},
        {23, {heading(8, c(1, 17), T("Adjusted family net income"))}},
        {24, {under(c(1, 11), T("Add lines 33 and 34")), calc(c(13), "fld_FamAdjNetInc"), num(c(14), T("35"))}},
        {25, {label(c(1, 11), T("Family income threshold")), op(c(12), T("-")), label(c(13), T("60,000.00")).alignment(Qt::AlignRight), num(c(14), T("36"))}},
        {26, {under(c(1, 11), T("Line 35 minus line 36 (if negative, enter '0')")), op(c(12), T("=")), calc(c(13), "fld_Line37"), num(c(14), T("37"))}},
        {27, {blank()}},
        {28, {under(c(1, 11), T("Enter whichever is more: amount from line 32 or line 37 above")), calc(c(13), "fld_Line38"), num(c(14), T("38"))}},
        {29, {label(c(1, 11), T("Applicable rate")), op(c(12), T("X")), label(c(13), T("10%")).alignment(Qt::AlignRight), num(c(14), T("39"))}},
        {30, {under(c(1, 11), T("Multiply line 38 by line 39")), op(c(12), T("=")), calc(c(13), "fld_Line40"), carry(c(14), T("=>")), op(c(15), T("-")), calc(c(16), "fld_Line40_1"), num(c(17), T("40"))}},
        {31, {under(c(1, 14), T("Line 29 minus line 40 (if negative, enter 0)")), op(c(15), T("=")), calc(c(16), "fld_Line41"), num(c(17), T("41"))}},
        {32, {label(c(1, 17), T("Enter this amount on line 62140 of your Form ON428"))}},
        {33, {widthLeft(18), widthText(c(1, 8), 18),
              widthFixed(c(9), 10, 18), widthFixed(c(10), 25, 18), widthFixed(c(11), 1, 18),
              widthFixed(c(12), 10, 18), widthFixed(c(13), 25, 18), widthFixed(c(14), 1, 18),
              widthFixed(c(15), 10, 18), widthFixed(c(16), 25, 18), widthFixed(c(17), 1, 18)}},
        {34, {frame(c(1, 18), "line1"), margin(19)}},
    }, Order::NumberBeforeBox}}};
    // Each call returns the same object, built on first use and kept until the program ends; it is
    // const because every instance of the page reads it.
    return table;
}

#undef T

// The spouse's five return amounts are typed (or set from the spouse's return); every other
// line is computed. Lines 24, 27 and 40 are shown twice, their second display carried into
// the next block; lines 29, 30, 33 and 34 have fields of their own.
const Bindings& pageBindings() {
    // Each entry gives the widget name first and the model field second. The carried displays
    // fld_Line24_1, fld_Line27_1 and fld_Line40_1 point back at the field of the first display, so
    // the two boxes cannot disagree. fld_SpouseAdjNetInc_1 looks alike but has its own field, as
    // do fld_MaxCredit_2, fld_AdjNetInc_2 and fld_AdjNetInc_3; those repeat an earlier line only
    // if the model fills them so. A renamed box has to be changed here and in the layout together.
    static const Bindings table{
        inputAmount("fld_SpouseLine23600", "fld_SpouseLine23600"),
        inputAmount("fld_SpouseLine21300", "fld_SpouseLine21300"),
        inputAmount("fld_SpouseLine23200", "fld_SpouseLine23200"),
        calcAmount("fld_Line24", "fld_Line24"),
        calcAmount("fld_Line24_1", "fld_Line24"),
        inputAmount("fld_SpouseLine11700", "fld_SpouseLine11700"),
        inputAmount("fld_SpouseLine12500", "fld_SpouseLine12500"),
        calcAmount("fld_Line27", "fld_Line27"),
        calcAmount("fld_Line27_1", "fld_Line27"),
        calcAmount("fld_SpouseAdjNetInc", "fld_SpouseAdjNetInc"),
        calcAmount("fld_MaxCredit_2", "fld_MaxCredit_2"),
        calcAmount("fld_AdjNetInc_2", "fld_AdjNetInc_2"),
        calcAmount("fld_Line32", "fld_Line32"),
        calcAmount("fld_AdjNetInc_3", "fld_AdjNetInc_3"),
        calcAmount("fld_SpouseAdjNetInc_1", "fld_SpouseAdjNetInc_1"),
        calcAmount("fld_FamAdjNetInc", "fld_FamAdjNetInc"),
        calcAmount("fld_Line37", "fld_Line37"),
        calcAmount("fld_Line38", "fld_Line38"),
        calcAmount("fld_Line40", "fld_Line40"),
        calcAmount("fld_Line40_1", "fld_Line40"),
        calcAmount("fld_Line41", "fld_Line41"),
    };
    // Only names are held here, no pointers to widgets or fields, so one table serves any number
    // of pages and models.
    return table;
}

}  // namespace

// The argument matches the class in the header, the translation context and the layout's first
// text; a page copied from this one needs all of them changed.
ONTARIO_PAGE_CLASS(TaxForm_ON428_A_tab2)

void TaxForm_ON428_A_tab2::AssociateFormData() {
    // The test covers a page whose form is not an ON428-A model: it is left unbound instead of
    // reading fields through a null pointer. m_ui is dereferenced without a test, so the page's
    // widget record must already exist when this runs. Binding goes through the base page's
    // associate(), which guards against a second round of signal connections.
    if (auto* model = modelOf<TaxData_ON428_A>(*this))
        page::bind(*this, *m_ui, *model, pageBindings());
}
