// Return lines for electronic filing: the four value kinds, rounding, the 32/64-bit
// cents switch, the map and count rules and the null stream.
#include "engine/forms/NetfileWriter.h"
#include "support/FilingCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <string>

using ontario::NetfileWriter;

using testsupport::Filing;

namespace {

std::string line(int code, const std::string& value) { return testsupport::returnLine(code, value); }

struct AmountCase {
    double amount;
    const char* printed;  // nullptr: no line
};

}  // namespace

TEST(NetfileWriter, DollarsRoundHalfAwayFromZeroAndAreNeverZero) {
    const AmountCase cases[] = {
        {0.009, nullptr}, {-0.009, nullptr}, {0.0, nullptr}, {0.0091, "1"}, {0.01, "1"}, {-0.3, "-1"},
        {0.5, "1"},       {12.5, "13"},      {-12.5, "-13"}, {12.49, "12"}, {2.5, "3"},  {-2.5, "-3"},
        {2147483648.0, "2147483648"},  // past 2^31: computed in 64 bits, never wraps
        // Not a finite number: never filed, neither as 0 nor as the largest 64-bit amount.
        {std::numeric_limits<double>::quiet_NaN(), nullptr},
        {std::numeric_limits<double>::infinity(), nullptr},
        {-std::numeric_limits<double>::infinity(), nullptr},
    };
    for (const AmountCase& c : cases) {
        Filing f;
        NetfileWriter(f.param).dollars(61100, c.amount);
        SCOPED_TRACE(c.amount);
        if (!c.printed) {
            EXPECT_EQ(f.text(), "");
            EXPECT_EQ(f.count, 0);
            EXPECT_TRUE(f.lines.empty());
            continue;
        }
        EXPECT_EQ(f.text(), line(61100, c.printed));
        EXPECT_EQ(f.count, 1);
        EXPECT_EQ(f.lines.at(61100).kind, NETFILE_DOLLARS);
        EXPECT_EQ(f.lines.at(61100).value.dValue, std::stod(c.printed));  // the whole number written
    }
}

TEST(NetfileWriter, CentsTruncateAfterANudgeAndRecordTheAmount) {
    const AmountCase cases[] = {
        {0.29, "29"},
        {-0.29, "-29"},
        {1.235, "123"},
        {0.009, nullptr},
        {0.0091, "0"},  // filed (above 0.009) though under a cent
        {20999999.99, "2099999999"},
        {21000000.0, "2100000000"},
        {-21000000.0, "-2100000000"},
        {25000000.0, "2500000000"},  // beyond 32 bits: printed through the 64-bit form
        {std::numeric_limits<double>::quiet_NaN(), nullptr},
        {std::numeric_limits<double>::infinity(), nullptr},
        {-std::numeric_limits<double>::infinity(), nullptr},
    };
    for (const AmountCase& c : cases) {
        Filing f;
        NetfileWriter(f.param).cents(58240, c.amount);
        SCOPED_TRACE(c.amount);
        if (!c.printed) {
            EXPECT_EQ(f.count, 0);
            continue;
        }
        EXPECT_EQ(f.text(), line(58240, c.printed));
        EXPECT_EQ(f.lines.at(58240).kind, NETFILE_CENTS);
        EXPECT_EQ(f.lines.at(58240).value.dValue, c.amount);  // unrounded
    }
}

TEST(NetfileWriter, BoxesConstantsAndCounts) {
    Filing f;
    NetfileWriter w(f.param);
    w.box(61020, 0);      // clear box: no line
    w.box(61040, 7);      // any set value files 1
    w.constant(63265, 2); // answer constant, always written
    w.count(60969, 2.9999999);
    w.count(60970, 0.009);  // not filed
    w.count(63260, -3.0);
    w.count(60971, std::numeric_limits<double>::infinity());  // not a finite number: not filed
    EXPECT_EQ(f.text(), line(61040, "1") + line(63265, "2") + line(60969, "3") + line(63260, "-3"));
    EXPECT_EQ(f.count, 4);
    EXPECT_EQ(f.lines.at(61040).value.nValue, 1);
    EXPECT_EQ(f.lines.at(63265).value.nValue, 2);
    EXPECT_EQ(f.lines.at(60969).value.nValue, 2);  // recorded truncated, without the nudge
    EXPECT_EQ(f.lines.at(63260).value.nValue, -3);
    EXPECT_EQ(f.lines.count(61020) + f.lines.count(60970), 0u);
}

// A count's value element and its record are both 32-bit ints: beyond that range both
// hold the nearest 32-bit value, so the printed and the recorded count agree.
TEST(NetfileWriter, CountsBeyondThe32BitRangePrintAndRecordTheSameValue) {
    const struct {
        int code;
        double count;
        int filed;
    } cases[] = {
        {60969, 3e9, 2147483647},
        {60970, 3e9, 2147483647},
        {63260, 3e9, 2147483647},
        {63260, -3e9, -2147483647 - 1},
        {60969, 2147483647.0, 2147483647},
        {60970, 2147483647.9999995, 2147483647},  // the nudge would carry it past the range
        {63260, 1e300, 2147483647},
        {60969, -1e300, -2147483647 - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.count));
        Filing f;
        NetfileWriter(f.param).count(c.code, c.count);
        EXPECT_EQ(f.text(), line(c.code, std::to_string(c.filed)));
        EXPECT_EQ(f.lines.at(c.code).kind, NETFILE_INTEGER);
        EXPECT_EQ(f.lines.at(c.code).value.nValue, c.filed);
    }
}

TEST(NetfileWriter, TextIsCutToNineBytesRightAlignedAndEscaped) {
    struct TextCase {
        const char* text;
        const char* printed;
        const char* recorded;
    } cases[] = {
        {"123456789RT", "123456789", "123456789"},
        {"12345", "    12345", "12345"},
        {"", "         ", ""},
        {"A&B<C>", "   A&amp;B&lt;C&gt;", "A&B<C>"},
        // "é" is two bytes: a cut at 9 bytes would split the fifth one, so it stops before it.
        {"éééééé", " éééé", "éééé"},
    };
    for (const TextCase& c : cases) {
        Filing f;
        NetfileWriter(f.param).text(63270, CString(c.text));
        SCOPED_TRACE(c.text);
        EXPECT_EQ(f.text(), line(63270, c.printed));
        const NetfileLineStru& rec = f.lines.at(63270);
        EXPECT_EQ(rec.kind, NETFILE_TEXT);
        EXPECT_STREQ(rec.value.szValue, c.recorded);
        for (size_t i = std::strlen(c.recorded); i < sizeof rec.value.szValue; ++i)
            EXPECT_EQ(rec.value.szValue[i], '\0');
    }
}

TEST(NetfileWriter, RepeatedCodeIsPrintedAndCountedButKeepsFirstValue) {
    Filing f;
    NetfileWriter w(f.param);
    w.dollars(61100, 100.0);
    w.cents(61100, 2.5);
    EXPECT_EQ(f.count, 2);
    EXPECT_EQ(f.text(), line(61100, "100") + line(61100, "250"));
    EXPECT_EQ(f.lines.size(), 1u);
    EXPECT_EQ(f.lines.at(61100).kind, NETFILE_DOLLARS);
    EXPECT_EQ(f.lines.at(61100).value.dValue, 100.0);
}

TEST(NetfileWriter, NullStreamRecordsAndCountsTheSame) {
    auto writeAll = [](NetfileGenObjParamStru& p) {
        NetfileWriter w(p);
        w.dollars(1, 5.5);
        w.cents(2, 0.29);
        w.box(3, 1);
        w.text(4, CString("abc"));
        w.dollars(1, 9.0);
    };
    Filing withStream;
    writeAll(withStream.param);

    int count = 0;
    std::map<int, NetfileLineStru> lines;
    NetfileGenObjParamStru nullStream;
    nullStream.pLineCount = &count;
    nullStream.pLineMap = &lines;
    writeAll(nullStream);

    EXPECT_EQ(count, withStream.count);
    ASSERT_EQ(lines.size(), withStream.lines.size());
    for (const auto& [code, rec] : withStream.lines) {
        EXPECT_EQ(lines.at(code).kind, rec.kind);
        EXPECT_EQ(std::memcmp(&lines.at(code).value, &rec.value, sizeof rec.value), 0);
    }
}

TEST(NetfileWriter, ExtremeAmountsSaturateInsteadOfOverflowing) {
    Filing f;
    NetfileWriter w(f.param);
    w.dollars(1, 1e300);
    w.cents(2, -1e300);
    EXPECT_EQ(f.count, 2);
    EXPECT_NE(f.text().find("<comm:FieldValue>9200000000000000000</comm:FieldValue>"), std::string::npos);
    EXPECT_NE(f.text().find("<comm:FieldValue>-9200000000000000000</comm:FieldValue>"), std::string::npos);
}
