#pragma once
// Checks a form's field list against a table of the fields its printed form defines.
#include <brennick/CTaxData_Form.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testsupport {

// One registered field as the form builds it.
struct ExpectedField {
    std::string name;
    CField::Kind kind = CField::Kind::Float;
    int code = 0;
    bool calculated = false;
    int filing = 0;
    unsigned flags = 0;
    int maxLength = 0;  // texts only
};

// The form's field list holds exactly the expected fields, in order, built as expected.
inline void expectFieldList(const CTaxData_Form& form, const std::vector<ExpectedField>& expected) {
    ASSERT_EQ(form.m_fieldList.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const CField& f = *form.m_fieldList[i];
        const ExpectedField& e = expected[i];
        SCOPED_TRACE("field " + std::to_string(i + 1) + " " + e.name);
        EXPECT_EQ(f.m_name.toStdString(), e.name);
        EXPECT_EQ(f.kind(), e.kind);
        EXPECT_EQ(f.m_nCode, e.code);
        EXPECT_EQ(f.m_bCalculated, e.calculated);
        EXPECT_EQ(f.m_nFiling, e.filing);
        EXPECT_EQ(f.m_nFlags, e.flags);
        EXPECT_EQ(f.m_nAttr, 0);
        if (e.kind == CField::Kind::String) {
            EXPECT_EQ(static_cast<const CStringField&>(f).m_nMaxLength, e.maxLength);
        }
    }
}

}  // namespace testsupport
