#include "engine/forms/TaxData_ON_Tax.h"

int TaxData_ON_Tax::CalcBasicAmounts() { return 0; }
int TaxData_ON_Tax::CalcF5804() { return 0; }
int TaxData_ON_Tax::CalcF5808() { return 0; }
int TaxData_ON_Tax::CalcF5816() { return 0; }
int TaxData_ON_Tax::CalcF5819() { return 0; }
int TaxData_ON_Tax::CalcF5844() { return 0; }
int TaxData_ON_Tax::CalcF5848() { return 0; }
