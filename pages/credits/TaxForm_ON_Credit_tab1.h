#pragma once
// Form ON479, Ontario credits: the only page (lines 1 to 11 and the co-operative education
// credit's work placements, partnership question and business number).
#include "pages/UiRecord.h"

#include <brennick/BaseTaxPage.h>

#include <memory>

class Ui_TaxForm_ON_Credit_tab1 : public page::UiRecord {
public:
    Ui_TaxForm_ON_Credit_tab1();
};

class TaxForm_ON_Credit_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_ON_Credit_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_ON_Credit_tab1(const char* pageName, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_ON_Credit_tab1() override;

    // Links lines 63050, 63105 and 32000 to the forms that supply them, then binds the page.
    void AssociateFormData() override;

    const Ui_TaxForm_ON_Credit_tab1& ui() const { return *m_ui; }

private:
    std::unique_ptr<Ui_TaxForm_ON_Credit_tab1> m_ui;
};
