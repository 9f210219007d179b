#pragma once
// Schedule ON428-A: Ontario low-income individuals and families tax credit.
#include <brennick/CField.h>
#include <brennick/CTaxData_Form.h>

#include <list>

class TaxData_ON428_A : public CTaxData_Form {
public:
    TaxData_ON428_A();

    int Validate(unsigned char checkKind, std::list<CString>& messages) override;
    // The schedule has no return lines.
    void WriteNetfile(unsigned char fileKind, NetfileGenObjParamStru& param) override;
    // Page 1 (lines 1 to 20), then page 2 (Part B, lines 21 to 41).
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    // Computes the whole schedule; answers 0.
    int CalcCredit();
    // Line 20 for a filer without a spouse, else line 41.
    double GetCredit() const;

    // Page 1: confined to a prison for a period including Dec. 31 of the previous
    // year and the first 179 days of the year: -1 unanswered, 0 Yes, 1 No.
    CIntField fld_beInPrison;
    CFloatField fld_Line10100;          // line 1
    CFloatField fld_Line10400;          // line 2
    CFloatField fld_Line3;              // line 3
    CFloatField fld_MaxCredit;          // line 5, maximum allowable credit
    CFloatField fld_Line23600;          // line 6
    CFloatField fld_Line21300;          // line 7
    CFloatField fld_Line23200;          // line 8, RDSP income repayment
    CFloatField fld_after_Line23200;    // line 9
    CFloatField fld_Line11700;          // line 10
    CFloatField fld_Line12500;          // line 11, RDSP income
    CFloatField fld_Line12;             // line 12
    CFloatField fld_AdjNetInc;          // line 13, adjusted net income
    // Part A: single individual
    CFloatField fld_MaxCredit_1;        // line 14
    CFloatField fld_Line15;             // line 15
    CFloatField fld_Line17;             // line 17
    CFloatField fld_Line19;             // line 19
    CFloatField fld_Line20;             // line 20, credit of a single individual
    // Part B: filer with a spouse or common-law partner
    CFloatField fld_SpouseLine23600;    // line 21
    CFloatField fld_SpouseLine21300;    // line 22
    CFloatField fld_SpouseLine23200;    // line 23
    CFloatField fld_Line24;             // line 24
    CFloatField fld_SpouseLine11700;    // line 25
    CFloatField fld_SpouseLine12500;    // line 26
    CFloatField fld_Line27;             // line 27
    CFloatField fld_SpouseAdjNetInc;    // line 28
    CFloatField fld_MaxCredit_2;        // line 29
    CFloatField fld_AdjNetInc_2;        // line 30
    CFloatField fld_Line32;             // line 32
    CFloatField fld_AdjNetInc_3;        // line 33
    CFloatField fld_SpouseAdjNetInc_1;  // line 34
    CFloatField fld_FamAdjNetInc;       // line 35, adjusted family net income
    CFloatField fld_Line37;             // line 37
    CFloatField fld_Line38;             // line 38
    CFloatField fld_Line40;             // line 40
    CFloatField fld_Line41;             // line 41, credit with a spouse

    // Set by the tax completion pass before each CalcCredit.
    bool m_bEligible = false;  // cleared by CalcCredit when the prison answer is Yes
    bool m_bNoSpouse = false;  // true: Part A, false: Part B

private:
    void applyPrisonAnswer();
    void calcMaxCredit();
    void calcAdjNetInc();
    void calcPartA();
    void clearPartA();
    void calcPartB();
    void clearPartB();
    void applyEligibility();
};
