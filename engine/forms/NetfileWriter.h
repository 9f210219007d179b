#pragma once
// The one writer of electronic-filing return lines that every Ontario form uses.
// Each emitted line is printed to the host's stream (when there is one), inserted into
// the host's field-code map (the first value of a code is kept) and counted.
#include <brennick/CString.h>
#include <brennick/Netfile.h>
#include <cstdint>
#include <string>

namespace ontario {

class NetfileWriter {
public:
    explicit NetfileWriter(NetfileGenObjParamStru& param) : m_param(param) {}

    // The amount kinds write nothing for a value that is not a finite number.
    // Whole dollars, half away from zero, never 0: written when |v| > 0.009.
    void dollars(int code, double v);
    // Cents, truncated after a 0.000001 nudge: written when |v| > 0.009.
    void cents(int code, double v);
    // A check box: written as 1 when the box is not 0.
    void box(int code, int boxValue);
    // A fixed number chosen by an answer: always written.
    void constant(int code, int number);
    // A count held in an amount field: written when |v| > 0.009, within the 32-bit range.
    void count(int code, double v);
    // Text, at most its first 9 bytes of UTF-8, right-aligned in 9, without the characters
    // XML 1.0 does not allow: always written.
    void text(int code, const CString& value);
    // A line whose printed number and record the form chooses itself, for a line with a
    // rule of its own (Schedule ON(S2) line 59120); always written.
    void emitNumber(int code, std::int64_t printed, const NetfileLineStru& record);

    static std::int64_t roundDollars(double v);
    static std::int64_t toCents(double v);

private:
    // The line printed to the host's stream, when there is one.
    void printLine(int code, const char* valueElement, size_t length);
    // The line inserted into the field-code map and counted.
    void recordLine(int code, const NetfileLineStru& record);
    NetfileGenObjParamStru& m_param;
};

}  // namespace ontario
