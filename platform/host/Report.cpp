/*
 * Turns a household that has already been calculated into a text report and a JSON object; no tax
 * is computed here, so the figures are those the filers hold when it is called. textReport and
 * jsonReport pass the filer, and the spouse if there is one, to writeFiler or filerToJson, which
 * read the attached forms, federal record, messages, summary and estimates. Return lines take a
 * longer path: each form's text is cut into lines and parsed back, so the report shows what was
 * really written. A line that fails to parse travels on as an entry with its problem filled in,
 * not as an exception.
 */
#include "Report.h"

#include "JsonValues.h"
#include "OntarioForms.h"
#include "ShownText.h"
#include "SummaryEntries.h"

#include <brennick/Global_Provs_Info.h>
#include <corvale/FederalReturn.h>

#include <QJsonArray>
#include <QXmlStreamReader>

namespace host {

namespace {

// Joins the lines of the forms in attachment order. Positions are counted within one form's text,
// so they repeat across forms and mean something only together with the form key.
std::vector<ReturnLine> returnLines(const std::vector<AttachedForm>& forms) {
    std::vector<ReturnLine> all;
    for (const AttachedForm& attached : forms)
        for (ReturnLine& line : readReturnLines(attached.key, attached.returnLines))
            all.push_back(std::move(line));
    return all;
}

// The start of every return line a form writes.
const QByteArray kReturnLineStart = "<comm:ReturnLine>";

// One line's text: "<comm:ReturnLine>" holding a whole-number field code and then a value,
// and nothing else.
ReturnLine readOneLine(const QString& form, int position, const QByteArray& text) {
    // The raw text is stored up front so that every early return below still carries it, with code
    // 0 if the code was not reached.
    ReturnLine line{form, position, 0, QString(), QString(), text};
    // The wrapper declares the comm prefix. The reader processes namespaces, so without the
    // declaration it would reject each line for an undeclared prefix.
    QXmlStreamReader reader("<line xmlns:comm=\"comm\">" + text + "</line>");
    // A parser error takes precedence over the given reason, because malformed XML also makes the
    // element checks fail and the parser's message says more.
    auto unreadable = [&](const char* why) {
        line.problem = reader.hasError() ? reader.errorString() : QString::fromLatin1(why);
        return line;
    };
    reader.readNextStartElement();  // the wrapper
    if (!reader.readNextStartElement() || reader.qualifiedName() != QLatin1String("comm:ReturnLine"))
        return unreadable("not a return line");
    if (!reader.readNextStartElement() || reader.qualifiedName() != QLatin1String("comm:FieldCode"))
        return unreadable("no field code");
    bool whole = false;
    line.code = reader.readElementText().toInt(&whole);
    if (!whole)
        return unreadable("the field code is not a whole number");
    if (!reader.readNextStartElement() || reader.qualifiedName() != QLatin1String("comm:FieldValue"))
        return unreadable("no field value");
    // If the value holds a nested element, readElementText raises a reader error. The two steps
    // after it then find nothing, and the hasError test at the end reports it.
    line.value = reader.readElementText();
    if (reader.readNextStartElement())
        return unreadable("more than a field code and a value");
    // Reads on to the end of the wrapper, so that another element after the line is refused and
    // broken markup in the tail sets the reader's error.
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return unreadable("more than one return line");
    // The empty reason is never shown: an error is set here, so the lambda uses the reader's own
    // message.
    if (reader.hasError())
        return unreadable("");
    line.problem.clear();
    return line;
}

// A form that is not there, an unknown field name and a field that is not a CFloatField all end as
// "not found", since the cast of a null pointer is null. The flag is what tells these from a real
// amount of 0.00.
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

// Right-aligns to 14 characters with two decimals: 1234.5 becomes seven spaces and "1234.50". A
// wider number is not cut but shifts the column.
QString money(double value) { return QString::asprintf("%14.2f", value); }

// The amount entries of the summary that hold an amount, in the record's order, each named
// by what it holds.
class FilledAmounts : public RecordVisitor {
public:
    // Only an exact zero is left out: 0.004 passes the test and prints as 0.00.
    void amount(const char* name, double& value) override {
        if (value != 0.0)
            lines << QString("  %1 %2").arg(summaryEntryLabel(name).leftJustified(62, ' ')).arg(money(value));
    }
    void integer(const char*, int&) override {}
    void flag(const char*, bool&) override {}

    QStringList lines;
};

// The number beside the name is the province code, the form in which a return file states a
// province.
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

    // A key line that is not found is dropped silently, while one that is found prints even at
    // zero, unlike the summary entries further down.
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
        out += "  " + messageLine(message) + "\n";

    // The visit has to come before the heading, which prints how many entries were collected.
    FilledAmounts filled;
    filer.summaryRecord->visitMembers(filled);
    out += QString("\nProvincial summary (%1 entries with an amount)\n").arg(filled.lines.size());
    for (const QString& entry : filled.lines)
        out += entry + "\n";

    out += "\n" + returnLinesSection(filer.forms(), filer.lineCount) + "\n";
}

// A QJsonObject keeps its keys sorted, so the order of attachment is lost here; the
// "attachedForms" array preserves it.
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

// The kind decides which member of the value is read. Dollars and cents both come out as a double,
// and an unlisted kind gives JSON null.
QJsonValue recordedValue(const NetfileLineStru& line) {
    switch (line.kind) {
    case NETFILE_DOLLARS:
    case NETFILE_CENTS: return line.value.dValue;
    case NETFILE_INTEGER: return line.value.nValue;
    // The length is capped at 32 bytes, so a text that fills the buffer without a terminating zero
    // is not read past its end.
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
    // readReturn creates the federal record even if the file has no "federal" key; a ReturnInput
    // built by hand must set it before it gets here.
    out.insert("federal", recordToJson(*filer.input().federal));

    QJsonArray messages;
    for (const Message& message : filer.messages)
        messages.append(QJsonObject{{"source", message.source}, {"check", message.check}, {"text", message.text}});
    out.insert("messages", messages);

    QJsonArray lines;
    // Programs tell the two shapes apart by key: a line that was read has "code" and "value", a
    // failed one has "position", "unreadable" and "text".
    for (const ReturnLine& line : returnLines(filer.forms())) {
        if (line.problem.isEmpty())
            lines.append(QJsonObject{{"form", line.form}, {"code", line.code}, {"value", line.value}});
        else
            lines.append(QJsonObject{{"form", line.form},
                                     {"position", line.position},
                                     {"unreadable", line.problem},
                                     {"text", QString::fromUtf8(line.text)}});
    }
    out.insert("returnLines", lines);
    out.insert("lineCount", filer.lineCount);
    QJsonObject recorded;
    // JSON keys are strings, so the recorded codes sort as text: "10" comes before "9".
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

std::vector<ReturnLine> readReturnLines(const QString& form, const QByteArray& text) {
    std::vector<ReturnLine> lines;
    // With no marker in the text, start moves to the end: the whole text counts as stray and the
    // loop does not run. Empty or blank text therefore gives an empty list.
    int start = text.indexOf(kReturnLineStart);
    if (start < 0)
        start = text.size();
    if (!text.left(start).trimmed().isEmpty())
        lines.push_back(ReturnLine{form, 0, 0, QString(), "text outside any return line", text.left(start)});
    while (start < text.size()) {
        // The search starts after the current 17-character marker; from start itself it would find
        // the same marker again and never advance. With markers at 0 and 80, the search from 17
        // finds 80 and the first piece is bytes 0 to 79.
        int next = text.indexOf(kReturnLineStart, start + kReturnLineStart.size());
        if (next < 0)
            next = text.size();
        lines.push_back(readOneLine(form, static_cast<int>(lines.size()) + 1, text.mid(start, next - start)));
        start = next;
    }
    return lines;
}

QString returnLinesSection(const std::vector<AttachedForm>& forms, int lineCount) {
    const std::vector<ReturnLine> lines = returnLines(forms);
    QString out = QString("Return lines (%1)\n").arg(lineCount);
    // The forms' own count and the number of parsed entries should agree; when they differ the
    // heading shows both. Unreadable entries and stray text count among the parsed ones.
    if (static_cast<int>(lines.size()) != lineCount)
        out = QString("Return lines (%1 counted by the forms, %2 in their text)\n").arg(lineCount).arg(lines.size());
    for (const ReturnLine& line : lines) {
        // For an unreadable line, reason and text are filled in by a single arg call, so a "%4"
        // inside the reason is not mistaken for a placeholder.
        if (line.problem.isEmpty())
            out += QString("  %1 %2 %3\n").arg(line.form.leftJustified(9, ' ')).arg(line.code, 8).arg(line.value);
        else
            out += QString("  %1 line %2 could not be read (%3): %4\n")
                       .arg(line.form.leftJustified(9, ' '))
                       .arg(line.position)
                       .arg(line.problem, shownText(QString::fromUtf8(line.text), kShownLineLength));
    }
    return out;
}

QByteArray returnLinesText(const Filer& filer) {
    QByteArray text;
    for (const AttachedForm& attached : filer.forms())
        text += attached.returnLines;
    return text;
}

// All three parts are substituted in one pass, so percent signs in a message's text stay as they
// are.
QString messageLine(const Message& message) {
    return QString("[%1, %2] %3").arg(message.source, message.check, message.text);
}

QString unsettledNotice(const Settling& settling) {
    return QString("The calculation did not settle: fields still changed on run %1 of the road; "
                   "the values shown are those of the last run.")
        .arg(settling.runs);
}

QByteArray textReport(Household& household) {
    QString out;
    // Zero runs means there was no settling to report on, so the notice needs at least one run as
    // well as an unsettled result.
    if (household.settling().runs > 0 && !household.settling().settled)
        out += unsettledNotice(household.settling()) + "\n\n";
    writeFiler(out, "Ontario return 2021: filer", household.filer());
    if (Filer* spouse = household.spouse())
        writeFiler(out, "Ontario return 2021: spouse or common-law partner", *spouse);
    return out.toUtf8();
}

// The filer's keys sit at the top level and the spouse's object, of the same shape, is nested;
// without a spouse the key is absent, not null.
QJsonObject jsonReport(Household& household) {
    QJsonObject out = filerToJson(household.filer());
    if (Filer* spouse = household.spouse())
        out.insert("spouse", filerToJson(*spouse));
    return out;
}

}  // namespace host
