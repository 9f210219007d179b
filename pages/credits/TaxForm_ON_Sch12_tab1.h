#pragma once
// Schedule ON(S12), Ontario healthy homes renovation tax credit: the only page (the twenty
// invoice rows, lines 1 to 5, involuntary separation and the address of the property).
#include "pages/UiRecord.h"

#include <brennick/BaseTaxPage.h>

#include <memory>

class Ui_TaxForm_ON_Sch12_tab1 : public page::UiRecord {
public:
    Ui_TaxForm_ON_Sch12_tab1();
};

class TaxForm_ON_Sch12_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_ON_Sch12_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_ON_Sch12_tab1(const char* pageName, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_ON_Sch12_tab1() override;

    void AssociateFormData() override;

    const Ui_TaxForm_ON_Sch12_tab1& ui() const { return *m_ui; }

private:
    std::unique_ptr<Ui_TaxForm_ON_Sch12_tab1> m_ui;
};
