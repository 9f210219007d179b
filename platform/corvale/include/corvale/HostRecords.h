#pragma once
// Records of the host that a provincial manager fills: the benefit estimates shown
// beside the return and the provincial summary.
#include <brennick/CField.h>
#include <brennick/CString.h>
#include <corvale/Record.h>

// Benefit estimates, adjacent and in this order: skip flag, trillium benefit, child benefit.
struct BenefitEstimateRecord : public CSettableRecord {
    int m_nSkip = 0;  // non-zero: no estimate is wanted
    CFloatField m_trilliumEstimate{0.0, 0};
    CFloatField m_childBenefitEstimate{0.0, 0};

    void visitMembers(RecordVisitor& v) override {
        v.integer("m_nSkip", m_nSkip);
        v.amount("m_trilliumEstimate", m_trilliumEstimate.m_value);
        v.amount("m_childBenefitEstimate", m_childBenefitEstimate.m_value);
    }
};

// One amount entry of the provincial summary.
struct SummaryAmount : public CFloatField {
    SummaryAmount() : CFloatField(0.0, 0) {}
    SummaryAmount& operator=(double value) {
        m_value = value;
        return *this;
    }
};

// The provincial summary the host prints beside the federal one. A province fills runs of
// amount entries, counted from the first entry of each run, with two integer entries and
// one text entry between them; the unused tuition carry-forward comes first.
struct ProvSummaryRecord : public CSettableRecord {
    static constexpr int kRunA = 91;
    static constexpr int kRunC = 36;
    static constexpr int kRunD = 25;

    // Unused provincial tuition and education amounts carried forward.
    SummaryAmount m_tuitionCarryForward;
    // Run A: provincial tax credits and tax lines.
    SummaryAmount m_runA[kRunA];
    // The spouses live apart for reasons beyond their control (integer entry after run A).
    int m_nSeparateResidence = 0;
    // Run C: provincial credits.
    SummaryAmount m_runC[kRunC];
    // Partnership answer of the self-employed credit (-1 unanswered) and its text entry.
    int m_nPartnership = -1;
    CString m_partnershipText;
    // Run D: amounts transferred from the spouse and tuition details.
    SummaryAmount m_runD[kRunD];

    // Entries by name: "m_runA[0]" to "m_runA[90]", "m_runC[0]"..., "m_runD[0]"..., and the
    // single entries by member name.
    void visitMembers(RecordVisitor& v) override;
};
