#include "ShownText.h"

#include <algorithm>

namespace host {

namespace {

// C0 and C1 controls, DEL, and the Unicode line and paragraph separators.
bool isControl(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

QString escaped(char16_t c) {
    switch (c) {
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: return QString::asprintf("\\u%04X", static_cast<unsigned>(c));
    }
}

// The length of the well-formed UTF-8 character at byte i, or 0 when none starts there.
int utf8CharacterLength(const QByteArray& bytes, int i) {
    const auto byte = [&](int k) { return static_cast<unsigned char>(bytes[i + k]); };
    const unsigned char lead = byte(0);
    // Leads 0x80 to 0xC1 give 0: they are continuation bytes or could only start an overlong form.
    const int length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                                                    : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    // This must precede the loop, which would otherwise read past the end when a character is cut
    // off there.
    if (length == 0 || i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k)
        if ((byte(k) & 0xC0) != 0x80)
            return 0;
    // Overlong forms, surrogates and code points past U+10FFFF.
    if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) >= 0xA0) || (lead == 0xF0 && byte(1) < 0x90) ||
        (lead == 0xF4 && byte(1) >= 0x90))
        return 0;
    return length;
}

}  // namespace

QString shownText(const QString& text, int maxCharacters) {
    if (text.size() <= maxCharacters && std::none_of(text.begin(), text.end(), [](QChar c) { return isControl(c.unicode()); }))
        return text;
    // The limit counts UTF-16 units of the source, so escapes and the closing note can make the
    // result longer. With a limit of 40 and a high surrogate at index 39, cut becomes 39.
    int cut = text.size() > maxCharacters ? maxCharacters : text.size();
    if (cut < text.size() && cut > 0 && text[cut - 1].isHighSurrogate())
        --cut;  // never half a character
    QString shown;
    shown.reserve(cut + 16);
    for (int i = 0; i < cut; ++i) {
        const char16_t c = text[i].unicode();
        if (isControl(c))
            shown += escaped(c);
        else
            shown += text[i];
    }
    if (cut < text.size())
        shown += QString("... (%1 characters)").arg(text.size());
    return shown;
}

// Each character of the name, or each byte that is not one, counts as one character of the
// shown name, so that a cut name ends between two of them, never inside an escape.
QString shownFileName(const QByteArray& name) {
    QString shown;
    int characters = 0;
    for (int i = 0; i < name.size(); ++characters) {
        const int length = utf8CharacterLength(name, i);
        if (characters < kShownMessageLength) {
            if (length > 0) {
                const QString character = QString::fromUtf8(name.constData() + i, length);
                shown += shownText(character, character.size());
            } else {
                shown += QString::asprintf("\\x%02X", static_cast<unsigned char>(name[i]));
            }
        }
        i += length > 0 ? length : 1;
    }
    if (characters > kShownMessageLength)
        shown += QString("... (%1 characters)").arg(characters);
    return shown;
}

}  // namespace host
