#include "pages/on428/TaxForm_ON_Tax_tab5.h"

#include "engine/forms/TaxData_ON_Tax.h"
#include "pages/PageBinding.h"
#include "pages/PageClass.h"
#include "pages/on428/HealthPremiumTable.h"

#include <QCoreApplication>
#include <QtGlobal>

using namespace page;

namespace {

// The page's tables, in the page class's translation context; T marks every text shown.
struct PageTables {
    Q_DECLARE_TR_FUNCTIONS(TaxForm_ON_Tax_tab5)

public:
    static Grid premiumGrid();
    static const Layout& pageLayout();
};

#define T(text) QT_TR_NOOP(text)

// The health premium table alone, under a row 0 with the top rule (c1-14) and the right
// margin (c15).
Grid PageTables::premiumGrid() {
    Grid grid{{{0, {top(), frame(c(1, 14), "line"), margin(15)}}}};
    for (Row& row : on428::healthPremiumRows(T("Enter your taxable income from line 29")))
        grid.rows.push_back(std::move(row));
    return grid;
}

const Layout& PageTables::pageLayout() {
    static const Layout table{T("TaxForm_ON_Tax_tab5"), {premiumGrid()}};
    return table;
}

#undef T

}  // namespace

ONTARIO_PAGE_CLASS(TaxForm_ON_Tax_tab5)

// Every amount of the table is calculated.
void TaxForm_ON_Tax_tab5::AssociateFormData() {
    if (auto* model = modelOf<TaxData_ON_Tax>(*this))
        page::bind(*this, *m_ui, *model, on428::healthPremiumBindings());
}
