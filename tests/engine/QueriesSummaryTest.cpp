// The provincial summary record: which Ontario values go to which entries, which entries
// are cleared, and which are left as the host had them.
#include "CoupleTestSupport.h"

#include <corvale/HostRecords.h>

#include <gtest/gtest.h>

#include <set>

using couple_test::OntarioReturn;

namespace {

// Every entry starts at this value, so an entry the manager does not write keeps it.
constexpr double kUntouched = -7.0;

// Call this before each FillProvSummary whose untouched entries are to be checked. It marks the
// runs, the carry-forward, the two boxes and the text, so that a written zero can be told from an
// entry that was left alone.
void prefill(ProvSummaryRecord& s) {
    s.m_tuitionCarryForward = kUntouched;
    for (auto& e : s.m_runA)
        e = kUntouched;
    for (auto& e : s.m_runC)
        e = kUntouched;
    for (auto& e : s.m_runD)
        e = kUntouched;
    s.m_nSeparateResidence = -7;
    s.m_nPartnership = -7;
    s.m_partnershipText = CString("untouched");
}

// An expected write: the position within a run and the amount that should be there. A value of 0
// means that the manager clears the entry, which differs from not listing it at all.
struct Entry {
    int index;
    double value;
};

// The entries of a run hold the expected values; every other entry is untouched.
void expectRun(const SummaryAmount* run, int size, const std::vector<Entry>& written, const char* name) {
    // The listed entries are checked first and their positions remembered; each remaining position
    // must then still hold the marker. An empty list therefore demands that the whole run is
    // unchanged. The listed indices are not checked against size, so they must lie within the run.
    std::set<int> seen;
    for (const Entry& e : written) {
        SCOPED_TRACE(std::string(name) + "[" + std::to_string(e.index) + "]");
        EXPECT_DOUBLE_EQ(run[e.index].m_value, e.value);
        seen.insert(e.index);
    }
    for (int i = 0; i < size; ++i)
        if (!seen.count(i)) {
            SCOPED_TRACE(std::string(name) + "[" + std::to_string(i) + "] untouched");
            EXPECT_EQ(run[i].m_value, kUntouched);
        }
}

// Each ON428 line of the summary with a value of its own, and the lines it does not carry.
void fillOn428(TaxData_ON_Tax& t) {
    // The values count up from 100 in the order of this list, and kRunAFromOn428 depends on that
    // order. fld_5824 is fifth, for example, so it gets 104, which is expected at index 7.
    // Inserting or moving a field shifts the expected value of each one after it.
    double v = 100.0;
    for (CFloatField* f : {&t.fld_5804, &t.fld_AgeAmount, &t.fld_5812, &t.fld_5816, &t.fld_5824, &t.fld_5828,
                           &t.fld_5832, &t.fld_5829, &t.fld_5836, &t.fld_DisabilityAmt, &t.fld_5848, &t.fld_5852,
                           &t.fld_5856, &t.fld_5864, &t.fld_5868, &t.fld_5872, &t.fld_5876, &t.fld_5880,
                           &t.fld_5884, &t.fld_5896, &t.fld_6150, &t.fld_NumOfDisabledDep, &t.fld_6151,
                           &t.fld_6152, &t.fld_6154, &t.fld_NumOfDepChildren})
        f->m_value = v++;
    // These values lie far outside the numbered range, so they would stand out if they reached an
    // entry of the summary.
    t.fld_5819.m_value = 9001;        // caregiver: not carried
    t.fld_5824_rc269.m_value = 9002;  // further CPP or QPP: not carried
    t.fld_5833.m_value = 9003;        // adoption: not carried
}

// Indices missing from this table, such as 5 and 6, must keep the marker, while those listed with
// 0 must be cleared.
const std::vector<Entry> kRunAFromOn428 = {
    {0, 100},  {1, 101},  {2, 102},  {3, 103},  {4, 0},    {7, 104},  {8, 105},  {9, 106},  {10, 107},
    {13, 108}, {14, 0},   {15, 109}, {16, 110}, {18, 111}, {19, 112}, {20, 0},   {21, 113}, {22, 114},
    {23, 115}, {24, 116}, {25, 117}, {26, 118}, {27, 119}, {28, 120}, {44, 121}, {47, 122}, {48, 123},
    {49, 0},   {50, 124}, {65, 125}, {66, 0},   {67, 0},   {68, 0},
};

TEST(FillProvSummary, Form428LinesGoToRunAAndNothingElseIsWritten) {
    OntarioReturn r;
    fillOn428(r.on428());
    r.manager.m_pON479 = nullptr;  // the credits part is tested on its own
    ProvSummaryRecord s;
    prefill(s);
    r.manager.FillProvSummary(&s, nullptr, nullptr, nullptr);

    expectRun(s.m_runA, ProvSummaryRecord::kRunA, kRunAFromOn428, "A");
    expectRun(s.m_runC, ProvSummaryRecord::kRunC, {}, "C");
    expectRun(s.m_runD, ProvSummaryRecord::kRunD, {}, "D");
    EXPECT_EQ(s.m_nSeparateResidence, -7);
    EXPECT_EQ(s.m_nPartnership, -7);
    EXPECT_EQ(s.m_partnershipText.toStdString(), "untouched");
    // The carry-forward is the exception to the untouched rule: it is written as zero even when
    // its schedule is absent.
    EXPECT_EQ(s.m_tuitionCarryForward.m_value, 0.0);  // without ON(S11)
}

TEST(FillProvSummary, CreditsGoToRunCWithTheBoxesAndClearTheirEntries) {
    OntarioReturn r;
    // Without ON428 its lines are not written, so run A shows only the entries that the credits
    // part clears: 45 and 84 to 90.
    r.manager.m_pON428 = nullptr;
    TaxData_ON_Credit& c = r.on479();
    c.fld_6266.m_value = 1200;
    c.fld_pol_contribution.m_value = 350;
    c.fld_6320.m_value = 2500.5;
    c.fld_63260.m_value = 2;
    c.fld_63265.m_value = 0;
    c.fld_63270.m_value = CString("123456789");
    r.onben().fld_6108.m_value = 1;
    ProvSummaryRecord s;
    prefill(s);
    r.manager.FillProvSummary(&s, nullptr, nullptr, nullptr);

    std::vector<Entry> runA = {{45, 0}};
    for (int i = 84; i <= 90; ++i)
        runA.push_back({i, 0});
    expectRun(s.m_runA, ProvSummaryRecord::kRunA, runA, "A");

    std::vector<Entry> runC;
    for (int i = 0; i <= 27; ++i)
        runC.push_back({i, 0});
    // Index 32 is left out on purpose, so expectRun requires it to keep the marker although its
    // neighbours are written.
    runC.insert(runC.end(), {{28, 1200}, {29, 350}, {30, 0}, {31, 2500.5}, {33, 0}, {34, 0}, {35, 2}});
    expectRun(s.m_runC, ProvSummaryRecord::kRunC, runC, "C");

    std::vector<Entry> runD;
    for (int i = 0; i <= 13; ++i)
        runD.push_back({i, 0});
    expectRun(s.m_runD, ProvSummaryRecord::kRunD, runD, "D");

    EXPECT_EQ(s.m_nSeparateResidence, 1);
    EXPECT_EQ(s.m_nPartnership, 0);
    EXPECT_EQ(s.m_partnershipText.toStdString(), "123456789");
}

// The entry shows a fixed 25 for a student, not the value of the box, and a written 0 otherwise.
TEST(FillProvSummary, StudentInADesignatedResidenceShows25) {
    for (int student : {0, 1}) {
        SCOPED_TRACE(student);
        OntarioReturn r;
        r.onben().fld_bStudent.m_value = student;
        ProvSummaryRecord s;
        prefill(s);
        r.manager.FillProvSummary(&s, nullptr, nullptr, nullptr);
        EXPECT_DOUBLE_EQ(s.m_runC[5].m_value, student ? 25.0 : 0.0);
    }
}

TEST(FillProvSummary, SpouseTransferGoesToRunD) {
    OntarioReturn r({FORM_ON_SCH2});
    // With ON428 and ON479 detached, entries 0 to 13 of run D must keep the marker. The transfer
    // part writes 14 to 20, clearing 14, 16 and 19.
    r.manager.m_pON428 = nullptr;
    r.manager.m_pON479 = nullptr;
    TaxData_ON_Sch2& s2 = *r.manager.m_pONSch2;
    s2.fld_1.m_value = 5500;
    s2.fld_2.m_value = 1504;
    s2.fld_3.m_value = 9027;
    s2.fld_59120.m_value = 4321.5;
    ProvSummaryRecord s;
    prefill(s);
    r.manager.FillProvSummary(&s, nullptr, nullptr, nullptr);
    expectRun(s.m_runD, ProvSummaryRecord::kRunD,
              {{14, 0}, {15, 5500}, {16, 0}, {17, 1504}, {18, 9027}, {19, 0}, {20, 4321.5}}, "D");
}

TEST(FillProvSummary, TuitionCarryForwardComesFromScheduleON11) {
    OntarioReturn with({FORM_ON_SCH11});
    with.manager.m_pON428 = nullptr;
    with.manager.m_pON479 = nullptr;
    with.manager.m_pONSch11->fld_16.m_value = 2000;
    ProvSummaryRecord s;
    prefill(s);
    with.manager.FillProvSummary(&s, nullptr, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(s.m_tuitionCarryForward.m_value, 2000);
    expectRun(s.m_runD, ProvSummaryRecord::kRunD, {{21, 0}, {22, 0}, {23, 0}, {24, 0}}, "D");

    OntarioReturn without;
    without.manager.m_pON428 = nullptr;
    without.manager.m_pON479 = nullptr;
    // The record is used a second time, so it must be marked again; otherwise the zeros written to
    // run D by the first call would look like writes of the second.
    prefill(s);
    without.manager.FillProvSummary(&s, nullptr, nullptr, nullptr);
    // Without the schedule the carry-forward still becomes zero, but entries 21 to 24 of run D are
    // no longer cleared.
    EXPECT_EQ(s.m_tuitionCarryForward.m_value, 0.0);
    expectRun(s.m_runD, ProvSummaryRecord::kRunD, {}, "D");
}

}  // namespace
