#pragma once
// Form ON428, Ontario tax, page 2: the rest of Part B (lines 26 to 50) and Part C up to
// line 61. Lines 29 and 30 open their worksheets.
#include "engine/Export.h"
#include "pages/UiRecord.h"

#include <brennick/BaseTaxPage.h>

#include <list>
#include <memory>

class Ui_TaxForm_ON_Tax_tab2 : public page::UiRecord {
public:
    Ui_TaxForm_ON_Tax_tab2();
};

#include "engine/ExportAllMembersBegin.h"
class ONTARIO_EXPORT TaxForm_ON_Tax_tab2 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_ON_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_ON_Tax_tab2(const char* pageName, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_ON_Tax_tab2() override;

    void AssociateFormData() override;
    // Line 29 (58440) opens the disability worksheet page.
    PpgWizardPage* getWorksheetEditDlg(int lineCode, long arg, QString& title) override;
    // Line 30 (58480) opens the five disability transfer pages.
    int getWorksheetEditDlg(int lineCode, long arg, QString& title, std::list<PpgWizardPage*>& pages) override;

    const Ui_TaxForm_ON_Tax_tab2& ui() const { return *m_ui; }

private:
    std::unique_ptr<Ui_TaxForm_ON_Tax_tab2> m_ui;
};
#include "engine/ExportAllMembersEnd.h"
