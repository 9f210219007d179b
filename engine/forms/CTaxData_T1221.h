#pragma once
// Form T1221, Ontario focused flow-through share resource expenses: up to ten
// investments with their qualifying expenses, totalled for line 63220 of Form ON479.
#include <brennick/CField.h>
#include <brennick/CString.h>
#include <brennick/CTaxData_Form.h>

#include <list>

// The investment rows of the form, 1 to 10, in order.
#define ON_T1221_INVESTMENT_ROWS(ROW) ROW(1) ROW(2) ROW(3) ROW(4) ROW(5) ROW(6) ROW(7) ROW(8) ROW(9) ROW(10)

// One investment row: identification number, then its qualifying expenses.
#define ON_T1221_DECLARE_INVESTMENT_ROW(n) \
    CStringField fld_id_##n{"", 20};       \
    CFloatField fld_exp_##n{0.0, 0};

class CTaxData_T1221 : public CTaxData_Form {
public:
    CTaxData_T1221();

    // The page of the identification, the ten investment rows and their total.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    int Validate(unsigned char checkKind, std::list<CString>& messages) override;
    // The form has no return lines.
    void WriteNetfile(unsigned char fileKind, NetfileGenObjParamStru& param) override;

    // Total expenses of the ten rows; answers 0.
    int CalcTotal();

    CStringField fld_name{"", 160};     // filer's full name
    CStringField fld_SIN{"", 20};       // filer's social insurance number
    CStringField fld_address{"", 160};  // filer's address without postal code
    CStringField fld_year{"", 10};      // tax year shown on the form

    ON_T1221_INVESTMENT_ROWS(ON_T1221_DECLARE_INVESTMENT_ROW)

    CFloatField fld_exp_total{0.0, 0};  // total expenses, for line 63220 of Form ON479
};

#undef ON_T1221_DECLARE_INVESTMENT_ROW
