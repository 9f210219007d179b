#include "StrictJson.h"

#include <cstddef>
#include <iterator>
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

// A pointer into the text that tells the reader how far the parser has read: the parser
// takes its characters through it, one at a time.
class ReadingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    ReadingIterator(const char* at, const char** readTo) : m_at(at), m_readTo(readTo) {}

    reference operator*() const { return *m_at; }
    ReadingIterator& operator++() {
        *m_readTo = ++m_at;
        return *this;
    }
    bool operator==(const ReadingIterator& other) const { return m_at == other.m_at; }
    bool operator!=(const ReadingIterator& other) const { return m_at != other.m_at; }

private:
    const char* m_at;
    const char** m_readTo;
};

// Builds the values as the parser reports them, keeping the key path of the value being
// read, and stops at the first fault.
class StrictBuilder : public nlohmann::json_sax<Json> {
public:
    StrictBuilder(const QByteArray& text, const JsonShape* shape)
        : m_text(text), m_rootShape(shape), m_readTo(text.constData()) {}
    StrictBuilder(const StrictBuilder&) = delete;
    StrictBuilder& operator=(const StrictBuilder&) = delete;
    ~StrictBuilder() override {
        for (Frame& frame : m_frames)
            releaseJson(frame.value);
        releaseJson(m_root);
    }

    bool null() override { return add(Json()); }
    bool boolean(bool value) override { return add(Json(value)); }
    bool number_integer(number_integer_t value) override { return addNumber(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return addNumber(static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t&) override { return addNumber(value); }
    bool string(string_t& value) override { return add(Json(std::move(value))); }
    bool binary(binary_t&) override { return fail("not valid JSON: binary data"); }

    bool start_object(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_array() override { return close(); }

    bool key(string_t& key) override {
        Frame& top = m_frames.back();
        const bool duplicate = !top.skipped && top.value.contains(key);
        const bool unknown = top.shape && !top.shape->knownKeys.empty() && !top.shape->knownKeys.count(key);
        top.key = std::move(key);
        top.hasKey = true;
        top.complete = false;
        if (duplicate)
            return fail("duplicate key");
        if (unknown)
            return fail("unknown key");
        return roomForOneMore();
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
        const QString reason = reasonOf(error.what());
        // The parser takes a NUL byte outside a string for the end of the text.
        if (offset < m_text.size() && m_text[offset] == '\0' && reason.contains("unexpected end of input"))
            return failAfterValue(offset, "not valid JSON: a NUL byte outside a string" + where);
        if (isNonFiniteWord(offset))
            return failAfterValue(offset, "not a finite number" + where);
        return failAfterValue(offset, "not valid JSON: " + reason + where);
    }

    // After the whole text has been read as one value: a NUL byte, which the parser took
    // for the end of the text, can only follow that value.
    void checkNothingFollows() {
        const int nul = m_text.indexOf('\0');
        if (nul >= 0)
            failAfterValue(nul, "not valid JSON: a NUL byte outside a string (" + lineAndColumn(m_text, nul) + ")");
    }

    ReadingIterator begin() { return {m_text.constData(), &m_readTo}; }
    ReadingIterator end() { return {m_text.constData() + m_text.size(), &m_readTo}; }

    Json take() { return std::move(m_root); }
    const std::optional<InputError>& error() const { return m_error; }

private:
    struct Frame {
        Json value;
        std::string key;
        bool hasKey = false;
        // The value under the key, or the list's last item, has been read whole.
        bool complete = false;
        bool list = false;
        // What the container may hold; a skipped one is kept empty.
        const JsonShape* shape = nullptr;
        bool skipped = false;
        int items = 0;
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

    // A skipped container holds nothing, not even its own empty value until it closes.
    bool open(bool list) {
        if (static_cast<int>(m_frames.size()) >= kDeepestNesting)
            return fail(QString("nested deeper than %1 levels").arg(kDeepestNesting));
        if (!roomForOneMore())
            return false;
        Frame frame;
        frame.list = list;
        if (m_rootShape) {
            const JsonShape* shape = shapeHere();
            frame.skipped = !shape || shape->list != list;
            frame.shape = frame.skipped ? nullptr : shape;
        }
        if (!frame.skipped)
            frame.value = emptyContainer(list);
        m_frames.push_back(std::move(frame));
        return true;
    }

    static Json emptyContainer(bool list) { return list ? Json::array() : Json::object(); }

    // The shape of a value where the parser stands; null where only a number, a text or
    // a flag may stand.
    const JsonShape* shapeHere() const {
        if (m_frames.empty())
            return m_rootShape;
        const Frame& top = m_frames.back();
        if (top.skipped)
            return nullptr;
        return top.list ? top.shape->otherMembers : top.shape->memberShape(top.key);
    }

    // Whether the list or object being read has room for one more item or member: asked
    // when an item starts, and when a member's key has been read.
    bool roomForOneMore() {
        if (m_frames.empty())
            return true;
        const Frame& top = m_frames.back();
        if (!top.shape || top.shape->mostItems == 0 || top.items < top.shape->mostItems)
            return true;
        return fail(QString::fromUtf8(top.shape->tooMany).arg(top.shape->mostItems));
    }

    // A skipped container is given to a container that keeps it as an empty one of its
    // kind, which is all a reader needs to refuse it.
    bool close() {
        Frame& closed = m_frames.back();
        const bool kept = m_frames.size() == 1 || !m_frames[m_frames.size() - 2].skipped;
        Json value = closed.skipped ? (kept ? emptyContainer(closed.list) : Json()) : std::move(closed.value);
        m_frames.pop_back();
        return add(std::move(value));
    }

    // The parser knows a number has ended when it has read the character after it (unless
    // the text ends there), so the number ends at the latest one character before.
    bool addNumber(double value) {
        const bool added = add(Json(value));
        --m_valueEnd;
        return added;
    }

    bool add(Json value) {
        m_valueEnd = static_cast<int>(m_readTo - m_text.constData());
        if (m_frames.empty()) {
            m_root = std::move(value);
            return true;
        }
        Frame& top = m_frames.back();
        if (!value.is_structured() && !roomForOneMore())
            return false;
        if (!top.skipped) {
            if (top.list)
                top.value.push_back(std::move(value));
            else
                top.value.emplace(top.key, std::move(value));
        }
        top.complete = true;
        ++top.items;
        return true;
    }

    // The key path of the value being read: each object's current key, each list's index.
    // Once a value has been read whole, the path of that value when the fault follows it
    // (ofLastValue), else of what comes next in its object or list.
    QString currentPath(bool ofLastValue) const {
        QString path;
        for (const Frame& frame : m_frames) {
            const bool pastLastValue = &frame == &m_frames.back() && frame.complete;
            if (frame.list) {
                const int next = frame.items;
                path = indexPath(path, pastLastValue && ofLastValue ? next - 1 : next);
            } else if (frame.hasKey && (!pastLastValue || ofLastValue)) {
                path = childPath(path, QString::fromStdString(frame.key));
            }
        }
        return path;
    }

    // Whether the text wrong at offset follows the last whole value with nothing but
    // white space between them.
    bool followsValue(int offset) const {
        if (m_frames.empty() || !m_frames.back().complete)
            return false;
        int i = m_valueEnd;
        while (i < offset && (m_text[i] == ' ' || m_text[i] == '\t' || m_text[i] == '\n' || m_text[i] == '\r'))
            ++i;
        return i >= offset || m_text[i] != ',';
    }

    bool fail(const QString& problem) {
        m_error.emplace(currentPath(false), problem);
        return false;
    }

    bool failAfterValue(int offset, const QString& problem) {
        m_error.emplace(currentPath(followsValue(offset)), problem);
        return false;
    }

    const QByteArray& m_text;
    const JsonShape* m_rootShape;
    const char* m_readTo;
    int m_valueEnd = 0;
    std::vector<Frame> m_frames;
    Json m_root;
    std::optional<InputError> m_error;
};

}  // namespace

void releaseJson(Json& value) noexcept {
    if (value.is_object()) {
        auto& members = value.get_ref<Json::object_t&>();
        for (auto& member : members)
            releaseJson(member.second);
        members.clear();
    } else if (value.is_array()) {
        auto& items = value.get_ref<Json::array_t&>();
        for (Json& item : items)
            releaseJson(item);
        items.clear();
    }
}

const JsonShape* JsonShape::memberShape(const std::string& key) const {
    for (const Member& member : members)
        if (key == member.key)
            return member.shape;
    return otherMembers;
}

Json parseJson(const QByteArray& text, const JsonShape* shape) {
    StrictBuilder builder(text, shape);
    if (Json::sax_parse(builder.begin(), builder.end(), &builder))
        builder.checkNothingFollows();
    else if (!builder.error())
        throw InputError(QString(), "not valid JSON");
    if (builder.error())
        throw *builder.error();
    return builder.take();
}

Json parseDocument(const QByteArray& text, const JsonShape* shape) {
    Json document = parseJson(text, shape);
    if (!document.is_object())
        throw InputError(QString(), "a return is a JSON object at the top level");
    return document;
}

}  // namespace host
