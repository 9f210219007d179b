#pragma once
// Estimate of the annual Ontario child benefit.
class OntarioChildBenefit {
public:
    virtual ~OntarioChildBenefit() = default;

    // The annual benefit for a number of children and an adjusted family net income.
    double CalcBenefit(int children, double adjustedFamilyIncome);
};
