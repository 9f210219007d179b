// Every sample return runs through the program: the readable report, the JSON with every
// registered field of every attached form, and the return lines exactly as the forms wrote
// them, each a well-formed return line.
#include "HostProgramSupport.h"
#include "ModuleSupport.h"
#include "ReturnLinesSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFile>
#include <QTemporaryDir>

#include <map>

using namespace hosttest;

namespace {

// The name couple.json is compared again in the sample loop: it is the one file expected to report
// a spouse. A further sample with a spouse needs that comparison widened, or its spouse object
// counts as a failure.
const char* const kSamples[] = {"single-filer.json", "senior.json", "renter-trillium.json", "couple.json",
                                "part-year.json"};

// Maps the keys of the report's "forms" object to the module's form ids. A form the program starts
// to report must be entered here, since checkReturnReport stops at a key it can't find.
const std::map<QString, int> kFormIds = {
    {"ON428", FORM_ON428},     {"ON428-A", FORM_ON428_A}, {"ON(S2)", FORM_ON_SCH2},   {"ON(S11)", FORM_ON_SCH11},
    {"T1219-ON", FORM_T1219ON}, {"ON479", FORM_ON479},    {"ON479-A", FORM_ON479_A}, {"ON(S12)", FORM_ON_SCH12},
    {"T1221", FORM_T1221},     {"ON-BEN", FORM_ON_BEN},
};

// The registered field names of a form, from a model the module makes.
QStringList fieldNamesOf(int formId) {
    ManagerPtr manager = newManager();
    // Created without attaching, so the form never becomes the manager's current one; it is read
    // for its registrations and deleted again.
    CTaxData_Form* form = manager->CreateFormData(formId, false);
    QStringList names;
    for (CField* field : form->m_fieldList)
        names << field->m_name;
    manager->DeleteFormData(form, false);
    // QJsonObject::keys() comes back sorted, so the names are sorted too and registration order
    // doesn't matter. A name registered twice would still show, because a JSON object holds a key
    // once and this list would hold it twice.
    names.sort();
    return names;
}

// Serves both the filer's report and the spouse object nested in it, which have the same shape. A
// failed ASSERT here leaves only this function; the calling test goes on.
void checkReturnReport(const QJsonObject& report) {
    QJsonObject forms = report.value("forms").toObject();
    for (const char* required : {"ON428", "ON479", "ON-BEN"})
        EXPECT_TRUE(forms.contains(required)) << required;
    for (auto it = forms.constBegin(); it != forms.constEnd(); ++it) {
        // Guards the at() below, which would throw for an unknown key.
        ASSERT_EQ(kFormIds.count(it.key()), 1u) << it.key().toStdString();
        EXPECT_EQ(it.value().toObject().keys(), fieldNamesOf(kFormIds.at(it.key()))) << it.key().toStdString();
    }
    for (const char* key : {"federal", "summary", "estimates", "recordedLines"})
        EXPECT_TRUE(report.value(key).isObject()) << key;
    for (const char* key : {"messages", "returnLines", "attachedForms"})
        EXPECT_TRUE(report.value(key).isArray()) << key;
    // countReturnLines gives -1 for malformed text, which can't equal a real count, and a missing
    // lineCount reads as 0. The last check rules out an empty return, where 0 would match 0 in
    // both comparisons.
    QByteArray netfile = report.value("netfile").toString().toUtf8();
    EXPECT_EQ(countReturnLines(netfile), report.value("lineCount").toInt());
    EXPECT_EQ(report.value("returnLines").toArray().size(), report.value("lineCount").toInt());
    EXPECT_GT(report.value("lineCount").toInt(), 0);
}

TEST(HostSamples, EverySampleRunsAndItsJsonHoldsEveryFieldOfEveryForm) {
    // Without a factory newManager returns null, and fieldNamesOf would dereference it.
    ASSERT_NE(moduleFactory(), nullptr);
    for (const char* sample : kSamples) {
        SCOPED_TRACE(sample);
        QString path = examplePath(sample);

        HostRun text = runHost({"calc", path});
        ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
        EXPECT_TRUE(text.err.isEmpty()) << text.err.toStdString();
        EXPECT_TRUE(text.out.contains("ON428 line 90  Ontario tax"));
        EXPECT_TRUE(text.out.contains("Ontario trillium benefit (annual)"));

        HostRun json = runHost({"calc", "--json", path});
        ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
        QJsonParseError error;
        QJsonDocument document = QJsonDocument::fromJson(json.out, &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        QJsonObject report = document.object();
        checkReturnReport(report);

        // A separate run of the program must print the same text that the JSON run embedded, so
        // the two output modes can't drift apart.
        HostRun netfile = runHost({"netfile", path});
        ASSERT_EQ(netfile.exitCode, 0) << netfile.err.toStdString();
        EXPECT_EQ(QString::fromUtf8(netfile.out), report.value("netfile").toString());

        bool couple = QString(sample) == "couple.json";
        // Checked both ways: the couple must have a spouse object and every other sample must not.
        EXPECT_EQ(report.contains("spouse"), couple);
        if (couple) {
            QJsonObject spouse = report.value("spouse").toObject();
            checkReturnReport(spouse);
            HostRun spouseLines = runHost({"netfile", "--spouse", path});
            ASSERT_EQ(spouseLines.exitCode, 0);
            EXPECT_EQ(QString::fromUtf8(spouseLines.out), spouse.value("netfile").toString());
            EXPECT_TRUE(text.out.contains("spouse or common-law partner"));
        }
    }
}

// A newcomer's file gives the date of entry instead of day counts: a filer of 70 who
// arrived on March 31, 2021 with a net income of 30,000 and the disability amount.
TEST(HostSamples, ANewcomersDateOfEntryGivesTheDayCounts) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("newcomer.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"federal": {"m_nAge": 70, "m_dateOfEntry": "2021-03-31", "m_dLine23600": 30000,
                               "m_dLine26000": 30000, "m_bClaimDisabilityAmount": true}})");
    // Closing flushes the text to disk before the other process opens it.
    file.close();
    HostRun run = runHost({"calc", "--json", file.fileName()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject report = QJsonDocument::fromJson(run.out).object();
    const QJsonObject federal = report.value("federal").toObject();
    // The file never sets this flag or the day counts below, so they must come from the date of
    // entry. March 31 to December 31, both included, is 1 + 275 = 276 days.
    EXPECT_TRUE(federal.value("m_bImmigrant").toBool());
    EXPECT_EQ(federal.value("m_dProrateDaysBasic").toDouble(), 276);
    EXPECT_EQ(federal.value("m_dProrateDaysResult").toDouble(), 276);
    EXPECT_EQ(federal.value("m_dProrateDaysParam").toDouble(), 365);
    EXPECT_EQ(federal.value("m_dDaysInYear").toDouble(), 365);
    const QJsonObject on428 = report.value("forms").toObject().value("ON428").toObject();
    // 8227.07 is 10,880 × 276/365 and the disability figure 6646.68 is 8,790 × 276/365. The
    // half-cent tolerance accepts results that were not rounded to the cent.
    EXPECT_NEAR(on428.value("fld_5804").toDouble(), 8227.07, 0.005);
    EXPECT_NEAR(on428.value("fld_AgeAmount").toDouble(), 4002.24, 0.005);
    EXPECT_NEAR(on428.value("fld_DisabilityAmt").toDouble(), 6646.68, 0.005);
}

TEST(HostSamples, TheModuleCanBeNamedOnTheCommandLineOrInTheEnvironment) {
    QString sample = examplePath("single-filer.json");
    HostRun byDefault = runHost({"netfile", sample});
    HostRun byOption = runHost({"netfile", "--module", QString::fromUtf8(ONTARIO_MODULE_PATH), sample});
    // This output is the reference for the run with --module, so a failure here ends the test.
    ASSERT_EQ(byDefault.exitCode, 0);
    EXPECT_EQ(byOption.exitCode, 0);
    EXPECT_EQ(byOption.out, byDefault.out);

    QProcess process;
    // Starting from the system environment keeps the other variables the program may need; only
    // ONTARIO_MODULE differs, and only for the child process.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ONTARIO_MODULE", "/nonexistent/libontario.so");
    process.setProcessEnvironment(environment);
    process.start(QString::fromUtf8(ONTARIO_HOST_PATH), {"netfile", sample});
    ASSERT_TRUE(process.waitForFinished(60000));
    // The failure, with the bogus path in the error text, proves that the variable was read: had
    // it been ignored, the run would have succeeded like the default one.
    EXPECT_EQ(process.exitCode(), 3);
    EXPECT_TRUE(process.readAllStandardError().contains("/nonexistent/libontario.so"));
}

}  // namespace
