#include "engine/forms/NetfileWriter.h"

#include "engine/forms/TaxData_ON_Sch12.h"

#include "engine/forms/FormRules.h"
#include "pages/UiPages.h"
#include "pages/credits/TaxForm_ON_Sch12_tab1.h"

#include <corvale/TaxData_T1New.h>

namespace {

// Line 3: eligible expenses are limited to 10000.
constexpr double kMaxEligibleExpenses = 10000.0;

// Built from the same row list as the declarations and registrations, so a row added there also
// enters the total.
#define ON_SCH12_AMOUNT_MEMBER(n) &TaxData_ON_Sch12::fld_Amount_##n,
// The amounts paid of the invoice rows, in row order.
constexpr CFloatField TaxData_ON_Sch12::*kInvoiceAmounts[] = {ON_SCH12_INVOICE_ROWS(ON_SCH12_AMOUNT_MEMBER)};
#undef ON_SCH12_AMOUNT_MEMBER

}  // namespace

TaxData_ON_Sch12::TaxData_ON_Sch12() : CTaxData_Form(FORM_ON_SCH12) {
// An invoice of the claim is an invoice of the return's year.
#define ON_SCH12_REGISTER_INVOICE_ROW(n)                  \
    fld_date_##n.takeDaysOfYear(TaxData_T1New::kTaxYear); \
    ON_REGISTER(fld_date_##n);                            \
    ON_REGISTER(fld_SupplierName_##n);                    \
    ON_REGISTER(fld_GSTNumber_##n);                       \
    ON_REGISTER(fld_Desc_##n);                            \
    ON_REGISTER(fld_Amount_##n);
    ON_SCH12_INVOICE_ROWS(ON_SCH12_REGISTER_INVOICE_ROW)
#undef ON_SCH12_REGISTER_INVOICE_ROW
    ON_REGISTER(fld_TotalAmount);
    ON_REGISTER(fld_AmtGovAssistant);
    ON_REGISTER(fld_3);
    ON_REGISTER(fld_4);
    ON_REGISTER(fld_RenoExpense);
    ON_REGISTER(fld_6089);
    ON_REGISTER(fld_AddrF6089);
    ON_REGISTER(fld_AddrSameAsT1);
    ON_REGISTER(fld_addr);
}

// Line 3: line 1 minus line 2, at least 0 and at most 10000.
void TaxData_ON_Sch12::calcLine3() {
    fld_3 = fld_TotalAmount.m_value - fld_AmtGovAssistant.m_value;
    if (fld_3.m_value < 0.0)
        fld_3.m_value = 0.0;
    else if (fld_3.m_value > kMaxEligibleExpenses)
        fld_3.m_value = kMaxEligibleExpenses;
}

// Line 5: line 3 minus line 4, at least 0.
void TaxData_ON_Sch12::calcLine5() {
    fld_RenoExpense = fld_3.m_value - fld_4.m_value;
    ontario::clampNonNegative(fld_RenoExpense);
}

int TaxData_ON_Sch12::Calculate() {
    double total = 0.0;
    for (CFloatField TaxData_ON_Sch12::*amount : kInvoiceAmounts)
        total += (this->*amount).m_value;
    fld_TotalAmount = total;
    calcLine3();
    calcLine5();
    return 0;
}

// Adds no messages, hence the count of 0.
int TaxData_ON_Sch12::Validate(unsigned char, std::list<CString>&) { return 0; }

void TaxData_ON_Sch12::WriteNetfile(unsigned char, NetfileGenObjParamStru& param) {
    ontario::NetfileWriter(param).box(60890, fld_6089.m_value);
}

int TaxData_ON_Sch12::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) {
    return page::createPages<TaxForm_ON_Sch12_tab1>(pages, this, parent);
}
