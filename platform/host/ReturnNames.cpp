/*
 * Collects the names a return file can use and builds one small seed file for each form. Both jobs
 * read a made-up return in which every form is present, then ask the live objects for their names:
 * federal records through a member visitor, Ontario forms through the field lists of the forms
 * attached to a household. Nothing is calculated; building the household is enough to attach the
 * forms.
 */
#include "ReturnNames.h"

#include "OntarioForms.h"
#include "ReturnInput.h"
#include "Road.h"

#include <brennick/CField.h>
#include <brennick/CTaxData_Form.h>
#include <corvale/FederalReturn.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <set>

namespace host {

namespace {

// The members of a record by name, each with a value of its kind (a text member of the
// federal return may be a date, so texts are given as a date of the year).
class MemberValues : public RecordVisitor {
public:
    // The reference to the member goes unused in all four overrides, so a visit collects names and
    // leaves the record unchanged.
    void amount(const char* name, double&) override { m_values.insert(name, 1000.0); }
    void integer(const char* name, int&) override { m_values.insert(name, 1); }
    void flag(const char* name, bool&) override { m_values.insert(name, true); }
    void text(const char* name, CString&) override { m_values.insert(name, "2021-06-30"); }

    QJsonObject m_values;
};

QJsonObject memberValues(CSettableRecord& record) {
    MemberValues values;
    record.visitMembers(values);
    return values.m_values;
}

QJsonValue fieldValue(const CField& field) {
    switch (field.kind()) {
    case CField::Kind::Float:
    case CField::Kind::Percent: return 1000.0;
    case CField::Kind::Int: return 1;
    case CField::Kind::Bool: return true;
    case CField::Kind::String:
        // A digits-only field gets "1", since a letter would not suit it.
        return static_cast<const CStringField&>(field).m_bDigitsOnly ? QStringLiteral("1") : QStringLiteral("A");
    case CField::Kind::Date: return QStringLiteral("2021-06-30");
    }
    // Reached only for a kind outside the cases above; the value is then a JSON null.
    return QJsonValue();
}

// A return that holds each federal form once, as the reader makes them.
ReturnInput returnWithEveryFederalForm() {
    QJsonObject forms;
    // T2209_2036 is read as a list, so it gets one empty object inside an array; the other keys
    // take the empty object itself.
    for (const char* key : kFederalFormKeys)
        forms.insert(key, key == QLatin1String("T2209_2036") ? QJsonValue(QJsonArray{QJsonObject()}) : QJsonObject());
    return readReturnText(QJsonDocument(QJsonObject{{"federalForms", forms}}).toJson());
}

// A return that states every Ontario form, so that the module attaches them all.
ReturnInput returnWithEveryOntarioForm() {
    QJsonObject forms;
    // Naming the form is enough for Filer::wantsForm to accept it, even without its federal
    // counterpart, and an empty object sets no field.
    for (const OntarioFormKind& kind : kOntarioForms)
        forms.insert(kind.key, QJsonObject());
    return readReturnText(QJsonDocument(QJsonObject{{"ontario", forms}}).toJson());
}

QByteArray seedText(const char* part, const char* key, const QJsonValue& values) {
    // For part "ontario", key K and values {"a":1} the text is {"ontario":{"K":{"a":1}}}.
    return QJsonDocument(QJsonObject{{part, QJsonObject{{key, values}}}}).toJson(QJsonDocument::Compact);
}

}  // namespace

std::vector<std::string> returnFileNames(GetTaxManagerFn factory) {
    std::set<std::string> names;
    for (const auto& keys : {std::vector<const char*>(std::begin(kReturnKeys), std::end(kReturnKeys)),
                             std::vector<const char*>(std::begin(kDependantKeys), std::end(kDependantKeys)),
                             std::vector<const char*>(std::begin(kFederalFormKeys), std::end(kFederalFormKeys))})
        names.insert(keys.begin(), keys.end());
    ReturnInput federal = returnWithEveryFederalForm();
    std::vector<CSettableRecord*> records = federal.forms.all();
    // The main federal return is added by hand so that its own members are visited along with
    // those of the forms.
    records.push_back(federal.federal.get());
    for (CSettableRecord* record : records)
        for (const QString& member : memberValues(*record).keys())
            names.insert(member.toStdString());
    ReturnInput ontario = returnWithEveryOntarioForm();
    // The household's filer keeps a reference to this input, so the input must be declared first
    // and outlive it.
    Household household(factory, ontario);
    for (const AttachedForm& attached : household.filer().forms()) {
        names.insert(attached.key);
        for (const CField* field : attached.form->m_fieldList)
            names.insert(field->m_name.toStdString());
    }
    return {names.begin(), names.end()};
}

std::vector<std::pair<QString, QByteArray>> formSeeds(GetTaxManagerFn factory) {
    std::vector<std::pair<QString, QByteArray>> seeds;
    ReturnInput federal = returnWithEveryFederalForm();
    const std::vector<CSettableRecord*> records = federal.forms.all();
    for (size_t i = 0; i < records.size(); ++i) {
        // Key and record are paired by position: forms.all() must follow the order of
        // kFederalFormKeys and hold no more records than there are keys.
        const char* key = kFederalFormKeys[i];
        const QJsonObject values = memberValues(*records[i]);
        const bool list = key == QLatin1String("T2209_2036");
        seeds.emplace_back(key, seedText("federalForms", key, list ? QJsonValue(QJsonArray{values}) : values));
    }
    ReturnInput ontario = returnWithEveryOntarioForm();
    Household household(factory, ontario);
    for (const AttachedForm& attached : household.filer().forms()) {
        QJsonObject values;
        for (const CField* field : attached.form->m_fieldList)
            values.insert(field->m_name, fieldValue(*field));
        // A form the manager did not create is absent from forms(), so it gets no seed.
        seeds.emplace_back(attached.key, seedText("ontario", attached.key, values));
    }
    return seeds;
}

}  // namespace host
