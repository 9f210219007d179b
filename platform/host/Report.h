#pragma once
// What the host shows after a calculation: a readable report, the same in full as JSON
// for programs and tests, and the return lines as the forms wrote them.
#include "Road.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <vector>

namespace host {

// A message of a check as the report prints it: "[source, check] text".
QString messageLine(const Message& message);

// The line saying that a settled calculation still changed fields on its last run.
QString unsettledNotice(const Settling& settling);

// Key lines, federal totals, estimates, messages, the summary entries that hold an
// amount, and the return lines, for the filer and the spouse.
QByteArray textReport(Household& household);

// Every registered field of every attached form by name, the federal return, messages,
// return lines, summary and estimates, for the filer and (under "spouse") the spouse.
QJsonObject jsonReport(Household& household);

// The return lines of one return, exactly as the forms' WriteNetfile wrote them.
QByteArray returnLinesText(const Filer& filer);

// One return line as the report reads it back from a form's text: its position in the
// form's text (from 1; 0 for text before the first line), field code and value, or why it
// could not be read, with the text itself.
struct ReturnLine {
    QString form;
    int position;
    int code;
    QString value;
    QString problem;  // empty when the line was read
    QByteArray text;
};

// Every return line of a form's text, each read on its own so that one that cannot be read
// is reported where it stands and the lines after it are still read.
std::vector<ReturnLine> readReturnLines(const QString& form, const QByteArray& text);

// The report's section of return lines: the count the forms kept, and each line, an
// unreadable one named by its form and position with the reason and its text.
QString returnLinesSection(const std::vector<AttachedForm>& forms, int lineCount);

}  // namespace host
