#include "StrictJson.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace host {

namespace {

// "line 3, column 12" of a byte offset of the text; the column counts characters.
QString lineAndColumn(const QByteArray& text, int offset) {
    int line = 1;
    int column = 1;
    for (int i = 0; i < offset && i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if ((byte & 0xC0) != 0x80) {  // not a UTF-8 continuation byte
            ++column;
        }
    }
    return QString("line %1, column %2").arg(line).arg(column);
}

// What the parser found wrong, without its own prefix and position ("[json.exception...]
// parse error at line 1, column 5: ") and without the text it last read, which may be
// long or hold anything.
QString reasonOf(const std::string& what) {
    std::string reason = what;
    const size_t start = reason.find("parse error");
    if (start != std::string::npos) {
        const size_t colon = reason.find(": ", start);
        if (colon != std::string::npos)
            reason = reason.substr(colon + 2);
    }
    const size_t lastRead = reason.find("; last read: '");
    if (lastRead != std::string::npos) {
        const size_t expected = reason.rfind("'; expected ");
        std::string tail = expected != std::string::npos && expected >= lastRead ? reason.substr(expected + 1) : "";
        reason = reason.substr(0, lastRead) + tail;
    }
    return QString::fromStdString(reason);
}

// Builds the values as the parser reports them, keeping the key path of the value being
// read, and stops at the first fault.
class StrictBuilder : public nlohmann::json_sax<Json> {
public:
    explicit StrictBuilder(const QByteArray& text) : m_text(text) {}

    bool null() override { return add(Json()); }
    bool boolean(bool value) override { return add(Json(value)); }
    bool number_integer(number_integer_t value) override { return add(Json(static_cast<double>(value))); }
    bool number_unsigned(number_unsigned_t value) override { return add(Json(static_cast<double>(value))); }
    bool number_float(number_float_t value, const string_t&) override { return add(Json(value)); }
    bool string(string_t& value) override { return add(Json(std::move(value))); }
    bool binary(binary_t&) override { return fail("not valid JSON: binary data"); }

    bool start_object(std::size_t) override { return open(Json::object()); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_array() override { return close(); }

    bool key(string_t& key) override {
        Frame& top = m_frames.back();
        const bool duplicate = top.value.contains(key);
        top.key = std::move(key);
        top.hasKey = true;
        return duplicate ? fail("duplicate key") : true;
    }

    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception& error) override {
        // The position counts the characters read, the one that stopped the parser last;
        // a number too large is told where it starts, the text read being just that number.
        int offset = position > 0 ? static_cast<int>(position - 1) : 0;
        if (error.id == kNumberOverflow) {
            offset = static_cast<int>(position > lastToken.size() ? position - lastToken.size() : 0);
            return fail("not a finite number (" + lineAndColumn(m_text, offset) + ")");
        }
        const QString where = " (" + lineAndColumn(m_text, offset) + ")";
        if (isNonFiniteWord(offset))
            return fail("not a finite number" + where);
        return fail("not valid JSON: " + reasonOf(error.what()) + where);
    }

    Json take() { return std::move(m_root); }
    const std::optional<InputError>& error() const { return m_error; }

private:
    struct Frame {
        Json value;
        std::string key;
        bool hasKey = false;
    };

    // The parser's code for a number too large for a double.
    static constexpr int kNumberOverflow = 406;

    // Whether the parser stopped on a word that some writers use for a number that is not
    // finite: at its first letter, or after its minus sign.
    bool isNonFiniteWord(int offset) const {
        for (const char* word : {"NaN", "Infinity"}) {
            if (m_text.mid(offset).startsWith(word))
                return true;
        }
        return false;
    }

    bool open(Json container) {
        if (static_cast<int>(m_frames.size()) >= kDeepestNesting)
            return fail(QString("nested deeper than %1 levels").arg(kDeepestNesting));
        m_frames.push_back({std::move(container), std::string(), false});
        return true;
    }

    bool close() {
        Json value = std::move(m_frames.back().value);
        m_frames.pop_back();
        return add(std::move(value));
    }

    bool add(Json value) {
        if (m_frames.empty()) {
            m_root = std::move(value);
            return true;
        }
        Frame& top = m_frames.back();
        if (top.value.is_array()) {
            top.value.push_back(std::move(value));
        } else {
            top.value.emplace(std::move(top.key), std::move(value));
            top.hasKey = false;
        }
        return true;
    }

    // The key path of the value being read: each object's current key, each list's index.
    QString currentPath() const {
        QString path;
        for (const Frame& frame : m_frames) {
            if (frame.value.is_array())
                path = indexPath(path, static_cast<int>(frame.value.size()));
            else if (frame.hasKey)
                path = childPath(path, QString::fromStdString(frame.key));
        }
        return path;
    }

    bool fail(const QString& problem) {
        m_error.emplace(currentPath(), problem);
        return false;
    }

    const QByteArray& m_text;
    std::vector<Frame> m_frames;
    Json m_root;
    std::optional<InputError> m_error;
};

}  // namespace

Json parseJson(const QByteArray& text) {
    StrictBuilder builder(text);
    const char* begin = text.constData();
    if (!Json::sax_parse(begin, begin + text.size(), &builder)) {
        if (builder.error())
            throw *builder.error();
        throw InputError(QString(), "not valid JSON");
    }
    return builder.take();
}

Json parseDocument(const QByteArray& text) {
    Json document = parseJson(text);
    if (!document.is_object())
        throw InputError(QString(), "a return is a JSON object at the top level");
    return document;
}

}  // namespace host
