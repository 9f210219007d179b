#pragma once
// Helpers shared by the tests of Form ON479, Schedules ON479-A and ON(S12) and Form T1221:
// a field-list check against a table of expected fields, and a filing record that
// captures the printed return lines.
#include <brennick/CTaxData_Form.h>

#include "support/FieldListCheck.h"
#include "support/FilingCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace credits_test {

using testsupport::ExpectedField;
using testsupport::expectFieldList;
using testsupport::Filing;
inline std::string line(int code, const std::string& value) { return testsupport::returnLine(code, value); }

inline ExpectedField shortAmount(const std::string& name, int code = 0) {
    return {name, CField::Kind::Float, code, false, 0, 0};
}
inline ExpectedField longAmount(const std::string& name, int code, bool calculated, int filing) {
    return {name, CField::Kind::Float, code, calculated, filing, 0x10000};
}
inline ExpectedField textField(const std::string& name, int code, int maxLength, unsigned flags) {
    return {name, CField::Kind::String, code, false, 0, flags, maxLength};
}

}  // namespace credits_test
