// The host's pages: shown through getUIPages only, an edit recalculating the whole road and
// refreshing every page; one PNG per page; every bound field listed by `pages --json`.
#include "HostProgramSupport.h"
#include "ModuleSupport.h"
#include "WidgetSupport.h"

#include <host/Pages.h>
#include <host/ReturnInput.h>
#include <host/Road.h>

#include <brennick/BaseTaxPage.h>
#include <brennick/PageWidgets.h>

#include <QApplication>
#include <QDialog>
#include <QToolButton>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <dirent.h>

namespace {

using namespace hosttest;

// A return whose every page-bearing schedule is attached.
const char kAllForms[] = R"json({"federal": {"m_dLine23600": 52000, "m_dLine26000": 52000},
    "ontario": {"ON(S11)": {"fld_1": 500}, "ON(S12)": {}, "ON479-A": {}, "ON(S2)": {}, "ON428-A": {}, "T1221": {}}})json";

// A newcomer spouse aged 70 with a low income, whose own return is not in the file.
const char kImmigrantSpouse[] = R"json({"federal": {"m_dLine23600": 52000, "m_dLine26000": 52000, "m_bHasSpouse": true,
    "m_bSpouseImmigrant": true, "m_nSpouseAge": 70, "m_dSpouseLine23600": 10000}, "federalForms": {"Sch2": {}}})json";

// Line 90 of the return above, 2,932.49, less the food donation credit of 250.
const char kTaxLessFoodCredit[] = "2,682.49";

QString shownAmount(BaseTaxPage& page, const char* name) {
    auto* edit = page.findChild<DoubleLineEdit*>(QString::fromLatin1(name));
    return edit ? edit->text() : QStringLiteral("<no edit>");
}

struct EditCase {
    const char* file;       // the return, as text
    const char* page;
    const char* tick;       // a check box clicked first, or null
    const char* typedInto;
    const char* value;
    const char* shown;      // the calculated amount that follows
    const char* expected;   // as the page shows it after the recalculation
    const char* shownOn = nullptr;  // the page that shows it, when not the page typed into
};

class HostPageEdits : public ::testing::TestWithParam<EditCase> {};

// Typing into a page stores the amount, recalculates the whole road and refreshes the pages.
TEST_P(HostPageEdits, RecalculateAndRefresh) {
    ensureApplication();
    const EditCase& c = GetParam();
    host::ReturnInput input = host::readReturnText(c.file);
    host::Household household(moduleFactory(), input);
    household.calculate();
    host::PageSet pages(household, QString::fromUtf8(ONTARIO_MODULE_PATH));
    int recalculations = 0;
    pages.recalculateOnEdit([&] { ++recalculations; });
    BaseTaxPage* page = pageOf(pages, c.page);
    ASSERT_NE(page, nullptr) << c.page;
    if (c.tick) {
        auto* box = page->findChild<StyledCheckBox*>(QString::fromLatin1(c.tick));
        ASSERT_NE(box, nullptr) << c.tick;
        box->click();
        EXPECT_EQ(recalculations, 1);
        recalculations = 0;
    }
    auto* edit = page->findChild<DoubleLineEdit*>(QString::fromLatin1(c.typedInto));
    ASSERT_NE(edit, nullptr) << c.typedInto;
    edit->lineEdit()->selectAll();
    QTest::keyClicks(edit->lineEdit(), QString::fromLatin1(c.value));
    QTest::keyClick(edit->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(recalculations, 1);
    BaseTaxPage* shownOn = c.shownOn ? pageOf(pages, c.shownOn) : page;
    ASSERT_NE(shownOn, nullptr) << c.shownOn;
    EXPECT_EQ(shownAmount(*shownOn, c.shown).toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Pages, HostPageEdits,
                         ::testing::Values(
                             // Line 1 of 300 is less than line 4: line 5 claims it, line 8 carries nothing.
                             EditCase{kAllForms, "TaxForm_ON_Sch11_tab1", nullptr, "fld_1", "300", "fld_10_1", "300.00"},
                             // Political contributions of 500: 75% of the first 427 and 50% of the next 73.
                             EditCase{kAllForms, "TaxForm_ON_Credit_tab1", nullptr, "fld_pol_contribution", "500",
                                      "fld_polcredit", "356.75"},
                             EditCase{kAllForms, "TaxForm_ON_Credit_tab1", nullptr, "fld_pol_contribution", "500",
                                      "fld_OnCredit", "356.75"},
                             // With the overwrite box ticked, a typed spouse's age amount below the
                             // computed 5,312 stays through the recalculation (a newcomer spouse
                             // whose own return is not in the file).
                             EditCase{kImmigrantSpouse, "TaxForm_ON_Sch2_tab1", "fld_overwrite_5902", "fld_1", "2000",
                                      "fld_1", "2,000.00"},
                             // Without it, the computed amount replaces what was typed.
                             EditCase{kImmigrantSpouse, "TaxForm_ON_Sch2_tab1", nullptr, "fld_1", "2000", "fld_1",
                                      "5,312.00"},
                             // A community food program donation of 1,000 (line 62150): a credit of
                             // 25% lowers the Ontario tax on line 90 by 250.
                             EditCase{kAllForms, "TaxForm_ON_Tax_tab4", nullptr, "fld_6098", "1000", "fld_ontax",
                                      kTaxLessFoodCredit},
                             // An edit refreshes the other forms' pages too: ON(S11) line 1 of 300
                             // is claimed whole on ON428 line 33 (page 2), and line 35 becomes
                             // 10880 + 300 = 11180, its credit 564.59 and line 90
                             // 2907.18 - 564.59 + the premium 600 = 2,942.59 (page 4).
                             EditCase{kAllForms, "TaxForm_ON_Sch11_tab1", nullptr, "fld_1", "300", "fld_5856",
                                      "300.00", "TaxForm_ON_Tax_tab2"},
                             EditCase{kAllForms, "TaxForm_ON_Sch11_tab1", nullptr, "fld_1", "300", "fld_ontax",
                                      "2,942.59", "TaxForm_ON_Tax_tab4"}),
                         [](const ::testing::TestParamInfo<EditCase>& info) {
                             return std::string(info.param.page) + "_" + (info.param.tick ? "ticked_" : "") +
                                    info.param.typedInto + "_" + info.param.shown +
                                    (info.param.shownOn ? std::string("_on_") + info.param.shownOn : "");
                         });

// Rent typed into the first residence row of ON-BEN page 2 changes the trillium estimate.
TEST(HostPages, RentTypedOnONBENChangesTheTrilliumEstimate) {
    ensureApplication();
    host::ReturnInput input = host::readReturnFile(examplePath("renter-trillium.json"));
    host::Household household(moduleFactory(), input);
    household.calculate();
    host::PageSet pages(household, QString::fromUtf8(ONTARIO_MODULE_PATH));
    pages.recalculateOnEdit();
    const double before = household.filer().estimateRecord.m_trilliumEstimate.m_value;
    BaseTaxPage* page = pageOf(pages, "TaxForm_ON_BEN_tab2");
    ASSERT_NE(page, nullptr);
    auto* rent = page->findChild<DoubleLineEdit*>("fld_proptax_1");
    ASSERT_NE(rent, nullptr);
    const double typed = rent->text().remove(',').toDouble() + 3000;
    rent->lineEdit()->selectAll();
    QTest::keyClicks(rent->lineEdit(), QString::number(typed, 'f', 2));
    QTest::keyClick(rent->lineEdit(), Qt::Key_Return);
    EXPECT_GT(household.filer().estimateRecord.m_trilliumEstimate.m_value, before);
}

// An entry stored through line 23's worksheet dialog (the adoption expenses, a calculated
// line whose edit still offers its worksheet) changes what the page shows once the return is
// recalculated. The filer has a spouse, so the federal worksheet does not replace it.
TEST(HostPages, AdoptionWorksheetEntryRecalculatesLine23) {
    ensureApplication();
    host::ReturnInput input = host::readReturnFile(examplePath("couple.json"));
    host::Household household(moduleFactory(), input);
    household.calculate();
    host::PageSet pages(household, QString::fromUtf8(ONTARIO_MODULE_PATH));
    pages.recalculateOnEdit();
    BaseTaxPage* page = pageOf(pages, "TaxForm_ON_Tax_tab1");
    ASSERT_NE(page, nullptr);
    auto* line23 = page->findChild<DoubleLineEdit*>("fld_5833");
    ASSERT_NE(line23, nullptr);
    ASSERT_FALSE(line23->isEnabled());
    ASSERT_NE(line23->worksheetButton(), nullptr);
    const QString before = line23->text();
    bool shown = false;
    BaseTaxPage::setWorksheetDialogRunner([&](QDialog& dialog) {
        auto* expenses = dialog.findChild<DoubleLineEdit*>("m_dExpenses_1");
        ASSERT_NE(expenses, nullptr);
        expenses->lineEdit()->setText("4000");
        shown = true;
        dialog.accept();
    });
    QTest::mousePress(line23->worksheetButton(), Qt::LeftButton);
    BaseTaxPage::setWorksheetDialogRunner(nullptr);
    EXPECT_TRUE(shown);
    EXPECT_NE(line23->text(), before);
    EXPECT_EQ(line23->text().toStdString(), "4,000.00");
}

TEST(HostPages, ShotsWriteOneImagePerPage) {
    QTemporaryDir dir;
    const QString file = dir.filePath("return.json");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(kAllForms);
    out.close();
    HostRun listed = runHost({"pages", "--json", file});
    ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    const QJsonArray pages = QJsonDocument::fromJson(listed.out).object().value("pages").toArray();
    ASSERT_FALSE(pages.isEmpty());

    HostRun shot = runHost({"shots", file, dir.filePath("shots")});
    ASSERT_EQ(shot.exitCode, 0) << shot.err.toStdString();
    const QStringList images = QDir(dir.filePath("shots")).entryList({"*.png"}, QDir::Files);
    EXPECT_EQ(images.size(), pages.size());
    for (const QJsonValue& page : pages) {
        const QString name = page.toObject().value("class").toString() + ".png";
        const QImage image(QDir(dir.filePath("shots")).filePath(name));
        EXPECT_FALSE(image.isNull()) << name.toStdString();
        EXPECT_GE(image.width(), 735) << name.toStdString();
    }

    // Images that cannot be written are one error and exit status 4, never a success.
    HostRun unwritable = runHost({"shots", file, "/proc/no-such-folder/shots"});
    EXPECT_EQ(unwritable.exitCode, 4);
    EXPECT_EQ(unwritable.err.count('\n'), 1) << unwritable.err.toStdString();
    EXPECT_TRUE(unwritable.out.isEmpty());
}

// The names of the files in a folder named by its bytes, "." and ".." left out.
std::set<QByteArray> filesIn(const QByteArray& folder) {
    std::set<QByteArray> names;
    if (DIR* listing = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(listing))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names.insert(entry->d_name);
        ::closedir(listing);
    }
    return names;
}

// The folder of the images is named by its bytes, whatever the locale; the success line
// and an error are one line each with the name escaped, and an image that cannot be written in full (a file size
// limit stands in for a full disk) leaves no file behind.
TEST(HostPages, ShotsNameTheirFolderByItsBytesAndAFailureInOneLine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString shots = "exec \"$0\" shots '" + examplePath("single-filer.json") + "' ";
    const QByteArray folder = QFile::encodeName(dir.path());

    HostRun named = runHostThroughShell(shots + "\"$1/inv$(printf '\\377')dir\"", dir.path());
    EXPECT_EQ(named.exitCode, 0) << named.err.toStdString();
    EXPECT_TRUE(named.err.isEmpty()) << named.err.toStdString();
    EXPECT_EQ(filesIn(folder), std::set<QByteArray>{"inv\xff" "dir"});
    const std::set<QByteArray> images = filesIn(folder + "/inv\xff" "dir");
    ASSERT_FALSE(images.empty());
    for (const QByteArray& image : images)
        EXPECT_TRUE(image.endsWith(".png")) << image.toStdString();
    EXPECT_TRUE(named.out.endsWith(" page images in " + folder + "/inv\\xFFdir\n")) << named.out.toStdString();

    // A newline and an ESC in the folder's name: still one line, and no escape sequence
    // reaches the terminal.
    HostRun controls = runHostThroughShell(shots + "\"$1/a$(printf '\\nb\\033[2J')c\"", dir.path());
    EXPECT_EQ(controls.exitCode, 0) << controls.err.toStdString();
    EXPECT_EQ(controls.out.count('\n'), 1) << controls.out.toStdString();
    EXPECT_FALSE(controls.out.contains('\033')) << controls.out.toStdString();
    EXPECT_TRUE(controls.out.endsWith(" page images in " + folder + "/a\\nb\\u001B[2Jc\n"))
        << controls.out.toStdString();
    EXPECT_FALSE(filesIn(folder + "/a\nb\033[2Jc").empty());

    struct Case {
        QString command;
        QByteArray shows;
    };
    const Case cases[] = {
        {shots + "\"/proc/$(printf 'a\\nb\\033[2J')/shots\"", "cannot create the directory /proc/a\\nb\\u001B[2J/shots: "},
        {shots + "\"$1/inv$(printf '\\377')dir/" + QString::fromLatin1(*images.begin()) + "\"",
         "/inv\\xFFdir/" + *images.begin() + ": Not a directory"},
        {"trap '' XFSZ; ulimit -f 4; " + shots + "\"$1/full\"", "cannot write the page image "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.toStdString());
        HostRun failed = runHostThroughShell(c.command, dir.path());
        EXPECT_EQ(failed.exitCode, 4);
        EXPECT_TRUE(failed.out.isEmpty()) << failed.out.toStdString();
        EXPECT_EQ(failed.err.count('\n'), 1) << failed.err.toStdString();
        EXPECT_TRUE(failed.err.startsWith("ontario-host: ")) << failed.err.toStdString();
        EXPECT_TRUE(failed.err.contains(c.shows)) << failed.err.toStdString();
    }
    EXPECT_EQ(filesIn(folder + "/full"), std::set<QByteArray>{});
}

// A couple's pages: the filer's in form order, then the spouse's, each named by its form
// and return; the spouse, who claims child care expenses, has Schedule ON479-A too. The
// images are named by page class, the spouse's with "spouse_" in front.
TEST(HostPages, ACouplesPagesNameTheirFormAndReturnAndTheSpousesImages) {
    const std::vector<std::pair<const char*, const char*>> filerPages = {
        {"ON428", "TaxForm_ON_Tax_tab1"},      {"ON428", "TaxForm_ON_Tax_tab2"},
        {"ON428", "TaxForm_ON_Tax_tab3"},      {"ON428", "TaxForm_ON_Tax_tab4"},
        {"ON428", "TaxForm_ON_Tax_tab5"},      {"ON428-A", "TaxForm_ON428_A_tab1"},
        {"ON428-A", "TaxForm_ON428_A_tab2"},   {"ON479", "TaxForm_ON_Credit_tab1"},
        {"ON(S12)", "TaxForm_ON_Sch12_tab1"},  {"T1221", "TaxForm_T1221_tab1"},
        {"ON-BEN", "TaxForm_ON_BEN_tab1"},     {"ON-BEN", "TaxForm_ON_BEN_tab2"}};
    std::vector<std::string> expected, images;
    for (const auto& [form, page] : filerPages) {
        expected.push_back(std::string("filer ") + form + " " + page);
        images.push_back(std::string(page) + ".png");
    }
    for (const auto& [form, page] : filerPages) {
        expected.push_back(std::string("spouse ") + form + " " + page);
        images.push_back(std::string("spouse_") + page + ".png");
        if (std::string(form) == "ON479") {
            expected.push_back("spouse ON479-A TaxForm_ON479_A_tab1");
            images.push_back("spouse_TaxForm_ON479_A_tab1.png");
        }
    }

    HostRun listed = runHost({"pages", "--json", examplePath("couple.json")});
    ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    std::vector<std::string> shown;
    for (const QJsonValue& value : QJsonDocument::fromJson(listed.out).object().value("pages").toArray()) {
        const QJsonObject page = value.toObject();
        shown.push_back((page.value("return").toString() + " " + page.value("form").toString() + " " +
                         page.value("class").toString())
                            .toStdString());
    }
    EXPECT_EQ(shown, expected);

    QTemporaryDir dir;
    HostRun shot = runHost({"shots", examplePath("couple.json"), dir.path()});
    ASSERT_EQ(shot.exitCode, 0) << shot.err.toStdString();
    std::vector<std::string> written;
    for (const QString& name : QDir(dir.path()).entryList({"*.png"}, QDir::Files))
        written.push_back(name.toStdString());
    std::sort(images.begin(), images.end());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, images);
}

// Every widget that holds an entry (an amount, text, check box or date edit, or a radio
// group) is listed with its registry and bound field; a page shows as many bound widgets as
// its printed form has entries and results: ON(S11) its nine amounts (line 5 twice), T1221
// its name, SIN, address, year, the ten identification numbers and expenses and the total,
// ON-BEN page 1 its five boxes and page 2 its 35 entries.
TEST(HostPages, PagesJsonListsEveryBoundField) {
    ensureApplication();
    host::ReturnInput input = host::readReturnText(kAllForms);
    host::Household household(moduleFactory(), input);
    household.calculate();
    host::PageSet pages(household, QString::fromUtf8(ONTARIO_MODULE_PATH));
    const QJsonArray listed = host::pagesJson(pages).value("pages").toArray();
    ASSERT_EQ(listed.size(), static_cast<int>(pages.pages().size()));
    const std::set<QString> entryClasses = {"DoubleLineEdit", "StringLineEdit", "StyledCheckBox", "StyledDateEdit",
                                            "QButtonGroup"};
    const std::map<QString, size_t> boundCounts = {{"TaxForm_ON_Sch11_tab1", 9},
                                                   {"TaxForm_T1221_tab1", 25},
                                                   {"TaxForm_ON_BEN_tab1", 5},
                                                   {"TaxForm_ON_BEN_tab2", 35}};
    std::map<QString, QString> sch11Fields;
    for (int i = 0; i < listed.size(); ++i) {
        const QJsonObject page = listed[i].toObject();
        const QString className = page.value("class").toString();
        BaseTaxPage& shown = *pages.pages()[static_cast<size_t>(i)].page;
        EXPECT_EQ(className, QString::fromLatin1(shown.metaObject()->className()));
        EXPECT_EQ(page.value("width").toInt(), 735);
        EXPECT_EQ(page.value("height").toInt(), 630);
        size_t bound = 0;
        for (const QJsonValue& value : page.value("objects").toArray()) {
            const QJsonObject object = value.toObject();
            const QString name = object.value("name").toString();
            const bool entry = entryClasses.count(object.value("class").toString()) == 1;
            EXPECT_EQ(!object.value("field").isNull(), entry) << className.toStdString() << " " << name.toStdString();
            EXPECT_EQ(!object.value("registry").isNull(), entry) << className.toStdString() << " " << name.toStdString();
            if (!object.value("field").isNull()) {
                ++bound;
                if (className == "TaxForm_ON_Sch11_tab1")
                    sch11Fields[name] = object.value("field").toString();
            }
        }
        if (boundCounts.count(className)) {
            EXPECT_EQ(bound, boundCounts.at(className)) << className.toStdString();
        }
    }
    const std::map<QString, QString> expectedSch11 = {
        {"fld_1", "fld_1"},   {"fld_7", "fld_7"},    {"fld_8", "fld_8"},   {"fld_9", "fld_9"},  {"fld_10", "fld_10"},
        {"fld_10_1", "fld_10"}, {"fld_14", "fld_14"}, {"fld_15", "fld_15"}, {"fld_16", "fld_16"}};
    EXPECT_EQ(sch11Fields, expectedSch11);
}

}  // namespace
