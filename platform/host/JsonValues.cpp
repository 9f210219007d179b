#include "JsonValues.h"

#include <cmath>
#include <limits>

namespace host {

namespace {

QString describe(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return value.get<bool>() ? "true" : "false";
    // All number kinds are shown through double; 17 significant digits keep two different doubles
    // from looking alike in a message.
    case Json::value_t::number_float:
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return QString::number(value.get<double>(), 'g', 17);
    case Json::value_t::string:
        return "the text \"" + shownText(QString::fromStdString(value.get_ref<const std::string&>()), kShownValueLength) +
               "\"";
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object";
    default: break;
    }
    return "nothing";
}

[[noreturn]] void wrongType(const Json& value, const QString& path, const char* expected) {
    throw InputError(path, QString("expected %1, got %2").arg(expected, describe(value)));
}

double readFiniteNumber(const Json& value, const QString& path, const char* expected) {
    if (!value.is_number())
        wrongType(value, path, expected);
    double number = value.get<double>();
    if (!std::isfinite(number))
        throw InputError(path, "not a finite number");
    return number;
}

// The number of n digits from position at of an ASCII text, or -1 when one is not a digit.
int digitsAt(const std::string& text, size_t at, size_t n) {
    // The caller guarantees that at + n stays within the text. For "2021" the number grows 2, 20,
    // 202, 2021.
    int number = 0;
    for (size_t i = at; i < at + n; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        number = number * 10 + (text[i] - '0');
    }
    return number;
}

}  // namespace

double readAmount(const Json& value, const QString& path) {
    double amount = readFiniteNumber(value, path, "a number");
    if (amountRefusal(amount, true) == AmountRefusal::TooLarge)
        throw InputError(path, describe(value) + " " + amountRefusalReason(AmountRefusal::TooLarge));
    return amount;
}

int readWholeNumber(const Json& value, const QString& path) {
    double number = readFiniteNumber(value, path, "a whole number");
    // A number written as 3.0 equals its truncation and passes; 3.5 does not.
    if (number != std::trunc(number))
        wrongType(value, path, "a whole number");
    // Checked before the cast, because converting a double outside the range of int is undefined
    // behaviour.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw InputError(path, QString("%1 is out of range for a whole number").arg(describe(value)));
    return static_cast<int>(number);
}

bool readFlag(const Json& value, const QString& path) {
    if (!value.is_boolean())
        wrongType(value, path, "true or false");
    return value.get<bool>();
}

int readBox(const Json& value, const QString& path) {
    // True becomes 1 and false 0, while a number such as 2 is kept as it is.
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    // Tested here as well as in readWholeNumber, so that the message names true and false among
    // the accepted values.
    if (!value.is_number())
        wrongType(value, path, "true, false or a whole number");
    return readWholeNumber(value, path);
}

QString readText(const Json& value, const QString& path) {
    if (!value.is_string())
        wrongType(value, path, "a text");
    return QString::fromStdString(value.get_ref<const std::string&>());
}

// Read digit by digit: the date parser of QDate looks up the time zone on every call.
QDate readDate(const Json& value, const QString& path) {
    if (!value.is_string())
        wrongType(value, path, "a text");
    const std::string& raw = value.get_ref<const std::string&>();
    if (raw.empty())
        return QDate();
    QDate date;
    // The length test comes first, so the fixed positions read here exist. "2021-2-03" has nine
    // characters and fails at once; "2021-02-30" passes the digit tests but makes an invalid
    // QDate, so both end in the same error.
    if (raw.size() == 10 && raw[4] == '-' && raw[7] == '-') {
        int year = digitsAt(raw, 0, 4);
        int month = digitsAt(raw, 5, 2);
        int day = digitsAt(raw, 8, 2);
        if (year >= 0 && month >= 0 && day >= 0)
            date = QDate(year, month, day);
    }
    if (!date.isValid())
        throw InputError(path, QString("expected a date as yyyy-MM-dd, got %1").arg(describe(value)));
    return date;
}

const Json& readObject(const Json& value, const QString& path) {
    if (!value.is_object())
        wrongType(value, path, "an object");
    return value;
}

const Json* RecordReader::take(const char* name) {
    // Noted before the lookup, so a member whose key is absent still counts as known. A null
    // answer makes the caller leave the member at its current value.
    m_known.insert(name);
    auto it = m_object.find(name);
    return it == m_object.end() ? nullptr : &*it;
}

void RecordReader::amount(const char* name, double& value) {
    if (const Json* v = take(name))
        value = readAmount(*v, childPath(m_path, name));
}

void RecordReader::integer(const char* name, int& value) {
    if (const Json* v = take(name))
        value = readWholeNumber(*v, childPath(m_path, name));
}

void RecordReader::flag(const char* name, bool& value) {
    if (const Json* v = take(name))
        value = readFlag(*v, childPath(m_path, name));
}

void RecordReader::text(const char* name, CString& value) {
    if (const Json* v = take(name))
        value = readText(*v, childPath(m_path, name));
}

// Relies on take having noted the member names, so it must run after visitMembers; run earlier, it
// would reject valid keys.
void RecordReader::rejectUnknownKeys() const {
    for (auto it = m_object.begin(); it != m_object.end(); ++it)
        if (!m_known.count(it.key()))
            throw InputError(childPath(m_path, keyText(it.key())), "unknown key");
}

// Members are set as they are read, so an exception can leave the record partly filled. The
// record's own check runs last, on the values now in place; a null name means it found nothing
// wrong.
void readRecord(CSettableRecord& record, const Json& value, const QString& path) {
    RecordReader reader(readObject(value, path), path);
    record.visitMembers(reader);
    reader.rejectUnknownKeys();
    const InvalidMember invalid = record.findInvalidMember();
    if (invalid.name)
        throw InputError(childPath(path, invalid.name), invalid.problem);
}

// The visitor interface passes members by non-const reference, so the record cannot be const
// although the writer only reads it.
QJsonObject recordToJson(CSettableRecord& record) {
    RecordWriter writer;
    record.visitMembers(writer);
    return writer.m_object;
}

}  // namespace host
