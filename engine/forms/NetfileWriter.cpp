#include "engine/forms/NetfileWriter.h"

#include <cinttypes>
#include <cmath>
#include <cstring>
#include <string>

namespace ontario {

namespace {

// Nudge that makes an amount held just below a cent (0.29 as 0.28999...) count the cent.
constexpr double kCentNudge = 0.000001;
// Largest magnitude that converts to a 64-bit integer without overflow.
constexpr double kInt64Limit = 9.2e18;
constexpr int kTextBytes = 9;

// An amount is filed when its magnitude exceeds 0.009. A value that is not a finite number
// is never filed: the manager's consistency check names its field instead.
bool isFiledAmount(double v) { return std::isfinite(v) && std::fabs(v) > 0.009; }

std::int64_t saturatedInt64(double v) {
    if (std::isnan(v))
        return 0;
    if (v >= kInt64Limit)
        return static_cast<std::int64_t>(kInt64Limit);
    if (v <= -kInt64Limit)
        return -static_cast<std::int64_t>(kInt64Limit);
    return static_cast<std::int64_t>(v);  // truncates toward zero
}

int clampedInt(std::int64_t n) {
    if (n > INT32_MAX)
        return INT32_MAX;
    if (n < INT32_MIN)
        return INT32_MIN;
    return static_cast<int>(n);
}

// The text without the characters XML 1.0 does not allow in a document: it keeps tab,
// line feed, carriage return, U+0020 to U+D7FF, U+E000 to U+FFFD and the characters
// above U+FFFF (a surrogate pair), and leaves out NUL, the other control characters
// below U+0020, U+FFFE, U+FFFF and a surrogate without its pair.
QString xmlCharactersOnly(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            kept += c;
            kept += text[++i];
            continue;
        }
        const ushort u = c.unicode();
        if (u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u <= 0xD7FF) || (u >= 0xE000 && u <= 0xFFFD))
            kept += c;
    }
    return kept;
}

// Longest prefix of at most max bytes that does not split a UTF-8 character.
std::string utf8Prefix(const QByteArray& utf8, int max) {
    int n = utf8.size() < max ? utf8.size() : max;
    if (n < utf8.size())
        while (n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80)
            --n;
    return std::string(utf8.constData(), static_cast<size_t>(n));
}

std::string xmlEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

std::int64_t NetfileWriter::roundDollars(double v) {
    std::int64_t n = v > 0.0 ? saturatedInt64(v + 0.5) : saturatedInt64(v - 0.5);
    if (n == 0)
        n = v > 0.0 ? 1 : -1;  // a filed dollar line is never 0
    return n;
}

std::int64_t NetfileWriter::toCents(double v) {
    double nudged = v > 0.0 ? v + kCentNudge : v - kCentNudge;
    return saturatedInt64(nudged * 100.0);
}

// The value element is written by its length, so that no byte of the value can end it early.
void NetfileWriter::printLine(int code, const char* valueElement, size_t length) {
    std::fprintf(m_param.pFile, "<comm:ReturnLine>\n<comm:FieldCode>%d</comm:FieldCode>\n", code);
    std::fwrite(valueElement, 1, length, m_param.pFile);
    std::fputs("</comm:ReturnLine>\n", m_param.pFile);
}

// Without a stream the line is only recorded and counted.
void NetfileWriter::recordLine(int code, const NetfileLineStru& record) {
    m_param.pLineMap->insert({code, record});  // keeps the first value of a code
    ++*m_param.pLineCount;
}

void NetfileWriter::emitNumber(int code, std::int64_t printed, const NetfileLineStru& record) {
    if (m_param.pFile) {
        char element[64];
        const int length =
            std::snprintf(element, sizeof element, "<comm:FieldValue>%" PRId64 "</comm:FieldValue>\n", printed);
        printLine(code, element, static_cast<size_t>(length));
    }
    recordLine(code, record);
}

void NetfileWriter::dollars(int code, double v) {
    if (!isFiledAmount(v))
        return;
    std::int64_t n = roundDollars(v);
    NetfileLineStru record;
    record.kind = NETFILE_DOLLARS;
    record.value.dValue = static_cast<double>(n);
    emitNumber(code, n, record);
}

void NetfileWriter::cents(int code, double v) {
    if (!isFiledAmount(v))
        return;
    // Below 21,000,000 the cents fit 32 bits; above they are printed as 64-bit. Both are
    // computed in 64 bits so no amount wraps.
    NetfileLineStru record;
    record.kind = NETFILE_CENTS;
    record.value.dValue = v;
    emitNumber(code, toCents(v), record);
}

void NetfileWriter::box(int code, int boxValue) {
    if (boxValue != 0)
        constant(code, 1);
}

void NetfileWriter::constant(int code, int number) {
    NetfileLineStru record;
    record.kind = NETFILE_INTEGER;
    record.value.nValue = number;
    emitNumber(code, number, record);
}

// The value element of a count is a 32-bit int and so is its record: a count beyond that
// range is printed and recorded as the nearest 32-bit value, the same in both.
void NetfileWriter::count(int code, double v) {
    if (!isFiledAmount(v))
        return;
    const int written = clampedInt(saturatedInt64(v > 0.0 ? v + kCentNudge : v - kCentNudge));
    NetfileLineStru record;
    record.kind = NETFILE_INTEGER;
    record.value.nValue = clampedInt(saturatedInt64(v));  // recorded truncated, without the nudge
    emitNumber(code, written, record);
}

// Characters XML 1.0 does not allow are left out before the cut, so that the line is
// always well-formed and the nine bytes printed and recorded are the same.
void NetfileWriter::text(int code, const CString& value) {
    std::string cut = utf8Prefix(xmlCharactersOnly(value).toUtf8(), kTextBytes);
    if (m_param.pFile) {
        const std::string padded = std::string(static_cast<size_t>(kTextBytes) - cut.size(), ' ') + cut;
        const std::string element = "<comm:FieldValue>" + xmlEscaped(padded) + "</comm:FieldValue>\n";
        printLine(code, element.data(), element.size());
    }
    NetfileLineStru line;
    line.kind = NETFILE_TEXT;
    std::memset(line.value.szValue, 0, sizeof line.value.szValue);
    std::memcpy(line.value.szValue, cut.data(), cut.size());
    recordLine(code, line);
}

}  // namespace ontario
