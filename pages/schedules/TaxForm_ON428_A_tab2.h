#pragma once
// Schedule ON428-A, Ontario low-income individuals and families tax credit: page 2, Part B,
// the credit for a filer with a spouse or common-law partner (lines 21 to 41).
#include "pages/UiRecord.h"

#include <brennick/BaseTaxPage.h>

#include <memory>

class Ui_TaxForm_ON428_A_tab2 : public page::UiRecord {
public:
    Ui_TaxForm_ON428_A_tab2();
};

class TaxForm_ON428_A_tab2 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_ON428_A_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_ON428_A_tab2(const char* pageName, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_ON428_A_tab2() override;

    void AssociateFormData() override;

    const Ui_TaxForm_ON428_A_tab2& ui() const { return *m_ui; }

private:
    std::unique_ptr<Ui_TaxForm_ON428_A_tab2> m_ui;
};
