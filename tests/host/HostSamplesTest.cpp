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

#include <cmath>
#include <map>
#include <string>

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

// The key lines of the readable report, each by its caption as printed.
const char* const kKeyLines[] = {
    "ON428 line 1 Taxable income",
    "ON428 line 8 Ontario tax on taxable income",
    "ON428 line 50 Ontario non-refundable tax credits",
    "ON428 line 61 Tax after credits and carryover",
    "ON428 line 68 Ontario surtax",
    "ON428 line 70 Ontario dividend tax credit",
    "ON428 line 80 Ontario tax reduction",
    "ON428 line 85 Low-income individuals and families tax credit",
    "ON428 line 89 Ontario health premium",
    "ON428 line 90 Ontario tax",
    "ON479 line 11 Ontario credits",
    "ON-BEN Adjusted family net income",
    "Ontario trillium benefit (annual)",
    "Ontario child benefit (annual)",
};
constexpr size_t kKeyLineCount = sizeof(kKeyLines) / sizeof(kKeyLines[0]);

struct SampleReturn {
    const char* file;
    bool spouse;
    const char* amounts[kKeyLineCount];  // in the order of kKeyLines
};

// Worked out by hand from the printed 2021 forms (Ontario brackets 5.05% to 45,142, 9.15% to
// 90,287 on 2,279.67, 11.16% to 150,000 on 6,410.44; credits at 5.05%).
const SampleReturn kSampleReturns[] = {
    // Single filer, 99,539.50: line 8 = 6410.44 + 9252.50 x 11.16% = 7443.02. Line 44 =
    // 10880 + 2875.95 + 889.54 + medical 3450 - 2462 = 15633.49, x 5.05% = 789.49; donations
    // 200 x 5.05% + 1050 x 11.16% = 127.28; line 50 = 916.77; line 61 = 6526.25. Surtax
    // (6526.25 - 4874) x 20% + (6526.25 - 6237) x 36% = 330.45 + 104.13 = 434.58. Dividend
    // credit 2070 x 10% + 460 x 2.9863% = 220.74; line 90 = 6526.25 + 434.58 - 220.74 + the
    // premium 750 = 7490.09. The trillium benefit is phased out at this income.
    {"single-filer.json", false, {"99539.50", "7443.02", "916.77", "6526.25", "434.58", "220.74", "0.00", "0.00",
                                  "750.00", "7490.09", "0.00", "99539.50", "0.00", "0.00"}},
    // Senior of 71, 36,520: line 8 = 1844.26. Credits 10880 + age 5312 + pension 1504 +
    // medical 2950 - 1095.60 = 19550.40, x 5.05% = 987.30, + donations 10.10 + 22.32 =
    // 1019.72; line 61 = 824.54; premium 300 + 6% x 520 = 331.20; line 90 = 1155.74. ON479:
    // transit 420 x 15% = 63. Trillium: the energy and property tax credit of a senior,
    // 241 + (512 + 365) = 1118 less 2% x (36520 - 30143) = 127.54, 990.46.
    {"senior.json", false, {"36520.00", "1844.26", "1019.72", "824.54", "0.00", "0.00", "0.00", "0.00", "331.20",
                            "1155.74", "63.00", "36520.00", "990.46", "0.00"}},
    // Renter of 29, 24,395: line 8 = 1231.95; credits 10880 + 1039.50 + 387.10 + 310 =
    // 12616.60, x 5.05% = 637.14; line 61 = 594.81. The low-income credit 850 (5.05% of
    // 24,500 is more) leaves nothing but the premium 6% x 4395 = 263.70. Trillium: sales tax
    // credit 308 - 4% x 730 = 278.80, energy and property tax credit 241 + 60 + 228 =
    // 529 less 2% x 280 = 523.40, northern credit 154: 956.20.
    {"renter-trillium.json", false, {"24395.00", "1231.95", "637.14", "594.81", "0.00", "0.00", "0.00", "850.00",
                                     "263.70", "263.70", "0.00", "24395.00", "956.20", "0.00"}},
    // Couple, filer 67,709.50: line 8 = 2279.67 + 22567.50 x 9.15% = 4344.60; credits
    // (10880 + 2875.95 + 889.54) x 5.05% = 739.60; line 61 = 3605.00 exceeds the reduction
    // (251 + 2 x 464) x 2 = 2358; premium 600; line 90 = 4205.00. Family income 67709.50 +
    // 28637.50 = 96347: no low-income credit, trillium benefit or child benefit.
    {"couple.json", false, {"67709.50", "4344.60", "739.60", "3605.00", "0.00", "0.00", "0.00", "0.00", "600.00",
                            "4205.00", "0.00", "96347.00", "0.00", "0.00"}},
    // Spouse 28,637.50: line 8 = 1446.19; credits (10880 + 1608.75 + 568.80) x 5.05% =
    // 659.41; line 61 = 786.79; premium 300; line 90 = 1086.79. ON479-A: family adjusted
    // income 28637.50 + 7200 + 67709.50 = 103547 gives 49 - 2 x 12 = 25%, 7200 x 25% = 1800
    // plus 20%: 2160. No energy application: no trillium benefit.
    {"couple.json", true, {"28637.50", "1446.19", "659.41", "786.79", "0.00", "0.00", "0.00", "0.00", "300.00",
                           "1086.79", "2160.00", "96347.00", "0.00", "0.00"}},
    // Newcomer, 40,806.67: line 8 = 2060.74; basic 10880 x 243/365 = 7243.40, + 1914 +
    // 647.80 = 9805.20, x 5.05% = 495.16; line 61 = 1565.57; no reduction for a newcomer;
    // premium 450; line 90 = 2015.57. Trillium: 241 + 60 + 264 = 565 less 2% x 16691.67 =
    // 231.17.
    {"part-year.json", false, {"40806.67", "2060.74", "495.16", "1565.57", "0.00", "0.00", "0.00", "0.00",
                               "450.00", "2015.57", "0.00", "40806.67", "231.17", "0.00"}},
};

// The amounts of a readable report by caption (blanks collapsed), for the filer's part or
// the spouse's.
std::map<std::string, std::string> reportAmounts(const QByteArray& report, bool spouse) {
    const QString text = QString::fromUtf8(report);
    const int spouseStart = text.indexOf("Ontario return 2021: spouse or common-law partner");
    const QString part = spouse ? text.mid(spouseStart) : text.left(spouseStart < 0 ? text.size() : spouseStart);
    std::map<std::string, std::string> amounts;
    for (const QString& line : part.split('\n')) {
        QStringList words = line.simplified().split(' ', Qt::SkipEmptyParts);
        if (words.size() < 2)
            continue;
        const QString amount = words.takeLast();
        amounts.emplace(words.join(' ').toStdString(), amount.toStdString());
    }
    return amounts;
}

TEST(HostSamples, KeyLinesOfEachSampleAsWorkedOutByHand) {
    for (const SampleReturn& sample : kSampleReturns) {
        SCOPED_TRACE(std::string(sample.file) + (sample.spouse ? " spouse" : " filer"));
        HostRun run = runHost({"calc", examplePath(sample.file)});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const std::map<std::string, std::string> amounts = reportAmounts(run.out, sample.spouse);
        for (size_t i = 0; i < kKeyLineCount; ++i) {
            const auto found = amounts.find(kKeyLines[i]);
            ASSERT_NE(found, amounts.end()) << kKeyLines[i];
            EXPECT_EQ(found->second, sample.amounts[i]) << kKeyLines[i];
        }
    }
}

// The readable report's federal section shows what the module added to the federal return,
// as the JSON report's federal record holds it: for the senior, whose credits (63.00) are
// not the tax, so that one shown as the other is seen.
TEST(HostSamples, TheReportsFederalSectionShowsTheProvincialTaxAndCreditsAdded) {
    HostRun json = runHost({"calc", "--json", examplePath("senior.json")});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    const QJsonObject federal = QJsonDocument::fromJson(json.out).object().value("federal").toObject();
    const double tax = federal.value("m_dProvincialTax").toDouble();
    const double credits = federal.value("m_dProvincialCredits").toDouble();
    ASSERT_GT(std::fabs(tax - credits), 0.005);
    ASSERT_GT(credits, 0.0);

    HostRun text = runHost({"calc", examplePath("senior.json")});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    const QString report = QString::fromUtf8(text.out);
    const int section = report.indexOf("\nFederal return\n");
    ASSERT_GE(section, 0) << report.toStdString();
    const std::map<std::string, std::string> amounts = reportAmounts(report.mid(section).toUtf8(), false);
    EXPECT_EQ(amounts.at("Provincial tax added by the module"), QString::number(tax, 'f', 2).toStdString());
    EXPECT_EQ(amounts.at("Provincial credits added by the module"), QString::number(credits, 'f', 2).toStdString());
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

// A file that states the days of the year has the counts it does not state derived from
// them (the days resident, the whole year for a full-year resident), and every proration is
// taken against them. The amounts are worked by hand for a filer of 70 with a net income of
// 40,000: the basic amount 10,880 / D x Nb, the disability amount 8,790 / D x Nr, and the age
// amount's maximum 5,312 and base income 39,546 each taken x Np / D x Nr / D, less 15% of the
// net income above that base. For a full year, 5,312 - 15% x (40,000 - 39,546) = 5,243.90; an
// entry on March 31 in a year of 364 days (276 / 364): 4,027.78 - 15% x (40,000 - 29,985.43)
// = 2,525.59; a departure on August 27 in a year of 366 (239 / 366): 3,468.77 - 15% x
// (40,000 - 25,823.75) = 1,342.33; parameters of 200 days (200 / 364): 2,918.68 - 15% x
// (40,000 - 21,728.57) = 177.97.
TEST(HostSamples, TheDaysOfTheYearAFileStatesGiveTheCountsItDoesNotState) {
    struct Case {
        const char* federal;
        double basic, result, param, daysInYear;
        double basicAmount, ageAmount, disabilityAmount;
    };
    const Case cases[] = {
        {R"("m_dDaysInYear": 364)", 364, 364, 364, 364, 10880.00, 5243.90, 8790.00},
        {R"("m_dDaysInYear": 364, "m_dateOfEntry": "2021-03-31")", 276, 276, 364, 364, 8249.67, 2525.59, 6664.95},
        {R"("m_dDaysInYear": 366, "m_dateOfDeparture": "2021-08-27")", 239, 239, 366, 366, 7104.70, 1342.33, 5739.92},
        {R"("m_dDaysInYear": 366)", 366, 366, 366, 366, 10880.00, 5243.90, 8790.00},
        {R"("m_dDaysInYear": 364, "m_dProrateDaysParam": 200)", 364, 364, 200, 364, 10880.00, 177.97, 8790.00},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.federal);
        QFile file(dir.filePath("days.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(R"({"federal": {"m_nAge": 70, "m_dLine23600": 40000, "m_dLine26000": 40000,
                                 "m_bClaimDisabilityAmount": true, )") +
                   c.federal + "}}");
        file.close();
        HostRun run = runHost({"calc", "--json", file.fileName()});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QJsonObject report = QJsonDocument::fromJson(run.out).object();
        const QJsonObject federal = report.value("federal").toObject();
        EXPECT_EQ(federal.value("m_dProrateDaysBasic").toDouble(), c.basic);
        EXPECT_EQ(federal.value("m_dProrateDaysResult").toDouble(), c.result);
        EXPECT_EQ(federal.value("m_dProrateDaysParam").toDouble(), c.param);
        EXPECT_EQ(federal.value("m_dDaysInYear").toDouble(), c.daysInYear);
        // To the cent.
        const QJsonObject on428 = report.value("forms").toObject().value("ON428").toObject();
        EXPECT_NEAR(on428.value("fld_5804").toDouble(), c.basicAmount, 0.01);
        EXPECT_NEAR(on428.value("fld_AgeAmount").toDouble(), c.ageAmount, 0.01);
        EXPECT_NEAR(on428.value("fld_DisabilityAmt").toDouble(), c.disabilityAmount, 0.01);
    }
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
