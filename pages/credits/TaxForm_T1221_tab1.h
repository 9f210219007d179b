/*
 * Declares the page for Form T1221 and the record of its widgets: the page owns the record through
 * m_ui, lends it read-only through ui(), and connects it to the form's data in AssociateFormData.
 */
#pragma once
// Form T1221, Ontario focused flow-through share resource expenses: the only page.
#include "pages/UiRecord.h"

#include <brennick/BaseTaxPage.h>

#include <memory>

class Ui_TaxForm_T1221_tab1 : public page::UiRecord {
public:
    Ui_TaxForm_T1221_tab1();
};

class TaxForm_T1221_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T1221_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1221_tab1(const char* pageName, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1221_tab1() override;

    void AssociateFormData() override;

    const Ui_TaxForm_T1221_tab1& ui() const { return *m_ui; }

private:
    std::unique_ptr<Ui_TaxForm_T1221_tab1> m_ui;
};
