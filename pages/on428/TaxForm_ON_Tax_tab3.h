#pragma once
// Form ON428, page 3: Part C continued, lines 62 to 83 (Ontario surtax, dividend tax
// credit, additional tax for minimum tax purposes, tax reduction, foreign tax credit).
#include "engine/Export.h"
#include "pages/UiRecord.h"

#include <brennick/BaseTaxPage.h>

#include <memory>

class Ui_TaxForm_ON_Tax_tab3 : public page::UiRecord {
public:
    Ui_TaxForm_ON_Tax_tab3();
};

#include "engine/ExportAllMembersBegin.h"
class ONTARIO_EXPORT TaxForm_ON_Tax_tab3 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_ON_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_ON_Tax_tab3(const char* pageName, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_ON_Tax_tab3() override;

    void AssociateFormData() override;

    const Ui_TaxForm_ON_Tax_tab3& ui() const { return *m_ui; }

private:
    std::unique_ptr<Ui_TaxForm_ON_Tax_tab3> m_ui;
};
#include "engine/ExportAllMembersEnd.h"
