// Form ON428: checks of the Ontario caregiver amount (line 58185) and the return lines.
#include "engine/forms/TaxData_ON_Tax.h"

#include "engine/forms/NetfileWriter.h"

#include <QString>

namespace {

constexpr int kTaxYear = 2021;
// A caregiver dependant must be 18 or older at the end of the year: 2021 less the birth
// year above 17, that is a birth year before 2004 (compared so no year overflows).
constexpr int kCaregiverMinAgeExclusive = 17;
constexpr int kCaregiverBirthYearBefore = kTaxYear - kCaregiverMinAgeExclusive;
constexpr int kCaregiverWorksheets = 4;

}  // namespace

int TaxData_ON_Tax::Validate(unsigned char, std::list<CString>& messages) {
    const int depIndexes[kCaregiverWorksheets] = {fld_5819_dep0.m_nDepIndex, fld_5819_dep1.m_nDepIndex,
                                                  fld_5819_dep2.m_nDepIndex, fld_5819_dep3.m_nDepIndex};
    int added = CheckSameDependants(messages, depIndexes, kCaregiverWorksheets,
                                    "Same dependants were claimed for field 58185.");
    added += CheckCaregiverQualified(messages, depIndexes, kCaregiverWorksheets);
    return added;
}

// Appends the text once when two of the numbers name the same dependant.
int TaxData_ON_Tax::CheckSameDependants(std::list<CString>& messages, const int* depIndexes, int count,
                                        const char* text) {
    for (int i = 0; i + 1 < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (depIndexes[i] > 0 && depIndexes[j] == depIndexes[i]) {
                messages.push_back(CString(text));
                return 1;
            }
        }
    }
    return 0;
}

// One message per worksheet whose dependant is under 18 at the end of the year or lacks
// the qualifying flag. A number that names no dependant of the return (or a return without
// a dependants record) is not qualified either: nothing is read outside the records.
int TaxData_ON_Tax::CheckCaregiverQualified(std::list<CString>& messages, const int* depIndexes, int count) {
    int added = 0;
    for (int k = 1; k <= count; ++k) {
        int number = depIndexes[k - 1];
        if (number <= 0)
            continue;
        const DependantRecord* record = m_pDepInfo ? m_pDepInfo->record(number) : nullptr;
        bool qualified =
            record && record->birthDate.year() < kCaregiverBirthYearBefore && record->qualifying != 0;
        if (!qualified) {
            messages.push_back(CString(
                QString::asprintf("Dependant %d for field 58185 is not qualified for Ontario caregiver amount.", k)));
            ++added;
        }
    }
    return added;
}

void TaxData_ON_Tax::WriteNetfile(unsigned char, NetfileGenObjParamStru& param) {
    ontario::NetfileWriter w(param);
    w.dollars(58040, fld_5804.m_value);
    w.dollars(58080, fld_AgeAmount.m_value);
    w.dollars(58120, fld_5812.m_value);
    w.dollars(58160, fld_5816.m_value);
    w.dollars(58185, fld_5819.m_value);
    w.cents(58240, fld_5824.m_value);
    w.cents(58280, fld_5828.m_value);
    w.cents(58300, fld_5832.m_value);
    w.cents(58305, fld_5829.m_value);
    w.dollars(58330, fld_5833.m_value);
    w.dollars(58360, fld_5836.m_value);
    w.dollars(58440, fld_DisabilityAmt.m_value);
    w.dollars(58480, fld_5848.m_value);
    w.dollars(58520, fld_5852.m_value);
    w.dollars(58560, fld_5856.m_value);
    w.dollars(58640, fld_5864.m_value);
    w.dollars(58689, fld_5868.m_value);
    w.dollars(58729, fld_5872.m_value);
    w.dollars(58769, fld_5876.m_value);
    w.dollars(58800, fld_5880.m_value);
    w.dollars(58840, fld_5884.m_value);
    w.dollars(58969, fld_5896.m_value);
    w.dollars(61500, fld_6150.m_value);
    w.cents(61510, fld_6151.m_value);
    w.cents(61520, fld_6152.m_value);
    w.cents(61540, fld_6154.m_value);
    w.count(60969, fld_NumOfDepChildren.m_value);
    w.count(60970, fld_NumOfDisabledDep.m_value);
    w.cents(62140, fld_62140.m_value);
    w.dollars(62150, fld_6098.m_value);
}
