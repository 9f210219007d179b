#pragma once
// Federal Schedule 2: federal amounts transferred from the spouse or common-law partner.
#include <brennick/CTaxData_Form.h>
#include <corvale/Record.h>

class TaxData_Sch2 : public CTaxData_Form, public CSettableRecord {
public:
    TaxData_Sch2() : CTaxData_Form(FORM_SCH2) {}

    void visitMembers(RecordVisitor& visitor) override;

    double m_dField355 = 0.0;  // spouse's pension income amount
    double m_dField357 = 0.0;  // spouse's disability amount
};
