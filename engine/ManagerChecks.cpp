// Checks that span forms or returns: claims the federal return and the Ontario forms
// must make together, claims the two returns of a couple must not both make or whose
// total is limited, and the reminder when the energy and property tax credit is not
// applied for. Each appends its messages to the caller's list and changes no form.
#include "engine/COntarioTaxManager.h"

#include "engine/forms/CTaxData_T1219ON.h"
#include "engine/forms/CTaxData_T1221.h"
#include "engine/forms/FormRules.h"
#include "engine/forms/TaxData_ON428_A.h"
#include "engine/forms/TaxData_ON479_A.h"
#include "engine/forms/TaxData_ON_BEN.h"
#include "engine/forms/TaxData_ON_Credit.h"
#include "engine/forms/TaxData_ON_Sch11.h"
#include "engine/forms/TaxData_ON_Sch12.h"
#include "engine/forms/TaxData_ON_Sch2.h"
#include "engine/forms/TaxData_ON_Tax.h"

#include <brennick/Global_Provs_Info.h>
#include <corvale/TaxData_Sch2.h>
#include <corvale/TaxData_Sch9.h>
#include <corvale/TaxData_T1New.h>

#include <QString>

#include <cmath>
#include <utility>

namespace {

using Messages = std::list<CString>;

// The two amounts must be claimed together: exactly one of them blank is a fault.
bool claimedApart(double federal, double ontario) { return ontario::isBlank(federal) != ontario::isBlank(ontario); }

void requireTogether(Messages& messages, double federal, double ontario, const char* message) {
    if (claimedApart(federal, ontario))
        messages.push_back(CString(message));
}

// "%s cannot be greater than %s." and the like, with UTF-8 arguments.
CString format2(const char* format, const CString& first, const CString& second) {
    return CString(QString::asprintf(format, first.toUtf8().constData(), second.toUtf8().constData()));
}

// Ontario partnership answer of ON479 (field 63265).
constexpr int kPartnershipYes = 0;
constexpr int kPartnershipNo = 1;

// Limit per child of the adoption expenses of a couple (line 58330).
constexpr double kAdoptionLimitPerChild = 13274.0;
// Limit of the home renovation expenses of a couple (field 63105).
constexpr double kHomeRenovationLimit = 10000.0;

// Co-operative education credit of a self-employed individual (ON479 line 63300).
void checkCoopEducationCredit(Messages& messages, const TaxData_T1New& t1, const TaxData_ON_Credit& on479) {
    // Net business, professional, commission, farming and fishing incomes.
    const double selfEmployment =
        t1.m_dLine13500 + t1.m_dLine13700 + t1.m_dLine13900 + t1.m_dLine14100 + t1.m_dLine14300;
    // Reported means at least 0.009, not a magnitude test: a loss is not income.
    const bool incomeReported = ontario::reachesTolerance(selfEmployment);
    const int partnership = on479.fld_63265.m_value;
    const char* noIncome =
        "You reported Ontario tax credit for self-employed individual, but you didn't report any self-employment "
        "income in T1.";
    if (partnership == kPartnershipYes) {
        if (!incomeReported)
            messages.push_back(CString(noIncome));
        return;
    }
    if (ontario::isBlank(on479.fld_6320.m_value))
        return;
    if (!incomeReported)
        messages.push_back(CString(noIncome));
    if (partnership != kPartnershipNo)
        messages.push_back(CString("You claimed Ontario tax credit for self-employed individual, but you didn't "
                                   "answer whether any of the tax credits is from a partnership."));
}

// Federal Schedule 2 and ON(S2) come together, with the pension and disability amounts
// claimed on both.
void checkSchedule2(Messages& messages, const TaxData_Sch2* pSch2, const TaxData_ON_Sch2* onSch2,
                    ENUMTYPE_PROVINCE province) {
    if ((pSch2 != nullptr) != (onSch2 != nullptr)) {
        messages.push_back(CString(QString::asprintf("Please add both Federal and Provincial (%s) Schedule 2 into tax "
                                                     "return.",
                                                     ProvinceName(province))));
        return;
    }
    if (!pSch2)
        return;
    requireTogether(messages, pSch2->m_dField355, onSch2->fld_2.m_value,
                    "Field 355 in Federal Schedule 2 and field 5905 in Provincial Schedule 2 must be claimed at the "
                    "same time.");
    requireTogether(messages, pSch2->m_dField357, onSch2->fld_3.m_value,
                    "Field 357 in Federal Schedule 2 and field 5907 in Provincial Schedule 2 must be claimed at the "
                    "same time.");
}

// Community food program donation (line 62150) against the federal Schedule 9 line 34000.
void checkFoodDonation(Messages& messages, const TaxData_Sch9* pSch9, const TaxData_ON_Tax& on428) {
    const double donation = on428.fld_6098.m_value;
    if (ontario::isBlank(donation))
        return;
    const double federalGifts = pSch9 ? pSch9->m_dLine34000 : 0.0;
    if (ontario::exceeds(donation, federalGifts))
        messages.push_back(format2("%s cannot be greater than %s.", CString("Field 62150"),
                                   CString("field 34000 of Schedule 9")));
    if (on428.fld_bF6098Qualified.m_value == 0)
        messages.push_back(CString("Please confirm field 62150 on page 2 of ON-Tax form is a qualified food donation "
                                   "for the tax year."));
}

// An amount that is not a finite number cannot be filed, and the return-line writer leaves it
// out; each such field of an attached form is named here, so that no line goes missing
// without a word.
void checkFiniteAmounts(Messages& messages, const CTaxData_Form* form, const char* formName) {
    if (!form)
        return;
    for (const CFloatField* field : form->amountFields()) {
        if (std::isfinite(field->m_value))
            continue;
        const QString code = field->m_nCode != 0 ? QString::number(field->m_nCode) + " " : QString();
        messages.push_back(CString(QString("Field %1(%2) of %3 is not a finite number and is not filed.")
                                       .arg(code, QString(field->m_name), QString::fromLatin1(formName))));
    }
}

}  // namespace

int COntarioTaxManager::CheckFormConsistency(Messages& messages, TaxData_T1New* pReturn, TaxData_Sch2* pSch2, void*,
                                             TaxData_Sch9* pSch9, TaxData_Sch11* pSch11, void*, void*) {
    const std::size_t before = messages.size();
    const TaxData_T1New& t1 = *pReturn;

    // Adoption expenses, for a filer without spouse taxed in Ontario.
    if (!t1.HasSpouse() && m_pON428->getMainTaxProvince() == PROV_ON)
        requireTogether(messages, t1.m_dLine31300, m_pON428->fld_5833.m_value,
                        "You must claim adoption credit at field 31300 of T1 and field 58330 on page 1 of ON Tax at "
                        "the same time.");
    requireTogether(messages, t1.m_dLine31400, m_pON428->fld_5836.m_value,
                    "Pension income amount must be claimed in field 314 of Federal Schedule 1 and field 5836 of "
                    "Provincial Tax Form at the same time.");
    requireTogether(messages, t1.m_dLine31600, m_pON428->fld_DisabilityAmt.m_value,
                    "Disability amount must be claimed in field 316 of Federal Schedule 1 and field 5844 of "
                    "Provincial Tax Form at the same time.");
    requireTogether(messages, t1.m_dLine33099, m_pON428->fld_5868.m_value,
                    "Medical expenses amount must be claimed in field 330 of Federal Schedule 1 and field 5868 of "
                    "Provincial Tax Form at the same time.");

    checkCoopEducationCredit(messages, t1, *m_pON479);
    checkSchedule2(messages, pSch2, m_pONSch2, m_nProvince);
    if ((pSch11 != nullptr) != (m_pONSch11 != nullptr))
        messages.push_back(
            CString("Tuition and education amount must be claimed in Federal and Provincial Schedule 11 at the same "
                    "time."));
    checkFoodDonation(messages, pSch9, *m_pON428);

    const std::pair<const CTaxData_Form*, const char*> forms[] = {
        {m_pON428, "ON428"},   {m_pON428A, "ON428-A"}, {m_pONSch2, "ON(S2)"},   {m_pONSch11, "ON(S11)"},
        {m_pT1219ON, "T1219-ON"}, {m_pON479, "ON479"}, {m_pON479A, "ON479-A"}, {m_pONSch12, "ON(S12)"},
        {m_pT1221, "T1221"},   {m_pONBEN, "ON-BEN"}};
    for (const auto& form : forms)
        checkFiniteAmounts(messages, form.first, form.second);
    return static_cast<int>(messages.size() - before);
}

int COntarioTaxManager::CheckCoupleConsistency(Messages& messages, CProvincialTaxManager* spouse) {
    const std::size_t before = messages.size();

    // Energy and property tax credit: one of the couple, unless they live apart for
    // medical reasons.
    int spouseApplies = 0;
    int spouseSeparate = 0;
    spouse->GetProvFlag(61020, &spouseApplies);
    spouse->GetProvFlag(61080, &spouseSeparate);
    if (m_pONBEN->fld_OEPTC_apply.m_value != 0 && spouseApplies != 0 &&
        !(m_pONBEN->fld_6108.m_value != 0 && spouseSeparate != 0))
        messages.push_back(CString(
            "You and your spouse or common-law partner can NOT claim property tax credit on form ON-BEN at the same "
            "time."));

    // Adoption expenses, child by child (codes 583301 to 583306).
    for (int child = 1; child <= 6; ++child) {
        const int code = 583300 + child;
        double own = 0.0;
        double spouseAmount = 0.0;
        GetProvAmount(code, &own);
        spouse->GetProvAmount(code, &spouseAmount);
        if (ontario::exceeds(own + spouseAmount, kAdoptionLimitPerChild))
            messages.push_back(format2("The total of %s in both returns is more than %s.",
                                       CString(QString::asprintf("field 58330 (adoption) for child %d", child)),
                                       CString(QString::asprintf("$%.2f", kAdoptionLimitPerChild))));
    }

    // Home renovation expenses, unless this return's box 60890 is set.
    int separateForRenovation = 0;
    GetProvFlag(60890, &separateForRenovation);
    if (separateForRenovation == 0) {
        double spouseExpenses = 0.0;
        spouse->GetProvAmount(63105, &spouseExpenses);
        if (ontario::exceeds(m_pON479->fld_63105.m_value + spouseExpenses, kHomeRenovationLimit))
            messages.push_back(CString(
                "The total amount of Home Renovation Expense (Field 63105) from both couple cannot exceed $10,000."));
    }
    return static_cast<int>(messages.size() - before);
}

int COntarioTaxManager::WarnOEPTCNotClaimed(TaxData_T1New* pReturn, void*, Messages& messages) {
    if (m_pONBEN->fld_OEPTC_apply.m_value != 0)
        return 1;
    if (pReturn->HasSpouse())
        messages.push_back(CString("Please confirm you don't want to claim the Ontario property and energy tax "
                                   "credit. Only one spouse can claim it."));
    else
        messages.push_back(CString("Please confirm you don't want to claim Ontario property and energy tax credit."));
    return 1;
}

