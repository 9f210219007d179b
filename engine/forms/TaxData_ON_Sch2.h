#pragma once
// Schedule ON(S2): provincial amounts transferred from the spouse or common-law partner.
#include <brennick/CField.h>
#include <brennick/CTaxData_Form.h>

#include <list>

class TaxData_ON_Sch2 : public CTaxData_Form {
public:
    TaxData_ON_Sch2();

    // Asks for confirmation when the spouse's adjusted taxable income is zero.
    void Warning(std::list<CString>& messages) override;
    // Return lines 59020, 59050, 59070 and, always, 59120.
    void WriteNetfile(unsigned char fileKind, NetfileGenObjParamStru& param) override;
    // The page of lines 1 to 11.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    // Computes the schedule; answers 0.
    int CalcTransfer();

    CBoolField fld_overwrite_5902;  // line 1 "overwrite" box: the entered age amount stands, capped
    CFloatField fld_1;              // line 1, spouse's age amount (59020)
    CFloatField fld_2;              // line 2, pension income amount (59050)
    CFloatField fld_3;              // line 3, disability amount (59070)
    CFloatField fld_5;              // line 4, lines 1 to 3
    CFloatField fld_SpF26000;       // on line 5, the spouse's line 26000
    CFloatField fld_6;              // line 5, spouse's taxable income
    CFloatField fld_SpF58040;       // line 6, spouse's line 58040
    CFloatField fld_SpLine24;       // line 7, line 24 of the spouse's Form ON428
    CFloatField fld_SpF58560;       // line 8, spouse's line 58560
    CFloatField fld_b4F59120;       // line 9, lines 6 to 8
    CFloatField fld_59120;          // line 10, spouse's adjusted taxable income (59120)
    CFloatField fld_result;         // line 11, amount transferred

    // Set by the tax preparation pass.
    bool m_bCanClaimSch2 = false;  // false clears the schedule
    double m_dSpouseNetInc = 0.0;
    bool m_bIsSpouseAgeNotUnder65 = false;
    bool m_bIsSpouseAgeNotUnder18 = false;  // selects the disability cap
    // Set by the tax completion pass.
    double m_dSpouseAgeAmount = 0.0;
    int m_nDaysInYear = 0;         // stored, not read here
    int m_nProrateDaysParam = 0;   // stored, not read here

private:
    void clearSchedule();
    double calcAgeAmount();
    double calcPensionAmount();
    double calcDisabilityAmount();
    void calcAdjustedTaxableIncome();
};
