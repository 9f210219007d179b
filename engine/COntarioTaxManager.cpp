// Module entry, form factory and registry, and the Ontario brackets.
#include "engine/COntarioTaxManager.h"

#include "engine/CWizData_Ontario.h"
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

extern "C" ONTARIO_EXPORT CProvincialTaxManager* GetTaxManager() { return new COntarioTaxManager(); }

COntarioTaxManager::COntarioTaxManager() : CProvincialTaxManager(PROV_ON) {}

// The forms and the interview data belong to the host; nothing is destroyed here.
COntarioTaxManager::~COntarioTaxManager() = default;

ENUMTYPE_PROVINCE COntarioTaxManager::GetProvince() { return m_nProvince; }

void COntarioTaxManager::ReservedHook(void*, void*) {}
int COntarioTaxManager::ReservedQueryA(void*, void*, void*) { return 0; }
int COntarioTaxManager::ReservedQueryB(void*) { return 0; }
int COntarioTaxManager::ReservedQueryC() { return 0; }

namespace {

// Creates the model of form type T and, when attaching, makes it the current form.
template <typename T>
CTaxData_Form* createForm(T*& member, bool attach) {
    T* form = new T();
    if (attach)
        member = form;
    return form;
}

// Forgets the current form of type T when detaching, and destroys the given form when
// it really is of that type. Answers 1: the id was one of the Ontario forms.
template <typename T>
int deleteForm(T*& member, CTaxData_Form* form, bool detach) {
    T* typed = dynamic_cast<T*>(form);
    if (detach)
        member = nullptr;
    delete typed;
    return 1;
}

}  // namespace

CTaxData_Form* COntarioTaxManager::CreateFormData(int formId, bool attach) {
    switch (formId) {
    case FORM_ON428: return createForm(m_pON428, attach);
    case FORM_ON479: return createForm(m_pON479, attach);
    case FORM_ON_SCH2: return createForm(m_pONSch2, attach);
    case FORM_ON_SCH11: return createForm(m_pONSch11, attach);
    case FORM_T1219ON: return createForm(m_pT1219ON, attach);
    case FORM_T1221: return createForm(m_pT1221, attach);
    case FORM_ON_BEN: return createForm(m_pONBEN, attach);
    case FORM_ON_SCH12: return createForm(m_pONSch12, attach);
    case FORM_ON428_A: return createForm(m_pON428A, attach);
    case FORM_ON479_A: return createForm(m_pON479A, attach);
    default: return nullptr;
    }
}

int COntarioTaxManager::DeleteFormData(CTaxData_Form* form, bool detach) {
    // The form's kind is told by its own id, compared on its low 16 bits.
    switch (form->m_nFormId & 0xFFFF) {
    case FORM_ON428: return deleteForm(m_pON428, form, detach);
    case FORM_ON479: return deleteForm(m_pON479, form, detach);
    case FORM_ON_SCH2: return deleteForm(m_pONSch2, form, detach);
    case FORM_ON_SCH11: return deleteForm(m_pONSch11, form, detach);
    case FORM_T1219ON: return deleteForm(m_pT1219ON, form, detach);
    case FORM_T1221: return deleteForm(m_pT1221, form, detach);
    case FORM_ON_BEN: return deleteForm(m_pONBEN, form, detach);
    case FORM_ON_SCH12: return deleteForm(m_pONSch12, form, detach);
    case FORM_ON428_A: return deleteForm(m_pON428A, form, detach);
    case FORM_ON479_A: return deleteForm(m_pON479A, form, detach);
    default: return 0;
    }
}

int COntarioTaxManager::GetCounterpartFormId(int formId) {
    // Indexed by the form id less 3, for ids 3 to 27.
    static const int kCounterparts[25] = {
        FORM_ON_SCH2,  0, 0, 0, 0, 0, 0, 0,  // 3 federal Schedule 2 -> ON(S2)
        FORM_ON_SCH11, 0,                    // 11 federal Schedule 11 -> ON(S11)
        FORM_ON479_A,                        // 13 -> ON479-A
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 14 to 25
        FORM_SCH2,                           // 26 ON(S2) -> federal Schedule 2
        FORM_SCH11,                          // 27 ON(S11) -> federal Schedule 11
    };
    if (formId < 3 || formId > 27)
        return 0;
    return kCounterparts[formId - 3];
}

void COntarioTaxManager::InitTaxBrackets() {
    // 2021 Ontario brackets: threshold, rate, tax on income up to the threshold.
    m_taxStairs.addLevel(0, 0.0505, 0);
    m_taxStairs.addLevel(45142, 0.0915, 2279.67);
    m_taxStairs.addLevel(90287, 0.1116, 6410.44);
    m_taxStairs.addLevel(150000, 0.1216, 13074.41);
    m_taxStairs.addLevel(220000, 0.1316, 21586.41);
}
