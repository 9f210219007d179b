#pragma once
// Adoption-expense worksheet: for each adopted child (up to six), eligible expenses less
// reimbursements, capped per child; the result is the total of the children's amounts.
#include <brennick/CWSBaseData.h>

class DataWSAdoptionExpense : public CWSBaseData {
public:
    static constexpr int kMaxChildren = 6;

    // Computes every child's amount with the given per-child cap; answers the total.
    double CalcResult(double maxPerChild);
    int Calculate() override;
    // Amount of child 1 to 6; 0 for any other number.
    double GetChildAmount(int child) const;

    // Entered, per child: eligible adoption expenses and reimbursements received.
    double m_dExpenses[kMaxChildren] = {};
    double m_dReimbursements[kMaxChildren] = {};
    // The cap of the last calculation.
    double m_dMaxPerChild = 0.0;
    // Results: each child's amount and their total.
    double m_dChildAmount[kMaxChildren] = {};
    double m_dResult = 0.0;
};
