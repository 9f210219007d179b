/*
 * Exposes the members of the federal schedules and forms to a RecordVisitor under fixed names, and
 * holds the small calculations that belong to those records. The two Calculate methods work only
 * on members of their own record: the inputs must be filled before the call, and the result is
 * stored in a member that visitMembers also exposes. Visiting does not trigger a calculation, so a
 * result is only as fresh as the last Calculate call.
 */
#include <corvale/FederalReturn.h>

#include <brennick/Global_Provs_Info.h>

#include <algorithm>
#include <string>
#include <vector>

void TaxData_Sch5::visitMembers(RecordVisitor& v) {
    v.flag("m_bClaimSpouseAmount", m_bClaimSpouseAmount);
    v.integer("m_nEligibleDependant", m_nEligibleDependant);
    v.integer("m_nCaregiverDep1", m_nCaregiverDep[0]);
    v.integer("m_nCaregiverDep2", m_nCaregiverDep[1]);
    v.integer("m_nCaregiverDep3", m_nCaregiverDep[2]);
}

// False without dependant information or without a record for this number. The dependant must have
// an impairment and be at least 18 by ageInYear.
bool TaxData_Sch5::IsEligibleForInfirmDepAmount(int dependant) const {
    if (!m_pDepInfo)
        return false;
    const DependantRecord* record = m_pDepInfo->record(dependant);
    return record && record->impaired != 0 && m_pDepInfo->ageInYear(*record) >= 18;
}

// Counts from 1, like the visited names, while the array counts from 0. A position outside 1 to
// kCaregiverDependants gives 0.
int TaxData_Sch5::GetCaregiverDependant(int which) const {
    return which >= 1 && which <= kCaregiverDependants ? m_nCaregiverDep[which - 1] : 0;
}

void TaxData_Sch2::visitMembers(RecordVisitor& v) {
    v.amount("m_dField355", m_dField355);
    v.amount("m_dField357", m_dField357);
}

void TaxData_Sch9::visitMembers(RecordVisitor& v) {
    v.amount("m_dLine34000", m_dLine34000);
    v.amount("m_dField345", m_dField345);
    v.amount("m_dField347", m_dField347);
}

void TaxData_Sch11::visitMembers(RecordVisitor& v) {
    v.amount("m_dLine32000", m_dLine32000);
    v.amount("m_dLine45350", m_dLine45350);
    v.flag("m_bTransfersAmount", m_bTransfersAmount);
}

void TaxData_Dividend::visitMembers(RecordVisitor& v) { v.amount("m_dEligibleDividends", m_dEligibleDividends); }

namespace {

// Names "prefix" + suffix built once; the visitor keeps no name beyond the call.
const std::vector<std::string>& namesFor(const char* prefix, int count, std::vector<std::string>& names) {
    // Only the first call fills the list; later calls return it whatever prefix or count they
    // pass. Each list must therefore stay tied to one prefix and one count, or the loop using it
    // would read wrong names or run past the end.
    if (names.empty())
        for (int i = 0; i < count; ++i)
            names.push_back(std::string(prefix) + "[" + std::to_string(i) + "]");
    return names;
}

}  // namespace

void TaxData_T2203::visitMembers(RecordVisitor& v) {
    static std::vector<std::string> names;
    // Names are built for every code, even one without an abbreviation, so that the index into the
    // list equals the province code.
    if (names.empty())
        for (int code = 0; code < PROV_COUNT; ++code)
            names.push_back(std::string("m_dPercent") + Global_Provs_Info[code].abbreviation);
    // A code with an empty abbreviation is skipped, as its name would be the bare prefix; its
    // percentage stays unseen by the visitor.
    for (int code = 0; code < PROV_COUNT; ++code)
        if (Global_Provs_Info[code].abbreviation[0] != '\0')
            v.amount(names[static_cast<size_t>(code)].c_str(), m_dPercent[code]);
}

double TaxData_T2203::GetPercentForProvince(ENUMTYPE_PROVINCE province) const {
    // Both ends are checked because the enum value is used directly as an array index.
    return province >= 0 && province < PROV_COUNT ? m_dPercent[province] : 0.0;
}

void TaxData_T691::visitMembers(RecordVisitor& v) { v.amount("m_dLine95", m_dLine95); }

void TaxData_T1206New::visitMembers(RecordVisitor& v) {
    v.amount("m_dProvincialTaxOnSplitIncome", m_dProvincialTaxOnSplitIncome);
    v.amount("m_dProvincialLowestRate", m_dProvincialLowestRate);
    v.amount("m_dProvDisabilityAmount", m_dProvDisabilityAmount);
    v.amount("m_dProvDisabilityTransfer", m_dProvDisabilityTransfer);
    v.amount("m_dProvForeignTaxCredit", m_dProvForeignTaxCredit);
    v.amount("m_dProvTaxBeforeSplitIncome", m_dProvTaxBeforeSplitIncome);
    v.amount("m_dProvincialResult", m_dProvincialResult);
}

// The result is the larger of the tax before split income and a minimum. With tax on split income
// of 5,000, a lowest rate of 5%, disability amounts of 8,000 and 2,000 and a foreign tax credit of
// 300, the minimum is 5,000 - 500 - 300 = 4,200; it replaces a tax of 4,000 but not one of 4,500.
// The minimum itself may fall below zero.
void TaxData_T1206New::CalculateProvincial() {
    const double minimum = m_dProvincialTaxOnSplitIncome -
                           m_dProvincialLowestRate * (m_dProvDisabilityAmount + m_dProvDisabilityTransfer) -
                           m_dProvForeignTaxCredit;
    m_dProvincialResult = std::max(m_dProvTaxBeforeSplitIncome, minimum);
}

void TaxData_T2209_2036::visitMembers(RecordVisitor& v) {
    v.amount("m_dForeignNonBusinessIncome", m_dForeignNonBusinessIncome);
    v.amount("m_dForeignTaxPaid", m_dForeignTaxPaid);
    v.amount("m_dFederalCredit", m_dFederalCredit);
    v.amount("m_dNetIncome", m_dNetIncome);
    v.amount("m_dProvincialTax", m_dProvincialTax);
    v.amount("m_dProvincialCredit", m_dProvincialCredit);
}

void TaxData_T2209_2036::CalculateT2036Part() {
    // Cleared before the early return, so that a recalculation without positive net income does
    // not keep an old credit.
    m_dProvincialCredit = 0.0;
    if (m_dNetIncome <= 0.0)
        return;
    // Kept between 0 and 1: a foreign loss gives no share, and foreign income above net income
    // gives no more than the whole tax.
    const double share = std::min(1.0, std::max(0.0, m_dForeignNonBusinessIncome / m_dNetIncome));
    const double unclaimed = std::max(0.0, m_dForeignTaxPaid - m_dFederalCredit);
    // With net income of 50,000 and foreign income of 5,000 the share is 0.1. Foreign tax of 900
    // less a federal credit of 600 leaves 300, provincial tax of 2,500 allows 250, and the credit
    // is 250.
    m_dProvincialCredit = std::max(0.0, std::min(unclaimed, std::max(0.0, m_dProvincialTax) * share));
}

void ProvSummaryRecord::visitMembers(RecordVisitor& v) {
    // One list per run, since namesFor fills a list only once. Being static, they keep the
    // character pointers valid for the whole visit.
    static std::vector<std::string> namesA, namesC, namesD;
    v.amount("m_tuitionCarryForward", m_tuitionCarryForward.m_value);
    const auto& a = namesFor("m_runA", kRunA, namesA);
    for (int i = 0; i < kRunA; ++i)
        v.amount(a[static_cast<size_t>(i)].c_str(), m_runA[i].m_value);
    v.integer("m_nSeparateResidence", m_nSeparateResidence);
    const auto& c = namesFor("m_runC", kRunC, namesC);
    for (int i = 0; i < kRunC; ++i)
        v.amount(c[static_cast<size_t>(i)].c_str(), m_runC[i].m_value);
    v.integer("m_nPartnership", m_nPartnership);
    v.text("m_partnershipText", m_partnershipText);
    const auto& d = namesFor("m_runD", kRunD, namesD);
    for (int i = 0; i < kRunD; ++i)
        v.amount(d[static_cast<size_t>(i)].c_str(), m_runD[i].m_value);
}
