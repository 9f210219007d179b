#pragma once
// What the host shows after a calculation: a readable report, the same in full as JSON
// for programs and tests, and the return lines as the forms wrote them.
#include "Road.h"

#include <QByteArray>
#include <QJsonObject>

namespace host {

// Key lines, federal totals, estimates, messages, the summary entries that hold an
// amount, and the return lines, for the filer and the spouse.
QByteArray textReport(Household& household);

// Every registered field of every attached form by name, the federal return, messages,
// return lines, summary and estimates, for the filer and (under "spouse") the spouse.
QJsonObject jsonReport(Household& household);

// The return lines of one return, exactly as the forms' WriteNetfile wrote them.
QByteArray returnLinesText(const Filer& filer);

}  // namespace host
