#include "engine/forms/TaxData_ON_Sch11.h"

#include "engine/forms/FormRules.h"
#include "pages/UiPages.h"
#include "pages/schedules/TaxForm_ON_Sch11_tab1.h"

using ontario::clampNonNegative;

TaxData_ON_Sch11::TaxData_ON_Sch11()
    : CTaxData_Form(FORM_ON_SCH11),
      fld_1(0.0, 1),
      fld_7(true, 0.0, 7, true, 0, 0, 0x10000),
      fld_8(true, 0.0, 8, true, 0, 0, 0x10000),
      fld_9(true, 0.0, 9, true, 0, 0, 0x10000),
      fld_10(true, 0.0, 10, true, 0, 0, 0x10000),
      fld_14(true, 0.0, 14, true, 0, 0, 0x10000),
      fld_15(true, 0.0, 15, true, 0, 0, 0x10000),
      fld_16(true, 0.0, 16, true, 0, 0, 0x10000) {
    ON_REGISTER(fld_1);
    ON_REGISTER(fld_7);
    ON_REGISTER(fld_8);
    ON_REGISTER(fld_9);
    ON_REGISTER(fld_10);
    ON_REGISTER(fld_14);
    ON_REGISTER(fld_15);
    ON_REGISTER(fld_16);
}

// Lines 1 to 8: the unused amounts are claimed up to the room left after the other
// Ontario amounts; the rest is carried forward.
int TaxData_ON_Sch11::CalcClaim() {
    clampNonNegative(fld_1);
    fld_9 = fld_7.m_value - fld_8.m_value;
    clampNonNegative(fld_9);
    fld_10 = fld_9.m_value < fld_1.m_value ? fld_9.m_value : fld_1.m_value;
    fld_14 = fld_1.m_value;
    fld_15 = fld_10.m_value;
    fld_16 = fld_14.m_value - fld_15.m_value;
    return 0;
}

// A signed test: a negative or near-zero amount carried forward is not carried.
bool TaxData_ON_Sch11::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) {
    return ontario::reachesTolerance(fld_16.m_value);
}

void TaxData_ON_Sch11::ChangeToNewYearData(bool flag) {
    // Read before the base call, so the amount survives whatever that call does to the fields.
    const double carriedForward = fld_16.m_value;
    CTaxData_Form::ChangeToNewYearData(flag);
    if (!flag)
        fld_1 = carriedForward;
}

int TaxData_ON_Sch11::Validate(unsigned char, std::list<CString>&) { return 0; }

void TaxData_ON_Sch11::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}

int TaxData_ON_Sch11::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) {
    return page::createPages<TaxForm_ON_Sch11_tab1>(pages, this, parent);
}
