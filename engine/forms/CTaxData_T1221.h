#pragma once
#include <brennick/CTaxData_Form.h>

class CTaxData_T1221 : public CTaxData_Form {
public:
    CTaxData_T1221();
};
