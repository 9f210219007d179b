// The pages in the host's window: each page in a scroll area, laid out at least at its own
// size and scrolled where the window is smaller; the status bar says what became of an
// entry or a link; the message list shows the checks' messages as `calc` prints them.
#include "HostProgramSupport.h"
#include "ModuleSupport.h"
#include "WidgetSupport.h"

#include <host/Pages.h>
#include <host/Report.h>
#include <host/ReturnInput.h>
#include <host/Road.h>

#include <brennick/BaseTaxPage.h>
#include <brennick/PageWidgets.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <string>

namespace {

using namespace hosttest;

// A couple whose returns attach every form with a page.
const char kEveryFormCouple[] = R"json({
    "federal": {"m_dLine23600": 52000, "m_dLine26000": 52000, "m_bHasSpouse": true, "m_nSpouseAge": 50,
                "m_dSpouseLine23600": 31000, "m_dSpouseLine26000": 31000, "m_dLine21400": 3000},
    "ontario": {"ON(S11)": {"fld_1": 500}, "ON(S12)": {}, "ON479-A": {}, "ON(S2)": {}, "ON428-A": {}, "T1221": {}},
    "spouse": {
        "federal": {"m_dLine23600": 31000, "m_dLine26000": 31000, "m_bHasSpouse": true, "m_nSpouseAge": 50,
                    "m_dSpouseLine23600": 52000, "m_dSpouseLine26000": 52000},
        "ontario": {"ON(S11)": {"fld_1": 500}, "ON(S12)": {}, "ON479-A": {}, "ON(S2)": {}, "ON428-A": {},
                    "T1221": {}}}})json";

// A newcomer spouse aged 70 with a low income, whose own return is not in the file: the
// calculation gives Schedule ON(S2) line 1 the spouse's age amount of 5,312.
const char kImmigrantSpouse[] = R"json({"federal": {"m_dLine23600": 52000, "m_dLine26000": 52000, "m_bHasSpouse": true,
    "m_bSpouseImmigrant": true, "m_nSpouseAge": 70, "m_dSpouseLine23600": 10000}, "federalForms": {"Sch2": {}}})json";

// A return without ON479-A: line 63050 of ON479 has no form to open.
const char kNoCareExpenses[] = R"json({"federal": {"m_dLine23600": 52000, "m_dLine26000": 52000}})json";

// The pages of a computed return in their window.
struct Shown {
    explicit Shown(const char* json)
        : input((ensureApplication(), host::readReturnText(json))), household(moduleFactory(), input) {}
    host::ReturnInput input;
    host::Household household;
    const bool calculated = (household.calculateSettled(), true);  // as the host does before the pages
    host::PageSet pages{household, QString::fromUtf8(ONTARIO_MODULE_PATH)};
    host::PagesWindow window{pages, QStringLiteral("return")};
};

// The least size a layout gives a widget: its minimum size where one is set, else its
// minimum size hint, never more than its maximum size.
QSize leastSize(const QWidget& widget) {
    const QSize set = widget.minimumSize(), hint = widget.minimumSizeHint();
    return QSize(set.width() > 0 ? set.width() : hint.width(), set.height() > 0 ? set.height() : hint.height())
        .boundedTo(widget.maximumSize());
}

class HostWindowSizes : public ::testing::TestWithParam<QSize> {};

// On every tab no widget of the page is smaller than its least size, and the page scrolls
// to its last row and its last column.
TEST_P(HostWindowSizes, EveryPageIsLaidOutAtItsOwnSizeAndScrollsToItsEnd) {
    Shown shown(kEveryFormCouple);
    shown.window.resize(GetParam());
    shown.window.show();
    ASSERT_EQ(shown.window.tabs().count(), static_cast<int>(shown.pages.pages().size()));
    for (int i = 0; i < shown.window.tabs().count(); ++i) {
        shown.window.showTab(i);
        QApplication::processEvents();
        BaseTaxPage& page = *shown.pages.pages()[static_cast<size_t>(i)].page;
        const std::string name = std::string(shown.pages.pages()[static_cast<size_t>(i)].spouse ? "spouse " : "") +
                                 page.metaObject()->className();
        SCOPED_TRACE(name);
        EXPECT_GE(page.width(), page.minimumSizeHint().width());
        EXPECT_GE(page.height(), page.minimumSizeHint().height());
        QStringList squeezed;
        int lastRow = 0, lastColumn = 0;
        for (QWidget* widget : page.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!widget->isVisibleTo(&page))
                continue;
            const QSize least = leastSize(*widget);
            if (widget->width() < least.width() || widget->height() < least.height())
                squeezed << QStringLiteral("%1 %2x%3 < %4x%5")
                                .arg(widget->objectName())
                                .arg(widget->width())
                                .arg(widget->height())
                                .arg(least.width())
                                .arg(least.height());
            lastRow = std::max(lastRow, widget->geometry().bottom());
            lastColumn = std::max(lastColumn, widget->geometry().right());
        }
        EXPECT_TRUE(squeezed.isEmpty()) << squeezed.join(", ").toStdString();

        QScrollArea& area = shown.window.scrollArea(i);
        area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
        area.horizontalScrollBar()->setValue(area.horizontalScrollBar()->maximum());
        const QPoint end = page.mapTo(area.viewport(), QPoint(lastColumn, lastRow));
        EXPECT_LT(end.y(), area.viewport()->height());
        EXPECT_LT(end.x(), area.viewport()->width());
    }
}

INSTANTIATE_TEST_SUITE_P(Window, HostWindowSizes, ::testing::Values(QSize(1280, 800), QSize(800, 600)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

// The window opens no larger than the screen's available area (the offscreen screen's).
TEST(HostWindow, OpensNoLargerThanTheScreen) {
    Shown shown(kEveryFormCouple);
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    const QSize opening = shown.window.openingSize();
    EXPECT_LE(opening.width(), available.width());
    EXPECT_LE(opening.height(), available.height());
}

void type(DoubleLineEdit& edit, const char* value) {
    edit.lineEdit()->selectAll();
    QTest::keyClicks(edit.lineEdit(), QString::fromLatin1(value));
    QTest::keyClick(edit.lineEdit(), Qt::Key_Return);
}

// ON428 line 28 (lines 26 plus 27), which the calculation rewrites, has no return line
// code: it is named by its return, its form and its printed number.
TEST(HostWindow, AReplacedEntryWithoutALineCodeIsNamedAsItsPageShowsIt) {
    Shown shown(kEveryFormCouple);
    for (const bool spouse : {false, true}) {
        auto* line28 = pageOf(shown.pages, "TaxForm_ON_Tax_tab2", spouse)->findChild<DoubleLineEdit*>("fld_b4_58440");
        ASSERT_NE(line28, nullptr);
        type(*line28, "99999");
        const QString held = line28->text();
        EXPECT_NE(held, "99,999.00");
        EXPECT_EQ(shown.window.statusBar()->currentMessage(),
                  QStringLiteral("%1ON428 line 28: 99,999.00 was replaced by %2 from the calculation")
                      .arg(spouse ? "Spouse " : "", held));
    }
    // Schedule ON(S2)'s overwrite box stands on line 59020.
    auto* overwrite = pageOf(shown.pages, "TaxForm_ON_Sch2_tab1")->findChild<StyledCheckBox*>("fld_overwrite_5902");
    ASSERT_NE(overwrite, nullptr);
    QTest::mouseClick(overwrite, Qt::LeftButton);
    EXPECT_EQ(shown.window.statusBar()->currentMessage().toStdString(),
              "Line 59020: ticked was replaced by not ticked from the calculation");
    EXPECT_FALSE(overwrite->isChecked());
}

// An entry the calculation replaces is named in the status bar with what was typed and what
// the calculation put there; an entry that stays leaves the status bar empty.
TEST(HostWindow, TheStatusBarSaysWhenTheCalculationReplacesAnEntry) {
    Shown shown(kImmigrantSpouse);
    BaseTaxPage* s2 = pageOf(shown.pages, "TaxForm_ON_Sch2_tab1");
    ASSERT_NE(s2, nullptr);
    auto* line1 = s2->findChild<DoubleLineEdit*>("fld_1");
    ASSERT_NE(line1, nullptr);
    type(*line1, "2000");
    EXPECT_EQ(shown.window.statusBar()->currentMessage().toStdString(),
              "Line 59020: 2,000.00 was replaced by 5,312.00 from the calculation");
    EXPECT_EQ(line1->text().toStdString(), "5,312.00");

    // With the overwrite box ticked the typed amount stays.
    s2->findChild<StyledCheckBox*>("fld_overwrite_5902")->click();
    type(*line1, "2000");
    EXPECT_EQ(line1->text().toStdString(), "2,000.00");
    EXPECT_TRUE(shown.window.statusBar()->currentMessage().isEmpty())
        << shown.window.statusBar()->currentMessage().toStdString();

    // The edit widgets' own notices (a refused entry) go to the same line.
    BaseTaxPage::noticeEntry("Line 59020: a refused entry");
    EXPECT_EQ(shown.window.statusBar()->currentMessage(), "Line 59020: a refused entry");
}

// Enters the first child's adoption expenses through line 23's worksheet and accepts it.
void enterAdoptionExpenses(DoubleLineEdit& line23, const char* expenses) {
    ASSERT_NE(line23.worksheetButton(), nullptr);
    BaseTaxPage::setWorksheetDialogRunner([expenses](QDialog& dialog) {
        dialog.findChild<DoubleLineEdit*>("m_dExpenses_1")->lineEdit()->setText(QString::fromLatin1(expenses));
        dialog.accept();
    });
    QTest::mousePress(line23.worksheetButton(), Qt::LeftButton);
    BaseTaxPage::setWorksheetDialogRunner(nullptr);
}

// Without a spouse the federal adoption worksheet is the Ontario one: an expense entered
// through line 23's worksheet gives way to the federal worksheet's (none here), and the
// status bar says so.
TEST(HostWindow, TheStatusBarSaysWhenTheCalculationReplacesAWorksheetEntry) {
    Shown shown(kNoCareExpenses);
    auto* line23 = pageOf(shown.pages, "TaxForm_ON_Tax_tab1")->findChild<DoubleLineEdit*>("fld_5833");
    ASSERT_NE(line23, nullptr);
    enterAdoptionExpenses(*line23, "4000");
    EXPECT_EQ(line23->text().toStdString(), "0.00");
    EXPECT_EQ(shown.window.statusBar()->currentMessage().toStdString(),
              "Line 58330: 4,000.00 was replaced by 0.00 from the calculation");
}

// The status line is always the last entry's: a refusal on line 63100 goes when 0 is typed
// again into line 63110, which holds 0 (no change, no recalculation); a replaced entry's
// notice goes with the next entry taken as typed.
TEST(HostWindow, EachEntryReplacesTheStatusLine) {
    Shown shown(kNoCareExpenses);
    BaseTaxPage* on479 = pageOf(shown.pages, "TaxForm_ON_Credit_tab1");
    ASSERT_NE(on479, nullptr);
    type(*on479->findChild<DoubleLineEdit*>("fld_63100"), "abc");
    EXPECT_EQ(shown.window.statusBar()->currentMessage().toStdString(), R"(Line 63100: "abc" is not an amount)");
    type(*on479->findChild<DoubleLineEdit*>("fld_pol_contribution"), "0");
    EXPECT_TRUE(shown.window.statusBar()->currentMessage().isEmpty())
        << shown.window.statusBar()->currentMessage().toStdString();

    auto* line23 = pageOf(shown.pages, "TaxForm_ON_Tax_tab1")->findChild<DoubleLineEdit*>("fld_5833");
    enterAdoptionExpenses(*line23, "4000");
    EXPECT_FALSE(shown.window.statusBar()->currentMessage().isEmpty());
    type(*on479->findChild<DoubleLineEdit*>("fld_pol_contribution"), "250");
    EXPECT_TRUE(shown.window.statusBar()->currentMessage().isEmpty())
        << shown.window.statusBar()->currentMessage().toStdString();
}

// ON-BEN's box 61020, which the calculation ticks for a return without a spouse: every click
// says it was ticked again, and the box shows its field after each.
TEST(HostWindow, ACheckBoxTheCalculationTicksShowsItsFieldAfterEveryClick) {
    Shown shown(kNoCareExpenses);
    BaseTaxPage* onben = pageOf(shown.pages, "TaxForm_ON_BEN_tab1");
    ASSERT_NE(onben, nullptr);
    auto* box = onben->findChild<StyledCheckBox*>("fld_OEPTC_apply");
    ASSERT_NE(box, nullptr);
    const CField* field = onben->fieldOf(box);
    ASSERT_NE(field, nullptr);
    for (int click = 1; click <= 3; ++click) {
        SCOPED_TRACE(click);
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_TRUE(static_cast<const CBoolField*>(field)->isSet());
        EXPECT_TRUE(box->isChecked());
        EXPECT_EQ(shown.window.statusBar()->currentMessage().toStdString(),
                  "Line 61020: not ticked was replaced by ticked from the calculation");
    }
}

struct LinkCase {
    const char* file;
    const char* line;  // the linked amount edit on ON479
    int code;
    const char* opens;  // the page class the link opens, or null
};

class HostWindowLinks : public ::testing::TestWithParam<LinkCase> {};

// A linked line opens its form's page and is marked opened; a line whose form has no page
// here opens nothing, says so and stays unopened.
TEST_P(HostWindowLinks, ALinkOpensItsFormOrSaysItCannot) {
    const LinkCase& c = GetParam();
    Shown shown(c.file);
    const int from = pageIndex(shown.pages, "TaxForm_ON_Credit_tab1");
    ASSERT_GE(from, 0);
    shown.window.showTab(from);
    BaseTaxPage& on479 = *shown.pages.pages()[static_cast<size_t>(from)].page;
    auto* edit = on479.findChild<DoubleLineEdit*>(QString::fromLatin1(c.line));
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(edit->worksheetButton(), nullptr);
    QTest::mousePress(edit->worksheetButton(), Qt::LeftButton);
    if (c.opens) {
        EXPECT_EQ(shown.window.tabs().currentIndex(), pageIndex(shown.pages, c.opens));
        EXPECT_TRUE(on479.lineLinks.at(c.code).m_bOpened);
        EXPECT_TRUE(shown.window.statusBar()->currentMessage().isEmpty());
    } else {
        EXPECT_EQ(shown.window.tabs().currentIndex(), from);
        EXPECT_FALSE(on479.lineLinks.at(c.code).m_bOpened);
        EXPECT_EQ(shown.window.statusBar()->currentMessage(),
                  QStringLiteral("Line %1: the form that supplies it has no page here, so the link opens nothing")
                      .arg(c.code));
    }
}

INSTANTIATE_TEST_SUITE_P(Window, HostWindowLinks,
                         ::testing::Values(
                             // Line 32000's federal Schedule 11 has no page in this host.
                             LinkCase{kEveryFormCouple, "fld_F32000", 32000, nullptr},
                             LinkCase{kEveryFormCouple, "fld_63050", 63050, "TaxForm_ON479_A_tab1"},
                             LinkCase{kNoCareExpenses, "fld_63050", 63050, nullptr}),
                         [](const ::testing::TestParamInfo<LinkCase>& info) {
                             return std::string(info.param.line) + (info.param.opens ? "_opens" : "_opensNothing") +
                                    std::to_string(info.index);
                         });

// The messages of the report's sections, the spouse's marked, in the report's order.
QStringList reportMessages(const QByteArray& report) {
    QStringList messages;
    QString prefix;
    bool inMessages = false;
    for (const QString& line : QString::fromUtf8(report).split('\n')) {
        if (line.startsWith("Ontario return 2021: spouse"))
            prefix = "Spouse: ";
        if (line.startsWith("Messages ("))
            inMessages = true;
        else if (line.isEmpty())
            inMessages = false;
        else if (inMessages)
            messages << prefix + line.mid(2);
    }
    return messages;
}

std::string listed(const QListWidget& list) {
    QStringList rows;
    for (int i = 0; i < list.count(); ++i)
        rows << list.item(i)->text();
    return rows.join('\n').toStdString();
}

// The message list shows the checks' messages as the report prints them, renewed (not
// added to) after each calculation.
TEST(HostWindow, TheMessageListShowsTheChecksAsCalcPrintsThem) {
    Shown shown(kImmigrantSpouse);
    const QStringList expected = reportMessages(host::textReport(shown.household));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(listed(shown.window.messages()), expected.join('\n').toStdString());

    auto* line1 = pageOf(shown.pages, "TaxForm_ON_Sch2_tab1")->findChild<DoubleLineEdit*>("fld_1");
    type(*line1, "2000");
    EXPECT_EQ(listed(shown.window.messages()),
              reportMessages(host::textReport(shown.household)).join('\n').toStdString());
}

// After an entry through the spouse's adoption worksheet, every page shows settled values:
// one more run of the road changes nothing.
TEST(HostWindow, AnEntryLeavesEveryPageSettled) {
    Shown shown(kEveryFormCouple);
    BaseTaxPage* on428 = pageOf(shown.pages, "TaxForm_ON_Tax_tab1", true);
    ASSERT_NE(on428, nullptr);
    auto* line23 = on428->findChild<DoubleLineEdit*>("fld_5833");
    ASSERT_NE(line23, nullptr);
    enterAdoptionExpenses(*line23, "8000");
    EXPECT_EQ(line23->text().toStdString(), "8,000.00");
    // A couple's Ontario worksheet stays: nothing was replaced.
    EXPECT_TRUE(shown.window.statusBar()->currentMessage().isEmpty())
        << shown.window.statusBar()->currentMessage().toStdString();
    const QByteArray shownReport = QJsonDocument(host::jsonReport(shown.household)).toJson();
    shown.household.calculate();
    EXPECT_EQ(QJsonDocument(host::jsonReport(shown.household)).toJson(), shownReport);
}

// `shots --window` draws the window at the given size with each page's tab current.
TEST(HostWindow, WindowShotsDrawTheWindowForEveryPage) {
    QTemporaryDir dir;
    const QString file = writeReturnFile(dir, kEveryFormCouple);
    HostRun listed = runHost({"pages", "--json", file});
    ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    const QJsonArray pages = QJsonDocument::fromJson(listed.out).object().value("pages").toArray();

    HostRun shot = runHost({"shots", "--window", "800x600", file, dir.filePath("shots")});
    ASSERT_EQ(shot.exitCode, 0) << shot.err.toStdString();
    EXPECT_TRUE(shot.err.isEmpty()) << shot.err.toStdString();
    EXPECT_EQ(QDir(dir.filePath("shots")).entryList({"*.png"}, QDir::Files).size(), pages.size());
    for (const QJsonValue& value : pages) {
        const QJsonObject page = value.toObject();
        const QString name = QStringLiteral("window_") + (page.value("return").toString() == "spouse" ? "spouse_" : "") +
                             page.value("class").toString() + ".png";
        const QImage image(QDir(dir.filePath("shots")).filePath(name));
        EXPECT_EQ(image.size(), QSize(800, 600)) << name.toStdString();
    }
    for (const char* size : {"800", "0x600", "800x", "axb", "800x600x2"})
        EXPECT_EQ(runHost({"shots", "--window", size, file, dir.filePath("bad")}).exitCode, 2) << size;
}

}  // namespace
