#pragma once
// Schedule ON479-A, childcare access and relief from expenses (CARE) tax credit: the only page.
#include "pages/UiRecord.h"

#include <brennick/BaseTaxPage.h>

#include <memory>

class Ui_TaxForm_ON479_A_tab1 : public page::UiRecord {
public:
    Ui_TaxForm_ON479_A_tab1();
};

class TaxForm_ON479_A_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_ON479_A_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_ON479_A_tab1(const char* pageName, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_ON479_A_tab1() override;

    void AssociateFormData() override;

    const Ui_TaxForm_ON479_A_tab1& ui() const { return *m_ui; }

private:
    std::unique_ptr<Ui_TaxForm_ON479_A_tab1> m_ui;
};
