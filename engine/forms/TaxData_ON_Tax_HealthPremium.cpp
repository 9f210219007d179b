// Form ON428 line 89: the Ontario health premium of 2021, by taxable income band, with
// the worked row of the band in which the premium grows with income.
#include "engine/forms/TaxData_ON_Tax.h"

namespace {

// A band of the premium table: incomes above the previous band's upper limit up to this
// one's. In a growing band the premium is the base plus the rate of the income above the
// lower limit; in a flat band it is the base.
struct PremiumBand {
    double upper;
    double lower;
    double base;
    double rate;
    int row;  // index of the worked row, -1 for a flat band
};

// 2021 health premium table (line 89). An income on a limit belongs to the lower band.
constexpr PremiumBand kBands[] = {
    {20000.0, 0.0, 0.0, 0.0, -1},
    {25000.0, 20000.0, 0.0, 0.06, 0},
    {36000.0, 0.0, 300.0, 0.0, -1},
    {38500.0, 36000.0, 300.0, 0.06, 1},
    {48000.0, 0.0, 450.0, 0.0, -1},
    {48600.0, 48000.0, 450.0, 0.25, 2},
    {72000.0, 0.0, 600.0, 0.0, -1},
    {72600.0, 72000.0, 600.0, 0.25, 3},
    {200000.0, 0.0, 750.0, 0.0, -1},
    {200600.0, 200000.0, 750.0, 0.25, 4},
};
constexpr double kTopPremium = 900.0;

}  // namespace

int TaxData_ON_Tax::CalcHealthPremium() {
    // The worked rows: income, excess over the lower limit, excess times the rate (none
    // for the first band, whose premium is that product) and premium.
    struct Row {
        CFloatField* income;
        CFloatField* excess;
        CFloatField* product;
        CFloatField* premium;
    };
    const Row rows[] = {
        {&fld_inc200_250, &fld_inc200_250_1, nullptr, &fld_inc200_250_hp},
        {&fld_inc360_385, &fld_inc360_385_1, &fld_inc360_385_2, &fld_inc360_385_hp},
        {&fld_inc480_486, &fld_inc480_486_1, &fld_inc480_486_2, &fld_inc480_486_hp},
        {&fld_inc720_726, &fld_inc720_726_1, &fld_inc720_726_2, &fld_inc720_726_hp},
        {&fld_inc2000_2006, &fld_inc2000_2006_1, &fld_inc2000_2006_2, &fld_inc2000_2006_hp},
    };

    fld_ohp = 0.0;
    for (const Row& row : rows) {
        *row.income = 0.0;
        *row.excess = 0.0;
        if (row.product)
            *row.product = 0.0;
        *row.premium = 0.0;
    }

    double income = fld_t1_260.m_value;
    fld_inc_260 = income;

    for (const PremiumBand& band : kBands) {
        if (income > band.upper)
            continue;
        if (band.row < 0) {
            fld_ohp = band.base;
            return 0;
        }
        const Row& row = rows[band.row];
        double excess = income - band.lower;
        double product = excess * band.rate;
        *row.income = income;
        *row.excess = excess;
        if (row.product)
            *row.product = product;
        fld_ohp = band.base + product;
        *row.premium = fld_ohp.m_value;
        return 0;
    }
    fld_ohp = kTopPremium;
    return 0;
}
