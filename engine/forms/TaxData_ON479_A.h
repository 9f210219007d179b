#pragma once
#include <brennick/CTaxData_Form.h>

class TaxData_ON479_A : public CTaxData_Form {
public:
    TaxData_ON479_A();
};
