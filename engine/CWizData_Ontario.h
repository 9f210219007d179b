#pragma once
#include <brennick/CTaxData_Form.h>

class CWizData_Ontario : public CTaxData_Form {
public:
    CWizData_Ontario();
};
