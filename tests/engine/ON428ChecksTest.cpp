// Form ON428 checks of the caregiver amount (line 58185) and its return lines.
#include "engine/forms/TaxData_ON_Tax.h"

#include "support/FilingCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

// Checks the Ontario form's messages and filed lines on values put straight into its fields, with
// no tax calculation run first. The validation tests claim dependants through four caregiver
// worksheets and compare the messages Validate adds. The filing tests call WriteNetfile through
// fileLines, which reads codes and amounts back out of the written text. The line counter and line
// map are filled in the same call, so the tests can compare them with the text.
const char kSame[] = "Same dependants were claimed for field 58185.";

// The position is that of the worksheet, 1 to 4, not the dependant's number: dependant 3 claimed
// on the first worksheet is reported as 1.
std::string notQualified(int position) {
    return "Dependant " + std::to_string(position) + " for field 58185 is not qualified for Ontario caregiver amount.";
}

DependantRecord dependant(int birthYear, int qualifying) {
    DependantRecord r;
    // A fixed day in June leaves the year to decide the age: 2003 gives 18 by the end of 2021,
    // 2004 gives 17.
    r.birthDate = QDate(birthYear, 6, 1);
    r.qualifying = qualifying;
    return r;
}

std::vector<std::string> texts(const std::list<CString>& messages) {
    std::vector<std::string> out;
    for (const CString& m : messages)
        out.push_back(m.toStdString());
    return out;
}

}  // namespace

TEST(ON428FormChecks, CaregiverWorksheetsValidate) {
    DependantInfoStruct deps;
    deps.records = {
        dependant(2003, 1),  // 1: 18 in 2021, qualifies
        dependant(2003, 0),  // 2: 18 but without the flag
        dependant(2004, 1),  // 3: 17 in 2021
    };
    DependantRecord undated;
    undated.qualifying = 1;  // 4: no birth date counts as born long ago
    deps.records.push_back(undated);

    struct Case {
        const char* name;
        // One entry per worksheet, counted from 1 into deps.records; 0 or less means no dependant.
        // A repeated number gives the kSame message once, ahead of the messages on qualification.
        int numbers[4];
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"none claimed", {0, 0, 0, 0}, {}},
        {"qualified dependants", {1, 4, 0, 0}, {}},
        {"one repeat", {1, 0, 1, 0}, {kSame}},
        {"two repeats: one message", {1, 1, 4, 4}, {kSame}},
        {"negative numbers are no dependant", {-1, -1, 0, 0}, {}},
        {"under 18: the worksheet's position", {3, 0, 0, 0}, {notQualified(1)}},
        {"without the flag", {0, 0, 2, 0}, {notQualified(3)}},
        {"all four on one unqualified dependant", {3, 3, 3, 3},
         {kSame, notQualified(1), notQualified(2), notQualified(3), notQualified(4)}},
        // A number past the return's dependants names no record: not qualified.
        {"number past the dependants", {0, 5, 0, 99}, {notQualified(2), notQualified(4)}},
    };
    for (const Case& c : cases) {
        TaxData_ON_Tax f;
        // The form reads the records through this pointer, so deps has to outlive f.
        f.m_pDepInfo = &deps;
        f.fld_5819_dep0.m_nDepIndex = c.numbers[0];
        f.fld_5819_dep1.m_nDepIndex = c.numbers[1];
        f.fld_5819_dep2.m_nDepIndex = c.numbers[2];
        f.fld_5819_dep3.m_nDepIndex = c.numbers[3];
        std::list<CString> messages{CString("earlier message")};
        int added = f.Validate(0, messages);
        // Calling front() on an empty list is undefined, so the test must stop here if the earlier
        // message was removed.
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.front(), QString("earlier message")) << c.name;
        messages.pop_front();
        EXPECT_EQ(texts(messages), c.messages) << c.name;
        EXPECT_EQ(added, static_cast<int>(c.messages.size())) << c.name;
    }
}

// A birth year at either end of the calendar's range: the earliest is born long ago and
// qualifies, the latest does not; neither overflows the age test.
TEST(ON428FormChecks, CaregiverBirthYearsAtTheEndsOfTheCalendar) {
    DependantInfoStruct deps;
    // Plain int arithmetic would fail on the first year: 2021 - (-2147483648) = 2147485669, above
    // the int maximum of 2147483647.
    deps.records = {dependant(std::numeric_limits<int>::min(), 1), dependant(std::numeric_limits<int>::max(), 1)};
    // An invalid date could be taken for a missing one, which counts as born long ago, and the
    // case would pass without testing the year.
    ASSERT_TRUE(deps.records[0].birthDate.isValid());
    ASSERT_TRUE(deps.records[1].birthDate.isValid());
    TaxData_ON_Tax f;
    f.m_pDepInfo = &deps;
    f.fld_5819_dep0.m_nDepIndex = 1;
    f.fld_5819_dep1.m_nDepIndex = 2;
    std::list<CString> messages;
    EXPECT_EQ(f.Validate(0, messages), 1);
    EXPECT_EQ(texts(messages), std::vector<std::string>{notQualified(2)});
}

TEST(ON428FormChecks, ReturnWithoutDependantsRecord) {
    TaxData_ON_Tax f;
    // m_pDepInfo is left as constructed, so number 1 names no record and is reported as not
    // qualified at the third position.
    f.fld_5819_dep2.m_nDepIndex = 1;
    std::list<CString> messages;
    EXPECT_EQ(f.Validate(0, messages), 1);
    EXPECT_EQ(texts(messages), std::vector<std::string>{notQualified(3)});
}

namespace {

struct Filed {
    int code;
    // 0 when the line map has no entry for the code.
    int kind;
    std::string value;  // the value element's text
};

// Every line as written to a stream, read back as code and value.
std::vector<Filed> fileLines(TaxData_ON_Tax& f, std::map<int, NetfileLineStru>& map, int& count) {
    testsupport::Filing filing;
    // The caller's counter and map replace the capture's own, which must happen before
    // WriteNetfile runs.
    filing.param.pLineCount = &count;
    filing.param.pLineMap = &map;
    f.WriteNetfile(0, filing.param);
    std::string text = filing.text();

    std::vector<Filed> out;
    const std::string codeOpen = "<comm:FieldCode>", valueOpen = "<comm:FieldValue>", valueClose = "</comm:FieldValue>";
    size_t pos = 0;
    while ((pos = text.find(codeOpen, pos)) != std::string::npos) {
        // std::stoi stops at the first character that is not a digit, so the closing tag after the
        // code needs no trimming.
        int code = std::stoi(text.substr(pos + codeOpen.size()));
        // The search starts at the code just found, which pairs it with the value that follows.
        size_t v = text.find(valueOpen, pos) + valueOpen.size();
        std::string value = text.substr(v, text.find(valueClose, v) - v);
        // Asking count first matters: map[code] on a missing code would insert an entry and change
        // the map the caller checks.
        out.push_back({code, map.count(code) ? map[code].kind : 0, value});
        pos = v;
    }
    return out;
}

}  // namespace

TEST(ON428FormChecks, EmptyFormWritesNoLine) {
    TaxData_ON_Tax f;
    std::map<int, NetfileLineStru> map;
    int count = 0;
    EXPECT_TRUE(fileLines(f, map, count).empty());
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(map.empty());
}

TEST(ON428FormChecks, WritesTheThirtyLinesInOrderAndKind) {
    TaxData_ON_Tax f;
    // The amounts pin the rounding: 1638.5 files as 1639, 300.49 as 300, and 0.3 as 1 because a
    // small non-zero amount does not become 0. Cents lines file the amount times 100, so 172.34245
    // becomes 17234.
    struct Line { CFloatField* field; double amount; int code; int kind; const char* written; };
    const Line lines[] = {
        {&f.fld_5804, 10880, 58040, NETFILE_DOLLARS, "10880"},
        {&f.fld_AgeAmount, 4493.9, 58080, NETFILE_DOLLARS, "4494"},
        {&f.fld_5812, 1638.5, 58120, NETFILE_DOLLARS, "1639"},
        {&f.fld_5816, 9238, 58160, NETFILE_DOLLARS, "9238"},
        {&f.fld_5819, 641.28, 58185, NETFILE_DOLLARS, "641"},
        {&f.fld_5824, 3166.45, 58240, NETFILE_CENTS, "316645"},
        {&f.fld_5828, 0.29, 58280, NETFILE_CENTS, "29"},
        {&f.fld_5832, 889.54, 58300, NETFILE_CENTS, "88954"},
        {&f.fld_5829, 12.5, 58305, NETFILE_CENTS, "1250"},
        {&f.fld_5833, 13274, 58330, NETFILE_DOLLARS, "13274"},
        {&f.fld_5836, 1504, 58360, NETFILE_DOLLARS, "1504"},
        {&f.fld_DisabilityAmt, 8790, 58440, NETFILE_DOLLARS, "8790"},
        {&f.fld_5848, 2109.6, 58480, NETFILE_DOLLARS, "2110"},
        {&f.fld_5852, 300.49, 58520, NETFILE_DOLLARS, "300"},
        {&f.fld_5856, 1000, 58560, NETFILE_DOLLARS, "1000"},
        {&f.fld_5864, 0.3, 58640, NETFILE_DOLLARS, "1"},
        {&f.fld_5868, 3500, 58689, NETFILE_DOLLARS, "3500"},
        {&f.fld_5872, 400, 58729, NETFILE_DOLLARS, "400"},
        {&f.fld_5876, 1438, 58769, NETFILE_DOLLARS, "1438"},
        {&f.fld_5880, 15973.99, 58800, NETFILE_DOLLARS, "15974"},
        {&f.fld_5884, 806.686495, 58840, NETFILE_DOLLARS, "807"},
        {&f.fld_5896, 210.98, 58969, NETFILE_DOLLARS, "211"},
        {&f.fld_6150, 1017.67, 61500, NETFILE_DOLLARS, "1018"},
        {&f.fld_6151, 55.55, 61510, NETFILE_CENTS, "5555"},
        {&f.fld_6152, 172.34245, 61520, NETFILE_CENTS, "17234"},
        {&f.fld_6154, 336.7, 61540, NETFILE_CENTS, "33670"},
        {&f.fld_NumOfDepChildren, 2, 60969, NETFILE_INTEGER, "2"},
        {&f.fld_NumOfDisabledDep, 1, 60970, NETFILE_INTEGER, "1"},
        {&f.fld_62140, 225.5, 62140, NETFILE_CENTS, "22550"},
        {&f.fld_6098, 400, 62150, NETFILE_DOLLARS, "400"},
    };
    for (const Line& l : lines)
        *l.field = l.amount;
    // Not filed: the year-end province is not tested, and other fields write nothing.
    f.m_nYearEndProvince = PROV_AB;
    f.fld_ontax = 5000;
    f.fld_ohp = 600;

    std::map<int, NetfileLineStru> map;
    int count = 0;
    std::vector<Filed> filed = fileLines(f, map, count);
    // Stops on a different count, since the loop indexes lines by the position in filed. That
    // order is not numeric: 60969 follows 61540.
    ASSERT_EQ(filed.size(), std::size(lines));
    EXPECT_EQ(count, 30);
    for (size_t i = 0; i < filed.size(); ++i) {
        EXPECT_EQ(filed[i].code, lines[i].code) << i;
        EXPECT_EQ(filed[i].kind, lines[i].kind) << lines[i].code;
        EXPECT_EQ(filed[i].value, lines[i].written) << lines[i].code;
    }
    EXPECT_DOUBLE_EQ(map[58240].value.dValue, 3166.45);  // cents record the amount itself
    EXPECT_DOUBLE_EQ(map[58080].value.dValue, 4494.0);   // dollars record the number written
    EXPECT_EQ(map[60969].value.nValue, 2);
}

TEST(ON428FormChecks, AmountsAtTheToleranceAreNotFiled) {
    TaxData_ON_Tax f;
    f.fld_5812 = 0.009;
    f.fld_5824 = -0.009;
    f.fld_NumOfDepChildren = 0.009;
    // Past the tolerance a negative amount is filed too, and -0.3 goes out as a whole dollar, -1.
    f.fld_5816 = -0.3;
    std::map<int, NetfileLineStru> map;
    int count = 0;
    std::vector<Filed> filed = fileLines(f, map, count);
    ASSERT_EQ(filed.size(), 1u);
    EXPECT_EQ(filed[0].code, 58160);
    EXPECT_EQ(filed[0].value, "-1");
}
