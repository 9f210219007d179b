#pragma once
// Records of the host that a provincial manager fills: the benefit estimates shown
// beside the return and the provincial summary.
#include <brennick/CField.h>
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
