/*
 * Totals the qualifying expenses of the investment rows and rejects the form for a return whose
 * year-end province is not Ontario. One row list in the header drives the field declarations, the
 * table CalcTotal walks and the registration, so a row added there reaches all three.
 */
#include "engine/forms/CTaxData_T1221.h"

#include "engine/forms/FormRules.h"
#include "pages/UiPages.h"
#include "pages/credits/TaxForm_T1221_tab1.h"

namespace {

// Forms a pointer to member, tied to no object, so one constant table serves every instance;
// CalcTotal applies it to its own object.
#define ON_T1221_EXPENSE_MEMBER(n) &CTaxData_T1221::fld_exp_##n,
// The qualifying expenses of the investment rows, in row order.
constexpr CFloatField CTaxData_T1221::*kExpenses[] = {ON_T1221_INVESTMENT_ROWS(ON_T1221_EXPENSE_MEMBER)};
#undef ON_T1221_EXPENSE_MEMBER

}  // namespace

CTaxData_T1221::CTaxData_T1221() : CTaxData_Form(FORM_T1221) {
    ON_REGISTER(fld_name);
    ON_REGISTER(fld_SIN);
    ON_REGISTER(fld_address);
    ON_REGISTER(fld_year);
#define ON_T1221_REGISTER_INVESTMENT_ROW(n) \
    ON_REGISTER(fld_id_##n);                \
    ON_REGISTER(fld_exp_##n);
    ON_T1221_INVESTMENT_ROWS(ON_T1221_REGISTER_INVESTMENT_ROW)
#undef ON_T1221_REGISTER_INVESTMENT_ROW
    ON_REGISTER(fld_exp_total);
}

int CTaxData_T1221::CalcTotal() {
    double total = 0.0;
    for (CFloatField CTaxData_T1221::*expenses : kExpenses)
        total += (this->*expenses).m_value;
    fld_exp_total = total;
    return 0;
}

int CTaxData_T1221::Validate(unsigned char, std::list<CString>& messages) {
    // The credit is Ontario's: the form serves only a return of an Ontario resident at year end.
    if (ontario::isOntarioResident(*this))
        return 0;
    // The message is appended, so those already in the list stay; an answer of 0 adds none.
    messages.push_back(
        CString("This tax form or schedule can not be used if the tax payer's year end residence is not Ontario."));
    return 1;
}

void CTaxData_T1221::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}

int CTaxData_T1221::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) {
    return page::createPages<TaxForm_T1221_tab1>(pages, this, parent);
}
