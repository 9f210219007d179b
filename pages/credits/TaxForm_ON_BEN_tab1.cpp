/*
 * Lays out the first application page of the Ontario benefits form as a fixed table and ties its
 * five check boxes to fields of the form's model. The layout table fixes rows, columns, texts and
 * widget names, and the binding table then refers to those widgets by name, so the two must change
 * together. Binding happens in AssociateFormData and only when the page's form is a
 * TaxData_ON_BEN, the same model type that the second page binds to. Both tables are built once
 * and shared by all instances of the page.
 */
#include "pages/credits/TaxForm_ON_BEN_tab1.h"

#include "engine/forms/TaxData_ON_BEN.h"
#include "pages/PageBinding.h"
#include "pages/PageClass.h"

#include <QCoreApplication>
#include <QtGlobal>

using namespace page;

namespace {

// The page's tables, in the page class's translation context; T marks every text shown.
struct PageTables {
    // The macro ends with a private section, so the public label after it is needed for code
    // outside the struct to reach pageLayout. The context must stay equal to the page class name,
    // because retranslateUi looks texts up under that name.
    Q_DECLARE_TR_FUNCTIONS(TaxForm_ON_BEN_tab1)

public:
    // Returned by reference because UiRecord keeps only a reference to its layout: the table has
    // to outlive every page built from it.
    static const Layout& pageLayout();
};

// QT_TR_NOOP leaves the literal untranslated, so the static table holds source texts and stays
// valid for any language; the lookup happens later, in retranslateUi.
#define T(text) QT_TR_NOOP(text)

// Columns: c0 left spacers; c1-7 text; c8-12 five fixed columns that only widen the texts;
// c13 code boxes; c14 check boxes; c15 frames only; c16 right margin. Each box's caption is
// an underlined label over c1-12.
const Layout& PageTables::pageLayout() {
    // Each entry starts with its grid row. Row 14, for example, puts the caption over c1-12, the
    // code 61020 in c13 and the box fld_OEPTC_apply in c14. Widget names need not follow the
    // printed code: fld_6109 stands beside 61060 and fld_6113 beside 61070. Row 23 has no code, so
    // its c13 stays empty.
    static const Layout table{T("TaxForm_ON_BEN_tab1"), {Grid{{
        {0, {top(), frame(c(1, 15), "line"), margin(16)}},
        {1, {heading(12, c(1, 14), T("Ontario trillium benefit (OTB)"))}},
        {2, {blank()}},
        {3, {heading(10, c(1, 14), T("Ontario sales tax credit (OSTC)"))}},
        {4, {heading(8, c(1, 14), T("You do not need to apply for the OSTC when you file your tax return. The Canada Revenue Agency will"))}},
        {5, {heading(8, c(1, 14), T("determine your eligibility and tell you if you are entitled to receive the credit."))}},
        {6, {blank()}},
        {7, {heading(10, c(1, 14), T("Application for the Ontario energy and property tax credit (OEPTC)"))}},
        {8, {label(c(1, 14), T("You may qualify for the OEPTC if, on December 31, 2021, you resided in Ontario, and:"))}},
        {9, {label(c(1, 14), T("- rent or property tax for your principal residence was paid by or for you for 2021;"))}},
        {10, {label(c(1, 14), T("- you lived in a student residence;"))}},
        {11, {label(c(1, 14), T("- you lived in a long-term care home; or"))}},
        {12, {label(c(1, 14), T("- you lived on a reserve and home energy costs were paid by or for you for your principal residence"))}},
        {13, {label(c(1, 14), T("on the reserve for 2021"))}},
        {14, {under(c(1, 12), T("If you met any of these conditions and are applying for the 2022 OEPTC, tick this box.")),
              code(c(13), T("61020")), check(c(14), "fld_OEPTC_apply")}},
        {15, {blank()}},
        {16, {heading(10, c(1, 14), T("Application for the Northern Ontario energy credit (NOEC)"))}},
        {17, {heading(8, c(1, 14), T("You may qualify for the NOEC if, on December 31, 2021, you resided in Northern Ontario, and"))}},
        {18, {label(c(1, 14), T("- rent or property tax for your principal residence in Northern Ontario was paid by or for you for 2021;"))}},
        {19, {label(c(1, 14), T("- you lived in a long-term care home in Northern Ontario; or"))}},
        {20, {label(c(1, 14), T("- you lived on a reserve in Northern Ontario and home energy costs were paid by or for you for your"))}},
        {21, {label(c(1, 14), T("principal residence on the reserve for 2021."))}},
        {22, {under(c(1, 12), T("If you met any of these conditions and are applying for the 2022 NOEC, tick this box.")),
              code(c(13), T("61040")), check(c(14), "fld_NOEC_apply")}},
        {23, {under(c(1, 12), T("Check to confirm that you were resident in Northern Ontario in the tax year.")),
              check(c(14), "fld_bNorthernON")}},
        {24, {blank()}},
        {25, {heading(10, c(1, 14), T("Choice for delayed single OTB payment"))}},
        {26, {label(c(1, 14), T("By ticking box 61060, I choose to wait until June 2023 to get my 2022 OTB entitlement. This means I will"))}},
        {27, {under(c(1, 12), T("get my OTB in one payment, instead of receiving it monthly from July 2022 to June 2023.")),
              code(c(13), T("61060")), check(c(14), "fld_6109")}},
        {28, {blank()}},
        {29, {heading(10, c(1, 14), T("Application for the Ontario senior homeowners' property tax grant (OSHPTG)"))}},
        {30, {heading(8, c(1, 14), T("You may qualify for the OSHPTG if, on December 31, 2021:"))}},
        {31, {label(c(1, 14), T("- you were 64 years of age or older; and"))}},
        {32, {label(c(1, 14), T("- you owned and occupied a principal residence in Ontario, for which you or someone on your behalf paid property tax for 2021."))}},
        {33, {under(c(1, 12), T("If you meet these conditions and are applying for the 2022 OSHPTG, tick this box.")),
              code(c(13), T("61070")), check(c(14), "fld_6113")}},
        {34, {widthLeft(18), widthText(c(1, 7), 18), widthFixed(c(8, 12), 25, 18), widthFixed(c(13), 10, 18), widthFixed(c(14), 25, 18)}},
        {35, {frame(c(1, 15), "line1"), margin(16)}},
    }}}};
    return table;
}

#undef T

// The five applications and choices, each a box of its own.
const Bindings& pageBindings() {
    // The first name is the widget in pageLayout, the second the model's field. They are equal
    // here but independent, so renaming a widget changes only the first.
    static const Bindings table{
        checkBox("fld_OEPTC_apply", "fld_OEPTC_apply"),
        checkBox("fld_NOEC_apply", "fld_NOEC_apply"),
        checkBox("fld_bNorthernON", "fld_bNorthernON"),
        checkBox("fld_6109", "fld_6109"),
        checkBox("fld_6113", "fld_6113"),
    };
    return table;
}

}  // namespace

// Stands outside the unnamed namespace because the page class is declared at global scope.
ONTARIO_PAGE_CLASS(TaxForm_ON_BEN_tab1)

// A page the host builds itself may hold no form, or a form of another kind: it then
// binds nothing.
void TaxForm_ON_BEN_tab1::AssociateFormData() {
    // The model pointer exists only inside this branch, and m_ui is dereferenced here, so the
    // page's record must have been created before this call.
    if (auto* model = modelOf<TaxData_ON_BEN>(*this))
        page::bind(*this, *m_ui, *model, pageBindings());
}
