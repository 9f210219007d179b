#pragma once
// Schedule ON428-A, Ontario low-income individuals and families tax credit: page 1, the
// prison question, the maximum credit, the adjusted net income and Part A (lines 1 to 20).
#include "pages/UiRecord.h"

#include <brennick/BaseTaxPage.h>

#include <memory>

class Ui_TaxForm_ON428_A_tab1 : public page::UiRecord {
public:
    Ui_TaxForm_ON428_A_tab1();
};

class TaxForm_ON428_A_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_ON428_A_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_ON428_A_tab1(const char* pageName, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_ON428_A_tab1() override;

    void AssociateFormData() override;

    const Ui_TaxForm_ON428_A_tab1& ui() const { return *m_ui; }

private:
    std::unique_ptr<Ui_TaxForm_ON428_A_tab1> m_ui;
};
