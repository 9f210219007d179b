#pragma once
// Schedule ON479-A, childcare access and relief from expenses (CARE) tax credit: the
// family adjusted income of the filer (column 1) and the supporting person (column 2),
// the credit rate for it, and the credit with its 20% enhancement (line 11).
#include <brennick/CField.h>
#include <brennick/CString.h>
#include <brennick/CTaxData_Form.h>

#include <list>

class TaxData_ON479_A : public CTaxData_Form {
public:
    TaxData_ON479_A();

    // The page of lines 1 to 11.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    int Validate(unsigned char checkKind, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char fileKind, NetfileGenObjParamStru& param) override;

    // Lines 4 to 11 from the incomes of lines 1 to 3; answers 0.
    int CalcCredit();
    // Line 7, the credit rate in percent for the family adjusted income of line 5.
    void CalcRate();

    CBoolField fld_ws_overwrite_23600_2{0, 0};                       // column 2, line 1 entered by hand
    CFloatField fld_23600{true, 0.0, 23600, true, 0, 0, 0x10000};    // column 1, line 1, net income
    CFloatField fld_23600_2{0.0, 0};                                 // column 2, line 1
    CFloatField fld_21400{true, 0.0, 21400, true, 0, 0, 0x10000};    // column 1, line 2, child care
    CFloatField fld_21400_2{0.0, 0};                                 // column 2, line 2 (63045)
    CFloatField fld_23500{true, 0.0, 23500, true, 0, 0, 0x10000};    // column 1, line 3, benefits repaid
    CFloatField fld_23500_2{0.0, 0};                                 // column 2, line 3
    CFloatField fld_AdjInc{true, 0.0, 0, true, 0, 0, 0x10000};       // column 1, line 4
    CFloatField fld_AdjInc_2{true, 0.0, 0, true, 0, 0, 0x10000};     // column 2, line 4 (63047)
    CFloatField fld_FamAdjInc{true, 0.0, 0, true, 0, 0, 0x10000};    // line 5, family adjusted income
    CFloatField fld_F21400{true, 0.0, 0, true, 0, 0, 0x10000};       // line 6
    CPercentField fld_pcnt{true, 0.0, 0, true, 0, 0, 0x10000};       // line 7, rate (75 means 75%)
    CFloatField fld_base_credit{true, 0.0, 0, true, 0, 0, 0x10000};  // line 8
    CFloatField fld_enh_credit{true, 0.0, 0, true, 0, 0, 0x10000};   // line 10, CARE enhancement
    CFloatField fld_result{true, 0.0, 0, true, 0, 0, 0x10000};       // line 11, the credit
};
