#pragma once
// Reading typed values out of a return file, each checked against the kind it fills,
// and the two visitors that move a federal record's members to and from JSON by name.
#include "InputError.h"

#include <corvale/Record.h>

#include <QByteArray>
#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSet>

namespace host {

// The largest magnitude of an amount a return can hold: ten to the twelfth dollars.
constexpr double kLargestAmount = 1e12;

// A finite number of magnitude at most kLargestAmount.
double readAmount(const QJsonValue& value, const QString& path);
// A whole number that fits an int.
int readWholeNumber(const QJsonValue& value, const QString& path);
// true or false.
bool readFlag(const QJsonValue& value, const QString& path);
// A check box: true, false or a whole number.
int readBox(const QJsonValue& value, const QString& path);
QString readText(const QJsonValue& value, const QString& path);
// "yyyy-MM-dd", or "" for a date not entered.
QDate readDate(const QJsonValue& value, const QString& path);
QJsonObject readObject(const QJsonValue& value, const QString& path);

// Parses a whole document whose top level is an object. A syntax error names the key
// path where the parser stopped (a number such as 1e999 is not finite and stops it).
QJsonObject parseDocument(const QByteArray& text);

// Key path ("a.b[2].c") of the value being read at a byte offset of a JSON text.
QString keyPathAtOffset(const QByteArray& text, int offset);

// Sets a record's members from the keys of the same name; any other key is an error.
class RecordReader : public RecordVisitor {
public:
    RecordReader(const QJsonObject& object, const QString& path) : m_object(object), m_path(path) {}

    void amount(const char* name, double& value) override;
    void integer(const char* name, int& value) override;
    void flag(const char* name, bool& value) override;
    void text(const char* name, CString& value) override;

    // Throws for the first key of the object that names no member.
    void rejectUnknownKeys() const;

private:
    const QJsonValue* take(const char* name);

    const QJsonObject& m_object;
    QString m_path;
    QSet<QString> m_known;
    QJsonValue m_current;
};

// Reads every member of a record from an object, rejecting unknown keys.
void readRecord(CSettableRecord& record, const QJsonValue& value, const QString& path);

// Every member of a record by name.
class RecordWriter : public RecordVisitor {
public:
    void amount(const char* name, double& value) override { m_object.insert(name, value); }
    void integer(const char* name, int& value) override { m_object.insert(name, value); }
    void flag(const char* name, bool& value) override { m_object.insert(name, value); }
    void text(const char* name, CString& value) override { m_object.insert(name, QString(value)); }

    QJsonObject m_object;
};

QJsonObject recordToJson(CSettableRecord& record);

}  // namespace host
