#pragma once
// Form ON-BEN, application for the Ontario trillium benefit and the Ontario senior
// homeowners' property tax grant, page 2: the amounts paid for the principal residences
// (Part A) and the heading of the declaration (Part B).
// Exported from the module, so that the host can build the page itself.
#include "engine/Export.h"
#include "pages/UiRecord.h"

#include <brennick/BaseTaxPage.h>

#include <memory>

class Ui_TaxForm_ON_BEN_tab2 : public page::UiRecord {
public:
    Ui_TaxForm_ON_BEN_tab2();
};

#include "engine/ExportAllMembersBegin.h"
class ONTARIO_EXPORT TaxForm_ON_BEN_tab2 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_ON_BEN_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_ON_BEN_tab2(const char* pageName, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_ON_BEN_tab2() override;

    void AssociateFormData() override;

    const Ui_TaxForm_ON_BEN_tab2& ui() const { return *m_ui; }

private:
    std::unique_ptr<Ui_TaxForm_ON_BEN_tab2> m_ui;
};
#include "engine/ExportAllMembersEnd.h"
