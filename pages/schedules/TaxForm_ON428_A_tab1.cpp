/*
 * Lays out page 1 of the low-income credit form and ties its boxes to the ON428-A data model. Two
 * constant tables do the work: one places named widgets on a grid, the other pairs those widget
 * names with model field names. AssociateFormData joins them for one page, after which the base
 * page moves values between widgets and fields. No arithmetic is done here, as the computed boxes
 * only show what the model holds. A box therefore needs the same name in both tables to be shown
 * and filled.
 */
#include "pages/schedules/TaxForm_ON428_A_tab1.h"

#include "engine/forms/TaxData_ON428_A.h"
#include "pages/PageBinding.h"
#include "pages/PageClass.h"

#include <QCoreApplication>
#include <QtGlobal>

using namespace page;

namespace {

// The page's tables, in the page class's translation context; T marks every text shown.
struct PageTables {
    // The macro adds tr() with this class name as its context, so the name is part of the key
    // under which the page's texts are looked up. It also ends in a private section, which is why
    // the public label has to follow.
    Q_DECLARE_TR_FUNCTIONS(TaxForm_ON428_A_tab1)

public:
    // A member and not a free function, so that the texts in its body belong to the context
    // declared above.
    static const Layout& pageLayout();
};

// QT_TR_NOOP yields the literal unchanged, so the table stores source text and translation is left
// to whoever shows it. The macro is undefined after the table to keep so short a name from
// reaching later code.
#define T(text) QT_TR_NOOP(text)

// Columns: c0 left spacers; c1-8 text; c9-11 the left amount block (operator, amount, line
// number); c12-14 the middle block; c15-17 the right block; c18 frames only; c19 right margin.
const Layout& PageTables::pageLayout() {
    static const Layout table{T("TaxForm_ON428_A_tab1"), {Grid{{
        {0, {top(), frame(c(1, 18), "line"), margin(19)}},
        {2, {label(c(1, 17), T("Was the tax payer confined to a prison or similar institution for a period that includes Dec. 31 of last "))}},
        {3, {under(c(1, 14), T("tax year and the first 179 days in the tax year?")), radio(c(16), "fld_beInPrison", {T("Yes"), T("No")})}},
        {4, {blank()}},
        {5, {heading(12, c(1, 17), T("Calculating your maximum allowable credit"))}},
        {6, {under(c(1, 14), T("Amount from line 10100 of your return")), calc(c(16), "fld_Line10100"), num(c(17), T("1"))}},
        {7, {under(c(1, 14), T("Amount from line 10400 of your return")), op(c(15), T("+")), calc(c(16), "fld_Line10400"), num(c(17), T("2"))}},
        {8, {under(c(1, 14), T("Add lines 1 and 2")), op(c(15), T("=")), calc(c(16), "fld_Line3"), num(c(17), T("3"))}},
        {9, {label(c(1, 14), T("Applicable rate")), op(c(15), T("X")), label(c(16), T(" 5.05%")).alignment(Qt::AlignRight), num(c(17), T("4"))}},
        {10, {under(c(1, 14), T("Multiply line 3 by line 4. (max. $850)")), op(c(15), T("=")), calc(c(16), "fld_MaxCredit"), num(c(17), T("5"))}},
        {11, {blank()}},
        {12, {heading(12, c(1, 17), T("Calculating your adjusted net income"))}},
        {13, {under(c(1, 11), T("Amount from line 23600 of your return")), calc(c(13), "fld_Line23600"), num(c(14), T("6"))}},
        {14, {under(c(1, 11), T("Amount from line 21300 of your return")), op(c(12), T("+")), calc(c(13), "fld_Line21300"), num(c(14), T("7"))}},
        {15, {label(c(1, 17), T("Amount of Registered disability savings plan (RDSP)"))}},
        {16, {under(c(1, 11), T("income repayment included on line 23200 of your return")), op(c(12), T("+")), amount(c(13), "fld_Line23200"), num(c(14), T("8"))}},
        {17, {under(c(1, 8), T("Add lines 6 to 8.")), op(c(9), T("=")), calc(c(10), "fld_after_Line23200"), carry(c(11), T("=>")), calc(c(13), "fld_after_Line23200_1"), num(c(14), T("9"))}},
        {18, {blank()}},
        {19, {under(c(1, 8), T("Amount from line 11700 of your return")), amount(c(10), "fld_Line11700"), num(c(11), T("10"))}},
        {20, {under(c(1, 8), T("Amount of RDSP income included on line 12500 of your return")), op(c(9), T("+")), amount(c(10), "fld_Line12500"), num(c(11), T("11"))}},
        {21, {under(c(1, 8), T("Add lines 10 and 11")), op(c(9), T("=")), calc(c(10), "fld_Line12"), carry(c(11), T("=>")), op(c(12), T("-")), calc(c(13), "fld_Line12_1"), num(c(14), T("12"))}},
        {22, {heading(8, c(1, 17), T("Your adjusted net income"))}},
        {23, {under(c(1, 11), T("Line 9 minus line 12 (if negative, enter '0')")), op(c(12), T("=")), calc(c(13), "fld_AdjNetInc"), num(c(14), T("13"))}},
        {24, {label(c(1, 17), T("If you were single at the end of the year, complete Part A to calculate your credit."))}},
        {25, {label(c(1, 17), T("If you had a spouse or common-law partner at the end of the year, complete Part B on the next page"))}},
        {26, {blank()}},
        {27, {heading(12, c(1, 17), T("Part A - Calculating the credit for single individuals"))}},
        {28, {under(c(1, 14), T("Amount from line 5 above")), calc(c(16), "fld_MaxCredit_1"), num(c(17), T("14"))}},
        {29, {under(c(1, 11), T("Amount from line 13 above")), calc(c(13), "fld_Line15"), num(c(14), T("15"))}},
        {30, {label(c(1, 11), T("Individual income threshold")), op(c(12), T("-")), label(c(13), T("30,000.00")).alignment(Qt::AlignRight), num(c(14), T("16"))}},
        {31, {under(c(1, 11), T("Line 15 minus line 16 (if negative, enter '0')")), op(c(12), T("=")), calc(c(13), "fld_Line17"), num(c(14), T("17"))}},
        {32, {label(c(1, 11), T("Applicable rate")), op(c(12), T("X")), label(c(13), T("10%")).alignment(Qt::AlignRight), num(c(14), T("18"))}},
        {33, {under(c(1, 11), T("Multiply line 17 by line 18")), op(c(12), T("=")), calc(c(13), "fld_Line19"), carry(c(14), T("=>")), op(c(15), T("-")), calc(c(16), "fld_Line19_1"), num(c(17), T("19"))}},
        {34, {under(c(1, 14), T("Line 14 minus line 19 (if negative, enter '0')")), op(c(15), T("=")), calc(c(16), "fld_Line20"), num(c(17), T("20"))}},
        {35, {label(c(1, 17), T("Enter this amount on line 62140 of your Form ON428."))}},
        {36, {widthLeft(18), widthText(c(1, 8), 18),
              widthFixed(c(9), 10, 18), widthFixed(c(10), 25, 18), widthFixed(c(11), 1, 18),
              widthFixed(c(12), 10, 18), widthFixed(c(13), 25, 18), widthFixed(c(14), 1, 18),
              widthFixed(c(15), 10, 18), widthFixed(c(16), 25, 18), widthFixed(c(17), 1, 18)}},
        {37, {frame(c(1, 18), "line1"), margin(19)}},
    }}}};
    // The table is built on the first call and lives until the program ends, so the reference may
    // be kept. It holds no widgets, which lets several pages share it.
    return table;
}

#undef T

// The prison answer first (Yes 0, No 1), then the amounts down the page: lines 8, 10 and 11
// are typed, every other line is computed. Lines 9, 12 and 19 are shown twice, their second
// display carried into the next block; line 14 has a field of its own.
const Bindings& pageBindings() {
    // The first name is the widget in the layout, the second the model field. They differ only for
    // repeated displays: fld_Line12_1 reads fld_Line12, so both boxes show one value. The suffix
    // alone does not tell which case applies, since fld_MaxCredit_1 is bound to a field of the
    // same name. Choosing inputAmount or calcAmount decides whether the box is an entry that is
    // stored into its field or a result that is only displayed.
    static const Bindings table{
        radioGroup("fld_beInPrison", "fld_beInPrison"),
        calcAmount("fld_Line10100", "fld_Line10100"),
        calcAmount("fld_Line10400", "fld_Line10400"),
        calcAmount("fld_Line3", "fld_Line3"),
        calcAmount("fld_MaxCredit", "fld_MaxCredit"),
        calcAmount("fld_Line23600", "fld_Line23600"),
        calcAmount("fld_Line21300", "fld_Line21300"),
        inputAmount("fld_Line23200", "fld_Line23200"),
        calcAmount("fld_after_Line23200", "fld_after_Line23200"),
        calcAmount("fld_after_Line23200_1", "fld_after_Line23200"),
        inputAmount("fld_Line11700", "fld_Line11700"),
        inputAmount("fld_Line12500", "fld_Line12500"),
        calcAmount("fld_Line12", "fld_Line12"),
        calcAmount("fld_Line12_1", "fld_Line12"),
        calcAmount("fld_AdjNetInc", "fld_AdjNetInc"),
        calcAmount("fld_MaxCredit_1", "fld_MaxCredit_1"),
        calcAmount("fld_Line15", "fld_Line15"),
        calcAmount("fld_Line17", "fld_Line17"),
        calcAmount("fld_Line19", "fld_Line19"),
        calcAmount("fld_Line19_1", "fld_Line19"),
        calcAmount("fld_Line20", "fld_Line20"),
    };
    return table;
}

}  // namespace

// The constructors and destructor declared in the header are not written out by hand here;
// AssociateFormData below is the one member that is.
ONTARIO_PAGE_CLASS(TaxForm_ON428_A_tab1)

void TaxForm_ON428_A_tab1::AssociateFormData() {
    // If modelOf finds no matching model, nothing is bound and the widgets stay without fields.
    // The base page's associate() makes this call only once, so the model has to be in place by
    // then. Calling this directly a second time would connect the signals again and store each
    // edit twice.
    if (auto* model = modelOf<TaxData_ON428_A>(*this))
        page::bind(*this, *m_ui, *model, pageBindings());
}
