#include "engine/forms/TaxData_ON_Tax.h"

int TaxData_ON_Tax::CalcOntarioTax(bool) { return 0; }
int TaxData_ON_Tax::CalcF5833() { return 0; }
int TaxData_ON_Tax::CalcF6152() { return 0; }
int TaxData_ON_Tax::CalcTaxFromT691() { return 0; }
double TaxData_ON_Tax::GetTaxForForeignCredit() { return m_dTaxForForeignCredit; }
int TaxData_ON_Tax::CalcAfterForeignCredit() { return 0; }
int TaxData_ON_Tax::CalcAfterLiftAndFoodCredit() { return 0; }
int TaxData_ON_Tax::CalcNetTax() { return 0; }
int TaxData_ON_Tax::CalcHealthPremium() { return 0; }
void TaxData_ON_Tax::calcPartBCredits() {}
void TaxData_ON_Tax::calcMedicalExpenses() {}
void TaxData_ON_Tax::calcTaxBeforeSurtax() {}
void TaxData_ON_Tax::calcSurtax() {}
void TaxData_ON_Tax::calcTaxReductionLines() {}
double TaxData_ON_Tax::calcReductionClaimed() { return 0.0; }
