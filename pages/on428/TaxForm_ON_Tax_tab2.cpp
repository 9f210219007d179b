/*
 * Describes one page of an Ontario tax form as data and connects it to the form's model. Cell
 * tables place texts and named boxes in rows and columns, and a binding table ties each box name
 * to a model field or to a function that finds the value. AssociateFormData fetches the typed
 * model, marks the edits that have worksheets and then binds the boxes; both steps rely on names
 * that match across the tables. Two overloads turn a line code into worksheet pages that work on
 * parts of the same model. The tables are function-local statics, built on first use and shared by
 * every instance of the page.
 */
#include "pages/on428/TaxForm_ON_Tax_tab2.h"

#include "engine/forms/TaxData_ON_Tax.h"
#include "pages/PageBinding.h"
#include "pages/PageClass.h"
#include "pages/WorksheetRequests.h"

#include <brennick/WorksheetPages.h>

#include <QCoreApplication>
#include <QtGlobal>

using namespace page;

namespace {

// The page's tables, in the page class's translation context; T marks every text shown.
struct PageTables {
    // As Qt defines it, this macro ends in a private section, so the public label below must stay
    // or the table functions could not be called from outside the struct. It also adds a static
    // tr() that looks texts up under TaxForm_ON_Tax_tab2; with another context name, translations
    // stored under this one would not be found.
    Q_DECLARE_TR_FUNCTIONS(TaxForm_ON_Tax_tab2)

public:
    static const Grid& partB();
    static const Grid& partC();
    static const Layout& pageLayout();
};

// QT_TR_NOOP yields the literal unchanged, so the tables hold the source text and translation is
// left for later. The static tables therefore do not freeze the language in use when they are
// first built.
#define T(text) QT_TR_NOOP(text)

// Part B, columns: c0 left spacers; c1-6 text; c7-10 narrow text; c11-14 the inner amount
// block (c12 operator or code, c13 amount, c14 line number or "=>"; c10 and c11 the
// multiplied amounts of lines 47 to 48 and the rate labels); c15-17 the outer amount block;
// c18 frames only; c19 right margin. Set A: description c1-14, box c15, edit c16, number
// c17; set B: c1-11, c12, c13, c14; set C: c1-9, edit c10, number c11.
const Grid& PageTables::partB() {
    static const Grid grid{{
        {0, {top(), frame(c(1, 18), "line"), margin(19)}},
        {2, {heading(12, c(1, 17), T("Part B - Ontario non-refundable tax credits (continued)"))}},
        {3, {under(c(1, 14), T("Amount from line 25 on the previous page")), calc(c(16), "fld_b4_58360_1"), num(c(17), T("26"))}},
        {4, {under(c(1, 14), T("Pension income amount (maximum $1,504)")), code(c(15), T("58360+")), amount(c(16), "fld_5836"), num(c(17), T("27"))}},
        {5, {under(c(1, 14), T("Line 26 plus line 27")), op(c(15), T("=")), amount(c(16), "fld_b4_58440"), num(c(17), T("28"))}},
        {6, {label(c(1, 17), T("Disability amount (for self)"))}},
        {7, {check(c(1, 14), "fld_5844_fld_ws5844_claim", T("(Claim $8,790 or, if you were under 18 years of age, use the worksheet ON428.)")),
             code(c(15), T("58440+")), amount(c(16), "fld_DisabilityAmt"), num(c(17), T("29"))}},
        {8, {under(c(1, 14), T("Disability amount transferred from a dependant (use worksheet ON428)")), code(c(15), T("58480+")), amount(c(16), "fld_5848"), num(c(17), T("30"))}},
        {9, {under(c(1, 14), T("Add lines 28 to 30.")), op(c(15), T("=")), amount(c(16), "fld_after_58480"), num(c(17), T("31"))}},
        {10, {under(c(1, 14), T("Interest paid on your student loans (amount from line 31900 of your return)")), code(c(15), T("58520+")), amount(c(16), "fld_5852"), num(c(17), T("32"))}},
        {11, {under(c(1, 14), T("Your tuition and education amounts [attach Schedule ON(S11)]")), code(c(15), T("58560+")), amount(c(16), "fld_5856"), num(c(17), T("33"))}},
        {12, {under(c(1, 14), T("Amounts transferred from your spouse or common-law partner [attach Schedule ON(S2)]")), code(c(15), T("58640+")), amount(c(16), "fld_5864"), num(c(17), T("34"))}},
        {13, {under(c(1, 14), T("Add lines 31 to 34")), op(c(15), T("=")), calc(c(16), "fld_b4_med"), num(c(17), T("35"))}},
        {14, {label(c(1, 17), T("Medical expenses:"))}},
        {15, {under(c(1, 11), T("(Read line 58689 in the forms book.)")), code(c(12), T("58689")), amount(c(13), "fld_5868"), num(c(14), T("36"))}},
        {16, {under(c(1, 9), T("Line 23600 of your return")), calc(c(10), "fld_F23600"), num(c(11), T("37"))}},
        {17, {label(c(1, 9), T("Applicable rate")), label(c(10), T("X 3%")), num(c(11), T("38"))}},
        {18, {under(c(1, 9), T("Line 37 multiplied by line 38")), calc(c(10), "fld_3PcntF23600"), num(c(11), T("39"))}},
        {19, {under(c(1, 11), T("Enter whichever is less: $2,462 or line 39")), op(c(12), T("-")), amount(c(13), "fld_after_5868"), num(c(14), T("40"))}},
        {20, {under(c(1, 11), T("Line 36 minus line 40 (if negative, enter '0')")), op(c(12), T("=")), calc(c(13), "fld_b4_5872"), num(c(14), T("41"))}},
        {21, {under(c(1, 11), T("Allowable amount of medical expenses for other dependants")), code(c(12), T("58729+")), amount(c(13), "fld_5872"), num(c(14), T("42"))}},
        {22, {under(c(1, 11), T("Add lines 41 and 42")), op(c(12), T("=")), calc(c(13), "fld_5876"), carry(c(14), T("=>")),
              code(c(15), T("58769+")), calc(c(16), "fld_5876_1"), num(c(17), T("43"))}},
        {23, {under(c(1, 14), T("Add line 35 and line 43")), code(c(15), T("58800=")), calc(c(16), "fld_5880"), num(c(17), T("44"))}},
        {24, {under(c(1, 14), T("Ontario non-refundable tax credit rate")), op(c(15), T("X")), calc(c(16), "fld_rate_5880"), num(c(17), T("45"))}},
        {25, {under(c(1, 14), T("Multiply line 44 by line 45")), code(c(15), T("58840=")), calc(c(16), "fld_5884"), num(c(17), T("46"))}},
        {26, {label(c(1, 17), T("Donations and gifts:"))}},
        {27, {under(c(1, 8), T("Amount from line 13 of federal Schedule 9")), amount(c(9), "fld_345FromS9"), under(c(10), T(" X 5.05% =")),
              calc(c(13), "fld_credit_345FromS9"), num(c(14), T("47"))}},
        {28, {under(c(1, 8), T("Amount from line 14 of federal Schedule 9")), amount(c(9), "fld_347FromS9"), under(c(10), T(" X 11.16% =")),
              calc(c(13), "fld_credit_347FromS9"), num(c(14), T("48"))}},
        {29, {under(c(1, 11), T("Add lines 47 and 48")), op(c(12), T("=")), calc(c(13), "fld_5896"), carry(c(14), T("=>")),
              code(c(15), T("58969+")), calc(c(16), "fld_5896_1"), num(c(17), T("49"))}},
        {30, {heading(8, c(1, 17), T("Ontario non-refundable tax credits"))}},
        {31, {under(c(1, 14), T("Add lines 46 and 49")), code(c(15), T("61500=")), calc(c(16), "fld_6150"), num(c(17), T("50"))}},
        {32, {widthLeft(8), widthText(c(1, 6), 8), widthFixed(c(7, 10), 25, 8), widthFixed(c(11), 1, 8), widthFixed(c(12), 10, 8),
              widthFixed(c(13), 25, 8), widthFixed(c(14), 1, 8), widthFixed(c(15), 10, 8), widthFixed(c(16), 25, 8),
              widthFixed(c(17), 1, 8)}},
    }};
    return grid;
}

// Part C, columns: c0 left spacers; c1-7 text; c8-12 narrow text; set D: description
// c1-12, box c13, edit c14, number c15; set E: description c1-11, edit c12, number c13,
// where a line with a box (lines 57 and 58) gives c11 to the box and its description c1-10,
// so that the box hides none of the text; c16 the bottom frame only; c17 right margin.
const Grid& PageTables::partC() {
    static const Grid grid{{
        {0, {top()}},
        {1, {heading(12, c(1, 15), T("Part C - Ontario tax"))}},
        {2, {under(c(1, 12), T("Enter your Ontario tax on taxable income from line 8")), calc(c(14), "fld_tax_calc_line8"), num(c(15), T("51"))}},
        {3, {under(c(1, 12), T("Enter your Ontario tax on split income from Form T1206")), code(c(13), T("61510+")), amount(c(14), "fld_6151"), num(c(15), T("52"))}},
        {4, {under(c(1, 12), T("Add lines 51 and 52")), op(c(13), T("=")), calc(c(14), "fld_tax_addup"), num(c(15), T("53"))}},
        {5, {blank()}},
        {6, {under(c(1, 12), T("Enter your Ontario non-refundable tax credits from line 50")), calc(c(14), "fld_nonref_credit_1"), num(c(15), T("54"))}},
        {7, {under(c(1, 12), T("Lines 53 minus line 54 (if negative, enter '0')")), op(c(13), T("=")), calc(c(14), "fld_b4_61520"), num(c(15), T("55"))}},
        {8, {blank()}},
        {9, {heading(8, c(1, 15), T("Ontario minimum tax carryover"))}},
        {10, {under(c(1, 11), T("Enter the amount from line 55.")), calc(c(12), "fld_b4_61520_1"), num(c(13), T("56"))}},
        {11, {under(c(1, 10), T("Enter your Ontario dividend credit from line 61520 of the worksheet ON428")), code(c(11), T("61520-")),
              amount(c(12), "fld_6152"), num(c(13), T("57"))}},
        {12, {under(c(1, 10), T("Lines 56 minus line 57 (if negative, enter '0')")), op(c(11), T("=")), calc(c(12), "fld_temp48"), num(c(13), T("58"))}},
        {13, {under(c(1, 9), T("Amount from line 40427 of your return")), calc(c(10), "fld_427FromS1"), under(c(11), T(" X 33.67% =")),
              calc(c(12), "fld_temp49"), num(c(13), T("59"))}},
        {14, {under(c(1, 12), T("Enter the amount from line 58 or 59, whichever is less")), code(c(13), T("61540-")), calc(c(14), "fld_6154"), num(c(15), T("60"))}},
        {15, {under(c(1, 12), T("Lines 55 minus line 60 (if negative, enter '0')")), op(c(13), T("=")), calc(c(14), "fld_after_6154"), num(c(15), T("61"))}},
        {16, {widthLeft(18), widthText(c(1, 7), 18), widthFixed(c(8, 12), 25, 18), widthFixed(c(13), 10, 18), widthFixed(c(14), 25, 18),
              widthFixed(c(15), 1, 18)}},
        {17, {frame(c(1, 16), "line1"), margin(17)}},
    }};
    return grid;
}

const Layout& PageTables::pageLayout() {
    // Each grid numbers its own columns, so the main amount edit is c16 in Part B but c14 in Part
    // C, and a cell cannot be moved between them without new column numbers. The frames are shared
    // out as well: Part B holds "line" in its first row and Part C holds "line1" in its last.
    static const Layout table{T("TaxForm_ON_Tax_tab2"), {partB(), partC()}};
    return table;
}

#undef T

// The line 29 check box is the claim flag inside the disability worksheet, which the form's
// field list does not hold.
CField* disabilityClaim(CTaxData_Form& form) { return &static_cast<TaxData_ON_Tax&>(form).fld_5844.fld_ws5844_claim; }

// Lines 28, 31 and 40, which the form derives from other lines, are typed here. Lines 43, 49
// and 55 are shown a second time.
const Bindings& pageBindings() {
    // The first name is the box in the grids, the second the model field. They are plain strings,
    // so the compiler does not notice a misspelt one. A trailing _1 does not by itself mean a
    // repeat: fld_5876_1 shows fld_5876, while fld_b4_58360_1 and fld_nonref_credit_1 are fields
    // of their own. In the grids, calc cells go with calcAmount here and amount cells with
    // inputAmount, so a line that changes from calculated to typed needs both edits. The rate has
    // four decimals because 0.0505 rounded to two would become 0.05.
    static const Bindings table{
        calcAmount("fld_b4_58360_1", "fld_b4_58360_1"),
        inputAmount("fld_5836", "fld_5836"),
        inputAmount("fld_b4_58440", "fld_b4_58440"),
        checkBox("fld_5844_fld_ws5844_claim", "").resolvedBy(disabilityClaim),
        inputAmount("fld_DisabilityAmt", "fld_DisabilityAmt"),
        inputAmount("fld_5848", "fld_5848"),
        inputAmount("fld_after_58480", "fld_after_58480"),
        inputAmount("fld_5852", "fld_5852"),
        inputAmount("fld_5856", "fld_5856"),
        inputAmount("fld_5864", "fld_5864"),
        calcAmount("fld_b4_med", "fld_b4_med"),
        inputAmount("fld_5868", "fld_5868"),
        calcAmount("fld_F23600", "fld_F23600"),
        calcAmount("fld_3PcntF23600", "fld_3PcntF23600"),
        inputAmount("fld_after_5868", "fld_after_5868"),
        calcAmount("fld_b4_5872", "fld_b4_5872"),
        inputAmount("fld_5872", "fld_5872"),
        calcAmount("fld_5876", "fld_5876"),
        calcAmount("fld_5876_1", "fld_5876"),
        calcAmount("fld_5880", "fld_5880"),
        calcAmount("fld_rate_5880", "fld_rate_5880").places(4),
        calcAmount("fld_5884", "fld_5884"),
        inputAmount("fld_345FromS9", "fld_345FromS9"),
        calcAmount("fld_credit_345FromS9", "fld_credit_345FromS9"),
        inputAmount("fld_347FromS9", "fld_347FromS9"),
        calcAmount("fld_credit_347FromS9", "fld_credit_347FromS9"),
        calcAmount("fld_5896", "fld_5896"),
        calcAmount("fld_5896_1", "fld_5896"),
        calcAmount("fld_6150", "fld_6150"),
        calcAmount("fld_tax_calc_line8", "fld_tax_calc_line8"),
        inputAmount("fld_6151", "fld_6151"),
        calcAmount("fld_tax_addup", "fld_tax_addup"),
        calcAmount("fld_nonref_credit_1", "fld_nonref_credit_1"),
        calcAmount("fld_b4_61520", "fld_b4_61520"),
        calcAmount("fld_b4_61520_1", "fld_b4_61520"),
        inputAmount("fld_6152", "fld_6152"),
        calcAmount("fld_temp48", "fld_temp48"),
        calcAmount("fld_427FromS1", "fld_427FromS1"),
        calcAmount("fld_temp49", "fld_temp49"),
        calcAmount("fld_6154", "fld_6154"),
        calcAmount("fld_after_6154", "fld_after_6154"),
    };
    return table;
}

// The worksheet lines: line 29 disability amount for self, line 30 disability amount
// transferred from a dependant.
constexpr int kDisabilitySelfLine = 58440;
// These codes also stand as text in the boxes of rows 7 and 8 of Part B ("58440+" and "58480+"),
// which do not follow a change made here.
constexpr int kDisabilityTransferLine = 58480;

const WorksheetLines& worksheetLines() {
    static const WorksheetLines lines{{kDisabilitySelfLine, "fld_DisabilityAmt"}, {kDisabilityTransferLine, "fld_5848"}};
    return lines;
}

}  // namespace

// The constructors and destructor declared in the header are not written out in this file; this
// macro stands in their place and takes the exact class name.
ONTARIO_PAGE_CLASS(TaxForm_ON_Tax_tab2)

void TaxForm_ON_Tax_tab2::AssociateFormData() {
    auto* model = modelOf<TaxData_ON_Tax>(*this);
    // Without a model of this form's type the page stays unmarked and unbound. The check also
    // matters for disabilityClaim, whose static_cast is only valid on a TaxData_ON_Tax and tests
    // nothing itself.
    if (!model)
        return;
    markWorksheetLines(*m_ui, worksheetLines());
    page::bind(*this, *m_ui, *model, pageBindings());
}

PpgWizardPage* TaxForm_ON_Tax_tab2::getWorksheetEditDlg(int lineCode, long, QString&) {
    auto* model = modelOf<TaxData_ON_Tax>(*this);
    if (!model || lineCode != kDisabilitySelfLine)
        return nullptr;
    return new WS58440_DisabilitySelf_tab1(&model->fld_5844, model, this);
}

// One transfer page for each of the five dependants the return can transfer from.
int TaxForm_ON_Tax_tab2::getWorksheetEditDlg(int lineCode, long, QString&, std::list<PpgWizardPage*>& pages) {
    auto* model = modelOf<TaxData_ON_Tax>(*this);
    // The pages are appended in the order dep1 to dep5. With no model, or with another line code,
    // the list is left as it came in.
    if (model && lineCode == kDisabilityTransferLine)
        for (CWSDisabilityTransferAmtData* worksheet : {&model->fld_5848_dep1, &model->fld_5848_dep2,
                                                        &model->fld_5848_dep3, &model->fld_5848_dep4,
                                                        &model->fld_5848_dep5})
            appendWorksheetPage<WS58480_DisabilityDepTransfer_tab1>(pages, *worksheet, model, this);
    return static_cast<int>(pages.size());
}
