#include "engine/COntarioTaxManager.h"

// Filled in with its pass; until then it does nothing.
void COntarioTaxManager::SyncSpouseIncomes(CProvincialTaxManager*) {}
void COntarioTaxManager::ImportSpouseAmountsForS2(CProvincialTaxManager*) {}
void COntarioTaxManager::ImportSpouseOEPTCFlag(CProvincialTaxManager*) {}
