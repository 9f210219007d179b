#include "Report.h"

#include "JsonValues.h"
#include "OntarioForms.h"

#include <brennick/Global_Provs_Info.h>
#include <corvale/FederalReturn.h>

#include <QJsonArray>
#include <QXmlStreamReader>

namespace host {

namespace {

struct ReturnLine {
    QString form;
    int code;
    QString value;
};

// The lines of one form's text: each "<comm:ReturnLine>" with its field code and value.
std::vector<ReturnLine> parseReturnLines(const QString& form, const QByteArray& text) {
    std::vector<ReturnLine> lines;
    QXmlStreamReader reader("<lines xmlns:comm=\"comm\">" + text + "</lines>");
    ReturnLine line{form, 0, QString()};
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("ReturnLine")) {
            line = ReturnLine{form, 0, QString()};
        } else if (reader.name() == QLatin1String("FieldCode")) {
            line.code = reader.readElementText().toInt();
        } else if (reader.name() == QLatin1String("FieldValue")) {
            line.value = reader.readElementText();
            lines.push_back(line);
        }
    }
    return lines;
}

std::vector<ReturnLine> returnLines(const Filer& filer) {
    std::vector<ReturnLine> all;
    for (const AttachedForm& attached : filer.forms())
        for (ReturnLine& line : parseReturnLines(attached.key, attached.returnLines))
            all.push_back(line);
    return all;
}

double amountOf(const Filer& filer, ENUMTYPE_FORM formId, const char* name, bool* found) {
    *found = false;
    CTaxData_Form* form = filer.form(formId);
    CField* field = form ? form->findField(name) : nullptr;
    auto* amount = dynamic_cast<CFloatField*>(field);
    if (!amount)
        return 0.0;
    *found = true;
    return amount->m_value;
}

// The lines a reader of the report looks for first.
struct KeyLine {
    ENUMTYPE_FORM form;
    const char* field;
    const char* label;
};

constexpr KeyLine kKeyLines[] = {
    {FORM_ON428, "fld_t1_260", "ON428 line 1   Taxable income"},
    {FORM_ON428, "fld_tax_inc_tax", "ON428 line 8   Ontario tax on taxable income"},
    {FORM_ON428, "fld_6150", "ON428 line 50  Ontario non-refundable tax credits"},
    {FORM_ON428, "fld_after_6154", "ON428 line 61  Tax after credits and carryover"},
    {FORM_ON428, "fld_SurTax_Total", "ON428 line 68  Ontario surtax"},
    {FORM_ON428, "fld_6152", "ON428 line 70  Ontario dividend tax credit"},
    {FORM_ON428, "fld_reduction_claimed", "ON428 line 80  Ontario tax reduction"},
    {FORM_ON428, "fld_CreditFromT2036", "ON428 line 82  Ontario foreign tax credit"},
    {FORM_ON428, "fld_62140", "ON428 line 85  Low-income individuals and families tax credit"},
    {FORM_ON428, "fld_FoodCredit", "ON428 line 87  Community food program donation credit"},
    {FORM_ON428, "fld_ohp", "ON428 line 89  Ontario health premium"},
    {FORM_ON428, "fld_ontax", "ON428 line 90  Ontario tax"},
    {FORM_ON479, "fld_OnCredit", "ON479 line 11  Ontario credits"},
    {FORM_ON_BEN, "fld_adjusted_family_income", "ON-BEN         Adjusted family net income"},
};

QString money(double value) { return QString::asprintf("%14.2f", value); }

// The amount entries of a record that hold an amount, in the record's order.
class FilledAmounts : public RecordVisitor {
public:
    void amount(const char* name, double& value) override {
        if (value != 0.0)
            lines << QString("  %1 %2").arg(QString(name).leftJustified(62, ' ')).arg(money(value));
    }
    void integer(const char*, int&) override {}
    void flag(const char*, bool&) override {}

    QStringList lines;
};

QString provinceText(ENUMTYPE_PROVINCE code) {
    return QString("%1 (%2)").arg(QString::fromUtf8(ProvinceName(code))).arg(code);
}

void writeFiler(QString& out, const QString& title, Filer& filer) {
    ReturnInput& input = filer.input();
    out += title + "\n" + QString(title.size(), '=') + "\n";
    out += "Year-end province: " + provinceText(input.yearEndProvince) +
           "; main tax province: " + provinceText(input.mainTaxProvince) + "\n";
    QStringList keys;
    for (const AttachedForm& attached : filer.forms())
        keys << attached.key;
    out += "Ontario forms: " + keys.join(", ") + "\n\n";

    for (const KeyLine& line : kKeyLines) {
        bool found = false;
        double value = amountOf(filer, line.form, line.field, &found);
        if (found)
            out += QString("  %1 %2\n").arg(QString(line.label).leftJustified(62, ' ')).arg(money(value));
    }
    out += "\nFederal return\n";
    out += QString("  %1 %2\n").arg(QString("Provincial tax added by the module").leftJustified(62, ' '))
               .arg(money(filer.federal().m_dProvincialTax));
    out += QString("  %1 %2\n").arg(QString("Provincial credits added by the module").leftJustified(62, ' '))
               .arg(money(filer.federal().m_dProvincialCredits));
    out += "\nEstimates\n";
    out += QString("  %1 %2\n").arg(QString("Ontario trillium benefit (annual)").leftJustified(62, ' '))
               .arg(money(filer.estimateRecord.m_trilliumEstimate.m_value));
    out += QString("  %1 %2\n").arg(QString("Ontario child benefit (annual)").leftJustified(62, ' '))
               .arg(money(filer.estimateRecord.m_childBenefitEstimate.m_value));

    out += QString("\nMessages (%1)\n").arg(filer.messages.size());
    for (const Message& message : filer.messages)
        out += QString("  [%1, %2] %3\n").arg(message.source, message.check, message.text);

    FilledAmounts filled;
    filer.summaryRecord->visitMembers(filled);
    out += QString("\nProvincial summary (%1 entries with an amount)\n").arg(filled.lines.size());
    for (const QString& entry : filled.lines)
        out += entry + "\n";

    std::vector<ReturnLine> lines = returnLines(filer);
    out += QString("\nReturn lines (%1)\n").arg(filer.lineCount);
    for (const ReturnLine& line : lines)
        out += QString("  %1 %2 %3\n").arg(line.form.leftJustified(9, ' ')).arg(line.code, 8).arg(line.value);
    out += "\n";
}

QJsonObject formsToJson(const Filer& filer) {
    QJsonObject forms;
    for (const AttachedForm& attached : filer.forms()) {
        QJsonObject fields;
        for (CField* field : attached.form->m_fieldList)
            fields.insert(field->m_name, fieldToJson(*field));
        forms.insert(attached.key, fields);
    }
    return forms;
}

QJsonValue recordedValue(const NetfileLineStru& line) {
    switch (line.kind) {
    case NETFILE_DOLLARS:
    case NETFILE_CENTS: return line.value.dValue;
    case NETFILE_INTEGER: return line.value.nValue;
    case NETFILE_TEXT: return QString::fromUtf8(line.value.szValue, qstrnlen(line.value.szValue, 32));
    default: return QJsonValue();
    }
}

QJsonObject filerToJson(Filer& filer) {
    QJsonObject out;
    out.insert("yearEndProvince", filer.input().yearEndProvince);
    out.insert("mainTaxProvince", filer.input().mainTaxProvince);
    QJsonArray attached;
    for (const AttachedForm& form : filer.forms())
        attached.append(form.key);
    out.insert("attachedForms", attached);
    out.insert("forms", formsToJson(filer));
    out.insert("federal", recordToJson(*filer.input().federal));

    QJsonArray messages;
    for (const Message& message : filer.messages)
        messages.append(QJsonObject{{"source", message.source}, {"check", message.check}, {"text", message.text}});
    out.insert("messages", messages);

    QJsonArray lines;
    for (const ReturnLine& line : returnLines(filer))
        lines.append(QJsonObject{{"form", line.form}, {"code", line.code}, {"value", line.value}});
    out.insert("returnLines", lines);
    out.insert("lineCount", filer.lineCount);
    QJsonObject recorded;
    for (const auto& entry : filer.lineMap)
        recorded.insert(QString::number(entry.first),
                        QJsonObject{{"kind", entry.second.kind}, {"value", recordedValue(entry.second)}});
    out.insert("recordedLines", recorded);
    out.insert("netfile", QString::fromUtf8(returnLinesText(filer)));

    out.insert("summary", recordToJson(*filer.summaryRecord));
    out.insert("estimates", recordToJson(filer.estimateRecord));
    return out;
}

}  // namespace

QByteArray returnLinesText(const Filer& filer) {
    QByteArray text;
    for (const AttachedForm& attached : filer.forms())
        text += attached.returnLines;
    return text;
}

QByteArray textReport(Household& household) {
    QString out;
    writeFiler(out, "Ontario return 2021: filer", household.filer());
    if (Filer* spouse = household.spouse())
        writeFiler(out, "Ontario return 2021: spouse or common-law partner", *spouse);
    return out.toUtf8();
}

QJsonObject jsonReport(Household& household) {
    QJsonObject out = filerToJson(household.filer());
    if (Filer* spouse = household.spouse())
        out.insert("spouse", filerToJson(*spouse));
    return out;
}

}  // namespace host
