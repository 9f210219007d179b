#pragma once
#include <brennick/CTaxData_Form.h>

class TaxData_ON428_A : public CTaxData_Form {
public:
    TaxData_ON428_A();
};
