#include <corvale/TaxData_T1New.h>

TaxData_T1New::TaxData_T1New() : CTaxData_Form(FORM_T1) {}

void TaxData_T1New::visitMembers(RecordVisitor& v) {
    v.integer("m_nAge", m_nAge);
    v.flag("m_bHasSpouse", m_bHasSpouse);
    v.flag("m_bDeceasedForEfile", m_bDeceasedForEfile);
    v.amount("m_dLine26000", m_dLine26000);
    v.amount("m_dLine23600", m_dLine23600);
    v.amount("m_dProvincialTax", m_dProvincialTax);
    v.amount("m_dProvincialCredits", m_dProvincialCredits);
}
