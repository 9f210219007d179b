#include "engine/forms/NetfileWriter.h"

#include "engine/forms/TaxData_ON_Credit.h"

#include "engine/forms/FormRules.h"
#include "pages/UiPages.h"
#include "pages/credits/TaxForm_ON_Credit_tab1.h"

namespace {

// Line 2: half of the federal line 32000 amount, at most 2000.
constexpr double kJobTrainingRate = 0.5;
constexpr double kJobTrainingMax = 2000.0;
// Line 3: 15% of at most 3000 paid for seniors' public transit in Ontario.
constexpr double kTransitRate = 0.15;
constexpr double kTransitMaxPaid = 3000.0;
constexpr double kTransitMaxCredit = 450.0;
// Line 4: 25% of the eligible home renovation expenses.
constexpr double kHomeSafetyRate = 0.25;
// Line 7: 5% of the focused flow-through share resource expenses.
constexpr double kFlowThroughRate = 0.05;
// Line 10: at most 3000 per eligible work placement.
constexpr double kCoopMaxPerPlacement = 3000.0;

// Political contribution worksheet brackets (line 6).
constexpr double kPolFirstBound = 427.0;
constexpr double kPolSecondBound = 1423.0;
constexpr double kPolMaxContribution = 3237.0;
constexpr double kPolMaxCredit = 1423.0;
constexpr double kPolFirstRate = 0.75;
constexpr double kPolSecondRate = 0.5;
constexpr double kPolThirdRate = 0.3333;
constexpr double kPolSecondAddend = 320.25;
constexpr double kPolThirdAddend = 818.25;

// Answers of the partnership question (the ids of its radio buttons).
constexpr int kPartnershipYes = 0;
constexpr int kPartnershipNo = 1;
// What the return line 63265 carries for each answer.
constexpr int kFiledPartnershipYes = 1;
constexpr int kFiledPartnershipNo = 2;
// A business number is nine digits.
constexpr int kBusinessNumberLength = 9;

}  // namespace

TaxData_ON_Credit::TaxData_ON_Credit() : CTaxData_Form(FORM_ON479) {
    ON_REGISTER(fld_63050);
    ON_REGISTER(fld_F32000);
    ON_REGISTER(fld_63055);
    ON_REGISTER(fld_63100);
    ON_REGISTER(fld_63100_credit);
    ON_REGISTER(fld_63105);
    ON_REGISTER(fld_63105_credit);
    ON_REGISTER(fld_pol_contribution);
    ON_REGISTER(fld_polcredit);
    // The five political contribution worksheet members are not registered.
    ON_REGISTER(fld_6266);
    ON_REGISTER(fld_flowthru_credit);
    ON_REGISTER(fld_Line8);
    ON_REGISTER(fld_Line8_1);
    ON_REGISTER(fld_63260);
    ON_REGISTER(fld_63265);
    ON_REGISTER(fld_63270);
    // A business number is filed as nine ASCII digits: a digit of another script would be
    // written as several bytes and cut by the return line's width.
    fld_63270.m_bDigitsOnly = true;
    ON_REGISTER(fld_6320);
    ON_REGISTER(fld_OnCredit);
}

void TaxData_ON_Credit::ChangeToNewYearData(bool flag) {
    CTaxData_Form::ChangeToNewYearData(flag);
    // The seniors' public transit amount paid belongs to its own year.
    fld_63100.m_value = 0.0;
}

// Line 2, Ontario job training credit.
void TaxData_ON_Credit::calcJobTrainingCredit() {
    fld_63055 = fld_F32000.m_value * kJobTrainingRate;
    if (fld_63055.m_value > kJobTrainingMax)
        fld_63055.m_value = kJobTrainingMax;
}

// Line 3, seniors' public transit credit; the amount paid is capped in place and is
// emptied for a return outside Ontario.
void TaxData_ON_Credit::calcSeniorsTransitCredit() {
    double credit = 0.0;
    if (ontario::isOntarioResident(*this)) {
        if (fld_63100.m_value > kTransitMaxPaid) {
            fld_63100.m_value = kTransitMaxPaid;
            credit = kTransitMaxCredit;
        } else {
            credit = fld_63100.m_value * kTransitRate;
        }
    } else {
        fld_63100.m_value = 0.0;
    }
    fld_63100_credit = credit;
}

// Line 4, seniors' home safety credit (for any province).
void TaxData_ON_Credit::calcHomeSafetyCredit() { fld_63105_credit = fld_63105.m_value * kHomeSafetyRate; }

// Lines 5 and 6 and the flow-through expenses: cleared outside Ontario and for a
// bankrupt filer. Answers the line 7 credit.
double TaxData_ON_Credit::calcPoliticalAndFlowThrough() {
    const bool inOntario = ontario::isOntarioResident(*this);
    if (!inOntario)
        fld_pol_contribution.m_value = 0.0;
    if (m_bIsBankrupt) {
        fld_pol_contribution.m_value = 0.0;
        fld_polcredit.m_value = 0.0;
        fld_6266.m_value = 0.0;
        return 0.0;
    }
    CalcPoliticalCredit();
    if (!inOntario) {
        fld_6266.m_value = 0.0;
        return 0.0;
    }
    return fld_6266.m_value * kFlowThroughRate;
}

// Lines 7 to 11.
void TaxData_ON_Credit::calcTotals(double flowThroughCredit) {
    fld_flowthru_credit = flowThroughCredit;
    fld_Line8 = fld_63050.m_value + fld_63055.m_value + fld_63100_credit.m_value + fld_63105_credit.m_value +
                fld_polcredit.m_value + fld_flowthru_credit.m_value;
    fld_Line8_1.m_value = fld_Line8.m_value;
    ontario::clampNonNegative(fld_6320);
    fld_OnCredit = fld_Line8_1.m_value + fld_6320.m_value;
}

int TaxData_ON_Credit::CalcCredits() {
    calcJobTrainingCredit();
    calcSeniorsTransitCredit();
    calcHomeSafetyCredit();
    calcTotals(calcPoliticalAndFlowThrough());
    return 0;
}

void TaxData_ON_Credit::CalcPoliticalCredit() {
    const double contribution = fld_pol_contribution.m_value;
    double excess = 0.0;
    if (contribution < 0.0) {
        fld_pol_contribution.m_value = 0.0;
        m_polBracketBase.m_value = 0.0;
        m_polRate.m_value = kPolFirstRate;
        m_polBracketAddend.m_value = 0.0;
    } else if (contribution > kPolMaxContribution) {
        // Above the maximum the credit is the maximum; the worksheet keeps its values.
        fld_polcredit.m_value = kPolMaxCredit;
        return;
    } else if (contribution > kPolSecondBound) {
        m_polBracketBase.m_value = kPolSecondBound;
        m_polRate.m_value = kPolThirdRate;
        m_polBracketAddend.m_value = kPolThirdAddend;
        excess = contribution - kPolSecondBound;
    } else if (contribution > kPolFirstBound) {
        m_polBracketBase.m_value = kPolFirstBound;
        m_polRate.m_value = kPolSecondRate;
        m_polBracketAddend.m_value = kPolSecondAddend;
        excess = contribution - kPolFirstBound;
    } else {
        m_polBracketBase.m_value = 0.0;
        m_polRate.m_value = kPolFirstRate;
        m_polBracketAddend.m_value = 0.0;
        excess = contribution;
    }
    m_polExcess = excess;
    m_polExcessTimesRate = m_polExcess.m_value * m_polRate.m_value;
    fld_polcredit = m_polExcessTimesRate.m_value + m_polBracketAddend.m_value;
}

int TaxData_ON_Credit::RecalcPoliticalCredit() {
    if (m_bIsBankrupt) {
        fld_pol_contribution.m_value = 0.0;
        fld_polcredit.m_value = 0.0;
    } else {
        CalcPoliticalCredit();
    }
    return 0;
}

int TaxData_ON_Credit::Validate(unsigned char, std::list<CString>& messages) {
    const size_t before = messages.size();
    const bool placementsEntered = ontario::isEntered(fld_63260.m_value);
    const bool coopEntered = ontario::isEntered(fld_6320.m_value);
    const int partnership = fld_63265.m_value;

    if (partnership == kPartnershipYes && fld_63270.m_value.GetLength() < kBusinessNumberLength)
        messages.push_back(CString("Please enter the partnership's business number in field 63270."));
    if (placementsEntered != coopEntered)
        messages.push_back(CString("Field 63260 and 63300 must be claimed at the same time."));
    if (ontario::exceeds(fld_6320.m_value, fld_63260.m_value * kCoopMaxPerPlacement))
        messages.push_back(CString("According to field 63260, field 63300 exceeds the maximum it would allow."));
    if ((partnership == kPartnershipYes || partnership == kPartnershipNo) && !coopEntered)
        messages.push_back(CString("Entries at fields 63265 and/or 63270 require an entry at field 63300."));
    return static_cast<int>(messages.size() - before);
}

void TaxData_ON_Credit::WriteNetfile(unsigned char, NetfileGenObjParamStru& param) {
    ontario::NetfileWriter w(param);
    w.cents(63050, fld_63050.m_value);
    w.cents(63055, fld_63055.m_value);
    w.dollars(63100, fld_63100.m_value);  // the amount paid, not the credit
    w.dollars(63105, fld_63105.m_value);
    w.dollars(63110, fld_pol_contribution.m_value);
    w.dollars(63220, fld_6266.m_value);
    w.count(63260, fld_63260.m_value);
    // The partnership answer goes with a co-operative education claim only; an amount
    // of exactly 0.009 counts as a claim here although line 63300 itself is not filed.
    if (ontario::isEntered(fld_6320.m_value)) {
        if (fld_63265.m_value == kPartnershipYes) {
            w.constant(63265, kFiledPartnershipYes);
            w.text(63270, fld_63270.m_value);
        } else if (fld_63265.m_value == kPartnershipNo) {
            w.constant(63265, kFiledPartnershipNo);
        }
    }
    w.cents(63300, fld_6320.m_value);
}

int TaxData_ON_Credit::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) {
    return page::createPages<TaxForm_ON_Credit_tab1>(pages, this, parent);
}
