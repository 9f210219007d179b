#pragma once
// The ten Ontario forms as the host knows them: form id and the key a return file uses
// for the form's values. Fields themselves are found by name in each form's field list.
#include <brennick/CField.h>
#include <brennick/Enums.h>

#include "StrictJson.h"

#include <QJsonValue>
#include <QString>

namespace host {

struct OntarioFormKind {
    ENUMTYPE_FORM id;
    const char* key;
};

// In the order the forms are shown and filed: Form ON428 with its schedules, then Form
// ON479 with its schedules, then the trillium benefit application.
inline constexpr OntarioFormKind kOntarioForms[] = {
    {FORM_ON428, "ON428"},   {FORM_ON428_A, "ON428-A"}, {FORM_ON_SCH2, "ON(S2)"},
    {FORM_ON_SCH11, "ON(S11)"}, {FORM_T1219ON, "T1219-ON"}, {FORM_ON479, "ON479"},
    {FORM_ON479_A, "ON479-A"}, {FORM_ON_SCH12, "ON(S12)"}, {FORM_T1221, "T1221"},
    {FORM_ON_BEN, "ON-BEN"},
};

// The kind with that key, or null.
const OntarioFormKind* ontarioFormByKey(const QString& key);
// The kind with that id, or null.
const OntarioFormKind* ontarioFormById(ENUMTYPE_FORM id);

// Sets a field from a return file's value, checked against the field's kind.
void setFieldFromJson(CField& field, const Json& value, const QString& path);
// A field's value as JSON: amounts as numbers, boxes and answers as whole numbers,
// texts as text, dates as yyyy-MM-dd ("" when not entered).
QJsonValue fieldToJson(const CField& field);

}  // namespace host
