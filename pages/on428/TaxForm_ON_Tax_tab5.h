#pragma once
// Form ON428, the Ontario health premium table on a page of its own. Nothing in the module
// creates it: the host builds it with an ON428 data model as its form.
#include "engine/Export.h"
#include "pages/UiRecord.h"

#include <brennick/BaseTaxPage.h>

#include <memory>

class Ui_TaxForm_ON_Tax_tab5 : public page::UiRecord {
public:
    Ui_TaxForm_ON_Tax_tab5();
};

#include "engine/ExportAllMembersBegin.h"
class ONTARIO_EXPORT TaxForm_ON_Tax_tab5 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_ON_Tax_tab5(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_ON_Tax_tab5(const char* pageName, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_ON_Tax_tab5() override;

    void AssociateFormData() override;

    const Ui_TaxForm_ON_Tax_tab5& ui() const { return *m_ui; }

private:
    std::unique_ptr<Ui_TaxForm_ON_Tax_tab5> m_ui;
};
#include "engine/ExportAllMembersEnd.h"
