#pragma once
// Federal Schedule 11: tuition, education and textbook amounts and the Canada training credit.
#include <brennick/CTaxData_Form.h>
#include <corvale/Record.h>

class TaxData_Sch11 : public CTaxData_Form, public CSettableRecord {
public:
    TaxData_Sch11() : CTaxData_Form(FORM_SCH11) {}

    void visitMembers(RecordVisitor& visitor) override;

    double m_dLine32000 = 0.0;  // eligible tuition fees of the year
    double m_dLine45350 = 0.0;  // Canada training credit claimed
    bool m_bTransfersAmount = false;  // part of the amount is transferred to a spouse, parent or grandparent
};
