#include "OntarioForms.h"

#include "JsonValues.h"

namespace host {

// The key must match exactly, including case. The pointer leads into the constant table, so
// callers must not delete it.
const OntarioFormKind* ontarioFormByKey(const QString& key) {
    for (const OntarioFormKind& kind : kOntarioForms)
        if (key == QLatin1String(kind.key))
            return &kind;
    return nullptr;
}

const OntarioFormKind* ontarioFormById(ENUMTYPE_FORM id) {
    for (const OntarioFormKind& kind : kOntarioForms)
        if (kind.id == id)
            return &kind;
    return nullptr;
}

void setFieldFromJson(CField& field, const Json& value, const QString& path) {
    switch (field.kind()) {
    case CField::Kind::Float:
    case CField::Kind::Percent: {
        auto& amount = static_cast<CFloatField&>(field);
        amount.m_value = readAmount(value, path);
        // A page refuses a negative entry of the line; so does the file.
        if (amountRefusal(amount.m_value, amount.entryMayBeNegative()) == AmountRefusal::Negative)
            throw InputError(path, QString::number(amount.m_value, 'g', 17) + " " +
                                       amountRefusalReason(AmountRefusal::Negative));
        return;
    }
    case CField::Kind::Int:
        static_cast<CIntField&>(field).m_value = readWholeNumber(value, path);
        return;
    case CField::Kind::Bool:
        static_cast<CBoolField&>(field).m_value = readBox(value, path);
        return;
    case CField::Kind::String: {
        auto& text = static_cast<CStringField&>(field);
        const QString read = readText(value, path);
        // A page's edit takes no more characters than the line holds; nor does the file.
        if (text.m_nMaxLength > 0 && read.size() > text.m_nMaxLength)
            throw InputError(path, QStringLiteral("a text of %1 characters, more than the %2 this line holds")
                                       .arg(read.size())
                                       .arg(text.m_nMaxLength));
        const QString refused = refusedCharacter(text, read);
        if (!refused.isEmpty())
            throw InputError(path, QStringLiteral("the text \"%1\" holds \"%2\": %3")
                                       .arg(shownText(read, kShownValueLength), shownText(refused, kShownValueLength),
                                            characterRefusalReason()));
        text.m_value = read;
        return;
    }
    case CField::Kind::Date: {
        auto& date = static_cast<CDateField&>(field);
        const QDate read = readDate(value, path);
        // A page's edit takes only the days its line takes; so does the file.
        if (!date.takes(read))
            throw InputError(path, read.toString("yyyy-MM-dd") + " " + dateRangeReason(date.m_firstDay, date.m_lastDay));
        date.m_value = read;
        return;
    }
    }
}

QJsonValue fieldToJson(const CField& field) {
    switch (field.kind()) {
    case CField::Kind::Float:
    case CField::Kind::Percent:
        return static_cast<const CFloatField&>(field).m_value;
    case CField::Kind::Int:
        return static_cast<const CIntField&>(field).m_value;
    case CField::Kind::Bool:
        return static_cast<const CBoolField&>(field).m_value;
    case CField::Kind::String:
        return QString(static_cast<const CStringField&>(field).m_value);
    case CField::Kind::Date: {
        const QDate& date = static_cast<const CDateField&>(field).m_value;
        return date.isValid() ? date.toString("yyyy-MM-dd") : QString();
    }
    }
    return QJsonValue();
}

}  // namespace host
