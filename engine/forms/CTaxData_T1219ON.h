#pragma once
// Form T1219-ON: Ontario minimum tax carryover.
#include <brennick/CField.h>
#include <brennick/CTaxData_Form.h>

class CTaxData_T1219ON : public CTaxData_Form {
public:
    CTaxData_T1219ON();

    // The form has no page of its own: none is added, and the answer is 1.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // The form has no return lines.
    void WriteNetfile(unsigned char fileKind, NetfileGenObjParamStru& param) override;

    // Works out the carryover available (37.5% of the federal figure) and how much of
    // it and of earlier carryovers is applied this year; answers 0. The caller fills the
    // entered amounts it reads first.
    int CalcCarryover();

    // Ontario minimum tax of the year and the carryover applied
    CFloatField fld_1{0.0, 0};
    CFloatField fld_2{0.0, 0};
    CFloatField fld_3{0.0, 0};
    CFloatField fld_4{0.0, 0};
    CFloatField fld_5{0.0, 0};
    CFloatField fld_6{0.0, 0};
    CFloatField fld_unapplied_carryover{0.0, 0};
    CFloatField fld_line8{0.0, 0};
    CFloatField fld_line9{0.0, 0};
    CFloatField fld_part2_reduce{0.0, 0, false, 0x10122, 0};
    CFloatField fld_balance{0.0, 0};
    CFloatField fld_unapplied_both{0.0, 0};
    CFloatField fld_part3_reduce{0.0, 0};
    CFloatField fld_line14{0.0, 0};
    CFloatField fld_line15{0.0, 0, false, 0x10122, 0};
    CFloatField fld_minitax_applied{0.0, 0};

    // Federal Form T691 figures of the year and of earlier years
    CFloatField fld_line117_T691{0.0, 0};
    CFloatField fld_line116_T691_2007{0.0, 0};
    CFloatField fld_line117_T691_2006{0.0, 0};
    CFloatField fld_line117_T691_2005{0.0, 0};
    CFloatField fld_line117_T691_2004{0.0, 0};
    CFloatField fld_line117_T691_2003{0.0, 0};
    CFloatField fld_line117_T691_2002{0.0, 0};
    CFloatField fld_line117_T691_2001{0.0, 0};
    CFloatField fld_line117_total_prev_years{0.0, 0};
    CFloatField fld_b4_line123_T691{0.0, 0, false, 0x100CA, 0};
    CFloatField fld_line123_T691{0.0, 0};
    CFloatField fld_b4_rate{0.0, 0};
    CFloatField fld_rate{0.0, 0, true, 0x10163, 0};
    CFloatField fld_carryover_avail{0.0, 0};

    // Carryover available this year
    CFloatField fld_mj_percentage{0.0, 0};
    CFloatField fld_carryover_mj{0.0, 0};

    // Carryover worksheet lines kept for the printed form
    CFloatField fld_117FromT691_y2003_OrZero{0.0, 0};
    CFloatField fld_117FromT691_y2002_OrZero{0.0, 0};
    CFloatField fld_117FromT691_y2001_OrZero{0.0, 0, false, 0x10122, 0};
    CFloatField fld_85FromT691_y2000_OrZero{0.0, 0, false, 0x10122, 0};
    CFloatField fld_total_117_2{0.0, 0};
    CFloatField fld_after_total_117_2{0.0, 0};
    CFloatField fld_30_1{0.0, 0};
    CFloatField fld_124FromT691_1{0.0, 0};
    CFloatField fld_32{0.0, 0};
    CFloatField fld_33{0.0, 0};
    CFloatField fld_34{0.0, 0};
    CFloatField fld_rate_2{0.0, 0};
    CFloatField fld_carry_thisyear_2{0.0, 0};
    CFloatField fld_carry_total_2{0.0, 0};
    CFloatField fld_apply_2{0.0, 0};
    CFloatField fld_carryover_2{0.0, 0};
    CFloatField fld_carryover_2_forprint{0.0, 0, false, 0x100CA, 0};
    CFloatField fld_from_assessment_3{0.0, 0};
    CFloatField fld_apply_3{0.0, 0};
    CFloatField fld_42{0.0, 0};
    CFloatField fld_43{0.0, 0};
    CFloatField fld_44{0.0, 0};
    CFloatField fld_45{0.0, 0};
    CFloatField fld_46{0.0, 0};
    CFloatField fld_47{0.0, 0};
    CFloatField fld_48{0.0, 0};
    CFloatField fld_49{0.0, 0};
    CFloatField fld_50{0.0, 0};
    CFloatField fld_51{0.0, 0};
    CFloatField fld_52{0.0, 0};
    CFloatField fld_53{0.0, 0};
    CFloatField fld_54{0.0, 0};
    CFloatField fld_55{0.0, 0};
    CFloatField fld_56{0.0, 0};
    CFloatField fld_57{0.0, 0};
    CFloatField fld_57_1{0.0, 0};
    CFloatField fld_58{0.0, 0};
    CFloatField fld_59{0.0, 0};
    CFloatField fld_60{0.0, 0};
    CFloatField fld_61{0.0, 0};
    CFloatField fld_62{0.0, 0};
    CFloatField fld_63{0.0, 0};
    CFloatField fld_64{0.0, 0};
    CFloatField fld_65{0.0, 0};
    CFloatField fld_66{0.0, 0};
    CFloatField fld_67{0.0, 0};
    CFloatField fld_68{0.0, 0};
    CFloatField fld_69{0.0, 0};

private:
    void calcCarryoverAvailable();
    void calcTaxBeforeCarryover();
    void applyCarryover();
};
