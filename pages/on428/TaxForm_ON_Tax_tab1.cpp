/*
 * Lays out page 1 of Form ON428, binds its edits to the TaxData_ON_Tax model and opens the
 * worksheets behind three of its lines. The layout names the edits, and the binding and worksheet
 * tables refer to them by those names, so a renamed edit has to be renamed in all of them.
 * AssociateFormData marks the worksheet lines and then binds the page. A request for a worksheet
 * arrives with a line code, which the two getWorksheetEditDlg overloads divide between them: one
 * returns a single page, the other fills a list.
 */
#include "pages/on428/TaxForm_ON_Tax_tab1.h"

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
    Q_DECLARE_TR_FUNCTIONS(TaxForm_ON_Tax_tab1)

public:
    // Static, as the tables need no page object; the struct serves only to give the texts their
    // translation context.
    static const Layout& pageLayout();
};

#define T(text) QT_TR_NOOP(text)

// Columns: c0 left spacers; c1-6 text; c7-9 the inner amount block (operator or code,
// amount, line number or "=>"); c10-12 the outer amount block; c13 frames only; c14 right
// margin. An outer line's description spans c1-9, an inner line's c1-6.
const Layout& PageTables::pageLayout() {
    static const Layout table{T("TaxForm_ON_Tax_tab1"), {Grid{{
        {0, {top(), frame(c(1, 13), "line"), margin(14)}},
        {2, {heading(12, c(1, 12), T("Part A - Ontario tax on taxable income"))}},
        {3, {under(c(1, 9), T("Enter your taxable income from line 26000 of your return.")), calc(c(11), "fld_t1_260"), num(c(12), T("1"))}},
        {4, {under(c(1, 9), T("Enter the amount from line 1")), calc(c(11), "fld_t1_260_1"), num(c(12), T("2"))}},
        {5, {under(c(1, 9), T("Income threshold")), op(c(10), T("-")), calc(c(11), "fld_base_inc"), num(c(12), T("3"))}},
        {6, {under(c(1, 9), T("Line 2 minus line 3")), op(c(10), T("=")), calc(c(11), "fld_margin_inc"), num(c(12), T("4"))}},
        {7, {under(c(1, 9), T("Provincial tax rate")), op(c(10), T("X")), calc(c(11), "fld_tax_rate"), num(c(12), T("5"))}},
        {8, {under(c(1, 9), T("Multiply line 4 by line 5")), op(c(10), T("=")), calc(c(11), "fld_margin_tax"), num(c(12), T("6"))}},
        {9, {under(c(1, 9), T("Tax on income threshold")), op(c(10), T("+")), calc(c(11), "fld_base_tax"), num(c(12), T("7"))}},
        {10, {under(c(1, 4), T("Add lines 6 and 7")), under(c(5, 9), T("Tax on taxable income")).bold(8).alignment(Qt::AlignRight),
              op(c(10), T("=")), calc(c(11), "fld_tax_inc_tax"), num(c(12), T("8"))}},
        {11, {heading(12, c(1, 12), T("Part B - Ontario non-refundable tax credits"))}},
        {12, {under(c(1, 9), T("Basic personal amount, claim $10,880")), code(c(10), T("58040")), amount(c(11), "fld_5804"), num(c(12), T("9"))}},
        {13, {under(c(1, 9), T("Age amount (for age 65 and over)(maximum $5,312)")), code(c(10), T("58080+")), amount(c(11), "fld_AgeAmount"), num(c(12), T("10"))}},
        {14, {label(c(1, 12), T("Spouse or common-law partner amount"))}},
        {15, {under(c(1, 6), T("Base amount")), calc(c(8), "fld_SpouseBaseAmt"), num(c(9), T("11"))}},
        {16, {under(c(1, 6), T("Minus: spouse's net income from line 23600 of their return")), op(c(7), T("-")), amount(c(8), "fld_Spouse236FromT1"), num(c(9), T("12"))}},
        {17, {under(c(1, 6), T("Result: (if negative, enter '0')(maximum $9,238)")), op(c(7), T("=")), amount(c(8), "fld_5812"), carry(c(9), T("=>")),
              code(c(10), T("58120+")), calc(c(11), "fld_5812_1"), num(c(12), T("13"))}},
        {18, {label(c(1, 12), T("Amount for an eligible dependant"))}},
        {19, {under(c(1, 6), T("Base amount")), calc(c(8), "fld_dep_base_amt"), num(c(9), T("14"))}},
        {20, {under(c(1, 6), T("Minus: eligible dependant's net income from line 23600 of their return")), op(c(7), T("-")), calc(c(8), "fld_Dep236FromT1"), num(c(9), T("15"))}},
        {21, {under(c(1, 6), T("Line 14 minus line 15 (if negative, enter '0')(max. $9,238)")), op(c(7), T("=")), amount(c(8), "fld_5816"), carry(c(9), T("=>")),
              code(c(10), T("58160+")), calc(c(11), "fld_5816_1"), num(c(12), T("16"))}},
        {22, {under(c(1, 9), T("Ontario caregiver amount (use worksheet ON428)")), code(c(10), T("58185+")), amount(c(11), "fld_5819"), num(c(12), T("17"))}},
        {23, {under(c(1, 9), T("Add lines 9, 10, 13, 16, and 17.")), op(c(10), T("=")), calc(c(11), "fld_after_58185"), num(c(12), T("18"))}},
        {24, {label(c(1, 12), T("CPP and QPP contributions:"))}},
        {25, {under(c(1, 6), T("(amount from line 30800 of your return)")), code(c(7), T("58240+")), amount(c(8), "fld_5824"), num(c(9), T("19"))}},
        {26, {under(c(1, 6), T("(amount from line 31000 of your return)")), code(c(7), T("58280+")), amount(c(8), "fld_5828"), num(c(9), T("20"))}},
        {27, {label(c(1, 12), T("Employment insurance premiums:"))}},
        {28, {under(c(1, 6), T("(amount from line 31200 of your return)")), code(c(7), T("58300+")), amount(c(8), "fld_5832"), num(c(9), T("21"))}},
        {29, {under(c(1, 6), T("(amount from line 31217 of your return)")), code(c(7), T("58305+")), amount(c(8), "fld_5829"), num(c(9), T("22"))}},
        {30, {under(c(1, 6), T("Adoption expenses")), code(c(7), T("58330+")), calc(c(8), "fld_5833"), num(c(9), T("23"))}},
        {31, {under(c(1, 6), T("Add lines 19 to 23")), op(c(7), T("=")), calc(c(8), "fld_after_5833"), carry(c(9), T("=>")),
              op(c(10), T("+")), calc(c(11), "fld_after_5833_1"), num(c(12), T("24"))}},
        {32, {under(c(1, 9), T("Line 18 plus line 24")), op(c(10), T("=")), calc(c(11), "fld_b4_58360"), num(c(12), T("25"))}},
        {33, {widthLeft(18), widthText(c(1, 2), 18), widthFixed(c(3), 25, 18), widthFixed(c(4), 100, 18), widthFixed(c(5), 25, 18),
              widthFixed(c(6), 100, 18), widthFixed(c(7), 10, 18), widthFixed(c(8), 25, 18), widthFixed(c(9), 1, 18),
              widthFixed(c(10), 10, 18), widthFixed(c(11), 25, 18), widthFixed(c(12), 1, 18)}},
        {34, {frame(c(1, 13), "line1"), margin(14)}},
    }}}};
    // Built on the first call and kept for the life of the program. The table holds source texts
    // rather than translations, so building it once does not fix the language.
    return table;
}

#undef T

// Line 11, the spouse base amount, is a field of the form without a name of its own.
CField* spouseBaseAmount(CTaxData_Form& form) { return &static_cast<TaxData_ON_Tax&>(form).m_spouseBaseAmt; }

// Part A is computed; in Part B lines 9, 10, 12, 13, 16, 17 and 19 to 22 are typed. Lines 13,
// 16 and 24 are shown again in the outer column.
const Bindings& pageBindings() {
    static const Bindings table{
        calcAmount("fld_t1_260", "fld_t1_260"),
        calcAmount("fld_t1_260_1", "fld_t1_260_1"),
        calcAmount("fld_base_inc", "fld_base_inc"),
        calcAmount("fld_margin_inc", "fld_margin_inc"),
        calcAmount("fld_tax_rate", "fld_tax_rate").places(4),
        calcAmount("fld_margin_tax", "fld_margin_tax"),
        calcAmount("fld_base_tax", "fld_base_tax"),
        calcAmount("fld_tax_inc_tax", "fld_tax_inc_tax"),
        inputAmount("fld_5804", "fld_5804"),
        inputAmount("fld_AgeAmount", "fld_AgeAmount"),
        calcAmount("fld_SpouseBaseAmt", "").resolvedBy(spouseBaseAmount),
        inputAmount("fld_Spouse236FromT1", "fld_Spouse236FromT1"),
        inputAmount("fld_5812", "fld_5812"),
        calcAmount("fld_5812_1", "fld_5812"),
        calcAmount("fld_dep_base_amt", "fld_dep_base_amt"),
        calcAmount("fld_Dep236FromT1", "fld_Dep236FromT1"),
        inputAmount("fld_5816", "fld_5816"),
        calcAmount("fld_5816_1", "fld_5816"),
        inputAmount("fld_5819", "fld_5819"),
        calcAmount("fld_after_58185", "fld_after_58185"),
        inputAmount("fld_5824", "fld_5824"),
        inputAmount("fld_5828", "fld_5828"),
        inputAmount("fld_5832", "fld_5832"),
        inputAmount("fld_5829", "fld_5829"),
        calcAmount("fld_5833", "fld_5833"),
        calcAmount("fld_after_5833", "fld_after_5833"),
        calcAmount("fld_after_5833_1", "fld_after_5833"),
        calcAmount("fld_b4_58360", "fld_b4_58360"),
    };
    return table;
}

// The worksheet lines: line 10 age amount, line 17 caregiver amount, line 23 adoption expenses.
constexpr int kAgeAmountLine = 58080;
// This code goes with the edit fld_5819; the numbers in edit names do not always follow the line
// codes.
constexpr int kCaregiverLine = 58185;
constexpr int kAdoptionExpenseLine = 58330;

// Pairs each line code with the edit that shows its amount. A line added here also needs a branch
// in one of the getWorksheetEditDlg overloads, or a request for it yields no page.
const WorksheetLines& worksheetLines() {
    static const WorksheetLines lines{
        {kAgeAmountLine, "fld_AgeAmount"}, {kCaregiverLine, "fld_5819"}, {kAdoptionExpenseLine, "fld_5833"}};
    return lines;
}

// Without a spouse the adoption expenses come from the federal worksheet (line 31300); the
// text is the system's own, not translated.
const char kAdoptionExpenseTip[] = "Please enter adoption expenses from federal field 31300.";

}  // namespace

// Stands after the unnamed namespace, where PageTables and its pageLayout() are already declared.
// The Schedule 12 and T1221 pages have the same arrangement and use the same struct name.
ONTARIO_PAGE_CLASS(TaxForm_ON_Tax_tab1)

// The tool tip of line 23 is decided once, from whether the return has a spouse now; it is
// never removed.
void TaxForm_ON_Tax_tab1::AssociateFormData() {
    auto* model = modelOf<TaxData_ON_Tax>(*this);
    // Without a model of this type the page is left unmarked and unbound; the code below
    // dereferences the pointer.
    if (!model)
        return;
    markWorksheetLines(*m_ui, worksheetLines());
    // qobject_cast gives null for a missing object or one that is not a widget, and the tip is
    // then skipped.
    if (!model->m_bHasSpouse)
        if (auto* edit = qobject_cast<QWidget*>(m_ui->object("fld_5833")))
            edit->setToolTip(QString::fromLatin1(kAdoptionExpenseTip));
    page::bind(*this, *m_ui, *model, pageBindings());
}

// Serves the lines that have one worksheet page. The page is handed the address of the worksheet's
// data inside the model, so the model has to outlive it.
PpgWizardPage* TaxForm_ON_Tax_tab1::getWorksheetEditDlg(int lineCode, long, QString&) {
    auto* model = modelOf<TaxData_ON_Tax>(*this);
    if (!model)
        return nullptr;
    if (lineCode == kAgeAmountLine)
        return new WSAgeAmount_tab1(&model->fld_5808, model, this);
    if (lineCode == kAdoptionExpenseLine)
        return new WSAdoptionExpense_tab1(&model->fld_ws58330, model, this);
    // The caregiver code ends up here too, because its pages come from the list overload below.
    return nullptr;
}

// The caregiver pages: the eligible dependant's first, then the three other dependants',
// whose dependant the form chooses.
int TaxForm_ON_Tax_tab1::getWorksheetEditDlg(int lineCode, long, QString&, std::list<PpgWizardPage*>& pages) {
    auto* model = modelOf<TaxData_ON_Tax>(*this);
    // The null test comes first because the worksheets are members of the model. With no model, or
    // for another line, the list is left as it came.
    if (model && lineCode == kCaregiverLine) {
        appendWorksheetPage<WSInfirmDepAmt_SpouseDep>(pages, model->fld_5819_dep0, model, this);
        // The list holds pointers because an initializer list cannot hold references and would
        // copy the worksheets. Its order is the order in which the pages are appended. The
        // callback turns off the choice of dependant on these three dialogs only.
        for (CWSInfirmDepAmtData* worksheet : {&model->fld_5819_dep1, &model->fld_5819_dep2, &model->fld_5819_dep3})
            appendWorksheetPage<WSInfirmDepAmt_Dep>(pages, *worksheet, model, this,
                                                    [](WSInfirmDepAmt_Dep& dialog) { dialog.setCanSelDep(false); });
    }
    // This is the length of the whole list, including pages the caller had already put in it. An
    // empty list passed with another line code gives 0.
    return static_cast<int>(pages.size());
}
