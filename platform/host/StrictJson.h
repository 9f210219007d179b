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

#include <set>
#include <string>
#include <vector>

namespace host {

// A value of a return file as the strict reader gives it: every number a double, every
// object's keys in the byte order of their UTF-8 text.
using Json = nlohmann::json;

// An object's key as text.
inline QString keyText(const std::string& key) { return QString::fromStdString(key); }

// Objects and lists nest at most this deep; a return needs five levels.
constexpr int kDeepestNesting = 64;

// Where a text may hold objects and lists, and what they hold: the reader keeps a value only
// where its shape lets it stand. An object or a list anywhere else (where a number, a text
// or a flag belongs, under a key nothing reads, or of the other kind) is kept empty, as
// much as its kind, which is all that is needed to refuse it; what it holds is read for
// its syntax only and never kept, so that a file of the wrong kind takes no more memory
// than a right one.
struct JsonShape {
    struct Member {
        const char* key;
        const JsonShape* shape;
    };
    // A list of items of the shape of otherMembers, else an object.
    bool list = false;
    // An object's members that may be objects or lists, by key; otherMembers the shape of
    // any other member, or a list's items (null: numbers, texts and flags only).
    std::vector<Member> members;
    const JsonShape* otherMembers = nullptr;
    // A list holds at most this many items, an object this many members (0: no limit); the
    // first one too many is refused with tooMany, its %1 the limit.
    int mostItems = 0;
    const char* tooMany = "";
    // An object's keys, when only these may stand (empty: any key); any other is refused
    // as an "unknown key" where it stands.
    std::set<std::string> knownKeys;

    const JsonShape* memberShape(const std::string& key) const;
};

// Empties a value from its innermost members out, taking no memory: the library's own
// destructor first moves a list's or an object's members to a new block, which cannot be
// had when the memory has run out, and a destructor that fails ends the program.
void releaseJson(Json& value) noexcept;

// Parses a whole JSON text. Throws InputError naming the key path of the value where the
// text is wrong: a syntax error (with line and column), a number too large for a double
// ("not a finite number"; one too small is taken as the nearest double, 0 or a tiny one), a
// duplicate key, nesting deeper than kDeepestNesting, or a list longer than its shape
// allows. The result may be of any kind; with a shape, it holds only the objects and
// lists the shape lets stand, any other as an empty one.
Json parseJson(const QByteArray& text, const JsonShape* shape = nullptr);

// The same for a text whose top level must be an object.
Json parseDocument(const QByteArray& text, const JsonShape* shape = nullptr);

}  // namespace host
