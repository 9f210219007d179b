#include "pages/on428/TaxForm_ON_Tax_tab5.h"

#include "engine/forms/TaxData_ON_Tax.h"
#include "pages/PageBinding.h"
#include "pages/on428/HealthPremiumTable.h"

#include <QtGlobal>

using namespace page;

namespace {

#define T(text) QT_TRANSLATE_NOOP("TaxForm_ON_Tax_tab5", text)

// The health premium table alone, under a row 0 with the top rule (c1-14) and the right
// margin (c15).
Grid premiumGrid() {
    Grid grid{{{0, {top(), frame(c(1, 14), "line"), margin(15)}}}};
    for (Row& row : on428::healthPremiumRows(T("Enter your taxable income from line 29")))
        grid.rows.push_back(std::move(row));
    return grid;
}

#undef T

const Layout& pageLayout() {
    static const Layout table{"TaxForm_ON_Tax_tab5", {premiumGrid()}};
    return table;
}

}  // namespace

Ui_TaxForm_ON_Tax_tab5::Ui_TaxForm_ON_Tax_tab5() : UiRecord(pageLayout()) {}

TaxForm_ON_Tax_tab5::TaxForm_ON_Tax_tab5(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent), m_ui(std::make_unique<Ui_TaxForm_ON_Tax_tab5>()) {
    m_ui->setupUi(this);
}

TaxForm_ON_Tax_tab5::TaxForm_ON_Tax_tab5(const char* pageName, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageName, form, parent), m_ui(std::make_unique<Ui_TaxForm_ON_Tax_tab5>()) {
    m_ui->setupUi(this);
}

TaxForm_ON_Tax_tab5::~TaxForm_ON_Tax_tab5() = default;

// Every amount of the table is calculated.
void TaxForm_ON_Tax_tab5::AssociateFormData() {
    if (auto* model = modelOf<TaxData_ON_Tax>(*this))
        page::bind(*this, *m_ui, *model, on428::healthPremiumBindings());
}
