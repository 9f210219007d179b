#pragma once
// One return as the host holds it for the manager's queries, checks and couple exchange:
// an Ontario manager, the federal return it serves and the forms the host created and
// attached through the manager (the host owns them, so this holder destroys them).
#include "engine/COntarioTaxManager.h"
#include "engine/forms/TaxData_ON428_A.h"
#include "engine/forms/TaxData_ON479_A.h"
#include "engine/forms/TaxData_ON_BEN.h"
#include "engine/forms/TaxData_ON_Credit.h"
#include "engine/forms/TaxData_ON_Sch11.h"
#include "engine/forms/TaxData_ON_Sch12.h"
#include "engine/forms/TaxData_ON_Sch2.h"
#include "engine/forms/TaxData_ON_Tax.h"

#include <corvale/TaxData_T1New.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace couple_test {

class OntarioReturn {
public:
    // ON428, ON479 and ON-BEN are always attached; the optional forms on request.
    explicit OntarioReturn(std::initializer_list<int> optionalForms = {}) {
        manager.m_pReturn = &t1;
        attach(FORM_ON428);
        attach(FORM_ON479);
        attach(FORM_ON_BEN);
        for (int id : optionalForms)
            attach(id);
    }
    ~OntarioReturn() {
        for (CTaxData_Form* form : forms)
            delete form;
    }
    OntarioReturn(const OntarioReturn&) = delete;
    OntarioReturn& operator=(const OntarioReturn&) = delete;

    void attach(int formId) { forms.push_back(manager.CreateFormData(formId, true)); }

    TaxData_ON_Tax& on428() { return *manager.m_pON428; }
    TaxData_ON_Credit& on479() { return *manager.m_pON479; }
    TaxData_ON_BEN& onben() { return *manager.m_pONBEN; }

    TaxData_T1New t1;
    COntarioTaxManager manager;
    std::vector<CTaxData_Form*> forms;
};

inline std::vector<std::string> texts(const std::list<CString>& messages) {
    std::vector<std::string> out;
    for (const CString& m : messages)
        out.push_back(m.toStdString());
    return out;
}

}  // namespace couple_test
