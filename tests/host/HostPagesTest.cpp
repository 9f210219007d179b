// The host's pages: shown through getUIPages only, an edit recalculating the whole road and
// refreshing every page; one PNG per page; every bound field listed by `pages --json`.
#include "HostProgramSupport.h"
#include "ModuleSupport.h"

#include <host/Pages.h>
#include <host/ReturnInput.h>
#include <host/Road.h>

#include <brennick/BaseTaxPage.h>
#include <brennick/PageWidgets.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>
#include <set>
#include <string>

namespace {

using namespace hosttest;

// One widget application for the test process, drawn offscreen, made when a test first
// needs it and destroyed when the tests end.
class WidgetApplication : public ::testing::Environment {
public:
    void TearDown() override { app.reset(); }
    std::unique_ptr<QApplication> app;
};

WidgetApplication* const kWidgetApplication =
    static_cast<WidgetApplication*>(::testing::AddGlobalTestEnvironment(new WidgetApplication));

void ensureApplication() {
    static int argc = 1;
    static char name[] = "host_tests";
    static char* argv[] = {name, nullptr};
    if (!kWidgetApplication->app) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        kWidgetApplication->app = std::make_unique<QApplication>(argc, argv);
    }
}

// A return whose every page-bearing schedule is attached.
const char kAllForms[] = R"json({"federal": {"m_dLine23600": 52000, "m_dLine26000": 52000},
    "ontario": {"ON(S11)": {"fld_1": 500}, "ON(S12)": {}, "ON479-A": {}, "ON(S2)": {}, "ON428-A": {}, "T1221": {}}})json";

BaseTaxPage* pageOf(const host::PageSet& pages, const char* className) {
    for (const host::ShownPage& shown : pages.pages())
        if (!shown.spouse && shown.page->metaObject()->className() == std::string(className))
            return shown.page;
    return nullptr;
}

QString shownAmount(BaseTaxPage& page, const char* name) {
    auto* edit = page.findChild<DoubleLineEdit*>(QString::fromLatin1(name));
    return edit ? edit->text() : QStringLiteral("<no edit>");
}

struct EditCase {
    const char* page;
    const char* typedInto;
    const char* value;
    const char* shown;      // the calculated amount that follows
    const char* expected;   // as the page shows it after the recalculation
};

class HostPageEdits : public ::testing::TestWithParam<EditCase> {};

// Typing into a page stores the amount, recalculates the whole road and refreshes the pages.
TEST_P(HostPageEdits, RecalculateAndRefresh) {
    ensureApplication();
    const EditCase& c = GetParam();
    host::ReturnInput input = host::readReturnText(kAllForms);
    host::Household household(moduleFactory(), input);
    household.calculate();
    host::PageSet pages(household);
    int recalculations = 0;
    pages.recalculateOnEdit([&] { ++recalculations; });
    BaseTaxPage* page = pageOf(pages, c.page);
    ASSERT_NE(page, nullptr) << c.page;
    auto* edit = page->findChild<DoubleLineEdit*>(QString::fromLatin1(c.typedInto));
    ASSERT_NE(edit, nullptr) << c.typedInto;
    edit->lineEdit()->selectAll();
    QTest::keyClicks(edit->lineEdit(), QString::fromLatin1(c.value));
    QTest::keyClick(edit->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(recalculations, 1);
    EXPECT_EQ(shownAmount(*page, c.shown).toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Pages, HostPageEdits,
                         ::testing::Values(
                             // Line 1 of 300 is less than line 4: line 5 claims it, line 8 carries nothing.
                             EditCase{"TaxForm_ON_Sch11_tab1", "fld_1", "300", "fld_10_1", "300.00"},
                             // Political contributions of 500: 75% of the first 427 and 50% of the next 73.
                             EditCase{"TaxForm_ON_Credit_tab1", "fld_pol_contribution", "500", "fld_polcredit", "356.75"},
                             EditCase{"TaxForm_ON_Credit_tab1", "fld_pol_contribution", "500", "fld_OnCredit", "356.75"}),
                         [](const ::testing::TestParamInfo<EditCase>& info) {
                             return std::string(info.param.page) + "_" + info.param.typedInto + "_" + info.param.shown;
                         });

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
}

// Every bound widget of every page is listed with its registry and field, and every field
// registered in a page's registries appears.
TEST(HostPages, PagesJsonListsEveryBoundField) {
    ensureApplication();
    host::ReturnInput input = host::readReturnText(kAllForms);
    host::Household household(moduleFactory(), input);
    household.calculate();
    host::PageSet pages(household);
    const QJsonArray listed = host::pagesJson(pages).value("pages").toArray();
    ASSERT_EQ(listed.size(), static_cast<int>(pages.pages().size()));
    for (int i = 0; i < listed.size(); ++i) {
        const QJsonObject page = listed[i].toObject();
        BaseTaxPage& shown = *pages.pages()[static_cast<size_t>(i)].page;
        EXPECT_EQ(page.value("class").toString(), QString::fromLatin1(shown.metaObject()->className()));
        EXPECT_EQ(page.value("width").toInt(), 735);
        EXPECT_EQ(page.value("height").toInt(), 630);
        std::set<std::string> boundNames;
        for (const QJsonValue& value : page.value("objects").toArray()) {
            const QJsonObject object = value.toObject();
            if (!object.value("field").isNull()) {
                EXPECT_FALSE(object.value("registry").isNull());
                boundNames.insert(object.value("name").toString().toStdString());
            }
        }
        size_t registered = shown.inputFloatFields.size() + shown.calcFloatFields.size() + shown.boolFields.size() +
                            shown.radioFields.size() + shown.dateFields.size() + shown.inputStringFields.size() +
                            shown.calcStringFields.size();
        EXPECT_EQ(boundNames.size(), registered) << page.value("class").toString().toStdString();
    }
}

}  // namespace
