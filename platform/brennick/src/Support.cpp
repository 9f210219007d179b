/*
 * Provides lookups and arithmetic: dependant records and age counts, province names, graduated tax
 * and guarded division. The age counts share ageInYear, and the tax calculation depends on the
 * levels that addLevel has stored.
 */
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

int DependantInfoStruct::GetDepNumberBetweenAges(int minAge, int maxAge) const {
    // The range 0 to 0 means everyone, including records without a birth date, not just newborns.
    if (minAge == 0 && maxAge == 0)
        return static_cast<int>(records.size());
    int count = 0;
    for (const DependantRecord& r : records) {
        int age = ageInYear(r);
        if (age >= minAge && age <= maxAge)
            ++count;
    }
    return count;
}

// Here 0 to 0 has no special meaning and counts only births in the tax year; records without a
// birth date are left out.
int DependantInfoStruct::GetDepChildrenNumberBetweenAges(int minAge, int maxAge) const {
    int count = 0;
    for (const DependantRecord& r : records) {
        int age = ageInYear(r);
        if (r.birthDate.isValid() && age >= minAge && age <= maxAge)
            ++count;
    }
    return count;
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
