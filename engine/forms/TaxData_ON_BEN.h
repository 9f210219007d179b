#pragma once
// Form ON-BEN, application for the Ontario trillium benefit (OTB) and the Ontario senior
// homeowners' property tax grant (OSHPTG): the applications, the adjusted family net
// income, the involuntary separation box with the spouse's address, four principal
// residence rows, and the amounts filed on lines 61100 to 61230.
#include <brennick/CField.h>
#include <brennick/CString.h>
#include <brennick/CTaxData_Form.h>

#include <array>
#include <list>

// The four principal residence rows, in form order.
#define ON_BEN_RESIDENCE_ROWS(ROW) ROW(1) ROW(2) ROW(3) ROW(4)

// One residence row n: fld_addr_n, fld_postcode_n, fld_month_n, fld_proptax_n,
// fld_isPropTax_n, fld_isLongTermCareHome_n, fld_landlord_n.
#define ON_BEN_DECLARE_RESIDENCE_ROW(n)               \
    CStringField fld_addr_##n{0, "", 80, 0x10000};     \
    CStringField fld_postcode_##n{0, "", 10, 0x10000}; \
    CFloatField fld_month_##n{0.0, 0};                 \
    CFloatField fld_proptax_##n{0.0, 0};               \
    CBoolField fld_isPropTax_##n{0, 0};                \
    CBoolField fld_isLongTermCareHome_##n{0, 0};       \
    CStringField fld_landlord_##n{0, "", 80, 0x10000};

class TaxData_ON_BEN : public CTaxData_Form {
public:
    TaxData_ON_BEN();

    // Page 1, the applications; page 2, the amounts paid for the principal residences.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    int Validate(unsigned char checkKind, std::list<CString>& messages) override;
    // Writes the return lines only when the year-end province is Ontario.
    void WriteNetfile(unsigned char fileKind, NetfileGenObjParamStru& param) override;

    // Adjusted family net income and the rent, property tax and long-term care totals of
    // the residence rows; answers 0.
    int CalcAmounts();
    // Lines 61020 to 61230, each by the rule of its kind.
    void WriteNetfileLines(NetfileGenObjParamStru& param);

    // Applications.
    CBoolField fld_OEPTC_apply{61020, 0, 0, 1, 0x10001};  // box 61020, energy and property tax credit
    CBoolField fld_NOEC_apply{61040, 0, 0, 1, 0x10001};   // box 61040, Northern Ontario energy credit
    CBoolField fld_bNorthernON{0, 0};                      // resident of Northern Ontario in the year
    CBoolField fld_6109{61060, 0, 0, 1, 0x10001};         // box 61060, delayed single OTB payment
    CBoolField fld_6113{61070, 0, 0, 1, 0x10001};         // box 61070, senior homeowners' grant
    CFloatField fld_ExpectedOSHPTG{0.0, 0};                // expected senior homeowners' grant

    // Adjusted family net income: the filer, then the spouse.
    CFloatField fld_t1_236{0.0, 0};               // line 23600 less the net income adjustment
    CFloatField fld_t1_213{0.0, 0};               // lines 21300 + 23200
    CFloatField fld_after_t1_213{0.0, 0};         // sum of the two lines above
    CFloatField fld_UCCB{0.0, 0};                 // lines 11700 + 12500
    CFloatField fld_after_UCCB{0.0, 0};           // adjusted net income, at least 0
    CFloatField fld_spouse_t1_236{0.0, 0};
    CFloatField fld_spouse_t1_213{0.0, 0};
    CFloatField fld_spouse_after_t1_213{0.0, 0};
    CFloatField fld_spouse_UCCB{0.0, 0};
    CFloatField fld_spouse_after_UCCB{0.0, 0};
    CFloatField fld_adjusted_family_income{0.0, 0};

    // Involuntary separation.
    CBoolField fld_6108{61080, 0, 0, 1, 0x10001};  // box 61080, separate residences for medical reasons
    CStringField fld_AddrF6108{0, "", 80, 0x10000};  // the spouse's address

    // Principal residences in the year, four rows: address, postal code, months, amount
    // paid, whether it is property tax (else rent), long-term care home, landlord or
    // municipality.
    ON_BEN_RESIDENCE_ROWS(ON_BEN_DECLARE_RESIDENCE_ROW)

    // Amounts filed.
    CFloatField fld_6110{true, 0.0, 61100, false, 0, 1, 0x10000};  // line 61100, rent paid
    CFloatField fld_6112{true, 0.0, 61120, false, 0, 1, 0x10000};  // line 61120, property tax paid
    CBoolField fld_bStudent{61140, 0, 0, 1, 0x10001};             // box 61140, designated student residence
    CFloatField fld_6121{true, 0.0, 61210, false, 0, 1, 0x10000};  // line 61210, energy costs on a reserve
    CFloatField fld_6123{true, 0.0, 61230, false, 0, 1, 0x10000};  // line 61230, long-term care home

    // Set by the credits pass from the federal return.
    int m_bHasSpouse = 0;
    int m_nMaritalIndicator = 0;
    int m_bSpouseNonResident = 0;
    int m_bUnder16OnJune1 = 0;       // the filer's age on 2021-06-01 is 15 or less
    // Set by the couple exchange: the spouse's return applies for the energy and property tax credit.
    bool m_bSpouseAppliesOEPTC = false;

private:
    struct ResidenceRow {
        CFloatField& months;
        CFloatField& amount;
        CBoolField& isPropTax;
        CBoolField& isLongTermCare;
    };
    std::array<ResidenceRow, 4> residenceRows();

    void clearOutsideOntario();
    void applySpouseStatus();
    void calcAdjustedFamilyIncome();
    void calcResidenceTotals();
    bool hasOccupancyAmount() const;
};

#undef ON_BEN_DECLARE_RESIDENCE_ROW
