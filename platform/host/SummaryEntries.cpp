/*
 * Maps a summary record's member name, given as text, to the form line code and name shown to the
 * reader. The lookup walks a constant table and falls back to the name it was given, so it has no
 * failure result and keeps no state between calls.
 */
#include "SummaryEntries.h"

namespace host {

namespace {

// One row of the table. Both pointers refer to string literals, so the rows own nothing and stay
// valid for the whole run.
struct SummaryEntry {
    // The member name with its index, spelled exactly as callers pass it. It is plain text, so the
    // compiler does not notice when a member is renamed or an index shifts; the lookup would then
    // miss or give another entry's label.
    const char* member;
    const char* label;
};

// The entries the module writes with an amount of a form line, in the record's order:
// Form ON428 in run A, Form ON479 and ON-BEN in run C, Schedule ON(S2) in run D.
constexpr SummaryEntry kSummaryEntries[] = {
    {"m_tuitionCarryForward", "ON(S11) unused tuition and education carried forward"},
    {"m_runA[0]", "58040 Basic personal amount"},
    {"m_runA[1]", "58080 Age amount"},
    {"m_runA[2]", "58120 Spouse or common-law partner amount"},
    {"m_runA[3]", "58160 Amount for an eligible dependant"},
    {"m_runA[7]", "58240 Base CPP or QPP contributions through employment"},
    {"m_runA[8]", "58280 Base CPP or QPP contributions on self-employment"},
    {"m_runA[9]", "58300 Employment insurance premiums through employment"},
    {"m_runA[10]", "58305 Employment insurance premiums on self-employment"},
    {"m_runA[13]", "58360 Pension income amount"},
    {"m_runA[15]", "58440 Disability amount for self"},
    {"m_runA[16]", "58480 Disability amount transferred from a dependant"},
    {"m_runA[18]", "58520 Interest paid on student loans"},
    {"m_runA[19]", "58560 Tuition and education amounts"},
    {"m_runA[21]", "58640 Amounts transferred from the spouse or partner"},
    {"m_runA[22]", "58689 Medical expenses for self, spouse and children"},
    {"m_runA[23]", "58729 Allowable medical expenses for other dependants"},
    {"m_runA[24]", "58769 Total allowable medical expenses"},
    {"m_runA[25]", "58800 Total non-refundable tax credit amounts"},
    {"m_runA[26]", "58840 Non-refundable tax credits at 5.05%"},
    {"m_runA[27]", "58969 Donations and gifts"},
    {"m_runA[28]", "61500 Ontario non-refundable tax credits"},
    {"m_runA[44]", "60970 Number of dependants with an impairment"},
    {"m_runA[47]", "61510 Ontario tax on split income"},
    {"m_runA[48]", "61520 Ontario dividend tax credit"},
    {"m_runA[50]", "61540 Ontario minimum tax carryover"},
    {"m_runA[65]", "60969 Number of dependent children"},
    {"m_runC[5]", "61140 Student in a designated residence"},
    {"m_runC[28]", "63220 Flow-through share expenses (Form T1221)"},
    {"m_runC[29]", "63110 Ontario political contributions"},
    {"m_runC[31]", "63300 Co-operative education tax credit"},
    {"m_runC[35]", "63260 Number of co-operative education work placements"},
    {"m_runD[15]", "59020 Spouse's age amount (Schedule ON(S2))"},
    {"m_runD[17]", "59050 Spouse's pension income amount (Schedule ON(S2))"},
    {"m_runD[18]", "59070 Spouse's disability amount (Schedule ON(S2))"},
    {"m_runD[20]", "59120 Spouse's adjusted taxable income (Schedule ON(S2))"},
};

}  // namespace

// The whole name has to match, case included: "m_runA[1]" gives "58080 Age amount" and is not
// confused with "m_runA[10]".
QString summaryEntryLabel(const QString& memberName) {
    // No member name occurs twice in the table, so the first match is the only one and the row
    // order does not affect the result.
    for (const SummaryEntry& entry : kSummaryEntries)
        if (memberName == QLatin1String(entry.member))
            return QString::fromUtf8(entry.label);
    // Names without a row, such as "m_runA[4]" or an empty string, come back unchanged.
    return memberName;
}

}  // namespace host
