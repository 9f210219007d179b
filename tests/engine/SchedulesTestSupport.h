#pragma once
// Helpers shared by the tests of Schedules ON428-A, ON(S2), ON(S11) and Form T1219-ON:
// a field-list check against a table of expected fields, and a filing record that
// captures the printed return lines.
#include <brennick/CTaxData_Form.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace schedules_test {

// One registered field as the form builds it.
struct ExpectedField {
    std::string name;
    CField::Kind kind = CField::Kind::Float;
    int code = 0;
    bool calculated = false;
    int filing = 0;
    unsigned flags = 0;
};

// Short amount form (0.0, code): an input.
inline ExpectedField input(const std::string& name, int code = 0) { return {name, CField::Kind::Float, code}; }
// Long amount form (true, 0.0, code, calculated, 0, filing, 0x10000).
inline ExpectedField longAmount(const std::string& name, int code, bool calculated, int filing) {
    return {name, CField::Kind::Float, code, calculated, filing, 0x10000};
}
inline ExpectedField calculated(const std::string& name, int code = 0) { return longAmount(name, code, true, 0); }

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
    }
}

// A filing record that captures the printed text.
struct Filing {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* stream = open_memstream(&buffer, &size);
    int count = 0;
    std::map<int, NetfileLineStru> lines;
    NetfileGenObjParamStru param;

    Filing() {
        param.pFile = stream;
        param.pLineCount = &count;
        param.pLineMap = &lines;
    }
    ~Filing() {
        std::fclose(stream);
        std::free(buffer);
    }
    Filing(const Filing&) = delete;
    Filing& operator=(const Filing&) = delete;

    std::string text() {
        std::fflush(stream);
        return std::string(buffer, size);
    }
};

// The printed text of one return line.
inline std::string returnLine(int code, const std::string& value) {
    return "<comm:ReturnLine>\n<comm:FieldCode>" + std::to_string(code) + "</comm:FieldCode>\n<comm:FieldValue>" +
           value + "</comm:FieldValue>\n</comm:ReturnLine>\n";
}

inline std::vector<std::string> messageTexts(const std::list<CString>& messages) {
    std::vector<std::string> out;
    for (const CString& m : messages)
        out.push_back(m.toStdString());
    return out;
}

}  // namespace schedules_test
