#pragma once
// Form ON428, Ontario tax, page 1: Part A (lines 1 to 8) and the first half of Part B
// (lines 9 to 25). Lines 10, 17 and 23 open their worksheets.
#include "engine/Export.h"
#include "pages/UiRecord.h"

#include <brennick/BaseTaxPage.h>

#include <list>
#include <memory>

class Ui_TaxForm_ON_Tax_tab1 : public page::UiRecord {
public:
    Ui_TaxForm_ON_Tax_tab1();
};

#include "engine/ExportAllMembersBegin.h"
class ONTARIO_EXPORT TaxForm_ON_Tax_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_ON_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_ON_Tax_tab1(const char* pageName, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_ON_Tax_tab1() override;

    void AssociateFormData() override;
    // Line 10 (58080) and line 23 (58330) open a single worksheet page.
    PpgWizardPage* getWorksheetEditDlg(int lineCode, long arg, QString& title) override;
    // Line 17 (58185) opens the four caregiver pages.
    int getWorksheetEditDlg(int lineCode, long arg, QString& title, std::list<PpgWizardPage*>& pages) override;

    const Ui_TaxForm_ON_Tax_tab1& ui() const { return *m_ui; }

private:
    std::unique_ptr<Ui_TaxForm_ON_Tax_tab1> m_ui;
};
#include "engine/ExportAllMembersEnd.h"
