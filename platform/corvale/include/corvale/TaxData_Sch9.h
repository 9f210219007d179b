#pragma once
// Federal Schedule 9: donations and gifts.
#include <brennick/CTaxData_Form.h>
#include <corvale/Record.h>

class TaxData_Sch9 : public CTaxData_Form, public CSettableRecord {
public:
    TaxData_Sch9() : CTaxData_Form(FORM_SCH9) {}

    void visitMembers(RecordVisitor& visitor) override;

    double m_dLine34000 = 0.0;  // allowable charitable donations
    double m_dField345 = 0.0;   // line 13: donations credited at the lowest rate (first 200)
    double m_dField347 = 0.0;   // line 14: donations credited at the higher rate
};
