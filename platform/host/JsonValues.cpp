#include "JsonValues.h"

#include <QJsonArray>
#include <QJsonParseError>

#include <cmath>
#include <limits>
#include <vector>

namespace host {

namespace {

QString describe(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Null: return "null";
    case QJsonValue::Bool: return value.toBool() ? "true" : "false";
    case QJsonValue::Double: return QString::number(value.toDouble(), 'g', 17);
    case QJsonValue::String: return "the text \"" + value.toString() + "\"";
    case QJsonValue::Array: return "a list";
    case QJsonValue::Object: return "an object";
    case QJsonValue::Undefined: break;
    }
    return "nothing";
}

[[noreturn]] void wrongType(const QJsonValue& value, const QString& path, const char* expected) {
    throw InputError(path, QString("expected %1, got %2").arg(expected, describe(value)));
}

}  // namespace

namespace {

double readFiniteNumber(const QJsonValue& value, const QString& path, const char* expected) {
    if (!value.isDouble())
        wrongType(value, path, expected);
    double number = value.toDouble();
    if (!std::isfinite(number))
        throw InputError(path, "not a finite number");
    return number;
}

}  // namespace

double readAmount(const QJsonValue& value, const QString& path) {
    double amount = readFiniteNumber(value, path, "a number");
    if (std::fabs(amount) > kLargestAmount)
        throw InputError(path, QString("%1 is beyond what a return can hold (at most 10^12 in magnitude)")
                                   .arg(describe(value)));
    return amount;
}

int readWholeNumber(const QJsonValue& value, const QString& path) {
    double number = readFiniteNumber(value, path, "a whole number");
    if (number != std::trunc(number))
        wrongType(value, path, "a whole number");
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw InputError(path, QString("%1 is out of range for a whole number").arg(describe(value)));
    return static_cast<int>(number);
}

bool readFlag(const QJsonValue& value, const QString& path) {
    if (!value.isBool())
        wrongType(value, path, "true or false");
    return value.toBool();
}

int readBox(const QJsonValue& value, const QString& path) {
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    if (!value.isDouble())
        wrongType(value, path, "true, false or a whole number");
    return readWholeNumber(value, path);
}

QString readText(const QJsonValue& value, const QString& path) {
    if (!value.isString())
        wrongType(value, path, "a text");
    return value.toString();
}

QDate readDate(const QJsonValue& value, const QString& path) {
    QString text = readText(value, path);
    if (text.isEmpty())
        return QDate();
    QDate date = QDate::fromString(text, "yyyy-MM-dd");
    if (!date.isValid())
        throw InputError(path, QString("expected a date as yyyy-MM-dd, got %1").arg(describe(value)));
    return date;
}

QJsonObject readObject(const QJsonValue& value, const QString& path) {
    if (!value.isObject())
        wrongType(value, path, "an object");
    return value.toObject();
}

QString keyPathAtOffset(const QByteArray& text, int offset) {
    struct Frame {
        bool isObject;
        QString key;
        int index = 0;
        bool expectingKey = true;
    };
    std::vector<Frame> frames;
    int end = std::min(offset, static_cast<int>(text.size()));
    for (int i = 0; i < end; ++i) {
        char c = text[i];
        if (c == '"') {
            QByteArray raw;
            for (++i; i < end && text[i] != '"'; ++i) {
                if (text[i] == '\\' && i + 1 < end)
                    ++i;
                raw += text[i];
            }
            if (!frames.empty() && frames.back().isObject && frames.back().expectingKey)
                frames.back().key = QString::fromUtf8(raw);
        } else if (c == '{') {
            frames.push_back({true, QString()});
        } else if (c == '[') {
            frames.push_back({false, QString()});
        } else if ((c == '}' || c == ']') && !frames.empty()) {
            frames.pop_back();
        } else if (c == ':' && !frames.empty() && frames.back().isObject) {
            frames.back().expectingKey = false;
        } else if (c == ',' && !frames.empty()) {
            Frame& top = frames.back();
            if (top.isObject) {
                top.expectingKey = true;
                top.key.clear();
            } else {
                ++top.index;
            }
        }
    }
    QString path;
    for (const Frame& frame : frames) {
        if (!frame.isObject)
            path = indexPath(path, frame.index);
        else if (!frame.key.isEmpty())
            path = childPath(path, frame.key);
    }
    return path;
}

QJsonObject parseDocument(const QByteArray& text) {
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        int line = 1 + text.left(error.offset).count('\n');
        int column = error.offset - text.left(error.offset).lastIndexOf('\n');
        QString where = QString("line %1, column %2").arg(line).arg(column);
        if (error.error == QJsonParseError::IllegalNumber)
            throw InputError(keyPathAtOffset(text, error.offset),
                             "not a finite number (" + where + ")");
        throw InputError(keyPathAtOffset(text, error.offset),
                         "not valid JSON: " + error.errorString() + " (" + where + ")");
    }
    if (!document.isObject())
        throw InputError(QString(), "a return is a JSON object at the top level");
    return document.object();
}

const QJsonValue* RecordReader::take(const char* name) {
    m_known.insert(QString::fromUtf8(name));
    auto it = m_object.constFind(QString::fromUtf8(name));
    if (it == m_object.constEnd())
        return nullptr;
    m_current = it.value();
    return &m_current;
}

void RecordReader::amount(const char* name, double& value) {
    if (const QJsonValue* v = take(name))
        value = readAmount(*v, childPath(m_path, name));
}

void RecordReader::integer(const char* name, int& value) {
    if (const QJsonValue* v = take(name))
        value = readWholeNumber(*v, childPath(m_path, name));
}

void RecordReader::flag(const char* name, bool& value) {
    if (const QJsonValue* v = take(name))
        value = readFlag(*v, childPath(m_path, name));
}

void RecordReader::text(const char* name, CString& value) {
    if (const QJsonValue* v = take(name))
        value = readText(*v, childPath(m_path, name));
}

void RecordReader::rejectUnknownKeys() const {
    for (auto it = m_object.constBegin(); it != m_object.constEnd(); ++it)
        if (!m_known.contains(it.key()))
            throw InputError(childPath(m_path, it.key()), "unknown key");
}

void readRecord(CSettableRecord& record, const QJsonValue& value, const QString& path) {
    QJsonObject object = readObject(value, path);
    RecordReader reader(object, path);
    record.visitMembers(reader);
    reader.rejectUnknownKeys();
}

QJsonObject recordToJson(CSettableRecord& record) {
    RecordWriter writer;
    record.visitMembers(writer);
    return writer.m_object;
}

}  // namespace host
