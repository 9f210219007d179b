#pragma once
// Disability-amount transfer worksheet for one dependant: the dependant's disability
// amount (with the supplement for a dependant under 18 at the end of the year) less the part
// the dependant needs for their own tax. Whether the dependant is under 18 follows the birth
// date the return gives them, or the box of the worksheet where it gives none.
#include <brennick/CWSBaseData.h>

class CWSDisabilityTransferAmtData : public CWSBaseData {
public:
    // disability amount, maximum supplement, care-expense threshold.
    void SetF5848Parameter(double baseAmount, double supplementMax, double careThreshold);
    int Calculate() override;
    double GetAmount() const { return m_dAmount; }
    // Whether the dependant is under 18 at the end of the year, as the supplement asks.
    bool IsDepUnder18() const;

    double m_dBaseAmount = 0.0;
    double m_dSupplementMax = 0.0;
    double m_dCareThreshold = 0.0;
    // Entered: the dependant is under 18 (used where the return gives no birth date), their
    // child care and attendant care expenses, and the part of their disability amount they
    // use themselves.
    bool m_bDepUnder18 = false;
    double m_dCareExpenses = 0.0;
    double m_dDepUsedAmount = 0.0;
    // Result: the amount transferred.
    double m_dAmount = 0.0;
};
