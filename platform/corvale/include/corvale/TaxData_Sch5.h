#pragma once
// Federal Schedule 5: amounts for a spouse or common-law partner and dependants. The
// provincial modules read the spouse-amount claim and which dependants the eligible
// dependant and caregiver claims are for (dependant numbers count from 1; 0 for none).
#include <brennick/CTaxData_Form.h>
#include <corvale/Record.h>

class TaxData_Sch5 : public CTaxData_Form, public CSettableRecord {
public:
    static constexpr int kCaregiverDependants = 3;

    TaxData_Sch5() : CTaxData_Form(FORM_SCH5) {}

    void visitMembers(RecordVisitor& visitor) override;

    // The eligible dependant qualifies for the caregiver amount as well: 18 or older at the
    // end of the year and impaired in physical or mental functions (from the dependants).
    bool IsEligibleForInfirmDepAmount(int dependant) const;
    int GetCaregiverDependant(int which) const;

    bool m_bClaimSpouseAmount = false;  // spouse or common-law partner amount (line 30300) claimed
    int m_nEligibleDependant = 0;       // dependant of the eligible dependant amount (line 30400)
    int m_nCaregiverDep[kCaregiverDependants] = {};  // dependants of the caregiver amount (line 30450)
};
