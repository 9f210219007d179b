#include "pages/credits/TaxForm_ON_BEN_tab2.h"

#include "engine/forms/TaxData_ON_BEN.h"
#include "pages/PageBinding.h"
#include "pages/PageClass.h"

#include <QCoreApplication>
#include <QtGlobal>

using namespace page;

namespace {

// The page's tables, in the page class's translation context; T marks every text shown.
struct PageTables {
    Q_DECLARE_TR_FUNCTIONS(TaxForm_ON_BEN_tab2)

public:
    static std::vector<Cell> partAWidths();
    static const Layout& pageLayout();
};

#define T(text) QT_TR_NOOP(text)

// The principal residence rows of the rent and property tax table.
constexpr int kResidenceRows = 4;

// The columns of Part A and of the totals: c0 left spacers; c1-6 text; c7-12 six fixed
// columns of 25 (the spouse's address below the text's right half); c13 code boxes; c14
// check boxes and amounts.
std::vector<Cell> PageTables::partAWidths() {
    return {widthLeft(8), widthText(c(1, 6), 8), widthFixed(c(7, 12), 25, 8), widthFixed(c(13), 10, 8), widthFixed(c(14), 25, 8)};
}

const Layout& PageTables::pageLayout() {
    static const Layout table{T("TaxForm_ON_BEN_tab2"), {
        // Part A: separate principal residences for medical reasons. c15 frame only; c16
        // right margin.
        Grid{{
            {0, {top(), frame(c(1, 15), "line"), margin(16)}},
            {1, {heading(12, c(1, 14), T("Part A - Amount paid for a principal residence for tax year"))}},
            {2, {blank()}},
            {3, {label(c(1, 14), T("If, on December 31, 2021, you and your spouse or common-law partner occupied separate principal"))}},
            {4, {label(c(1, 14), T("residences for medical reasons, and you are choosing to apply individually for the OEPTC, the NOEC, the"))}},
            {5, {under(c(1, 12), T("OSHPTG or the Ontario healthy homes renovation tax credit, tick box 61080 and enter his or her address")),
                 code(c(13), T("61080")), check(c(14), "fld_6108")}},
            {6, {label(c(1, 14), T("Enter the address of your spouse or common-law partner:"))}},
            {7, {text(c(7, 12), "fld_AddrF6108")}},
            {8, {blank()}},
            {9, partAWidths()},
        }},
        // The rent and property tax table, one row per residence: c1 address, c2 postal code,
        // c3 months, c4 amount paid, c5 property tax box, c6 long-term care box, c7 landlord
        // or municipality.
        Grid{{
            {0, {top()}},
            {1, {heading(10, c(1, 7), T("Rent and/or property tax details"))}},
            {2, {blank()}},
            {3, {boxed(c(1), T("Address")), boxed(c(2), T("Postal code")), boxed(c(3), T("Months")), boxed(c(4), T("Amount paid")),
                 boxed(c(5), T("Property tax?")), boxed(c(6), T("long-term")), boxed(c(7), T("Name of landlord OR"))}},
            {4, {boxed(c(4), T("rent/prop. tax")), boxed(c(5), T("No means rent")), boxed(c(6), T("care home")),
                 boxed(c(7), T("Name of municipality"))}},
            run(5, 4 + kResidenceRows, {text(c(1), "fld_addr_"), text(c(2), "fld_postcode_").maxLen(10), amount(c(3), "fld_month_"),
                                        amount(c(4), "fld_proptax_"), check(c(5), "fld_isPropTax_", T("Yes")),
                                        check(c(6), "fld_isLongTermCareHome_", T("Yes")), text(c(7), "fld_landlord_")}),
            {9, {widthLeft(8), widthFixed(c(1), 100, 8), widthFixed(c(2), 40, 8), widthFixed(c(3), 30, 8), widthFixed(c(4), 80, 8),
                 widthFixed(c(5), 50, 8), widthFixed(c(6), 50, 8), widthFixed(c(7), 100, 8)}},
        }},
        // The totals filed on lines 61100 to 61230 and the student residence box, in the
        // columns of Part A.
        Grid{{
            {0, {top()}},
            {1, {label(c(1, 14), T("Enter the total amount of rent paid for your principal residence (including a private"))}},
            {2, {under(c(1, 12), T("long-term care home) in Ontario in tax year.")), code(c(13), T("61100")), amount(c(14), "fld_6110")}},
            {3, {blank()}},
            {4, {under(c(1, 12), T("Enter the total amount of property tax paid for your principal residence in Ontario for 2021.")),
                 code(c(13), T("61120")), amount(c(14), "fld_6112")}},
            {5, {blank()}},
            {6, {under(c(1, 12), T("Did you reside in a designated student residence in Ontario in 2021? If yes, tick this box.")),
                 code(c(13), T("61140")), check(c(14), "fld_bStudent")}},
            {7, {blank()}},
            {8, {blank()}},
            {9, {under(c(1, 12), T("Enter the total amount of home energy costs paid for your principal residence on a reserve in Ontario in tax year.")),
                 code(c(13), T("61210")), amount(c(14), "fld_6121")}},
            {10, {blank()}},
            {11, {label(c(1, 14), T("Enter the total amount paid for your accommodation in a public long-term care home"))}},
            {12, {under(c(1, 12), T("or non-profit long-term care home in Ontario in tax year.")), code(c(13), T("61230")), amount(c(14), "fld_6123")}},
            {13, partAWidths()},
        }},
        // Part B, the declaration: its heading only. c7 frame only; c8 right margin.
        Grid{{
            {0, {top()}},
            {1, {heading(12, c(1, 6), T("Part B - Declaration"))}},
            {2, {label(c(1, 6), T("see above table for rent and property tax details."))}},
            {3, {widthLeft(18), widthFixed(c(1), 130, 18), widthFixed(c(2), 40, 18), widthFixed(c(3), 30, 18), widthFixed(c(4), 50, 18),
                 widthFixed(c(5), 100, 18), widthFixed(c(6), 50, 18)}},
            {4, {frame(c(1, 7), "line1"), margin(8)}},
        }},
    }};
    return table;
}

#undef T

// Every widget is an input. The months of a residence row are whole numbers.
const Bindings& pageBindings() {
    static const Bindings table = join({
        {
            checkBox("fld_6108", "fld_6108"),
            inputText("fld_AddrF6108", "fld_AddrF6108"),
        },
        repeat(kResidenceRows, {
            inputText("fld_addr_", "fld_addr_"),
            inputText("fld_postcode_", "fld_postcode_"),
            inputAmount("fld_month_", "fld_month_").places(0),
            inputAmount("fld_proptax_", "fld_proptax_"),
            checkBox("fld_isPropTax_", "fld_isPropTax_"),
            checkBox("fld_isLongTermCareHome_", "fld_isLongTermCareHome_"),
            inputText("fld_landlord_", "fld_landlord_"),
        }),
        {
            inputAmount("fld_6110", "fld_6110"),
            inputAmount("fld_6112", "fld_6112"),
            checkBox("fld_bStudent", "fld_bStudent"),
            inputAmount("fld_6121", "fld_6121"),
            inputAmount("fld_6123", "fld_6123"),
        },
    });
    return table;
}

}  // namespace

ONTARIO_PAGE_CLASS(TaxForm_ON_BEN_tab2)

// A page the host builds itself may hold no form, or a form of another kind: it then
// binds nothing.
void TaxForm_ON_BEN_tab2::AssociateFormData() {
    if (auto* model = modelOf<TaxData_ON_BEN>(*this))
        page::bind(*this, *m_ui, *model, pageBindings());
}
