/*
 * Judges entered amounts, dates and texts, and words the reason when one is refused. The checks
 * and the wording are separate functions, so a value can be tested without building a message. The
 * amount and date reasons begin with "is", to follow the entry they speak of. The last part copies
 * a value between two fields of matching type.
 */
#include <brennick/CField.h>

#include <QCoreApplication>

#include <cmath>

AmountRefusal amountRefusal(double value, bool mayBeNegative) {
    // NaN compares false with everything, so without this test first it would pass both later ones
    // and come back as None.
    if (!std::isfinite(value))
        return AmountRefusal::NotFinite;
    // Size goes before sign: a negative amount beyond the limit is TooLarge even where negatives
    // are barred.
    if (std::fabs(value) > kLargestAmountMagnitude)
        return AmountRefusal::TooLarge;
    if (value < 0 && !mayBeNegative)
        return AmountRefusal::Negative;
    return AmountRefusal::None;
}

QString amountRefusalReason(AmountRefusal refusal) {
    switch (refusal) {
    case AmountRefusal::None:
        break;
    case AmountRefusal::NotFinite:
        return QCoreApplication::translate("AmountRefusal", "is not an amount");
    case AmountRefusal::TooLarge:
        return QCoreApplication::translate("AmountRefusal",
                                           "is beyond what a return can hold (at most 10^12 in magnitude)");
    case AmountRefusal::Negative:
        return QCoreApplication::translate("AmountRefusal", "is negative, and this line cannot be negative");
    case AmountRefusal::NotWhole:
        return QCoreApplication::translate("AmountRefusal", "is not a whole number");
    }
    return QString();
}

bool dateWithin(const QDate& date, const QDate& first, const QDate& last) {
    return (!first.isValid() || date >= first) && (!last.isValid() || date <= last);
}

QString dateRangeReason(const QDate& first, const QDate& last) {
    // Bounds 2023-01-01 and 2023-12-31 read "is not in 2023"; a last day of 2024-12-31 gives the
    // from-to wording instead.
    if (first.isValid() && last.isValid() && first == QDate(first.year(), 1, 1) && last == QDate(first.year(), 12, 31))
        return QCoreApplication::translate("DateRefusal", "is not in %1, the year of this return").arg(first.year());
    const QString format = QStringLiteral("yyyy-MM-dd");
    return QCoreApplication::translate("DateRefusal", "is not from %1 to %2")
        .arg(first.toString(format), last.toString(format));
}

QString refusedCharacter(const CStringField& field, const QString& text) {
    return field.m_bDigitsOnly ? firstNonDigit(text) : QString();
}

QString firstNonDigit(const QString& text) {
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            continue;
        // Both halves of a surrogate pair are returned together, so that a message can show the
        // whole character.
        const bool pair = ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        return text.mid(i, pair ? 2 : 1);
    }
    return QString();
}

QString characterRefusalReason() {
    return QCoreApplication::translate("TextRefusal", "this line takes the digits 0 to 9 only");
}

template <typename T>
static void copyIfSame(T& to, const CField& from) {
    // A field of another type gives a null pointer here, and the target keeps its value. Only
    // m_value is copied, never the name or flags.
    if (auto* same = dynamic_cast<const T*>(&from))
        to.m_value = same->m_value;
}

void CFloatField::copyValueFrom(const CField& other) { copyIfSame(*this, other); }
void CIntField::copyValueFrom(const CField& other) { copyIfSame(*this, other); }
void CBoolField::copyValueFrom(const CField& other) { copyIfSame(*this, other); }
void CStringField::copyValueFrom(const CField& other) { copyIfSame(*this, other); }
void CDateField::copyValueFrom(const CField& other) { copyIfSame(*this, other); }
