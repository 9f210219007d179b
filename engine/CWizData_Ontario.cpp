/*
 * Sets up the interview data as a form model of the wizard kind and raises its negative amounts to
 * 0.
 */
#include "engine/CWizData_Ontario.h"

#include "engine/forms/FormRules.h"

CWizData_Ontario::CWizData_Ontario() : CTaxData_Form(CTaxData_Form::WizardTag{}, TAXWIZARD_PROVINCIAL) {}

int CWizData_Ontario::Calculate02() {
    ontario::clampNonNegative(fld_wiz_RentPaid);
    ontario::clampNonNegative(fld_wiz_PropertyTax);
    ontario::clampNonNegative(fld_wiz_PolContribution);
    return 0;
}
