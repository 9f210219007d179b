#include "pages/credits/TaxForm_T1221_tab1.h"

#include "engine/forms/CTaxData_T1221.h"
#include "pages/PageBinding.h"
#include "pages/PageClass.h"

#include <QCoreApplication>
#include <QtGlobal>

using namespace page;

namespace {

// The page's tables, in the page class's translation context; T marks every text shown.
struct PageTables {
    Q_DECLARE_TR_FUNCTIONS(TaxForm_T1221_tab1)

public:
    static const Layout& pageLayout();
};

#define T(text) QT_TR_NOOP(text)

// The ten investment rows of the form.
constexpr int kInvestmentRows = 10;

// Columns: c0 left spacers; c1-6 six fixed columns, of 50 but for c2, whose 220 give the
// identification number edit room for the 20 characters it takes; c7 frames only; c8 right
// margin. The identification, then ten rows of an identification number and its
// qualifying expenses, then their total for line 63220 of Form ON479.
const Layout& PageTables::pageLayout() {
    static const Layout table{T("TaxForm_T1221_tab1"), {Grid{{
        {0, {top(), frame(c(1, 7), "line"), margin(8)}},
        {1, {}},
        {2, {heading(12, c(1, 6), T("Ontario Flow-Through Share Resource Expenses")).alignment(Qt::AlignHCenter | Qt::AlignVCenter)}},
        {3, {blank()}},
        {4, {label(c(1, 5), T("Name")), label(c(6), T("S.I.N."))}},
        {5, {textCalc(c(1, 5), "fld_name"), textCalc(c(6), "fld_SIN").maxLen(20)}},
        {6, {label(c(1, 5), T("Address")), label(c(6), T("Tax yaer"))}},
        {7, {text(c(1, 5), "fld_address"), textCalc(c(6), "fld_year").maxLen(4)}},
        {8, {blank()}},
        run(9, 8 + kInvestmentRows, {label(c(1), T("Identification Number")), text(c(2), "fld_id_").maxLen(20),
                                     label(c(3, 5), T("Enter the amount of qualifying expenses.")), amount(c(6), "fld_exp_")}),
        {19, {label(c(1, 5), T("Total - Enter this amount on line 63220 of Form ON 479")), calc(c(6), "fld_exp_total")}},
        {20, {widthLeft(18), widthFixed(c(1), 50, 18), widthFixed(c(2), 220, 18), widthFixed(c(3, 6), 50, 18)}},
        {21, {frame(c(1, 7), "line1"), margin(8)}},
    }}}};
    return table;
}

#undef T

// The engine fills the name, the social insurance number and the total; the tax year is
// shown but never written by the module. The address and the ten rows are typed.
const Bindings& pageBindings() {
    static const Bindings table = join({
        {
            calcText("fld_name", "fld_name"),
            calcText("fld_SIN", "fld_SIN"),
            inputText("fld_address", "fld_address"),
            calcText("fld_year", "fld_year"),
        },
        repeat(kInvestmentRows, {
            inputText("fld_id_", "fld_id_"),
            inputAmount("fld_exp_", "fld_exp_"),
        }),
        {calcAmount("fld_exp_total", "fld_exp_total")},
    });
    return table;
}

}  // namespace

ONTARIO_PAGE_CLASS(TaxForm_T1221_tab1)

void TaxForm_T1221_tab1::AssociateFormData() {
    if (auto* model = modelOf<CTaxData_T1221>(*this))
        page::bind(*this, *m_ui, *model, pageBindings());
}
