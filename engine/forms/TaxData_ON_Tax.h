#pragma once
#include <brennick/CTaxData_Form.h>

class TaxData_ON_Tax : public CProvinceTaxData_Form {
public:
    TaxData_ON_Tax();
};
