#include "engine/CWizData_Ontario.h"

CWizData_Ontario::CWizData_Ontario() : CTaxData_Form(CTaxData_Form::WizardTag{}, TAXWIZARD_PROVINCIAL) {}
