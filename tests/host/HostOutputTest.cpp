// What the host prints: every write checked, so that output that cannot be written is a
// failure with one error, never a success.
#include "HostProgramSupport.h"

#include <host/Report.h>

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
