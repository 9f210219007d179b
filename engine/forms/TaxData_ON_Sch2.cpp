#include "engine/forms/TaxData_ON_Sch2.h"

#include "engine/forms/FormRules.h"
#include "engine/forms/NetfileWriter.h"
#include "pages/UiPages.h"
#include "pages/schedules/TaxForm_ON_Sch2_tab1.h"

#include <brennick/Global_Provs_Info.h>

#include <cmath>

using ontario::clampNonNegative;

namespace {

constexpr double kPensionMax = 1504.0;            // line 2
constexpr double kDisabilityMax = 8790.0;         // line 3, spouse aged 18 or older
constexpr double kDisabilityMaxUnder18 = 13917.0; // line 3, spouse under 18, with the supplement

// Holds a field between 0 and a maximum, storing the result back.
double clampToRange(CFloatField& field, double maximum) {
    if (field.m_value > maximum)
        field = maximum;
    else if (field.m_value < 0.0)
        field = 0.0;
    return field.m_value;
}

}  // namespace

TaxData_ON_Sch2::TaxData_ON_Sch2()
    : CTaxData_Form(FORM_ON_SCH2),
      fld_overwrite_5902(0, 0),
      fld_1(true, 0.0, 59020, false, 0, 1, 0x10000),
      fld_2(true, 0.0, 59050, false, 0, 1, 0x10000),
      fld_3(true, 0.0, 59070, false, 0, 1, 0x10000),
      fld_5(true, 0.0, 5, true, 0, 0, 0x10000),
      fld_SpF26000(true, 0.0, 0, true, 0, 0, 0x10000),
      fld_6(0.0, 6),
      fld_SpF58040(0.0, 0),
      fld_SpLine24(0.0, 0),
      fld_SpF58560(0.0, 0),
      fld_b4F59120(true, 0.0, 0, true, 0, 0, 0x10000),
      fld_59120(true, 0.0, 59120, true, 0, 1, 0x10000),
      fld_result(true, 0.0, 0, true, 0, 0, 0x10000) {
    ON_REGISTER(fld_overwrite_5902);
    ON_REGISTER(fld_1);
    ON_REGISTER(fld_2);
    ON_REGISTER(fld_3);
    ON_REGISTER(fld_5);
    ON_REGISTER(fld_SpF26000);
    ON_REGISTER(fld_6);
    ON_REGISTER(fld_SpF58040);
    ON_REGISTER(fld_SpLine24);
    ON_REGISTER(fld_SpF58560);
    ON_REGISTER(fld_b4F59120);
    ON_REGISTER(fld_59120);
    ON_REGISTER(fld_result);
}

int TaxData_ON_Sch2::CalcTransfer() {
    if (!m_bCanClaimSch2) {
        clearSchedule();
        return 0;
    }
    double age = calcAgeAmount();
    double pension = calcPensionAmount();
    double disability = calcDisabilityAmount();
    fld_5 = (age + pension) + disability;
    calcAdjustedTaxableIncome();
    fld_result = fld_5.m_value - fld_59120.m_value;  // line 11
    clampNonNegative(fld_result);
    return 0;
}

// Without a claim the amounts go to 0; the spouse's lines 6 to 8 and line 10 stay.
void TaxData_ON_Sch2::clearSchedule() {
    for (CFloatField* line : {&fld_1, &fld_2, &fld_3, &fld_5, &fld_6, &fld_b4F59120, &fld_result})
        *line = 0.0;
}

// Line 1: the spouse's age amount, unless the framework holds the form as it is; with
// the overwrite box an entered amount stands but never above the computed one.
double TaxData_ON_Sch2::calcAgeAmount() {
    if (m_nFormState != 0)
        return fld_1.m_value;
    if (!fld_overwrite_5902.isSet() || fld_1.m_value > m_dSpouseAgeAmount)
        fld_1 = m_dSpouseAgeAmount;
    return fld_1.m_value;
}

double TaxData_ON_Sch2::calcPensionAmount() { return clampToRange(fld_2, kPensionMax); }

double TaxData_ON_Sch2::calcDisabilityAmount() {
    return clampToRange(fld_3, m_bIsSpouseAgeNotUnder18 ? kDisabilityMax : kDisabilityMaxUnder18);
}

// Lines 5 to 10: the spouse's taxable income less lines 6 to 8.
void TaxData_ON_Sch2::calcAdjustedTaxableIncome() {
    clampNonNegative(fld_6);
    fld_b4F59120 = fld_SpF58040.m_value + fld_SpLine24.m_value + fld_SpF58560.m_value;
    clampNonNegative(fld_b4F59120);
    fld_59120 = fld_6.m_value - fld_b4F59120.m_value;
    clampNonNegative(fld_59120);
}

void TaxData_ON_Sch2::Warning(std::list<CString>& messages) {
    if (ontario::isBlank(fld_59120.m_value))
        messages.push_back(CString(QString::asprintf(
            "Please confirm field 59120 of Provincial (%s) Schedule 2, Spouse Adjusted Taxable Income, is zero.",
            Global_Provs_Info[PROV_ON].name)));
}

void TaxData_ON_Sch2::WriteNetfile(unsigned char, NetfileGenObjParamStru& param) {
    // Line 59120 is filed even when 0: an amount under a dollar is filed as 1.
    constexpr double kFiledAsOne = 0.99999999;
    ontario::NetfileWriter writer(param);
    writer.dollars(59020, fld_1.m_value);
    writer.dollars(59050, fld_2.m_value);
    writer.dollars(59070, fld_3.m_value);

    const double income = fld_59120.m_value;
    if (!std::isfinite(income))
        return;  // never filed; the manager's consistency check names the field
    NetfileLineStru record;
    record.kind = NETFILE_DOLLARS;
    if (std::fabs(income) <= kFiledAsOne) {
        record.value.dValue = 1.0;
        writer.emitNumber(59120, 1, record);
        return;
    }
    // Rounded like every dollar line; the map keeps the amount itself.
    record.value.dValue = income;
    writer.emitNumber(59120, ontario::NetfileWriter::roundDollars(income), record);
}

int TaxData_ON_Sch2::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) {
    return page::createPages<TaxForm_ON_Sch2_tab1>(pages, this, parent);
}
