#pragma once
// Small arithmetic helpers of the framework.

// a divided by b; c when b is 0.
double div(double a, double b, double c);
