#include "engine/forms/CTaxData_T1219ON.h"

#include "engine/forms/FormRules.h"

using ontario::clampNonNegative;

namespace {

constexpr double kCarryoverRate = 0.375;       // Ontario share of the federal carryover
constexpr double kMultiJurisdictionPct = 100;  // stored; the whole carryover is Ontario's

// "Enter the lesser": a field above the limit is lowered to it.
void limitTo(CFloatField& field, double limit) {
    // Only ever lowers: a field at or below the limit keeps its amount, so a reduction left at 0
    // stays 0 however much carryover is available.
    if (field.m_value > limit)
        field = limit;
}

}  // namespace

CTaxData_T1219ON::CTaxData_T1219ON() : CTaxData_Form(FORM_T1219ON) {
    // The macro turns the member's own name into the registered name, so renaming a member also
    // changes the name it is registered under.
    ON_REGISTER(fld_1);
    ON_REGISTER(fld_2);
    ON_REGISTER(fld_3);
    ON_REGISTER(fld_4);
    ON_REGISTER(fld_5);
    ON_REGISTER(fld_6);
    ON_REGISTER(fld_unapplied_carryover);
    ON_REGISTER(fld_line8);
    ON_REGISTER(fld_line9);
    ON_REGISTER(fld_part2_reduce);
    ON_REGISTER(fld_balance);
    ON_REGISTER(fld_unapplied_both);
    ON_REGISTER(fld_part3_reduce);
    ON_REGISTER(fld_line14);
    ON_REGISTER(fld_line15);
    ON_REGISTER(fld_minitax_applied);
    ON_REGISTER(fld_line117_T691);
    ON_REGISTER(fld_line116_T691_2007);
    ON_REGISTER(fld_line117_T691_2006);
    ON_REGISTER(fld_line117_T691_2005);
    ON_REGISTER(fld_line117_T691_2004);
    ON_REGISTER(fld_line117_T691_2003);
    ON_REGISTER(fld_line117_T691_2002);
    ON_REGISTER(fld_line117_T691_2001);
    ON_REGISTER(fld_line117_total_prev_years);
    ON_REGISTER(fld_b4_line123_T691);
    ON_REGISTER(fld_line123_T691);
    ON_REGISTER(fld_b4_rate);
    ON_REGISTER(fld_rate);
    ON_REGISTER(fld_carryover_avail);
    ON_REGISTER(fld_mj_percentage);
    ON_REGISTER(fld_carryover_mj);
    ON_REGISTER(fld_117FromT691_y2003_OrZero);
    ON_REGISTER(fld_117FromT691_y2002_OrZero);
    ON_REGISTER(fld_117FromT691_y2001_OrZero);
    ON_REGISTER(fld_85FromT691_y2000_OrZero);
    ON_REGISTER(fld_total_117_2);
    ON_REGISTER(fld_after_total_117_2);
    ON_REGISTER(fld_30_1);
    ON_REGISTER(fld_124FromT691_1);
    ON_REGISTER(fld_32);
    ON_REGISTER(fld_33);
    ON_REGISTER(fld_34);
    ON_REGISTER(fld_rate_2);
    ON_REGISTER(fld_carry_thisyear_2);
    ON_REGISTER(fld_carry_total_2);
    ON_REGISTER(fld_apply_2);
    ON_REGISTER(fld_carryover_2);
    ON_REGISTER(fld_carryover_2_forprint);
    ON_REGISTER(fld_from_assessment_3);
    ON_REGISTER(fld_apply_3);
    ON_REGISTER(fld_42);
    ON_REGISTER(fld_43);
    ON_REGISTER(fld_44);
    ON_REGISTER(fld_45);
    ON_REGISTER(fld_46);
    ON_REGISTER(fld_47);
    ON_REGISTER(fld_48);
    ON_REGISTER(fld_49);
    ON_REGISTER(fld_50);
    ON_REGISTER(fld_51);
    ON_REGISTER(fld_52);
    ON_REGISTER(fld_53);
    ON_REGISTER(fld_54);
    ON_REGISTER(fld_55);
    ON_REGISTER(fld_56);
    ON_REGISTER(fld_57);
    ON_REGISTER(fld_57_1);
    ON_REGISTER(fld_58);
    ON_REGISTER(fld_59);
    ON_REGISTER(fld_60);
    ON_REGISTER(fld_61);
    ON_REGISTER(fld_62);
    ON_REGISTER(fld_63);
    ON_REGISTER(fld_64);
    ON_REGISTER(fld_65);
    ON_REGISTER(fld_66);
    ON_REGISTER(fld_67);
    ON_REGISTER(fld_68);
    ON_REGISTER(fld_69);
}

int CTaxData_T1219ON::CalcCarryover() {
    // The first two steps share no field, but both must run before the third, which reads
    // fld_carryover_mj and fld_6.
    calcCarryoverAvailable();
    calcTaxBeforeCarryover();
    applyCarryover();
    return 0;
}

// The year's T691 figure less the earlier years', within the limit, times 37.5%.
void CTaxData_T1219ON::calcCarryoverAvailable() {
    double previousYears = 0.0;
    for (const CFloatField* year : {&fld_line116_T691_2007, &fld_line117_T691_2006, &fld_line117_T691_2005,
                                    &fld_line117_T691_2004, &fld_line117_T691_2003, &fld_line117_T691_2002,
                                    &fld_line117_T691_2001})
        previousYears += year->m_value;
    fld_line117_total_prev_years = previousYears;
    fld_b4_line123_T691 = fld_line117_T691.m_value - fld_line117_total_prev_years.m_value;
    clampNonNegative(fld_b4_line123_T691);
    fld_b4_rate = fld_b4_line123_T691.m_value;
    limitTo(fld_b4_rate, fld_line123_T691.m_value);
    fld_rate = kCarryoverRate;
    fld_carryover_avail = fld_b4_rate.m_value * kCarryoverRate;
    fld_mj_percentage = kMultiJurisdictionPct;
    // The percentage does not enter this amount, so changing that constant alone would leave the
    // carryover as it is.
    fld_carryover_mj = fld_carryover_avail.m_value;
}

// Lines 1 to 6: Ontario tax less the amounts that come before the carryover.
void CTaxData_T1219ON::calcTaxBeforeCarryover() {
    fld_5 = fld_2.m_value + fld_3.m_value + fld_4.m_value;
    fld_6 = fld_1.m_value - fld_5.m_value;
    clampNonNegative(fld_6);
}

// Lines 8 to 16: the reductions are held to the tax left and to the carryovers available.
void CTaxData_T1219ON::applyCarryover() {
    fld_line8 = fld_carryover_mj.m_value;
    fld_line9 = fld_line8.m_value + fld_unapplied_carryover.m_value;
    limitTo(fld_part2_reduce, fld_6.m_value);
    limitTo(fld_part2_reduce, fld_line9.m_value);
    fld_balance = fld_6.m_value - fld_part2_reduce.m_value;
    limitTo(fld_part3_reduce, fld_balance.m_value);
    limitTo(fld_part3_reduce, fld_unapplied_both.m_value);
    fld_line14 = fld_part2_reduce.m_value;
    fld_line15 = fld_part3_reduce.m_value;
    fld_minitax_applied = fld_line14.m_value + fld_line15.m_value;
}

int CTaxData_T1219ON::getUIPages(std::list<BaseTaxPage*>&, QWidget*) { return 1; }

void CTaxData_T1219ON::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
