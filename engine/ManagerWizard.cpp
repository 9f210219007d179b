#include "engine/COntarioTaxManager.h"

// Filled in with its pass; until then it does nothing.
#include "engine/CWizData_Ontario.h"

CWizData_Ontario* COntarioTaxManager::CreateWizData() {
    m_pWizData = new CWizData_Ontario();
    return m_pWizData;
}
int COntarioTaxManager::DeleteWizData() {
    delete m_pWizData;
    m_pWizData = nullptr;
    return 1;
}
void COntarioTaxManager::CopyWizDataToForms() {}
void COntarioTaxManager::CopyFormsToWizData() {}
