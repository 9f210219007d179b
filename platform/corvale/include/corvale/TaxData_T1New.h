#pragma once
// The federal T1 return as the provincial modules see it: flags, ages, day counts,
// line amounts, spouse data, worksheets and the totals a provincial module adds to.
// Every value is a public, settable member so a host or a test can state a return in a
// few lines; visitMembers exposes each one by its member name.
#include <brennick/CTaxData_Form.h>
#include <brennick/CWSDisabilityTransferAmtData.h>
#include <brennick/DataWSAdoptionExpense.h>
#include <corvale/Record.h>

#include <QDate>

class TaxData_T1New : public CTaxData_Form, public CSettableRecord {
    Q_OBJECT
public:
    static constexpr int kTaxYear = 2021;
    static constexpr int kDisabilityTransferWorksheets = 5;
    static constexpr int kOtherMedicalDependants = 3;

    TaxData_T1New();

    void visitMembers(RecordVisitor& visitor) override;
    // A residence date that is not a date of the tax year written yyyy-MM-dd, or a date of
    // departure before the date of entry.
    InvalidMember findInvalidMember() const override;

    // --- Filer ---
    // Age at the end of the tax year: from the birth year when one is entered, else m_nAge.
    int GetAge() const;
    // Age on a given date; without a birth date the birthday is taken as January 1.
    int GetAgeOnDate(int year, int month, int day) const;
    bool IsAgeNotUnder65() const { return GetAge() >= 65; }
    bool IsAgeUnder18() const { return GetAge() < 18; }
    bool IsDeceased() const { return m_bDeceased; }
    bool IsDeceasedForEfileReporting() const { return m_bDeceasedForEfile; }
    bool IsEmmigrant() const { return m_bEmigrant; }
    bool IsImmigrant() const { return m_bImmigrant; }
    bool IsBankrupt() const { return m_bBankrupt; }
    bool HasMaritalChange() const { return m_bHasMaritalChange; }
    // A part-year resident (entered or left Canada in the year) has the personal amounts
    // prorated by the days of residence.
    bool shouldProrateAsImmigrant() const { return m_bImmigrant || m_bEmigrant; }
    // --- Residence ---
    // A date of residence as the return holds it ("yyyy-MM-dd"), or an invalid date when it
    // is empty or not a date of the tax year written so.
    static QDate ResidenceDate(const CString& text);
    // Days resident in Canada in the tax year: from the date of entry (January 1 without
    // one) to the date of departure (December 31 without one), both days counted.
    int GetDaysResident() const;
    // From the residence dates, as the federal return derives them: a date of entry makes
    // the filer a newcomer (m_bImmigrant), a date of departure an emigrant (m_bEmigrant),
    // and either gives the day counts: the days of the tax year, the days resident for the
    // basic amount and for the computed amounts, and the days of the year for the
    // parameters (the computed amounts are prorated once, through their result). Without
    // either date nothing changes. Setting a date through visitMembers applies it.
    void ApplyResidenceDates();
    // Net income on which the age amount is reduced (the same line for every province).
    double getNetIncForAgeAmt(int province) const;
    void ConstructFullName(CString& fullName) const;
    // Street, city and province; format 0 joins them with ", " on one line.
    void GetFullAddressWithoutPostcode(CString& address, int format) const;

    // --- Spouse or common-law partner ---
    bool HasSpouse() const { return m_bHasSpouse; }
    int GetSpouseAge() const { return m_bHasSpouse ? m_nSpouseAge : 0; }
    bool IsSpouseAgeNotUnder65() const { return m_bHasSpouse && m_nSpouseAge >= 65; }
    bool IsSpouseAgeNotUnder18() const { return m_bHasSpouse && m_nSpouseAge >= 18; }
    bool IsSpouseImmigrant() const { return m_bHasSpouse && m_bSpouseImmigrant; }
    // The spouse's net income (line 23600) for the spouse amount (true) or for the
    // transfer of the spouse's unused amounts (false); 0 without a spouse.
    double getSpouseNetIncForSpouseCredit(bool forSpouseAmount) const;
    // Amounts can be transferred from a spouse only by a filer who has one.
    bool canClaimSch2() const { return m_bHasSpouse; }

    // --- Dependants ---
    // Dependent children (born in the tax year less 18 or later) and dependants with an
    // impairment: the entered count, or counted from the dependants when it is negative.
    int GetNumDepChildren() const;
    int GetNumDisabledDep() const;
    // The filer lives with a child of theirs (a dependant under 18 at the end of the year).
    bool hasOEPTCDependant() const;

    // --- Federal amounts a province takes over ---
    // Age amount: maxAmount less rate times net income above threshold (not below 0),
    // prorated by prorateDays / daysInYear; 0 when not eligible.
    static double CalculateAgeAmount(bool eligible, double netIncome, int prorateDays, int daysInYear,
                                     double maxAmount, double threshold, double rate);
    double GetMedExpForLine330(double attendantCareMax, double attendantCareMaxAtDeath, double, double) const;
    double GetMedExpForLine331(double incomeRate, double incomeCap, double maxPerDependant, double, double,
                               double) const;

    // Flags.
    bool m_bHasSpouse = false;
    bool m_bDeceasedForEfile = false;
    bool m_bDeceased = false;
    bool m_bEmigrant = false;
    bool m_bImmigrant = false;
    bool m_bBankrupt = false;
    bool m_bHasMaritalChange = false;
    bool m_bSpouseImmigrant = false;
    bool m_bSpouseNonResident = false;
    // The disability amount (line 31600) is claimed; read and written by the provinces.
    bool m_bClaimDisabilityAmount = false;

    // Age at the end of the tax year, and the birth date when entered (0 = not entered).
    int m_nAge = 40;
    int m_nBirthYear = 0;
    int m_nBirthMonth = 0;
    int m_nBirthDay = 0;
    int m_nSpouseAge = 0;
    // Marital status on December 31: 1 married, 2 common-law, 3 widowed, 4 divorced,
    // 5 separated, 6 single.
    int m_nMaritalStatus = 6;
    // Dependent children and dependants with an impairment; -1 counts them from the dependants.
    int m_nDepChildren = -1;
    int m_nDisabledDep = -1;

    // Residence dates, "yyyy-MM-dd" in the tax year, empty when none: a newcomer's date of
    // entry into Canada and an emigrant's date of departure.
    CString m_dateOfEntry;
    CString m_dateOfDeparture;

    // Day counts: for the basic amount, for the computed amounts, for the worksheet
    // parameters, and the days of the year. Derived from a residence date when one is
    // set; a return may also state them.
    double m_dProrateDaysBasic = 365.0;
    double m_dProrateDaysResult = 365.0;
    double m_dProrateDaysParam = 365.0;
    double m_dDaysInYear = 365.0;

    // Return lines.
    double m_dLine10100 = 0.0;  // employment income
    double m_dLine10400 = 0.0;  // other employment income
    double m_dLine11700 = 0.0;  // universal child care benefit
    double m_dLine12010 = 0.0;  // taxable amount of dividends other than eligible dividends
    double m_dLine12500 = 0.0;  // registered disability savings plan income
    double m_dLine21300 = 0.0;  // universal child care benefit repayment
    double m_dLine21400 = 0.0;  // child care expenses
    double m_dLine23200 = 0.0;  // other deductions
    double m_dLine23500 = 0.0;  // social benefits repayment
    double m_dLine23600 = 0.0;  // net income
    double m_dLine26000 = 0.0;  // taxable income
    double m_dLine30800 = 0.0;  // base CPP or QPP contributions through employment
    double m_dCPPQPPFurther = 0.0;  // further CPP or QPP contributions (form RC269 plans)
    double m_dLine31000 = 0.0;  // base CPP or QPP contributions on self-employment
    double m_dLine31200 = 0.0;  // employment insurance premiums through employment
    double m_dLine31217 = 0.0;  // employment insurance premiums on self-employment
    double m_dLine31300 = 0.0;  // adoption expenses
    double m_dLine31400 = 0.0;  // pension income amount (field 314 of Schedule 1)
    double m_dLine31600 = 0.0;  // disability amount for self (field 316 of Schedule 1)
    double m_dLine31900 = 0.0;  // interest paid on student loans
    double m_dLine33099 = 0.0;  // medical expenses claimed (field 330 of Schedule 1)
    double m_dLine40427 = 0.0;  // federal minimum tax carryover applied (Schedule 1)
    // Net self-employment incomes: business, professional, commission, farming, fishing.
    double m_dLine13500 = 0.0;
    double m_dLine13700 = 0.0;
    double m_dLine13900 = 0.0;
    double m_dLine14100 = 0.0;
    double m_dLine14300 = 0.0;
    // Amount the family-income lines subtract from net income (universal child care
    // benefit and disability savings plan income less their repayments), filer and spouse.
    double m_dNetIncomeAdjustment = 0.0;
    double m_dSpouseNetIncomeAdjustment = 0.0;

    // Medical expenses of the filer, spouse and children under 18, apart from attendant
    // care; attendant care paid for a person for whom the disability amount is also claimed
    // (the kind that is limited; care without that claim goes with the other expenses);
    // each other dependant's expenses and net income.
    double m_dMedicalExpenses = 0.0;
    double m_dAttendantCare = 0.0;
    double m_dOtherDepMedExp[kOtherMedicalDependants] = {};
    double m_dOtherDepNetInc[kOtherMedicalDependants] = {};

    // The spouse's lines, as the return keeps them for the spouse.
    double m_dSpouseLine11700 = 0.0;
    double m_dSpouseLine12500 = 0.0;
    double m_dSpouseLine21300 = 0.0;
    double m_dSpouseLine23200 = 0.0;
    double m_dSpouseLine23600 = 0.0;
    double m_dSpouseLine26000 = 0.0;

    // Worksheets: adoption expenses (line 31300) and the five disability-amount transfers
    // from dependants (line 31800), each for the dependant its m_nDepIndex names.
    DataWSAdoptionExpense m_wsAdoptionExpense;
    CWSDisabilityTransferAmtData m_wsDisabilityTransfer[kDisabilityTransferWorksheets];

    // Provincial tax total (line 42800) and provincial credits total (line 47900), added to.
    double m_dProvincialTax = 0.0;
    double m_dProvincialCredits = 0.0;

    // Identification.
    CString m_firstName;
    CString m_lastName;
    CString m_sin;
    CString m_street;
    CString m_city;
    CString m_provinceText;
    CString m_postalCode;
};
