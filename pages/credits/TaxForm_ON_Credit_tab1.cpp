#include "pages/credits/TaxForm_ON_Credit_tab1.h"

#include "engine/forms/TaxData_ON_Credit.h"
#include "pages/PageBinding.h"
#include "pages/PageClass.h"

#include <QCoreApplication>
#include <QtGlobal>

using namespace page;

namespace {

// The page's tables, in the page class's translation context; T marks every text shown.
struct PageTables {
    Q_DECLARE_TR_FUNCTIONS(TaxForm_ON_Credit_tab1)

public:
    static Grid creditLines();
    static Grid coopEducationAndTotal();
    static const Layout& pageLayout();
};

#define T(text) QT_TR_NOOP(text)

// Form identifiers of the forms that supply linked lines.
constexpr int kFormON479A = 170;
constexpr int kFormONSch12 = 142;
constexpr int kFormFederalSch11 = 11;

// Lines 1 to 8. Columns: c0 left spacers; c1-9 text; c10-12 the left amount block (code
// box, amount, line number); c13 the rate texts; c14-16 the right amount block (operator or
// code box, amount, line number); c17 the top frame only; c18 right margin.
Grid PageTables::creditLines() {
    return {{
        {0, {top(), frame(c(1, 17), "line"), margin(18)}},
        {2, {heading(12, c(1, 16), T("Ontario childcare access and relief from expenses tax credit"))}},
        {3, {under(c(1, 13), T("Credit calculated from your Schedule ON479–A")), code(c(14), T("63050")), amount(c(15), "fld_63050"), num(c(16), T("1"))}},
        {4, {blank()}},
        {5, {heading(12, c(1, 16), T("Ontario job training tax credit"))}},
        {6, {under(c(1, 9), T("Amount from line 32000 of federal Schedule 11")), amount(c(11), "fld_F32000"), under(c(13), T(" X 50% = (max $2,000)")), code(c(14), T("63055+")), calc(c(15), "fld_63055"), num(c(16), T("2"))}},
        {7, {label(c(1, 16), T("(note - claim this credit when line 4 of federal Schedule 11 is more than 0.)"))}},
        {8, {blank()}},
        {9, {heading(12, c(1, 16), T("Ontario senior's public transit tax credit"))}},
        {10, {label(c(1, 16), T("Amount paid in the year for eligible seniors' use of Ontario"))}},
        {11, {under(c(1, 9), T("public transit services (max $3,000)")), code(c(10), T("63100")), amount(c(11), "fld_63100"), under(c(13), T(" X 15% =")), op(c(14), T("+")), calc(c(15), "fld_63100_credit"), num(c(16), T("3"))}},
        {12, {blank()}},
        {13, {heading(12, c(1, 16), T("Ontario senior's home safety tax credit"))}},
        {14, {label(c(1, 16), T("Enter total home renovation expenses from "))}},
        {15, {under(c(1, 9), T("line 5 of Schedule ON-Sch12")), code(c(10), T("63105")), amount(c(11), "fld_63105"), under(c(13), T(" X 25% =")), op(c(14), T("+")), calc(c(15), "fld_63105_credit"), num(c(16), T("4"))}},
        {16, {blank()}},
        {17, {heading(12, c(1, 16), T("Ontario political contribution tax credit"))}},
        {18, {under(c(1, 9), T("Ontario political contributions made in the tax year")), code(c(10), T("63110")), amount(c(11), "fld_pol_contribution"), num(c(12), T("5"))}},
        {19, {label(c(1, 16), T("Enter $1,423 if your total contributions are $3,237 or more"))}},
        {20, {under(c(1, 13), T("If not, use Worksheet ON479 (maximum $1,423)")), op(c(14), T("+")), calc(c(15), "fld_polcredit"), num(c(16), T("6"))}},
        {21, {blank()}},
        {22, {heading(12, c(1, 16), T("Ontario focus flow-through share tax credit"))}},
        {23, {under(c(1, 9), T("Enter your total expenses from line 4 of Form T1221.")), code(c(10), T("63220")), amount(c(11), "fld_6266"), under(c(13), T(" X 5% =")), op(c(14), T("+")), calc(c(15), "fld_flowthru_credit"), num(c(16), T("7"))}},
        {24, {under(c(1, 13), T("Add lines 1, 2, 3, 4, 6, and 7.")), op(c(14), T("=")), calc(c(15), "fld_Line8"), num(c(16), T("8"))}},
        {25, {widthLeft(8), widthText(c(1, 9), 8), widthFixed(c(10), 10, 8), widthFixed(c(11), 25, 8), widthFixed(c(12), 1, 8), widthFixed(c(13), 30, 8),
              widthFixed(c(14), 10, 8), widthFixed(c(15), 25, 8), widthFixed(c(16), 1, 8)}},
    }};
}

// The co-operative education credit and line 11. Columns: c0 left spacers; c1-5 text;
// c6-13 under the descriptions; c14 the code boxes; c15 the count, the first radio button
// and the business number; c16-18 the amount block; c19 the bottom frame only; c20 right
// margin.
Grid PageTables::coopEducationAndTotal() {
    return {{
        {0, {top()}},
        {2, {heading(10, c(1, 18), T("Ontario co-operative education tax credit"))}},
        {3, {blank()}},
        {4, {label(c(1, 18), T("Number of eligible work placements your business or partnership is claiming"))}},
        {5, {under(c(1, 13), T("under the Ontario co-operative education tax credit program")), code(c(14), T("63260")), amount(c(15), "fld_63260")}},
        {6, {under(c(1, 13), T("Are you claiming one or more of these tax credits as a member of a partnership?")), code(c(14), T("63265")), radio(c(15, 18), "fld_63265", {T("Yes"), T("No"), T("N/A")})}},
        {7, {under(c(1, 13), T("If yes, enter the nine digits of your business number.")), code(c(14), T("63270")), text(c(15), "fld_63270").maxLen(9).mask(T("999999999"))}},
        {8, {blank()}},
        {9, {under(c(1, 15), T("Enter the total amount claimed for all qualifying work placements(max $3,000 per student)")), code(c(16), T("63300+")), amount(c(17), "fld_6320"), num(c(18), T("10"))}},
        {10, {under(c(1, 8), T("Add line 9 and 10.")), under(c(9, 15), T("Ontario Credits")).bold(8).alignment(Qt::AlignRight), op(c(16), T("=")), calc(c(17), "fld_OnCredit"), num(c(18), T("11"))}},
        {11, {label(c(1, 18), T("Enter the result on line 47900 of your return."))}},
        {12, {widthLeft(18), widthText(c(1, 5), 18), widthFixed(c(6, 10), 25, 18), widthFixed(c(11), 10, 18), widthFixed(c(12), 25, 18), widthFixed(c(13), 1, 18),
              widthFixed(c(14), 10, 18), widthFixed(c(15), 25, 18), widthFixed(c(16), 10, 18), widthFixed(c(17), 25, 18), widthFixed(c(18), 1, 18)}},
        {13, {frame(c(1, 19), "line1"), margin(20)}},
    }};
}

const Layout& PageTables::pageLayout() {
    static const Layout table{T("TaxForm_ON_Credit_tab1"), {creditLines(), coopEducationAndTotal()}};
    return table;
}

#undef T

// Lines another form supplies: line 1 from Schedule ON479-A, the expenses beside line 4 from
// Schedule ON(S12), the amount beside line 2 from line 32000 of the federal Schedule 11.
const Links& pageLinks() {
    static const Links table{
        {63050, kFormON479A, "fld_63050"},
        {63105, kFormONSch12, "fld_63105"},
        {32000, kFormFederalSch11, "fld_F32000"},
    };
    return table;
}

// The amounts of lines 1, 5 and 10, the amounts beside lines 2, 3, 4 and 7, the number of
// work placements (a count, shown without decimals), the partnership answer and the business
// number are typed; the credits and totals are computed.
const Bindings& pageBindings() {
    static const Bindings table{
        inputAmount("fld_63050", "fld_63050"),
        inputAmount("fld_F32000", "fld_F32000"),
        calcAmount("fld_63055", "fld_63055"),
        inputAmount("fld_63100", "fld_63100"),
        calcAmount("fld_63100_credit", "fld_63100_credit"),
        inputAmount("fld_63105", "fld_63105"),
        calcAmount("fld_63105_credit", "fld_63105_credit"),
        inputAmount("fld_pol_contribution", "fld_pol_contribution"),
        calcAmount("fld_polcredit", "fld_polcredit"),
        inputAmount("fld_6266", "fld_6266"),
        calcAmount("fld_flowthru_credit", "fld_flowthru_credit"),
        calcAmount("fld_Line8", "fld_Line8"),
        inputAmount("fld_63260", "fld_63260").places(0),
        radioGroup("fld_63265", "fld_63265"),
        inputText("fld_63270", "fld_63270"),
        inputAmount("fld_6320", "fld_6320"),
        calcAmount("fld_OnCredit", "fld_OnCredit"),
    };
    return table;
}

}  // namespace

ONTARIO_PAGE_CLASS(TaxForm_ON_Credit_tab1)

void TaxForm_ON_Credit_tab1::AssociateFormData() {
    if (auto* model = modelOf<TaxData_ON_Credit>(*this)) {
        page::linkLines(*this, *m_ui, pageLinks());
        page::bind(*this, *m_ui, *model, pageBindings());
    }
}
