// What the host prints: every write checked, so that output that cannot be written is a
// failure with one error, never a success.
#include "HostProgramSupport.h"

#include "ModuleSupport.h"

#include <host/Report.h>
#include <host/ReturnInput.h>
#include <host/Road.h>
#include <host/SummaryEntries.h>

#include <corvale/HostRecords.h>

#include <optional>

using namespace hosttest;

namespace {

TEST(HostOutput, AWriteThatFailsIsOneErrorAndANonZeroExit) {
    const QString couple = examplePath("couple.json");
    const QStringList commands[] = {
        {"calc", couple},
        {"calc", "--json", couple},
        {"netfile", couple},
        {"netfile", "--spouse", couple},
    };
    for (const QStringList& arguments : commands) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        HostRun full = runHost(arguments, "/dev/full");
        EXPECT_EQ(full.exitCode, 4);
        EXPECT_EQ(full.err, "ontario-host: cannot write the output: No space left on device\n");
        // The same command with room to write succeeds.
        EXPECT_EQ(runHost(arguments).exitCode, 0);
    }
}

}  // namespace

namespace {

QByteArray returnLine(int code, const QByteArray& value) {
    return "<comm:ReturnLine>\n<comm:FieldCode>" + QByteArray::number(code) + "</comm:FieldCode>\n<comm:FieldValue>" +
           value + "</comm:FieldValue>\n</comm:ReturnLine>\n";
}

// A business number whose NUL ended the printed value early: the closing tag is lost.
const QByteArray kCutLine =
    "<comm:ReturnLine>\n<comm:FieldCode>63270</comm:FieldCode>\n<comm:FieldValue>     12</comm:ReturnLine>\n";

// The report reads each return line back on its own: one it cannot read is named by its
// form and position with the reason and its text, and the lines after it are still listed.
TEST(HostOutput, AReturnLineThatCannotBeReadIsNamedNotHidden) {
    const std::vector<host::AttachedForm> forms{
        {FORM_ON479, "ON479", nullptr, returnLine(63050, "120000") + kCutLine + returnLine(63100, "400")},
        {FORM_ON_BEN, "ON-BEN", nullptr, returnLine(61020, "1")},
    };
    const std::vector<host::ReturnLine> lines = host::readReturnLines("ON479", forms[0].returnLines);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].position, 2);
    EXPECT_EQ(lines[1].code, 63270);
    EXPECT_FALSE(lines[1].problem.isEmpty());
    EXPECT_EQ(lines[2].code, 63100);
    EXPECT_EQ(lines[2].value, "400");
    EXPECT_TRUE(lines[2].problem.isEmpty());

    const QString section = host::returnLinesSection(forms, 4);
    EXPECT_TRUE(section.startsWith("Return lines (4)\n")) << section.toStdString();
    EXPECT_TRUE(section.contains("  ON479        63050 120000\n")) << section.toStdString();
    EXPECT_TRUE(section.contains("  ON479     line 2 could not be read (")) << section.toStdString();
    EXPECT_TRUE(section.contains("<comm:ReturnLine>\\n<comm:FieldCode>63270</comm:FieldCode>\\n")) << section.toStdString();
    EXPECT_TRUE(section.contains("  ON479        63100 400\n")) << section.toStdString();
    EXPECT_TRUE(section.contains("  ON-BEN       61020 1\n")) << section.toStdString();
    // A count that differs from the lines in the text is shown as both.
    EXPECT_TRUE(host::returnLinesSection(forms, 5).startsWith("Return lines (5 counted by the forms, 4 in their text)\n"));
}

TEST(HostOutput, EachWayAReturnLineCanBeBrokenIsFound) {
    const struct {
        const char* what;
        QByteArray text;
    } cases[] = {
        {"the closing tag lost", kCutLine},
        {"a control character", returnLine(63270, "     12\x01" "3")},
        {"a character XML does not allow", returnLine(63270, "   12\xEF\xBF\xBF" "3")},
        {"an unescaped ampersand", returnLine(63270, "    A&B  ")},
        {"a field code that is not a number", returnLine(0, "1").replace("<comm:FieldCode>0", "<comm:FieldCode>x")},
        {"no value", "<comm:ReturnLine>\n<comm:FieldCode>61020</comm:FieldCode>\n</comm:ReturnLine>\n"},
        {"two values", returnLine(61020, "1").replace("</comm:ReturnLine>", "<comm:FieldValue>2</comm:FieldValue></comm:ReturnLine>")},
        {"text before the first line", "61020 1\n" + returnLine(61040, "1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<host::ReturnLine> lines = host::readReturnLines("ON479", c.text);
        ASSERT_FALSE(lines.empty());
        EXPECT_FALSE(lines.front().problem.isEmpty());
    }
    EXPECT_TRUE(host::readReturnLines("ON479", returnLine(63270, " A&amp;B&lt;")).front().problem.isEmpty());
}

}  // namespace

namespace {

// A return that fills most summary entries: an older filer with a spouse, every kind of
// contribution, the disability, pension, medical, student loan and tuition amounts, a
// dependant with an impairment, the co-operative education credit, a student residence.
const char kFilledSummary[] = R"json({
  "federal": {"m_nAge": 70, "m_bHasSpouse": true, "m_nSpouseAge": 68, "m_dLine23600": 30000, "m_dLine26000": 30000,
              "m_dLine30800": 1000, "m_dLine31000": 500, "m_dLine31200": 400, "m_dLine31217": 100,
              "m_dLine31400": 1500, "m_dLine31600": 8662, "m_bClaimDisabilityAmount": true, "m_dLine31900": 300,
              "m_dLine33099": 3000, "m_dMedicalExpenses": 3000, "m_dLine13500": 5000,
              "m_dSpouseLine23600": 5000, "m_dSpouseLine26000": 5000},
  "dependants": [{"name": "A", "birthDate": "2010-01-01", "qualifying": true, "impaired": true}],
  "federalForms": {"Sch2": {"m_dField355": 1000, "m_dField357": 8662}, "Sch11": {}},
  "ontario": {"ON479": {"fld_6320": 3000, "fld_63260": 1, "fld_63265": 1, "fld_pol_contribution": 200},
              "ON-BEN": {"fld_bStudent": true}, "ON(S11)": {"fld_1": 2000}}})json";

// The summary entries that hold an amount, by member name.
struct FilledEntries : RecordVisitor {
    void amount(const char* name, double& value) override {
        if (value != 0.0)
            entries.emplace_back(name, value);
    }
    void integer(const char*, int&) override {}
    void flag(const char*, bool&) override {}
    std::vector<std::pair<QString, double>> entries;
};

// The amount of the field with that line code on any attached form, or none.
std::optional<double> amountOfLine(host::Filer& filer, int code) {
    for (const host::AttachedForm& attached : filer.forms())
        for (CField* field : attached.form->m_fieldList)
            if (field->m_nCode == code)
                if (auto* amount = dynamic_cast<CFloatField*>(field))
                    return amount->m_value;
    return std::nullopt;
}

// Each summary entry that holds an amount is named by the line it holds, and holds that
// line's amount (the student residence entry holds 25 for its box).
TEST(HostOutput, EachSummaryEntryIsNamedByTheLineItHolds) {
    ASSERT_NE(moduleFactory(), nullptr);
    host::ReturnInput input = host::readReturnText(kFilledSummary);
    host::Household household(moduleFactory(), input);
    household.calculate();
    FilledEntries filled;
    household.filer().summaryRecord->visitMembers(filled);
    EXPECT_GE(filled.entries.size(), 25u);
    for (const auto& [member, value] : filled.entries) {
        const QString label = host::summaryEntryLabel(member);
        SCOPED_TRACE((member + " " + label).toStdString());
        EXPECT_NE(label, member);
        bool isCode = false;
        const int code = label.left(5).toInt(&isCode);
        if (!isCode)
            continue;
        if (code == 61140) {
            EXPECT_EQ(value, 25.0);
            continue;
        }
        std::optional<double> line = amountOfLine(household.filer(), code);
        ASSERT_TRUE(line.has_value());
        EXPECT_EQ(value, *line);
    }
    EXPECT_TRUE(host::textReport(household).contains("  58040 Basic personal amount      "));
}

}  // namespace
