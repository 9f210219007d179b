#pragma once
// Rules every Ontario form model shares: the 0.009 tolerance of amounts, the
// Ontario-only rule and field registration.
#include <brennick/CField.h>
#include <brennick/CTaxData_Form.h>
#include <cmath>

namespace ontario {

// Amounts smaller than this are blank; return lines need more than this.
constexpr double kTolerance = 0.009;

// An amount counts as entered when its magnitude is at least 0.009.
inline bool isEntered(double v) { return std::fabs(v) >= kTolerance; }
inline bool isBlank(double v) { return !isEntered(v); }
// Signed form of the same test: at least 0.009, so a negative amount never counts.
inline bool reachesTolerance(double v) { return v >= kTolerance; }
// A return line is written only when the magnitude exceeds 0.009.
inline bool isFiled(double v) { return std::fabs(v) > kTolerance; }
// v exceeds a threshold only when it is above it by at least 0.009.
inline bool exceeds(double v, double threshold) { return v > threshold && v - threshold >= kTolerance; }
// The part of v above a threshold, when it exceeds the threshold as above; else 0.
inline double excess(double v, double threshold) { return v - threshold >= kTolerance ? v - threshold : 0.0; }
// "If negative, enter 0", stored back into the field.
inline void clampNonNegative(CFloatField& field) {
    if (field.m_value < 0.0)
        field.m_value = 0.0;
}
inline double nonNegative(double v) { return v < 0.0 ? 0.0 : v; }
// Ontario-only amounts exist only for a return whose year-end province is Ontario.
inline bool isOntarioResident(const CTaxData_Form& form) { return form.m_nYearEndProvince == PROV_ON; }

}  // namespace ontario

// Registers a named member under its own name ("fld_..."), in declaration order.
#define ON_REGISTER(member) registerField(member, #member)
#define ON_REGISTER_WORKSHEET(member) registerWorksheet(member, #member)
