#pragma once
// Schedule ON(S2), provincial amounts transferred from the spouse or common-law partner:
// the only page (lines 1 to 11).
#include "pages/UiRecord.h"

#include <brennick/BaseTaxPage.h>

#include <memory>

class Ui_TaxForm_ON_Sch2_tab1 : public page::UiRecord {
public:
    Ui_TaxForm_ON_Sch2_tab1();
};

class TaxForm_ON_Sch2_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_ON_Sch2_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_ON_Sch2_tab1(const char* pageName, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_ON_Sch2_tab1() override;

    void AssociateFormData() override;

    const Ui_TaxForm_ON_Sch2_tab1& ui() const { return *m_ui; }

private:
    std::unique_ptr<Ui_TaxForm_ON_Sch2_tab1> m_ui;
};
