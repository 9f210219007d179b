#pragma once
// Helpers shared by the tests of Schedules ON428-A, ON(S2), ON(S11) and Form T1219-ON:
// a field-list check against a table of expected fields, and a filing record that
// captures the printed return lines.
#include <brennick/CTaxData_Form.h>

#include "support/FieldListCheck.h"
#include "support/FilingCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace schedules_test {

using testsupport::ExpectedField;
using testsupport::expectFieldList;
using testsupport::Filing;
using testsupport::returnLine;

// Short amount form (0.0, code): an input.
inline ExpectedField input(const std::string& name, int code = 0) { return {name, CField::Kind::Float, code}; }
// Long amount form (true, 0.0, code, calculated, 0, filing, 0x10000).
inline ExpectedField longAmount(const std::string& name, int code, bool calculated, int filing) {
    return {name, CField::Kind::Float, code, calculated, filing, 0x10000};
}
inline ExpectedField calculated(const std::string& name, int code = 0) { return longAmount(name, code, true, 0); }

inline std::vector<std::string> messageTexts(const std::list<CString>& messages) {
    std::vector<std::string> out;
    for (const CString& m : messages)
        out.push_back(m.toStdString());
    return out;
}

}  // namespace schedules_test
