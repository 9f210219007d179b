#pragma once
#include <brennick/CTaxData_Form.h>

class TaxData_ON_BEN : public CTaxData_Form {
public:
    TaxData_ON_BEN();
};
