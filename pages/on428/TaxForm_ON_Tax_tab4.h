#pragma once
// Form ON428, page 4: Part C, lines 84 to 90 (low-income credit, community food program
// donation credit, health premium, Ontario tax) and the Ontario health premium table.
#include "engine/Export.h"
#include "pages/UiRecord.h"

#include <brennick/BaseTaxPage.h>

#include <memory>

class Ui_TaxForm_ON_Tax_tab4 : public page::UiRecord {
public:
    Ui_TaxForm_ON_Tax_tab4();
};

#include "engine/ExportAllMembersBegin.h"
class ONTARIO_EXPORT TaxForm_ON_Tax_tab4 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_ON_Tax_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_ON_Tax_tab4(const char* pageName, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_ON_Tax_tab4() override;

    void AssociateFormData() override;

    const Ui_TaxForm_ON_Tax_tab4& ui() const { return *m_ui; }

private:
    std::unique_ptr<Ui_TaxForm_ON_Tax_tab4> m_ui;
};
#include "engine/ExportAllMembersEnd.h"
