#include "pages/credits/TaxForm_ON_Sch12_tab1.h"

#include "engine/forms/TaxData_ON_Sch12.h"
#include "pages/PageBinding.h"
#include "pages/PageClass.h"

#include <QCoreApplication>
#include <QtGlobal>

using namespace page;

namespace {

// The page's tables, in the page class's translation context; T marks every text shown.
struct PageTables {
    Q_DECLARE_TR_FUNCTIONS(TaxForm_ON_Sch12_tab1)

public:
    static Grid titleAndIntroduction();
    static Grid invoiceTable();
    static Grid renovationLines();
    static Grid typedAddress();
    static const Layout& pageLayout();
};

#define T(text) QT_TR_NOOP(text)

// The schedule has room for twenty invoices.
constexpr int kInvoiceRows = 20;

// Title and introduction. Columns: c0 left spacers; c1-9 text; c10-13 narrow columns under
// the texts; c14 the top frame only; c15 right margin.
Grid PageTables::titleAndIntroduction() {
    return {{
        {0, {top(), frame(c(1, 14), "line"), margin(15)}},
        {1, {heading(12, c(1, 13), T("Ontario Healthy Homes Renovation Tax Credit")).alignment(Qt::AlignCenter)}},
        {2, {label(c(1, 13), T("Complete this schedule if you had eligible home renovation expenses and you are claiming the Ontario healthy homes renovation tax"))}},
        {3, {label(c(1, 13), T("credit. For more information, see line 4 on page 8 of the Ontario forms book."))}},
        {4, {widthLeft(8), widthText(c(1, 9), 8), widthFixed(c(10), 10, 8), widthFixed(c(11), 25, 8), widthFixed(c(12), 10, 8), widthFixed(c(13), 25, 8)}},
    }};
}

// The invoices, one row each (grid rows 3 to 22 are invoices 1 to 20). Columns, all fixed:
// c0 left spacers; c1 date; c2 supplier's name; c3 GST/HST number; c4 description; c5 amount.
Grid PageTables::invoiceTable() {
    return {{
        {0, {top()}},
        {1, {label(c(1), T("Date on final")), boxed(c(2, 3), T("Supplier or contractor")), boxed(c(4), T("Description")), label(c(5), T("Amount paid"))}},
        {2, {label(c(1), T("invoice")), boxed(c(2), T("Name")), boxed(c(3), T("GST/HST No.")), label(c(5), T("(including tax)"))}},
        run(3, 2 + kInvoiceRows, {date(c(1), "fld_date_").focus().format(T("yyyy/MM/dd")), text(c(2), "fld_SupplierName_").maxLen(40),
                                  text(c(3), "fld_GSTNumber_").maxLen(20), text(c(4), "fld_Desc_"), amount(c(5), "fld_Amount_")}),
        {23, {widthLeft(8), widthFixed(c(1), 50, 8), widthFixed(c(2), 125, 8), widthFixed(c(3), 60, 8), widthFixed(c(4), 150, 8),
              widthFixed(c(5), 50, 8)}},
    }};
}

// Lines 1 to 5, involuntary separation and the address question. Columns: c0 left spacers;
// c1-7 text; c8-12 under the descriptions; c13 the code boxes, which carry line number and
// operator together ("2 -"); c14 the amounts and check boxes; c15 the number of line 1 only.
Grid PageTables::renovationLines() {
    return {{
        {0, {top()}},
        {1, {under(c(1, 12), T("Total eligible expenses")).bold(8), calc(c(14), "fld_TotalAmount"), num(c(15), T("1")).ahead()}},
        {2, {under(c(1, 12), T("Amount of government assistance received or receivable included in the amount on line 1.")), code(c(13), T("2 -")), amount(c(14), "fld_AmtGovAssistant")}},
        {3, {under(c(1, 12), T("Line 1 minus line 2 (maximum $10,000)")), code(c(13), T("3 =")), calc(c(14), "fld_3")}},
        {4, {label(c(1, 14), T("Amount of Ontario healthy homes renovation expenses claimed by other eligible individuals included"))}},
        {5, {under(c(1, 12), T("in the amount on line 3")), code(c(13), T("4 -")), amount(c(14), "fld_4")}},
        {6, {under(c(1, 9), T("Line 3 minus line 4")), under(c(10, 12), T("Home renovation expenses")).bold(8).alignment(Qt::AlignRight), code(c(13), T("5 =")), calc(c(14), "fld_RenoExpense")}},
        {7, {label(c(1, 14), T("Enter this amount beside box 63105 of your Form ON479."))}},
        {8, {blank()}},
        {9, {heading(12, c(1, 14), T("Involuntary separation"))}},
        {10, {label(c(1, 14), T("If, on December 31 of the tax year, you and your spouse or common-law partner occupied separate principal"))}},
        {11, {label(c(1, 14), T("residences for medical reasons, claim the healthy home renovation tax credit individually, check box"))}},
        {12, {under(c(1, 12), T("60890 and enter his or her address after box 60890.")), code(c(13), T("60890")), check(c(14), "fld_6089")}},
        {13, {under(c(1, 7), T("Spouse address:")), text(c(8, 14), "fld_AddrF6089")}},
        {14, {blank()}},
        {15, {heading(12, c(1, 14), T("Address of the property"))}},
        {16, {under(c(1, 12), T("Does the amount of eligible home renovation expenses entered on line 1 relate to the residence")), check(c(14), "fld_AddrSameAsT1", T("Yes"))}},
        {17, {label(c(1, 14), T("located at the address you indicated on page 1 of your return?"))}},
        {18, {widthLeft(8), widthText(c(1, 7), 8), widthFixed(c(8, 12), 25, 8), widthFixed(c(13), 10, 8), widthFixed(c(14), 25, 8)}},
    }};
}

// The typed address of the residence. Columns: c0 left spacers; c1 the address (fixed
// 400); c2 the bottom frame only; c3 right margin.
Grid PageTables::typedAddress() {
    return {{
        {0, {top()}},
        {1, {label(c(1), T("Otherwise, enter the address of the residence to which they relate to."))}},
        {2, {text(c(1), "fld_addr")}},
        {3, {widthLeft(18), widthFixed(c(1), 400, 18)}},
        {4, {frame(c(1, 2), "line1"), margin(3)}},
    }};
}

const Layout& PageTables::pageLayout() {
    static const Layout table{T("TaxForm_ON_Sch12_tab1"), {titleAndIntroduction(), invoiceTable(), renovationLines(), typedAddress()}};
    return table;
}

#undef T

// The invoice rows, line 2, line 4, both boxes and both addresses are typed; lines 1, 3
// and 5 are computed.
const Bindings& pageBindings() {
    static const Bindings table = join({
        repeat(kInvoiceRows,
               {
                   dateEdit("fld_date_", "fld_date_"),
                   inputText("fld_SupplierName_", "fld_SupplierName_"),
                   inputText("fld_GSTNumber_", "fld_GSTNumber_"),
                   inputText("fld_Desc_", "fld_Desc_"),
                   inputAmount("fld_Amount_", "fld_Amount_"),
               }),
        {
            calcAmount("fld_TotalAmount", "fld_TotalAmount"),
            inputAmount("fld_AmtGovAssistant", "fld_AmtGovAssistant"),
            calcAmount("fld_3", "fld_3"),
            inputAmount("fld_4", "fld_4"),
            calcAmount("fld_RenoExpense", "fld_RenoExpense"),
            checkBox("fld_6089", "fld_6089"),
            inputText("fld_AddrF6089", "fld_AddrF6089"),
            checkBox("fld_AddrSameAsT1", "fld_AddrSameAsT1"),
            inputText("fld_addr", "fld_addr"),
        },
    });
    return table;
}

}  // namespace

ONTARIO_PAGE_CLASS(TaxForm_ON_Sch12_tab1)

void TaxForm_ON_Sch12_tab1::AssociateFormData() {
    if (auto* model = modelOf<TaxData_ON_Sch12>(*this))
        page::bind(*this, *m_ui, *model, pageBindings());
}
