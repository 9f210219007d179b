#pragma once
// Disability-amount worksheet for the filer: holds the claim flag and computes the
// supplement for a filer under 18, reduced by child care and attendant care expenses
// above a threshold.
#include <brennick/CField.h>
#include <brennick/CWSBaseData.h>

class CWSDisabilityAmtData : public CWSBaseData {
public:
    CWSDisabilityAmtData() = default;
    CWSDisabilityAmtData(const CWSDisabilityAmtData& other);
    CWSDisabilityAmtData& operator=(const CWSDisabilityAmtData& other);

    // maximum supplement, care-expense threshold, whether the filer is under 18.
    void SetF5844Parameter(double supplementMax, double careThreshold, bool isUnder18);
    int Calculate() override;
    double GetSupplement() const { return m_dSupplement; }

    // The disability amount is claimed (a check box; non-zero when claimed).
    CBoolField fld_ws5844_claim{0, 0};
    double m_dSupplementMax = 0.0;
    double m_dCareThreshold = 0.0;
    bool m_bIsUnder18 = false;
    // Entered: child care and attendant care expenses claimed for the filer.
    double m_dCareExpenses = 0.0;
    // Result: the supplement for a filer under 18.
    double m_dSupplement = 0.0;
};
