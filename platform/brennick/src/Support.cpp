#include <brennick/DependantInfoStruct.h>
#include <brennick/Global_Provs_Info.h>
#include <brennick/TaxStairs.h>
#include <brennick/Util.h>

// Numbers start at 1, so record(1) is records[0]; 0 or a number past the end gives null. The
// pointer holds until the vector changes.
const DependantRecord* DependantInfoStruct::record(int number) const {
    if (number < 1 || number > static_cast<int>(records.size()))
        return nullptr;
    return &records[static_cast<size_t>(number - 1)];
}

// The age reached during the tax year, whatever the month: born in 2010, tax year 2024, gives 14.
// An unknown birth date gives -1.
int DependantInfoStruct::ageInYear(const DependantRecord& r) const {
    return r.birthDate.isValid() ? taxYear - r.birthDate.year() : -1;
}

namespace {

// The birth dates, as Julian days, that give an age in the tax year within [minAge, maxAge]:
// 1 January of the year taxYear - maxAge to 31 December of the year taxYear - minAge. The
// bounds are only made for years 1 to 9999, where no year 0 lies between them; false outside.
bool birthDaysForAges(int taxYear, int minAge, int maxAge, qint64& first, qint64& last) {
    const long long firstYear = static_cast<long long>(taxYear) - maxAge;
    const long long lastYear = static_cast<long long>(taxYear) - minAge;
    if (firstYear < 1 || firstYear > 9999 || lastYear < 1 || lastYear > 9999)
        return false;
    first = QDate(static_cast<int>(firstYear), 1, 1).toJulianDay();
    last = QDate(static_cast<int>(lastYear), 12, 31).toJulianDay();
    return true;
}

// Dependants whose age in the tax year lies in [minAge, maxAge]; a dependant without a birth
// date (age -1) counts only when children are not asked for. Each birth date is compared as a
// Julian day with the two bounds, not turned into its year through the calendar.
int countBetweenAges(const DependantInfoStruct& deps, int minAge, int maxAge, bool childrenOnly) {
    const bool undatedCount = !childrenOnly && minAge <= -1 && -1 <= maxAge;
    qint64 first = 0;
    qint64 last = 0;
    const bool byDay = birthDaysForAges(deps.taxYear, minAge, maxAge, first, last);
    int count = 0;
    for (const DependantRecord& r : deps.records) {
        if (!r.birthDate.isValid()) {
            count += undatedCount ? 1 : 0;
            continue;
        }
        bool inRange = false;
        if (byDay) {
            const qint64 day = r.birthDate.toJulianDay();
            inRange = day >= first && day <= last;
        } else {
            const int age = deps.ageInYear(r);
            inRange = age >= minAge && age <= maxAge;
        }
        count += inRange ? 1 : 0;
    }
    return count;
}

// A family's qualified dependants for the provincial benefits (the sales tax credit, the
// energy and property tax credit): its children under 19 at the end of the year. Neither an
// adult dependant nor one whose birth date the return does not give makes the family larger.
constexpr int kFamilyChildMaxAge = 18;

}  // namespace

int DependantInfoStruct::GetDepNumberBetweenAges(int minAge, int maxAge) const {
    if (minAge == 0 && maxAge == 0)
        return countBetweenAges(*this, 0, kFamilyChildMaxAge, true);
    return countBetweenAges(*this, minAge, maxAge, false);
}

int DependantInfoStruct::GetDepChildrenNumberBetweenAges(int minAge, int maxAge) const {
    return countBetweenAges(*this, minAge, maxAge, true);
}

// Indexed by the province code, so the rows must stay in the order of the enumeration.
const ProvInfo Global_Provs_Info[PROV_COUNT] = {
    {"", ""},
    {"AB", "Alberta"},
    {"BC", "British Columbia"},
    {"MB", "Manitoba"},
    {"NB", "New Brunswick"},
    {"NL", "Newfoundland and Labrador"},
    {"NS", "Nova Scotia"},
    {"NT", "Northwest Territories"},
    {"NU", "Nunavut"},
    {"ON", "Ontario"},
    {"PE", "Prince Edward Island"},
    {"QC", "Quebec"},
    {"SK", "Saskatchewan"},
    {"YT", "Yukon"},
    {"", "Outside Canada"},
};

const char* ProvinceName(ENUMTYPE_PROVINCE code) {
    if (code < 0 || code >= PROV_COUNT)
        return "";
    return Global_Provs_Info[code].name;
}

// Levels must be added by rising threshold, because the search stops at the first one not reached.
void STRUCT_TAX_STAIRS_JURISDICTION::addLevel(double threshold, double rate, double taxAtThreshold) {
    levels.push_back({threshold, rate, taxAtThreshold});
}

// With levels (0, 0.10, 0) and (1000, 0.20, 100), an income of 1000 stays in the first and gives
// 100, while 1500 gives 100 + 500 * 0.20 = 200. The chosen level is returned through the
// references; if none is reached, they and the tax are 0.
double STRUCT_TAX_STAIRS_JURISDICTION::CalcAlgoForSetFieldsToCalcTax(double income, double& threshold,
                                                                     double& rate, double& taxAtThreshold) const {
    threshold = rate = taxAtThreshold = 0.0;
    for (size_t i = 0; i < levels.size(); ++i) {
        const TAX_STAIR_LEVEL& level = levels[i];
        // A bracket begins above its threshold: an income equal to a threshold stays in the
        // bracket below. The first bracket also holds an income equal to its own threshold.
        const bool reached = i == 0 ? income >= level.threshold : income > level.threshold;
        if (!reached)
            break;
        threshold = level.threshold;
        rate = level.rate;
        taxAtThreshold = level.taxAtThreshold;
    }
    return income > threshold ? taxAtThreshold + (income - threshold) * rate : taxAtThreshold;
}

// Returns c in place of the quotient when the divisor is zero: div(6, 0, 1) is 1.
double div(double a, double b, double c) { return b != 0.0 ? a / b : c; }
