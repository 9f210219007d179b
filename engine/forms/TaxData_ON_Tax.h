#pragma once
// Form ON428, Ontario tax, 2021: every line of the form as a typed field, the worksheets
// behind the worksheet lines, and the values the manager copies from the federal return.
// The manager drives the calculation step by step: the first pass (Part A and the
// personal amounts), the second pass run twice (credits, surtax, minimum tax, tax
// reduction), then the foreign tax credit, the low-income and food donation credits and
// the health premium.
#include <brennick/CField.h>
#include <brennick/CTaxData_Form.h>
#include <brennick/Worksheets.h>

#include <list>

class TaxData_ON_Tax : public CProvinceTaxData_Form {
public:
    TaxData_ON_Tax();
    ~TaxData_ON_Tax() override;

    // Pages 1 to 4 (page 5, the health premium table alone, is built by the host itself).
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    // First pass: lines 1 to 17, 29 and 30.
    int CalcBasicAmounts();
    int CalcF5804();
    int CalcF5808();
    int CalcF5816();
    int CalcF5819();
    int CalcF5844();
    int CalcF5848();

    // Second pass: lines 18 to 81; the flag selects the run for the foreign tax credit forms.
    int CalcOntarioTax(bool bForForeignCredit);
    int CalcF5833();
    int CalcF6152();
    int CalcTaxFromT691();
    double GetTaxForForeignCredit();
    int CalcAfterForeignCredit();
    int CalcAfterLiftAndFoodCredit();
    int CalcNetTax();
    int CalcHealthPremium();

    int Validate(unsigned char checkKind, std::list<CString>& messages) override;
    int CheckSameDependants(std::list<CString>& messages, const int* depIndexes, int count, const char* text);
    int CheckCaregiverQualified(std::list<CString>& messages, const int* depIndexes, int count);
    void WriteNetfile(unsigned char fileKind, NetfileGenObjParamStru& param) override;

    // Part A: Ontario tax on taxable income.
    CFloatField fld_t1_260{true, 0.0, 0, true, 0, 0, 0x10000};      // line 1
    CFloatField fld_t1_260_1{true, 0.0, 0, true, 0, 0, 0x10000};    // line 2
    CFloatField fld_base_inc{true, 0.0, 0, true, 0, 0, 0x10000};    // line 3
    CFloatField fld_margin_inc{true, 0.0, 0, true, 0, 0, 0x10000};  // line 4
    CFloatField fld_tax_rate{true, 0.0, 0, true, 0, 0, 0x10000};    // line 5
    CFloatField fld_margin_tax{true, 0.0, 0, true, 0, 0, 0x10000};  // line 6
    CFloatField fld_base_tax{true, 0.0, 0, true, 0, 0, 0x10000};    // line 7
    CFloatField fld_tax_inc_tax{true, 0.0, 0, true, 0, 0, 0x10000}; // line 8

    // Part B: Ontario non-refundable tax credits.
    CBoolField fld_bclaimspouseamount{0, 0};
    CFloatField fld_5804{true, 0.0, 58040, false, 0, 1, 0x10000};       // line 9
    CFloatField fld_AgeAmount{true, 0.0, 58080, false, 0, 1, 0x10000};  // line 10
    CWSAgeAmtData fld_5808;
    CFloatField m_spouseBaseAmt{true, 0.0, 0, true, 0, 0, 0x10000};     // line 11 (not registered)
    CFloatField fld_Spouse236FromT1{0.0, 0};                             // line 12
    CFloatField fld_5812{true, 0.0, 58120, false, 0, 1, 0x10000};       // line 13
    CFloatField fld_dep_base_amt{true, 0.0, 0, true, 0, 0, 0x10000};    // line 14
    CFloatField fld_Dep236FromT1{true, 0.0, 0, true, 0, 0, 0x10000};    // line 15
    CFloatField fld_5816{true, 0.0, 58160, false, 0, 1, 0x10000};       // line 16
    CWSDepAmtData fld_5816_dep;
    CFloatField fld_5819{true, 0.0, 58185, false, 0, 1, 0x10000};       // line 17
    CWSInfirmDepAmtData fld_5819_dep0;
    CWSInfirmDepAmtData fld_5819_dep1;
    CWSInfirmDepAmtData fld_5819_dep2;
    CWSInfirmDepAmtData fld_5819_dep3;
    CFloatField fld_after_58185{true, 0.0, 0, true, 0, 0, 0x10000};     // line 18
    CFloatField fld_5824{true, 0.0, 58240, false, 0, 3, 0x10000};       // line 19
    CFloatField fld_5824_rc269{0.0, 0};
    CFloatField fld_5828{true, 0.0, 58280, false, 0, 3, 0x10000};       // line 20
    CFloatField fld_5832{true, 0.0, 58300, false, 0, 3, 0x10000};       // line 21
    CFloatField fld_5829{true, 0.0, 58305, false, 0, 3, 0x10000};       // line 22
    CFloatField fld_5833{true, 0.0, 58330, true, 0, 1, 0x10000};        // line 23
    DataWSAdoptionExpense fld_ws58330;
    CFloatField fld_after_5833{true, 0.0, 0, true, 0, 0, 0x10000};      // line 24
    CFloatField fld_b4_58360{true, 0.0, 0, true, 0, 0, 0x10000};        // line 25
    CFloatField fld_b4_58360_1{true, 0.0, 0, true, 0, 0, 0x10000};      // line 26
    CFloatField fld_5836{true, 0.0, 58360, false, 0, 1, 0x10000};       // line 27
    CFloatField fld_ws5836_2{0.0, 0};
    CFloatField fld_ws5836_4{0.0, 0};
    CFloatField fld_ws5836_5{0.0, 0};
    CFloatField fld_b4_58440{0.0, 0};                                    // line 28
    CFloatField fld_DisabilityAmt{true, 0.0, 58440, false, 0, 1, 0x10000};  // line 29
    CWSDisabilityAmtData fld_5844;
    CFloatField fld_5848{true, 0.0, 58480, false, 0, 1, 0x10000};       // line 30
    CWSDisabilityTransferAmtData fld_5848_dep1;
    CWSDisabilityTransferAmtData fld_5848_dep2;
    CWSDisabilityTransferAmtData fld_5848_dep3;
    CWSDisabilityTransferAmtData fld_5848_dep4;
    CWSDisabilityTransferAmtData fld_5848_dep5;
    CFloatField fld_after_58480{0.0, 0};                                 // line 31
    CFloatField fld_5852{true, 0.0, 58520, false, 0, 1, 0x10000};       // line 32
    CFloatField fld_5856{true, 0.0, 58560, false, 0, 1, 0x10000};       // line 33
    CFloatField fld_5864{true, 0.0, 58640, false, 0, 1, 0x10000};       // line 34
    CFloatField fld_b4_med{true, 0.0, 0, true, 0, 0, 0x10000};          // line 35
    CFloatField fld_5868{true, 0.0, 58689, false, 0, 1, 0x10000};       // line 36
    CFloatField fld_ws_5868{true, 0.0, 0, false, 0, 0, 0x10036};
    CFloatField fld_ws_5868_1{true, 0.0, 0, false, 0, 0, 0x10036};
    CFloatField fld_ws_5868_2{true, 0.0, 0, false, 0, 0, 0x10036};
    CFloatField fld_ws_5868_3{true, 0.0, 0, false, 0, 0, 0x10036};
    CFloatField fld_ws_5868_4{true, 0.0, 0, false, 0, 0, 0x10036};
    CFloatField fld_F23600{true, 0.0, 0, true, 0, 0, 0x10000};          // line 37
    CFloatField fld_3PcntF23600{true, 0.0, 0, true, 0, 0, 0x10000};     // line 39
    CFloatField fld_after_5868{0.0, 0};                                  // line 40
    CFloatField fld_b4_5872{true, 0.0, 0, true, 0, 0, 0x10000};         // line 41
    CFloatField fld_5872{true, 0.0, 58729, false, 0, 1, 0x10000};       // line 42
    CWSMedicalExpAdjustmentData fld_5872_dep1{2462.0, 0.03, 13274.0};
    CWSMedicalExpAdjustmentData fld_5872_dep2{2462.0, 0.03, 13274.0};
    CWSMedicalExpAdjustmentData fld_5872_dep3{2462.0, 0.03, 13274.0};
    CFloatField fld_5876{true, 0.0, 58769, true, 0, 1, 0x10000};        // line 43
    CFloatField fld_5880{true, 0.0, 58800, true, 0, 1, 0x10000};        // line 44
    CFloatField fld_rate_5880{true, 0.0, 0, true, 0, 0, 0x10000};       // line 45
    CFloatField fld_5884{true, 0.0, 58840, true, 0, 1, 0x10000};        // line 46
    CFloatField fld_345FromS9{0.0, 0};                                   // line 47, first column
    CFloatField fld_credit_345FromS9{true, 0.0, 0, true, 0, 0, 0x10000};  // line 47
    CFloatField fld_347FromS9{0.0, 0};                                   // line 48, first column
    CFloatField fld_credit_347FromS9{true, 0.0, 0, true, 0, 0, 0x10000};  // line 48
    CFloatField fld_5896{true, 0.0, 58969, true, 0, 1, 0x10000};        // line 49
    CFloatField fld_6150{true, 0.0, 61500, true, 0, 1, 0x10000};        // line 50

    // Part C: Ontario tax.
    CFloatField fld_tax_calc_line8{true, 0.0, 0, true, 0, 0, 0x10000};  // line 51
    CFloatField fld_6151{true, 0.0, 61510, false, 0, 3, 0x10000};       // line 52
    CFloatField fld_tax_addup{true, 0.0, 0, true, 0, 0, 0x10000};       // line 53
    CFloatField fld_nonref_credit_1{true, 0.0, 0, true, 0, 0, 0x10000}; // line 54
    CFloatField fld_b4_61520{true, 0.0, 0, true, 0, 0, 0x10000};        // lines 55 and 56
    CFloatField fld_6152{true, 0.0, 61520, false, 0, 3, 0x10000};       // lines 57 and 70
    CWSDividendTaxCreditData fld_ws_6152;
    CFloatField fld_temp48{true, 0.0, 0, true, 0, 0, 0x10000};          // line 58
    CFloatField fld_427FromS1{true, 0.0, 0, true, 0, 0, 0x10000};       // line 59, first column
    CFloatField fld_temp49{true, 0.0, 0, true, 0, 0, 0x10000};          // line 59
    CFloatField fld_6154{true, 0.0, 61540, true, 0, 3, 0x10000};        // line 60
    CFloatField fld_after_6154{true, 0.0, 0, true, 0, 0, 0x10000};      // line 61
    CPercentField fld_t2203_on_percent{0.0, 0, false, 0x10000};
    CFloatField fld_t2203_on_53{0.0, 0};
    CFloatField fld_t2203_line58335836{0.0, 0};
    CFloatField fld_t2203_line58335836_credit{0.0, 0};
    CPercentField fld_t2203_not_on_percent{0.0, 0, false, 0x10000};
    CFloatField fld_t2203_line_tmp28{0.0, 0};
    CFloatField fld_t2203_line_tmp29{0.0, 0};
    CFloatField fld_t2203_line_splitinc_tax{0.0, 0};
    CFloatField fld_t2203_line_adjontax{0.0, 0};
    CFloatField fld_after_61540_1{true, 0.0, 0, true, 0, 0, 0x10000};   // line 62
    CFloatField fld_after_61540_2{true, 0.0, 0, true, 0, 0, 0x10000};   // line 63
    CFloatField fld_Line49{true, 0.0, 0, true, 0, 0, 0x10000};          // line 64
    CFloatField fld_ForSurtax{true, 0.0, 0, true, 0, 0, 0x10000};       // line 65
    CFloatField fld_SurTax_1{true, 0.0, 0, true, 0, 0, 0x10000};        // line 66
    CFloatField fld_SurTax_2{true, 0.0, 0, true, 0, 0, 0x10000};        // line 67
    CFloatField fld_SurTax_Total{true, 0.0, 0, true, 0, 0, 0x10000};    // line 68
    CFloatField fld_t2203_SurTax_Total{0.0, 0};
    CFloatField fld_after_SurTax{true, 0.0, 0, true, 0, 0, 0x10000};    // line 69
    CFloatField fld_after_6152{true, 0.0, 0, true, 0, 0, 0x10000};      // line 71
    CFloatField fld_Line95FromT691{0.0, 0};
    CFloatField fld_TaxFromT691{0.0, 0};                                 // line 72
    CFloatField fld_after_TaxFromT691{true, 0.0, 0, true, 0, 0, 0x10000};  // line 73
    CFloatField fld_basic_reduction{true, 0.0, 0, true, 0, 0, 0x10000};    // line 74
    CBoolField fld_6269_overwrite{0, 0};
    CFloatField fld_NumOfDepChildren{true, 0.0, 60969, false, 0, 1, 0x10000};  // line 75, count
    CFloatField fld_DepChildren_Deduction{true, 0.0, 0, true, 0, 0, 0x10000};  // line 75
    CBoolField fld_6097_overwrite{0, 0};
    CFloatField fld_NumOfDisabledDep{true, 0.0, 60970, false, 0, 1, 0x10000};  // line 76, count
    CFloatField fld_DisabledDep_Deduction{true, 0.0, 0, true, 0, 0, 0x10000};  // line 76
    CFloatField fld_Temp64{true, 0.0, 0, true, 0, 0, 0x10000};              // line 77
    CFloatField fld_Temp65{true, 0.0, 0, true, 0, 0, 0x10000};              // line 78
    CFloatField fld_AfterT691_1{true, 0.0, 0, true, 0, 0, 0x10000};         // line 79
    CFloatField fld_reduction_claimed{true, 0.0, 0, true, 0, 0, 0x10000};   // line 80
    CFloatField fld_tax_after_reduction{true, 0.0, 0, true, 0, 0, 0x10000}; // line 81
    CFloatField fld_CreditFromT2036{0.0, 0};                                 // line 82
    CFloatField fld_after_CreditFromT2036{true, 0.0, 0, true, 0, 0, 0x10000};  // line 83
    CFloatField fld_b4_62140{0.0, 0};                                        // line 84
    CFloatField fld_62140{true, 0.0, 62140, false, 0, 1, 0x10000};          // line 85
    CFloatField fld_after_CreditFrom428A{true, 0.0, 0, true, 0, 0, 0x10000};  // line 86
    CBoolField fld_bF6098Qualified{0, 0};
    CFloatField fld_6098{true, 0.0, 62150, false, 0, 1, 0x10000};           // line 87, first column
    CFloatField fld_FoodCredit{true, 0.0, 0, true, 0, 0, 0x10000};          // line 87
    CFloatField fld_after_FoodCredit{true, 0.0, 0, true, 0, 0, 0x10000};    // line 88
    CFloatField fld_ohp{true, 0.0, 0, true, 0, 0, 0x10000};                 // line 89
    CFloatField fld_ontax{true, 0.0, 0, true, 0, 0, 0x10000};               // line 90

    // Ontario health premium table.
    CFloatField fld_inc_260{true, 0.0, 0, true, 0, 0, 0x1014A};
    CFloatField fld_inc200_250{true, 0.0, 0, true, 0, 0, 0x10143};
    CFloatField fld_inc200_250_1{true, 0.0, 0, true, 0, 0, 0x10143};
    CFloatField fld_inc200_250_hp{true, 0.0, 0, true, 0, 0, 0x10143};
    CFloatField fld_inc360_385{true, 0.0, 0, true, 0, 0, 0x10143};
    CFloatField fld_inc360_385_1{true, 0.0, 0, true, 0, 0, 0x10143};
    CFloatField fld_inc360_385_2{true, 0.0, 0, true, 0, 0, 0x10143};
    CFloatField fld_inc360_385_hp{true, 0.0, 0, true, 0, 0, 0x10143};
    CFloatField fld_inc480_486{true, 0.0, 0, true, 0, 0, 0x10143};
    CFloatField fld_inc480_486_1{true, 0.0, 0, true, 0, 0, 0x10143};
    CFloatField fld_inc480_486_2{true, 0.0, 0, true, 0, 0, 0x10143};
    CFloatField fld_inc480_486_hp{true, 0.0, 0, true, 0, 0, 0x10143};
    CFloatField fld_inc720_726{true, 0.0, 0, true, 0, 0, 0x10143};
    CFloatField fld_inc720_726_1{true, 0.0, 0, true, 0, 0, 0x10143};
    CFloatField fld_inc720_726_2{true, 0.0, 0, true, 0, 0, 0x10143};
    CFloatField fld_inc720_726_hp{true, 0.0, 0, true, 0, 0, 0x10143};
    CFloatField fld_inc2000_2006{true, 0.0, 0, true, 0, 0, 0x10143};
    CFloatField fld_inc2000_2006_1{true, 0.0, 0, true, 0, 0, 0x10143};
    CFloatField fld_inc2000_2006_2{true, 0.0, 0, true, 0, 0, 0x10143};
    CFloatField fld_inc2000_2006_hp{true, 0.0, 0, true, 0, 0, 0x10143};

    // Values the manager copies from the federal return before each calculation.
    bool m_bIsBankrupt = false;
    // Day counts of the part-year proration, and the days of the year that divide them.
    // They start at a full year so nothing divides by zero before the preparation pass.
    double m_dProrateDaysBasic = 365.0;
    double m_dProrateDaysResult = 365.0;
    double m_dProrateDaysParam = 365.0;
    double m_dDaysInYear = 365.0;
    bool m_bIsEmigrant = false;
    bool m_bIsImmigrant = false;
    bool m_bHasMaritalChange = false;
    bool m_bHasSpouse = false;
    bool m_bIsAgeNotUnder65 = false;
    bool m_bIsAgeUnder18 = false;
    double m_dNetIncForAgeAmt = 0.0;
    int m_nDepChildren = 0;
    int m_nDisabledDep = 0;
    // Ontario tax of the foreign-credit run of the second pass.
    double m_dTaxForForeignCredit = 0.0;

private:
    // An amount prorated by a day count: amount / days in the year * day count.
    double prorate(double amount, double days) const;
    void registerMembers();
    // Lines 11 to 13 of the first pass: the spouse amount.
    int CalcF5812();
    void calcPartBCredits();
    void calcMedicalExpenses();
    void calcTaxBeforeSurtax();
    void calcSurtax();
    void calcTaxReductionLines();
    double calcReductionClaimed();
};
