#pragma once
// Form ON-BEN, application for the Ontario trillium benefit and the Ontario senior
// homeowners' property tax grant, page 1: the applications for the energy and property tax
// credit, the Northern Ontario energy credit, the delayed single payment and the grant.
// Exported from the module, so that the host can build the page itself.
#include "engine/Export.h"
#include "pages/UiRecord.h"

#include <brennick/BaseTaxPage.h>

#include <memory>

class Ui_TaxForm_ON_BEN_tab1 : public page::UiRecord {
public:
    Ui_TaxForm_ON_BEN_tab1();
};

#include "engine/ExportAllMembersBegin.h"
class ONTARIO_EXPORT TaxForm_ON_BEN_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_ON_BEN_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_ON_BEN_tab1(const char* pageName, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_ON_BEN_tab1() override;

    void AssociateFormData() override;

    const Ui_TaxForm_ON_BEN_tab1& ui() const { return *m_ui; }

private:
    std::unique_ptr<Ui_TaxForm_ON_BEN_tab1> m_ui;
};
#include "engine/ExportAllMembersEnd.h"
