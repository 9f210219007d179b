#pragma once
// Reading typed values out of a return file, each checked against the kind it fills,
// and the two visitors that move a federal record's members to and from JSON by name.
#include "InputError.h"
#include "StrictJson.h"

#include <brennick/CField.h>
#include <corvale/Record.h>

#include <QDate>
#include <QJsonObject>
#include <QString>

#include <set>
#include <string>

namespace host {

// A finite number of magnitude at most what a line can hold, the pages' limit
// (kLargestAmountMagnitude), so that a file and a page take the same amounts.
double readAmount(const Json& value, const QString& path);
// A whole number that fits an int.
int readWholeNumber(const Json& value, const QString& path);
// true or false.
bool readFlag(const Json& value, const QString& path);
// A check box: true, false or a whole number.
int readBox(const Json& value, const QString& path);
QString readText(const Json& value, const QString& path);
// Exactly "yyyy-MM-dd" of a day of the calendar, or "" for a date not entered.
QDate readDate(const Json& value, const QString& path);
// An object, for its members to be read.
const Json& readObject(const Json& value, const QString& path);

// Sets a record's members from the keys of the same name; any other key is an error.
class RecordReader : public RecordVisitor {
public:
    RecordReader(const Json& object, const QString& path) : m_object(object), m_path(path) {}

    void amount(const char* name, double& value) override;
    void integer(const char* name, int& value) override;
    void flag(const char* name, bool& value) override;
    void text(const char* name, CString& value) override;

    // Throws for the first key of the object that names no member.
    void rejectUnknownKeys() const;

private:
    const Json* take(const char* name);

    const Json& m_object;
    QString m_path;
    std::set<std::string> m_known;
};

// Reads every member of a record from an object, rejecting unknown keys.
void readRecord(CSettableRecord& record, const Json& value, const QString& path);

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
