#pragma once
// Form ON479, Ontario credits: the CARE credit, the job training, seniors' public transit,
// seniors' home safety, political contribution, focused flow-through share and
// co-operative education credits, gathered into line 11 (carried to line 47900).
#include <brennick/CField.h>
#include <brennick/CString.h>
#include <brennick/CTaxData_Form.h>

#include <list>

class TaxData_ON_Credit : public CTaxData_Form {
public:
    TaxData_ON_Credit();

    void ChangeToNewYearData(bool flag) override;
    // The page of lines 1 to 11.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char checkKind, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char fileKind, NetfileGenObjParamStru& param) override;

    // Lines 2 to 11 from the inputs; answers 0.
    int CalcCredits();
    // Political contribution worksheet: line 6 from line 5.
    void CalcPoliticalCredit();
    // Lines 5 and 6 cleared for a bankrupt filer, else the worksheet again; answers 0.
    int RecalcPoliticalCredit();

    // Fields, in the order of the printed form.
    CFloatField fld_63050{0.0, 63050};                                  // line 1, CARE credit (ON479-A)
    CFloatField fld_F32000{0.0, 0};                                     // federal Schedule 11 line 32000
    CFloatField fld_63055{true, 0.0, 63055, true, 0, 3, 0x10000};       // line 2, job training credit
    CFloatField fld_63100{true, 0.0, 63100, false, 0, 1, 0x10000};      // seniors' transit amount paid
    CFloatField fld_63100_credit{true, 0.0, 0, true, 0, 0, 0x10000};    // line 3, seniors' transit credit
    CFloatField fld_63105{true, 0.0, 63105, false, 0, 1, 0x10000};      // ON(S12) line 5 expenses
    CFloatField fld_63105_credit{true, 0.0, 0, true, 0, 0, 0x10000};    // line 4, seniors' home safety
    CFloatField fld_pol_contribution{true, 0.0, 63110, false, 0, 1, 0x10000};  // line 5, contributions
    CFloatField fld_polcredit{true, 0.0, 0, true, 0, 0, 0x10000};       // line 6, political credit
    CFloatField m_polBracketBase{0.0, 0};       // worksheet: lower bound of the bracket (unnamed)
    CFloatField m_polExcess{0.0, 0};            // worksheet: contribution above that bound (unnamed)
    CFloatField m_polRate{0.0, 0};              // worksheet: rate of the bracket (unnamed)
    CFloatField m_polExcessTimesRate{0.0, 0};   // worksheet: excess times rate (unnamed)
    CFloatField m_polBracketAddend{0.0, 0};     // worksheet: credit of the lower brackets (unnamed)
    CFloatField fld_6266{true, 0.0, 63220, false, 0, 1, 0x10000};       // T1221 expenses (63220)
    CFloatField fld_flowthru_credit{true, 0.0, 0, true, 0, 0, 0x10000}; // line 7, flow-through credit
    CFloatField fld_Line8{true, 0.0, 0, true, 0, 0, 0x10000};           // line 8
    CFloatField fld_Line8_1{0.0, 0};                                    // line 9, same as line 8
    CFloatField fld_63260{true, 0.0, 63260, false, 0, 1, 0x10000};      // work placements (a count)
    CIntField fld_63265{63265, -1, 0, 1, 0x10000};   // partnership: -1 unanswered, 0 Yes, 1 No, 2 N/A
    CStringField fld_63270{63270, "", 9, 0x10000};   // partnership's business number
    CFloatField fld_6320{true, 0.0, 63300, false, 0, 3, 0x10000};       // line 10, co-op education
    CFloatField fld_OnCredit{true, 0.0, 0, true, 0, 0, 0x10000};        // line 11, Ontario credits

    // The filer's circumstances, set by the credits pass; only m_bIsBankrupt is read here.
    bool m_bIsAgeNotUnder18 = false;
    bool m_bIsAgeNotUnder65 = false;
    int m_nAge = 0;
    int m_nSpouseAge = 0;
    bool m_bHasSpouse = false;
    bool m_bHasOEPTCDependant = false;
    bool m_bIsDeceased = false;
    bool m_bIsBankrupt = false;

private:
    void calcJobTrainingCredit();
    void calcSeniorsTransitCredit();
    void calcHomeSafetyCredit();
    double calcPoliticalAndFlowThrough();
    void calcTotals(double flowThroughCredit);
};
