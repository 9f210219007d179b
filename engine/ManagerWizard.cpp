// The Ontario interview data: created and deleted by the manager, copied into Form ON479
// and Form ON-BEN and back.
#include "engine/COntarioTaxManager.h"

#include "engine/CWizData_Ontario.h"
#include "engine/forms/TaxData_ON_BEN.h"
#include "engine/forms/TaxData_ON_Credit.h"

namespace {

// Stands in the spouse's address of an involuntary separation until the user enters it.
const char* const kSpouseAddressPlaceholder = "enter spouse's address";

}  // namespace

// A data object already held is replaced, not deleted.
CWizData_Ontario* COntarioTaxManager::CreateWizData() {
    m_pWizData = new CWizData_Ontario();
    return m_pWizData;
}

int COntarioTaxManager::DeleteWizData() {
    delete m_pWizData;
    m_pWizData = nullptr;
    return 1;
}

// With ON479 attached and no interview data nothing at all is copied.
void COntarioTaxManager::CopyWizDataToForms() {
    if (m_pON479) {
        if (!m_pWizData)
            return;
        m_pON479->fld_pol_contribution.m_value = m_pWizData->fld_wiz_PolContribution.m_value;
    }
    if (!m_pONBEN || !m_pWizData)
        return;
    TaxData_ON_BEN& ben = *m_pONBEN;
    const CWizData_Ontario& wiz = *m_pWizData;
    if (wiz.fld_wiz_bSeparated.isSet()) {
        if (ben.fld_AddrF6108.IsEmptyIfRemoveBlank())
            ben.fld_AddrF6108.m_value = kSpouseAddressPlaceholder;
        ben.fld_6108.m_value = 1;
    } else {
        ben.fld_6108.m_value = 0;
        ben.fld_AddrF6108.m_value.Empty();
    }
    ben.fld_bStudent.m_value = wiz.fld_wiz_bStudentResidence.m_value;
    ben.fld_6110.m_value = wiz.fld_wiz_RentPaid.m_value;
    ben.fld_OEPTC_apply.m_value = wiz.fld_wiz_bApplyOEPTC.m_value;
    ben.fld_6112.m_value = wiz.fld_wiz_PropertyTax.m_value;
}

// The spouse's address is not copied back.
void COntarioTaxManager::CopyFormsToWizData() {
    if (m_pON479) {
        if (!m_pWizData)
            return;
        m_pWizData->fld_wiz_PolContribution.m_value = m_pON479->fld_pol_contribution.m_value;
    }
    if (!m_pONBEN || !m_pWizData)
        return;
    const TaxData_ON_BEN& ben = *m_pONBEN;
    CWizData_Ontario& wiz = *m_pWizData;
    wiz.fld_wiz_bSeparated.m_value = ben.fld_6108.m_value;
    wiz.fld_wiz_bStudentResidence.m_value = ben.fld_bStudent.m_value;
    wiz.fld_wiz_RentPaid.m_value = ben.fld_6110.m_value;
    wiz.fld_wiz_bApplyOEPTC.m_value = ben.fld_OEPTC_apply.m_value;
    wiz.fld_wiz_PropertyTax.m_value = ben.fld_6112.m_value;
}
