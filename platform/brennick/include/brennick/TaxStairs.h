#pragma once
// A jurisdiction's tax brackets: each level is a threshold, the rate above it and the
// tax on income up to the threshold.
#include <vector>

struct TAX_STAIR_LEVEL {
    double threshold;
    double rate;
    double taxAtThreshold;
};

struct STRUCT_TAX_STAIRS_JURISDICTION {
    std::vector<TAX_STAIR_LEVEL> levels;

    void addLevel(double threshold, double rate, double taxAtThreshold);
    // Gives the threshold, rate and tax at threshold of the bracket holding the income:
    // the last level whose threshold the income exceeds, so that an income exactly on a
    // threshold belongs to the bracket below it (the first column of ON428 Part A is
    // "$45,142 or less"); the first level holds an income equal to its own threshold.
    // Below the first level (or with no levels), all three are 0. Answers the tax on the
    // income.
    double CalcAlgoForSetFieldsToCalcTax(double income, double& threshold, double& rate, double& taxAtThreshold) const;
};
