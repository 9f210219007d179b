#include "engine/OntarioChildBenefit.h"

#include "engine/forms/FormRules.h"

namespace {

constexpr double kMonthlyPerChild = 116.91;        // monthly maximum per child
constexpr double kIncomeThreshold = 21416.0;       // reduction starts above this family income
constexpr double kMonthlyReductionRate = 0.006666667;  // 8% a year, by the month
constexpr int kMonthsInYear = 12;

}  // namespace

double OntarioChildBenefit::CalcBenefit(int children, double adjustedFamilyIncome) {
    const double monthly = ontario::nonNegative(children * kMonthlyPerChild -
                                                kMonthlyReductionRate * ontario::excess(adjustedFamilyIncome,
                                                                                        kIncomeThreshold));
    return monthly * kMonthsInYear;
}
