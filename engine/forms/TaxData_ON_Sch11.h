#pragma once
// Schedule ON(S11): Ontario tuition and education amounts carried forward.
#include <brennick/CField.h>
#include <brennick/CTaxData_Form.h>

#include <list>

class TaxData_ON_Sch11 : public CTaxData_Form {
public:
    TaxData_ON_Sch11();

    // Carried into the next year when an amount is carried forward (line 8).
    bool ShouldBeImported(unsigned char importKind, ENUMTYPE_PROVINCE province) override;
    // With the flag false, line 8 becomes next year's line 1.
    void ChangeToNewYearData(bool flag) override;
    // The page of lines 1 to 8.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // No checks.
    int Validate(unsigned char checkKind, std::list<CString>& messages) override;
    // No return lines.
    void WriteNetfile(unsigned char fileKind, NetfileGenObjParamStru& param) override;

    // Computes the claim and the amount carried forward; answers 0.
    int CalcClaim();

    CFloatField fld_1;   // line 1, unused amounts from the previous year
    CFloatField fld_7;   // line 2, taxable income (or ON428 line 8 / 5.05% above 45,142)
    CFloatField fld_8;   // line 3, ON428 line 31
    CFloatField fld_9;   // line 4, line 2 minus line 3
    CFloatField fld_10;  // line 5, the claim (to ON428 line 58560)
    CFloatField fld_14;  // line 6, from line 1
    CFloatField fld_15;  // line 7, from line 5
    CFloatField fld_16;  // line 8, carried forward

    // A yes/no value of the federal Schedule 11, copied by the tax preparation pass.
    bool m_bFederalSch11Flag = false;
};
