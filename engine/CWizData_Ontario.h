#pragma once
// The Ontario answers of the host's interview: political contributions, involuntary
// separation, rent and property tax paid, the energy and property tax credit
// application and the student residence. The manager copies them into Form ON479 and
// Form ON-BEN and back.
#include <brennick/CField.h>
#include <brennick/CTaxData_Form.h>

class CWizData_Ontario : public CTaxData_Form {
public:
    CWizData_Ontario();

    // Negative amounts become 0; answers 0.
    int Calculate02() override;

    // Unnamed fields: not in the field list.
    CBoolField fld_wiz_bSeparated{0};          // ON-BEN box 61080
    CBoolField fld_wiz_bApplyOEPTC{0};         // ON-BEN box 61020
    CFloatField fld_wiz_RentPaid{0.0, 0};      // ON-BEN line 61100
    CFloatField fld_wiz_PropertyTax{0.0, 0};   // ON-BEN line 61120
    CBoolField fld_wiz_bStudentResidence{0};   // ON-BEN box 61140
    CFloatField fld_wiz_PolContribution{0.0, 0};  // ON479 line 63110
};
