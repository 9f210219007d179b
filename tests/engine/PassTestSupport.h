#pragma once
// A return as the host drives it through the manager's passes: an Ontario manager from the
// module's factory with all ten forms created and attached (the host owns them, so this
// holder destroys them), the Ontario brackets, a federal return from ReturnBuilder and the
// optional federal forms, and the passes in the order the data flow needs.
#include "engine/COntarioTaxManager.h"
#include "engine/forms/CTaxData_T1219ON.h"
#include "engine/forms/CTaxData_T1221.h"
#include "engine/forms/TaxData_ON428_A.h"
#include "engine/forms/TaxData_ON479_A.h"
#include "engine/forms/TaxData_ON_BEN.h"
#include "engine/forms/TaxData_ON_Credit.h"
#include "engine/forms/TaxData_ON_Sch11.h"
#include "engine/forms/TaxData_ON_Sch12.h"
#include "engine/forms/TaxData_ON_Sch2.h"
#include "engine/forms/TaxData_ON_Tax.h"

#include "support/ReturnBuilder.h"

#include <corvale/FederalReturn.h>

#include <list>
#include <memory>
#include <vector>

namespace pass_test {

// Every Ontario form id.
inline const std::vector<int>& allForms() {
    static const std::vector<int> ids = {FORM_ON428,   FORM_ON479,    FORM_ON_SCH2,  FORM_ON_SCH11, FORM_T1219ON,
                                         FORM_T1221,   FORM_ON_BEN,   FORM_ON_SCH12, FORM_ON428_A,  FORM_ON479_A};
    return ids;
}

// The federal forms the host may pass; each absent until a test creates it.
struct FederalForms {
    std::unique_ptr<TaxData_Sch5> sch5;
    std::unique_ptr<TaxData_Sch2> sch2;
    std::unique_ptr<TaxData_Sch9> sch9;
    std::unique_ptr<TaxData_Sch11> sch11;
    std::unique_ptr<TaxData_Dividend> dividend;
    std::unique_ptr<TaxData_T2203> t2203;
    std::unique_ptr<TaxData_T1206New> t1206;
    std::unique_ptr<TaxData_T691> t691;
    std::list<TaxData_T2209_2036*> foreignCredits;
};

class OntarioReturn {
public:
    // The required forms ON428, ON479 and ON-BEN always; the others as listed.
    explicit OntarioReturn(ReturnBuilder& builder, const std::vector<int>& forms = allForms())
        : t1(builder.build()), manager(static_cast<COntarioTaxManager*>(GetTaxManager())) {
        manager->m_pReturn = t1.get();
        for (int id : {FORM_ON428, FORM_ON479, FORM_ON_BEN})
            attach(id);
        for (int id : forms)
            if (id != FORM_ON428 && id != FORM_ON479 && id != FORM_ON_BEN)
                attach(id);
        manager->InitTaxBrackets();
    }
    ~OntarioReturn() {
        for (CTaxData_Form* form : owned)
            manager->DeleteFormData(form, true);
    }
    OntarioReturn(const OntarioReturn&) = delete;
    OntarioReturn& operator=(const OntarioReturn&) = delete;

    void attach(int id) { owned.push_back(manager->CreateFormData(id, true)); }
    // Detaches and destroys the current form of that id, as a host removing it does.
    void remove(CTaxData_Form* form) {
        for (auto it = owned.begin(); it != owned.end(); ++it)
            if (*it == form) {
                owned.erase(it);
                manager->DeleteFormData(form, true);
                return;
            }
    }

    // The passes through the manager's virtual interface, as the host calls them.
    void init() { host().InitProvFormData(t1.get(), fed.sch5.get()); }
    void prepare() {
        host().PrepareProvTax(t1.get(), fed.sch2.get(), nullptr, fed.dividend.get(), fed.sch5.get(), fed.sch9.get(),
                              fed.sch11.get(), nullptr, nullptr, nullptr, nullptr);
    }
    void credits() { host().CalcProvCredits(t1.get(), nullptr, nullptr, nullptr); }
    void complete() {
        host().CalcProvTax(t1.get(), fed.t2203.get(), nullptr, nullptr, nullptr, fed.t1206.get(), fed.foreignCredits,
                           fed.t691.get(), nullptr, nullptr);
    }
    // A whole calculation: the host resets the federal totals first.
    void calculate() {
        t1->m_dProvincialTax = 0.0;
        t1->m_dProvincialCredits = 0.0;
        init();
        prepare();
        credits();
        complete();
    }

    CProvincialTaxManager& host() { return *manager; }
    TaxData_ON_Tax& on428() { return *manager->m_pON428; }
    TaxData_ON_Credit& on479() { return *manager->m_pON479; }
    TaxData_ON_BEN& onben() { return *manager->m_pONBEN; }
    TaxData_ON_Sch2& sch2() { return *manager->m_pONSch2; }
    TaxData_ON_Sch11& sch11() { return *manager->m_pONSch11; }
    TaxData_ON428_A& on428a() { return *manager->m_pON428A; }
    TaxData_ON479_A& on479a() { return *manager->m_pON479A; }
    CTaxData_T1221& t1221() { return *manager->m_pT1221; }
    TaxData_ON_Sch12& sch12() { return *manager->m_pONSch12; }

    std::unique_ptr<TaxData_T1New> t1;
    FederalForms fed;
    std::unique_ptr<COntarioTaxManager> manager;
    std::vector<CTaxData_Form*> owned;
};

}  // namespace pass_test
