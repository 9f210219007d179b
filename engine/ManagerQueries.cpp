#include "engine/COntarioTaxManager.h"

// Filled in with its pass; until then it does nothing.
int COntarioTaxManager::GetProvAmount(int, double* value) {
    *value = 0.0;
    return 0;
}
int COntarioTaxManager::GetProvFlag(int, int* value) {
    *value = 0;
    return 0;
}
int COntarioTaxManager::SetProvAmount(int, double) { return 0; }
bool COntarioTaxManager::HasProvTaxPayable() { return false; }
void COntarioTaxManager::FillProvSummary(ProvSummaryRecord*, void*, void*, void*) {}
