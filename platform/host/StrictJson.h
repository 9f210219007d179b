#pragma once
// The strict reader of a return file's text: JSON as RFC 8259 defines it and nothing more.
//
// Qt's own parser takes a duplicate key silently (the last one wins, and an object under
// the earlier key leaks), accepts invalid escapes, raw control characters in strings and
// numbers written .5 or 5., refuses an underflow such as 1e-400, and tells only a byte
// offset. The reader here is the SAX interface of Debian's nlohmann-json: the parser checks
// the grammar, and the handler below sees every key where it stands, so a duplicate key is
// refused by its key path and a syntax error gets its line and column.
#include "InputError.h"

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QString>

#include <string>

namespace host {

// A value of a return file as the strict reader gives it: every number a double, every
// object's keys in the byte order of their UTF-8 text.
using Json = nlohmann::json;

// An object's key as text.
inline QString keyText(const std::string& key) { return QString::fromStdString(key); }

// Objects and lists nest at most this deep; a return needs five levels.
constexpr int kDeepestNesting = 64;

// Parses a whole JSON text. Throws InputError naming the key path of the value where the
// text is wrong: a syntax error (with line and column), a number too large for a double
// ("not a finite number"; one too small is taken as the nearest double, 0 or a tiny one), a
// duplicate key, or nesting deeper than kDeepestNesting. The result may be of any kind.
Json parseJson(const QByteArray& text);

// The same for a text whose top level must be an object.
Json parseDocument(const QByteArray& text);

}  // namespace host
