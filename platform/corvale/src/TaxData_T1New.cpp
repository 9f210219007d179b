#include <corvale/TaxData_T1New.h>

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

TaxData_T1New::TaxData_T1New() : CTaxData_Form(FORM_T1) {}

// A birth year takes precedence over the entered age and gives the age reached by the end of the
// tax year, whatever the birthday: for 2021, a birth year of 1950 gives 71.
int TaxData_T1New::GetAge() const { return m_nBirthYear > 0 ? kTaxYear - m_nBirthYear : m_nAge; }

int TaxData_T1New::GetAgeOnDate(int year, int month, int day) const {
    // In 64 bits, so that the birth year derived from an entered age of any size never
    // overflows; on a date of the tax year the age is that entered age again.
    const long long birthYear = m_nBirthYear > 0 ? m_nBirthYear : static_cast<long long>(kTaxYear) - m_nAge;
    // Month and day count only along with a birth year, and each falls back to 1 by itself, so
    // June without a day means June 1. With only an age entered the birthday is January 1, already
    // reached on any date of the year.
    const int birthMonth = m_nBirthYear > 0 && m_nBirthMonth > 0 ? m_nBirthMonth : 1;
    const int birthDay = m_nBirthYear > 0 && m_nBirthDay > 0 ? m_nBirthDay : 1;
    // For a birth date of June 15, 1960, June 14, 2021 gives 60 and June 15 gives 61.
    const bool birthdayReached = month > birthMonth || (month == birthMonth && day >= birthDay);
    return static_cast<int>(year - birthYear - (birthdayReached ? 0 : 1));
}

QDate TaxData_T1New::ResidenceDate(const CString& text) {
    // Exactly the ten characters: "$" alone would also match before a final newline.
    static const QRegularExpression kIsoDate("\\A([0-9]{4})-([0-9]{2})-([0-9]{2})\\z");
    const QRegularExpressionMatch match = kIsoDate.match(text);
    if (!match.hasMatch())
        return QDate();
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    return date.year() == kTaxYear ? date : QDate();
}

// A missing or unusable date falls back to the start or end of the year, so without either date
// the whole year counts.
int TaxData_T1New::GetDaysResident() const {
    const QDate entry = ResidenceDate(m_dateOfEntry);
    const QDate departure = ResidenceDate(m_dateOfDeparture);
    const QDate first = entry.isValid() ? entry : QDate(kTaxYear, 1, 1);
    const QDate last = departure.isValid() ? departure : QDate(kTaxYear, 12, 31);
    // The first and last day both count, hence the added 1: July 1 to December 31 is 183 days
    // apart and gives 184. A departure before the entry gives 0 rather than a negative count.
    return std::max(0, static_cast<int>(first.daysTo(last)) + 1);
}

void TaxData_T1New::ApplyResidenceDates() {
    const bool entered = ResidenceDate(m_dateOfEntry).isValid();
    const bool departed = ResidenceDate(m_dateOfDeparture).isValid();
    // Without a usable date the flags and day counts keep the values they already have.
    if (!entered && !departed)
        return;
    // The flags are only ever switched on here; removing a date later does not switch them off.
    m_bImmigrant = m_bImmigrant || entered;
    m_bEmigrant = m_bEmigrant || departed;
    // The day number of December 31 is the length of the year, 365 or 366.
    const double daysInYear = QDate(kTaxYear, 12, 31).dayOfYear();
    const double daysResident = GetDaysResident();
    m_dDaysInYear = daysInYear;
    // The basic and result counts take the days resident, while the param count takes the days in
    // the year, the same value as m_dDaysInYear.
    m_dProrateDaysBasic = daysResident;
    m_dProrateDaysResult = daysResident;
    m_dProrateDaysParam = daysInYear;
}

// Reports only the first problem found: the entry date, then the departure date, then their order.
// Empty dates are acceptable, and a default InvalidMember means nothing was found.
InvalidMember TaxData_T1New::findInvalidMember() const {
    const CString expected = QString("expected a date of %1 as yyyy-MM-dd").arg(kTaxYear);
    if (!m_dateOfEntry.isEmpty() && !ResidenceDate(m_dateOfEntry).isValid())
        return {"m_dateOfEntry", expected};
    if (!m_dateOfDeparture.isEmpty() && !ResidenceDate(m_dateOfDeparture).isValid())
        return {"m_dateOfDeparture", expected};
    // Both dates are known to parse here, because the checks above have already returned
    // otherwise. Entry and departure on the same day are accepted.
    if (!m_dateOfEntry.isEmpty() && !m_dateOfDeparture.isEmpty() &&
        ResidenceDate(m_dateOfDeparture) < ResidenceDate(m_dateOfEntry))
        return {"m_dateOfDeparture", "the date of departure is before the date of entry"};
    return {};
}

double TaxData_T1New::getNetIncForAgeAmt(int) const { return m_dLine23600; }

// Blank parts are left out before joining, so a missing first name leaves no leading space.
void TaxData_T1New::ConstructFullName(CString& fullName) const {
    QStringList parts;
    for (const CString* part : {&m_firstName, &m_lastName})
        if (!part->trimmed().isEmpty())
            parts << part->trimmed();
    fullName = parts.join(' ');
}

void TaxData_T1New::GetFullAddressWithoutPostcode(CString& address, int) const {
    QStringList parts;
    for (const CString* part : {&m_street, &m_city, &m_provinceText})
        if (!part->trimmed().isEmpty())
            parts << part->trimmed();
    address = parts.join(", ");
}

// Without a spouse the stored spouse income is ignored, even if a figure is still there.
double TaxData_T1New::getSpouseNetIncForSpouseCredit(bool) const { return m_bHasSpouse ? m_dSpouseLine23600 : 0.0; }

namespace {

// Dependants of the record aged minAge to maxAge at the end of the year (a birth date entered).
int childrenAged(const DependantInfoStruct* depInfo, int minAge, int maxAge) {
    return depInfo ? depInfo->GetDepChildrenNumberBetweenAges(minAge, maxAge) : 0;
}

int impairedDependants(const DependantInfoStruct* depInfo) {
    if (!depInfo)
        return 0;
    return static_cast<int>(std::count_if(depInfo->records.begin(), depInfo->records.end(),
                                          [](const DependantRecord& r) { return r.impaired != 0; }));
}

}  // namespace

// Dependent children for the provincial tax reductions are those born in 2003 or later
// (18 or younger at the end of 2021); dependants with an impairment are counted at any age.
int TaxData_T1New::GetNumDepChildren() const {
    // A negative count means none was entered. An entered 0 is a real answer and overrides the
    // dependant records.
    return m_nDepChildren >= 0 ? m_nDepChildren : childrenAged(m_pDepInfo, 0, 18);
}

int TaxData_T1New::GetNumDisabledDep() const {
    // Follows the same rule: only a negative count falls back to the records, where any nonzero
    // impaired value counts.
    return m_nDisabledDep >= 0 ? m_nDisabledDep : impairedDependants(m_pDepInfo);
}

// Looks at the dependant records alone, so an entered m_nDepChildren has no effect here, and the
// age limit is a year lower than in GetNumDepChildren.
bool TaxData_T1New::hasOEPTCDependant() const { return childrenAged(m_pDepInfo, 0, 17) > 0; }

double TaxData_T1New::CalculateAgeAmount(bool eligible, double netIncome, int prorateDays, int daysInYear,
                                         double maxAmount, double threshold, double rate) {
    if (!eligible)
        return 0.0;
    // With a maximum of 5,000, a threshold of 38,000, a rate of 15% and net income of 48,000, the
    // reduction is 1,500 and 3,500 remains. Income below the threshold reduces nothing, and a
    // large income stops at 0.
    const double reduction = rate * std::max(0.0, netIncome - threshold);
    const double amount = std::max(0.0, maxAmount - reduction);
    // Also guards the division below: a year length of 0 or less means no proration.
    if (daysInYear <= 0 || prorateDays >= daysInYear)
        return amount;
    // Continuing the example, 73 of 365 days leaves 700 of the 3,500. Negative days count as 0.
    return amount / daysInYear * std::max(0, prorateDays);
}

// 2021 medical expense rules: line 330 takes the filer's, spouse's and minor children's
// expenses, with attendant care claimed along with the disability amount counted up to its
// limit (the higher limit in the year of death); line 331 takes each other dependant's expenses less the lesser of incomeRate of
// that dependant's net income and incomeCap, capped per dependant. The limits of expense
// kinds the return does not itemise are accepted and not used.
double TaxData_T1New::GetMedExpForLine330(double attendantCareMax, double attendantCareMaxAtDeath, double,
                                          double) const {
    const double careLimit = m_bDeceased ? attendantCareMaxAtDeath : attendantCareMax;
    // Only attendant care is limited; a negative care amount counts as 0, while the medical
    // expenses are added as entered.
    return m_dMedicalExpenses + std::min(std::max(0.0, m_dAttendantCare), careLimit);
}

double TaxData_T1New::GetMedExpForLine331(double incomeRate, double incomeCap, double maxPerDependant, double,
                                          double, double) const {
    double total = 0.0;
    for (int i = 0; i < kOtherMedicalDependants; ++i) {
        // The floor is taken per dependant, so expenses below one dependant's floor do not reduce
        // another's claim. With a rate of 3%, a cap of 2,400 and net income of 20,000 the floor is
        // 600; expenses of 5,000 leave 4,400, and a maximum of 4,000 per dependant would then cut
        // that to 4,000.
        const double floor = std::min(incomeRate * std::max(0.0, m_dOtherDepNetInc[i]), incomeCap);
        total += std::min(std::max(0.0, m_dOtherDepMedExp[i] - floor), maxPerDependant);
    }
    return total;
}

// The visitor may write through these references, so the order of the visits matters where one
// member is derived from another, as with the residence dates.
void TaxData_T1New::visitMembers(RecordVisitor& v) {
    v.flag("m_bHasSpouse", m_bHasSpouse);
    v.flag("m_bDeceasedForEfile", m_bDeceasedForEfile);
    v.flag("m_bDeceased", m_bDeceased);
    v.flag("m_bEmigrant", m_bEmigrant);
    v.flag("m_bImmigrant", m_bImmigrant);
    v.flag("m_bBankrupt", m_bBankrupt);
    v.flag("m_bHasMaritalChange", m_bHasMaritalChange);
    v.flag("m_bSpouseImmigrant", m_bSpouseImmigrant);
    v.flag("m_bSpouseNonResident", m_bSpouseNonResident);
    v.flag("m_bClaimDisabilityAmount", m_bClaimDisabilityAmount);

    v.integer("m_nAge", m_nAge);
    v.integer("m_nBirthYear", m_nBirthYear);
    v.integer("m_nBirthMonth", m_nBirthMonth);
    v.integer("m_nBirthDay", m_nBirthDay);
    v.integer("m_nSpouseAge", m_nSpouseAge);
    v.integer("m_nMaritalStatus", m_nMaritalStatus);
    v.integer("m_nDepChildren", m_nDepChildren);
    v.integer("m_nDisabledDep", m_nDisabledDep);

    // A residence date the visit sets gives the day counts before they are visited
    // themselves, so that counts a return states replace the derived ones; a visit that
    // only reads the members changes nothing.
    const CString entry = m_dateOfEntry;
    // Both old dates are copied before either is visited, so the comparison below sees what the
    // visit changed.
    const CString departure = m_dateOfDeparture;
    v.text("m_dateOfEntry", m_dateOfEntry);
    v.text("m_dateOfDeparture", m_dateOfDeparture);
    // The immigrant and emigrant flags were visited above, so the dates add to the flags just set
    // instead of being overwritten by them. Clearing the only date also counts as a change, but
    // then ApplyResidenceDates returns early and the earlier counts remain.
    if (m_dateOfEntry != entry || m_dateOfDeparture != departure)
        ApplyResidenceDates();

    v.amount("m_dProrateDaysBasic", m_dProrateDaysBasic);
    v.amount("m_dProrateDaysResult", m_dProrateDaysResult);
    v.amount("m_dProrateDaysParam", m_dProrateDaysParam);
    v.amount("m_dDaysInYear", m_dDaysInYear);

    v.amount("m_dLine10100", m_dLine10100);
    v.amount("m_dLine10400", m_dLine10400);
    v.amount("m_dLine11700", m_dLine11700);
    v.amount("m_dLine12010", m_dLine12010);
    v.amount("m_dLine12500", m_dLine12500);
    v.amount("m_dLine21300", m_dLine21300);
    v.amount("m_dLine21400", m_dLine21400);
    v.amount("m_dLine23200", m_dLine23200);
    v.amount("m_dLine23500", m_dLine23500);
    v.amount("m_dLine23600", m_dLine23600);
    v.amount("m_dLine26000", m_dLine26000);
    v.amount("m_dLine30800", m_dLine30800);
    v.amount("m_dCPPQPPFurther", m_dCPPQPPFurther);
    v.amount("m_dLine31000", m_dLine31000);
    v.amount("m_dLine31200", m_dLine31200);
    v.amount("m_dLine31217", m_dLine31217);
    v.amount("m_dLine31300", m_dLine31300);
    v.amount("m_dLine31400", m_dLine31400);
    v.amount("m_dLine31600", m_dLine31600);
    v.amount("m_dLine31900", m_dLine31900);
    v.amount("m_dLine33099", m_dLine33099);
    v.amount("m_dLine40427", m_dLine40427);
    v.amount("m_dLine13500", m_dLine13500);
    v.amount("m_dLine13700", m_dLine13700);
    v.amount("m_dLine13900", m_dLine13900);
    v.amount("m_dLine14100", m_dLine14100);
    v.amount("m_dLine14300", m_dLine14300);
    v.amount("m_dNetIncomeAdjustment", m_dNetIncomeAdjustment);
    v.amount("m_dSpouseNetIncomeAdjustment", m_dSpouseNetIncomeAdjustment);

    v.amount("m_dMedicalExpenses", m_dMedicalExpenses);
    v.amount("m_dAttendantCare", m_dAttendantCare);
    // The names count from 1 and the array from 0. Each table needs one name per element: if the
    // constant grew without new names, the remaining entries would be null pointers passed to the
    // visitor.
    static const char* const kOtherMedExp[kOtherMedicalDependants] = {"m_dOtherDepMedExp1", "m_dOtherDepMedExp2",
                                                                      "m_dOtherDepMedExp3"};
    static const char* const kOtherNetInc[kOtherMedicalDependants] = {"m_dOtherDepNetInc1", "m_dOtherDepNetInc2",
                                                                      "m_dOtherDepNetInc3"};
    for (int i = 0; i < kOtherMedicalDependants; ++i) {
        v.amount(kOtherMedExp[i], m_dOtherDepMedExp[i]);
        v.amount(kOtherNetInc[i], m_dOtherDepNetInc[i]);
    }

    v.amount("m_dSpouseLine11700", m_dSpouseLine11700);
    v.amount("m_dSpouseLine12500", m_dSpouseLine12500);
    v.amount("m_dSpouseLine21300", m_dSpouseLine21300);
    v.amount("m_dSpouseLine23200", m_dSpouseLine23200);
    v.amount("m_dSpouseLine23600", m_dSpouseLine23600);
    v.amount("m_dSpouseLine26000", m_dSpouseLine26000);

    static const char* const kAdoptionExpenses[DataWSAdoptionExpense::kMaxChildren] = {
        "m_wsAdoptionExpense.m_dExpenses1", "m_wsAdoptionExpense.m_dExpenses2", "m_wsAdoptionExpense.m_dExpenses3",
        "m_wsAdoptionExpense.m_dExpenses4", "m_wsAdoptionExpense.m_dExpenses5", "m_wsAdoptionExpense.m_dExpenses6"};
    static const char* const kAdoptionReimbursed[DataWSAdoptionExpense::kMaxChildren] = {
        "m_wsAdoptionExpense.m_dReimbursements1", "m_wsAdoptionExpense.m_dReimbursements2",
        "m_wsAdoptionExpense.m_dReimbursements3", "m_wsAdoptionExpense.m_dReimbursements4",
        "m_wsAdoptionExpense.m_dReimbursements5", "m_wsAdoptionExpense.m_dReimbursements6"};
    // Expenses and reimbursements are visited in pairs, child by child, so both name tables must
    // keep the same order.
    for (int i = 0; i < DataWSAdoptionExpense::kMaxChildren; ++i) {
        v.amount(kAdoptionExpenses[i], m_wsAdoptionExpense.m_dExpenses[i]);
        v.amount(kAdoptionReimbursed[i], m_wsAdoptionExpense.m_dReimbursements[i]);
    }
    static const char* const kTransferDep[kDisabilityTransferWorksheets] = {
        "m_wsDisabilityTransfer1.m_nDepIndex", "m_wsDisabilityTransfer2.m_nDepIndex",
        "m_wsDisabilityTransfer3.m_nDepIndex", "m_wsDisabilityTransfer4.m_nDepIndex",
        "m_wsDisabilityTransfer5.m_nDepIndex"};
    // Only the dependant index of each transfer worksheet is visited.
    for (int i = 0; i < kDisabilityTransferWorksheets; ++i)
        v.integer(kTransferDep[i], m_wsDisabilityTransfer[i].m_nDepIndex);

    v.amount("m_dProvincialTax", m_dProvincialTax);
    v.amount("m_dProvincialCredits", m_dProvincialCredits);

    v.text("m_firstName", m_firstName);
    v.text("m_lastName", m_lastName);
    v.text("m_sin", m_sin);
    v.text("m_street", m_street);
    v.text("m_city", m_city);
    v.text("m_provinceText", m_provinceText);
    v.text("m_postalCode", m_postalCode);
}
