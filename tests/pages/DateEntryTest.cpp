// The invoice dates of Schedule ON(S12) driven as a user drives them, on the page inside a
// scroll area as the host shows it: the wheel over a date the user is not in scrolls the page;
// a click beside the calendar button changes nothing; a typed date is stored or refused with
// why; no step leaves 2021. (Every way into a date's text stands in the table of the ways into
// every kind of edit, EntryWaysTest.cpp.)
#include "EntryWays.h"
#include "PageTestSupport.h"

#include "engine/forms/TaxData_ON_Sch12.h"
#include "pages/credits/TaxForm_ON_Sch12_tab1.h"

#include <brennick/PageWidgets.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The page bound, filled and shown in a short scroll area in an active window, the focus on
// line 2 (away from the dates), so that the page scrolls and the focus moves as it does for a
// user.
struct ScrolledSch12 {
    TaxData_ON_Sch12 form;
    QScrollArea area;
    TaxForm_ON_Sch12_tab1* page = new TaxForm_ON_Sch12_tab1(1, &form, nullptr);
    ChangeRecorder changes;
    NoticeRecorder notices;

    ScrolledSch12() {
        page->associate();
        page->GetDataFromDoc();
        EXPECT_TRUE(ways::showScrolled(area, page, QSize(900, 300)));
        away()->setFocus();
    }
    StyledDateEdit* date(int row) {
        auto* edit = page->findChild<StyledDateEdit*>(QStringLiteral("fld_date_%1").arg(row));
        EXPECT_NE(edit, nullptr) << row;
        return edit;
    }
    QWidget* away() { return page->findChild<QWidget*>(QStringLiteral("fld_AmtGovAssistant")); }
    // A stored date, shown as the host shows it after a recalculation.
    void store(int row, const QDate& day) {
        static_cast<CDateField*>(form.findField(QStringLiteral("fld_date_%1").arg(row)))->m_value = day;
        page->GetDataFromDoc();
    }
};

// --- The wheel ------------------------------------------------------------------------------

// Three notches over 2021/12/30 with the focus elsewhere scroll the page and leave the date;
// with the focus in the edit they step its day, and never past the year's end.
TEST(DateEntryWheel, ScrollsThePageUnlessTheDateHasTheFocus) {
    ScrolledSch12 shown;
    shown.store(3, QDate(2021, 12, 30));
    QScrollBar* bar = shown.area.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    StyledDateEdit* edit = shown.date(3);
    ASSERT_FALSE(edit->hasFocus());
    ways::wheel(edit, -3);
    EXPECT_FALSE(edit->hasFocus());
    EXPECT_EQ(shown.form.fld_date_3.m_value, QDate(2021, 12, 30));
    EXPECT_EQ(edit->text(), QStringLiteral("2021/12/30"));
    EXPECT_GT(bar->value(), 0);
    EXPECT_TRUE(shown.changes.fields.empty());

    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    ways::wheel(edit, 3);
    EXPECT_EQ(shown.form.fld_date_3.m_value, QDate(2021, 12, 31));
    EXPECT_EQ(edit->text(), QStringLiteral("2021/12/31"));
    EXPECT_EQ(shown.changes.fields.size(), 1u);
}

// The page scrolled by the wheel brings the date the user is in under the pointer, which never
// moved onto it: the notches that reach it go on scrolling the page, and its date stays.
TEST(DateEntryWheel, AFocusedDateScrolledUnderThePointerIsNotStepped) {
    ScrolledSch12 shown;
    shown.store(4, QDate(2021, 6, 15));
    StyledDateEdit* inUse = shown.date(4);
    inUse->setFocus();
    QTest::keyClick(inUse, Qt::Key_End);  // on the day, which a notch could step
    QScrollBar* bar = shown.area.verticalScrollBar();
    const QPoint pointer = ways::pointOnto(shown.date(1));
    const int before = bar->value();
    const std::vector<QWidget*> reached = ways::wheelUnderPointer(&shown.area, pointer, -12);
    ASSERT_TRUE(std::any_of(reached.begin(), reached.end(), [&](QWidget* w) { return inUse->isAncestorOf(w); }));
    EXPECT_TRUE(inUse->hasFocus());
    EXPECT_EQ(shown.form.fld_date_4.m_value, QDate(2021, 6, 15));
    EXPECT_EQ(inUse->text(), QStringLiteral("2021/06/15"));
    EXPECT_TRUE(shown.changes.fields.empty());
    EXPECT_GT(bar->value(), before);
}

// The rule is the edit's own: a date edit given no focus policy by its page takes no focus
// from a wheel notch and lets the page scroll.
TEST(DateEntryWheel, TheEditTakesNoFocusFromTheWheel) {
    QScrollArea area;
    auto* content = new QWidget;
    content->setMinimumSize(400, 2000);
    auto* edit = new StyledDateEdit(content);
    edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    edit->setDate(QDate(2021, 6, 15));
    edit->move(10, 10);
    auto* other = new QLineEdit(content);
    other->move(10, 60);
    area.setWidget(content);
    area.resize(400, 200);
    area.show();
    QApplication::setActiveWindow(&area);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    other->setFocus();
    ways::wheel(edit, -2);
    EXPECT_FALSE(edit->hasFocus());
    EXPECT_EQ(edit->date(), QDate(2021, 6, 15));
    EXPECT_GT(area.verticalScrollBar()->value(), 0);
}

// --- Clicks ---------------------------------------------------------------------------------

// A click at the edit's lower edge, on its left frame or sent to the edit itself places the
// cursor and changes nothing; the calendar button still opens the calendar.
TEST(DateEntryClick, BesideTheCalendarButtonChangesNothing) {
    ScrolledSch12 shown;
    shown.store(2, QDate(2021, 6, 15));
    StyledDateEdit* edit = shown.date(2);
    const QPoint points[] = {{edit->width() / 2, edit->height() - 1}, {1, edit->height() / 2},
                             {edit->width() / 2, edit->height() / 2}, {edit->width() - 30, 1}};
    for (const QPoint& at : points) {
        SCOPED_TRACE(at.x() * 1000 + at.y());
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_TRUE(edit->hasFocus());
        EXPECT_EQ(edit->date(), QDate(2021, 6, 15));
        EXPECT_EQ(shown.form.fld_date_2.m_value, QDate(2021, 6, 15));
    }
    QTest::mouseDClick(edit, Qt::LeftButton, Qt::NoModifier, points[0]);
    EXPECT_EQ(shown.form.fld_date_2.m_value, QDate(2021, 6, 15));
    EXPECT_TRUE(shown.changes.fields.empty());

    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() - 5, edit->height() / 2));
    ASSERT_NE(edit->calendarWidget(), nullptr);
    EXPECT_TRUE(edit->calendarWidget()->isVisible());
    EXPECT_EQ(edit->calendarWidget()->selectedDate(), QDate(2021, 6, 15));
    EXPECT_TRUE(shown.changes.fields.empty());
}

// A click that brings the focus selects the whole text, so that a date typed next replaces
// it; a click in a date the user is already in places the cursor, to mend one part.
TEST(DateEntryClick, TheFocusingClickSelectsTheWholeText) {
    ScrolledSch12 shown;
    shown.store(2, QDate(2021, 6, 15));
    StyledDateEdit* edit = shown.date(2);
    ways::click(edit);
    EXPECT_EQ(ways::textLine(edit)->selectedText(), QStringLiteral("2021/06/15"));
    ways::click(edit);
    EXPECT_FALSE(ways::textLine(edit)->hasSelectedText());
}

// --- Typed dates ----------------------------------------------------------------------------

struct TypedDate {
    const char* typed;
    QDate stored;        // invalid: refused
    const char* notice;  // the status line of a refusal
};

// Each text typed into a blank invoice date and finished with Return is stored (and shown in
// the edit's format), or refused with one line saying why, the typed text kept while the user
// is in the edit and the blank shown again once they leave it. A stored date shows again
// after a refresh.
TEST(DateEntryTyped, StoredAsTypedOrRefusedWithWhy) {
    const TypedDate cases[] = {
        {"2021/06/15", QDate(2021, 6, 15), nullptr},
        {"2021/01/01", QDate(2021, 1, 1), nullptr},
        {"2021/12/31", QDate(2021, 12, 31), nullptr},
        {"2021-09-03", QDate(2021, 9, 3), nullptr},
        {" 2021-12-31 ", QDate(2021, 12, 31), nullptr},
        {"2020/06/15", QDate(), R"(Row 4 date on final invoice: "2020/06/15" is not in 2021, the year of this return)"},
        {"1999/12/31", QDate(), R"(Row 4 date on final invoice: "1999/12/31" is not in 2021, the year of this return)"},
        {"2020/02/29", QDate(), R"(Row 4 date on final invoice: "2020/02/29" is not in 2021, the year of this return)"},
        {"2022/01/01", QDate(), R"(Row 4 date on final invoice: "2022/01/01" is not in 2021, the year of this return)"},
        {"2020-12-15", QDate(), R"(Row 4 date on final invoice: "2020-12-15" is not in 2021, the year of this return)"},
        {"2021/02/29", QDate(), R"(Row 4 date on final invoice: "2021/02/29" is not a date in the format yyyy/MM/dd)"},
        {"2021-02-29", QDate(), R"(Row 4 date on final invoice: "2021-02-29" is not a date in the format yyyy/MM/dd)"},
        {"20210615", QDate(), R"(Row 4 date on final invoice: "20210615" is not a date in the format yyyy/MM/dd)"},
        {"2021/6/15", QDate(), R"(Row 4 date on final invoice: "2021/6/15" is not a date in the format yyyy/MM/dd)"},
        {"2021-9-3", QDate(), R"(Row 4 date on final invoice: "2021-9-3" is not a date in the format yyyy/MM/dd)"},
        {"2021/09-03", QDate(), R"(Row 4 date on final invoice: "2021/09-03" is not a date in the format yyyy/MM/dd)"},
        {"June 15", QDate(), R"(Row 4 date on final invoice: "June 15" is not a date in the format yyyy/MM/dd)"},
    };
    for (const TypedDate& c : cases) {
        SCOPED_TRACE(c.typed);
        ScrolledSch12 shown;
        StyledDateEdit* edit = shown.date(4);
        ASSERT_TRUE(edit->isBlank());
        edit->setFocus();
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        EXPECT_TRUE(shown.changes.fields.empty());  // nothing before the date is finished
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(shown.form.fld_date_4.m_value, c.stored);
        if (c.stored.isValid()) {
            EXPECT_EQ(edit->text(), c.stored.toString("yyyy/MM/dd"));
            EXPECT_TRUE(shown.notices.notices.empty());
            EXPECT_EQ(shown.changes.fields.size(), 1u);
            shown.page->GetDataFromDoc();
            EXPECT_EQ(edit->text(), c.stored.toString("yyyy/MM/dd"));
            continue;
        }
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.typed));
        ASSERT_EQ(shown.notices.notices.size(), 1u);
        EXPECT_EQ(shown.notices.notices.front().toStdString(), c.notice);
        EXPECT_TRUE(shown.changes.fields.empty());
        shown.date(5)->setFocus();
        EXPECT_TRUE(edit->isBlank());
        EXPECT_EQ(edit->text().trimmed(), QString());
        EXPECT_FALSE(shown.form.fld_date_4.m_value.isValid());
        EXPECT_TRUE(shown.changes.fields.empty());
    }
}

// Over a stored date: a date typed after the focus came by Tab replaces it; a refused one
// leaves it, shown again when the user leaves by Tab; Escape puts it back; deleting the whole
// text clears it.
TEST(DateEntryTyped, OverAStoredDate) {
    ScrolledSch12 shown;
    shown.store(1, QDate(2021, 3, 1));
    StyledDateEdit* edit = shown.date(1);
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(edit, QStringLiteral("2021/07/09"));
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(shown.form.fld_date_1.m_value, QDate(2021, 7, 9));

    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(edit, QStringLiteral("2021/07/32"));
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_FALSE(edit->hasFocus());
    EXPECT_EQ(shown.form.fld_date_1.m_value, QDate(2021, 7, 9));
    EXPECT_EQ(edit->text(), QStringLiteral("2021/07/09"));
    ASSERT_FALSE(shown.notices.notices.empty());
    EXPECT_EQ(shown.notices.notices.back().toStdString(),
              R"(Row 1 date on final invoice: "2021/07/32" is not a date in the format yyyy/MM/dd)");

    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(edit, QStringLiteral("2019"));
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->text(), QStringLiteral("2021/07/09"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(shown.form.fld_date_1.m_value, QDate(2021, 7, 9));

    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(edit->isBlank());
    EXPECT_FALSE(shown.form.fld_date_1.m_value.isValid());
    EXPECT_EQ(shown.changes.fields.size(), 2u);
}

// --- The tax year ---------------------------------------------------------------------------

// Up on a blank date starts at 2021/01/01, and a step that would leave 2021 changes nothing,
// on the day as on the year; the calendar offers the days of 2021 only. Nothing outside 2021
// is ever stored.
TEST(DateEntryYear, ArrowsAndCalendarStopAtTheEndsOfTheTaxYear) {
    ScrolledSch12 shown;
    StyledDateEdit* edit = shown.date(6);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(shown.form.fld_date_6.m_value, QDate(2021, 1, 1));
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(shown.form.fld_date_6.m_value, QDate(2021, 1, 1));
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_PageDown);
    EXPECT_EQ(shown.form.fld_date_6.m_value, QDate(2021, 1, 1));
    QTest::keyClick(edit, Qt::Key_End);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(shown.form.fld_date_6.m_value, QDate(2021, 1, 5));
    shown.store(6, QDate(2021, 12, 31));
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_PageUp);
    EXPECT_EQ(shown.form.fld_date_6.m_value, QDate(2021, 12, 31));
    EXPECT_EQ(shown.changes.fields.size(), 5u);
    for (CField* field : shown.changes.fields)
        EXPECT_EQ(static_cast<CDateField*>(field)->m_value.year(), 2021);

    StyledDateEdit* blank = shown.date(7);
    QTest::mouseClick(blank, Qt::LeftButton, Qt::NoModifier, QPoint(blank->width() - 5, blank->height() / 2));
    QCalendarWidget* calendar = blank->calendarWidget();
    ASSERT_TRUE(calendar && calendar->isVisible());
    EXPECT_EQ(calendar->minimumDate(), QDate(2021, 1, 1));
    EXPECT_EQ(calendar->maximumDate(), QDate(2021, 12, 31));
    EXPECT_EQ(calendar->monthShown(), 1);
    QTest::mouseClick(calendar->findChild<QToolButton*>("qt_calendar_prevmonth"), Qt::LeftButton);
    EXPECT_EQ(calendar->yearShown(), 2021);
    EXPECT_EQ(calendar->monthShown(), 1);
    EXPECT_FALSE(shown.form.fld_date_7.m_value.isValid());
}

}  // namespace
