#pragma once
// Text as it is shown in a one-line message: every control character escaped, so that no
// newline splits the message and no escape sequence reaches the terminal, and a long text
// cut to its start.
#include <QByteArray>
#include <QString>

namespace host {

// Keys and text values shown in an error: at most this many characters of each.
constexpr int kShownKeyLength = 40;
constexpr int kShownValueLength = 40;
// A return line shown in a report when it cannot be read.
constexpr int kShownLineLength = 120;
// A whole error message: at most this many characters.
constexpr int kShownMessageLength = 400;

// The text with control characters written as \n, \r, \t or \u001B, cut after
// maxCharacters characters with a note of its full length.
QString shownText(const QString& text, int maxCharacters);

// A file name given as bytes: valid UTF-8 shown as text, any other byte as \xFF.
QString shownFileName(const QByteArray& name);

}  // namespace host
