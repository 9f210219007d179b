#pragma once
#include <brennick/CTaxData_Form.h>

class CTaxData_T1219ON : public CTaxData_Form {
public:
    CTaxData_T1219ON();
};
