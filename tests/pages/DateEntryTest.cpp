// The invoice dates of Schedule ON(S12) driven as a user drives them, on the page inside a
// scroll area as the host shows it: the wheel over a date the user is not in scrolls the
// page, a click beside the calendar button changes nothing, a typed date is stored as typed
// or refused and said, and every way of entering a date stays within 2021.
#include "PageTestSupport.h"

#include "engine/forms/TaxData_ON_Sch12.h"
#include "pages/credits/TaxForm_ON_Sch12_tab1.h"

#include <brennick/PageWidgets.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTimer>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The page bound, filled and shown in a short scroll area in an active window, so that the
// page scrolls and the focus moves as it does for a user.
struct ScrolledSch12 {
    TaxData_ON_Sch12 form;
    QScrollArea area;
    TaxForm_ON_Sch12_tab1* page = new TaxForm_ON_Sch12_tab1(1, &form, nullptr);
    ChangeRecorder changes;
    NoticeRecorder notices;

    ScrolledSch12() {
        page->associate();
        page->GetDataFromDoc();
        area.setWidget(page);
        area.resize(900, 300);
        area.show();
        QApplication::setActiveWindow(&area);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&area));
    }
    StyledDateEdit* date(int row) {
        auto* edit = page->findChild<StyledDateEdit*>(QStringLiteral("fld_date_%1").arg(row));
        EXPECT_NE(edit, nullptr) << row;
        return edit;
    }
    // A stored date, shown as the host shows it after a recalculation.
    void store(int row, const QDate& day) {
        static_cast<CDateField*>(form.findField(QStringLiteral("fld_date_%1").arg(row)))->m_value = day;
        page->GetDataFromDoc();
    }
    // Wheel notches (positive: away from the user) with the pointer over the widget's middle,
    // delivered as the window system delivers them (passed on to the parents while ignored).
    static void wheel(QWidget* widget, int notches) {
        const QPoint at(widget->width() / 2, widget->height() / 2);
        for (int i = 0; i < std::abs(notches); ++i) {
            QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, notches > 0 ? 120 : -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QSpontaneKeyEvent::setSpontaneous(&event);
            QApplication::instance()->notify(widget, &event);
        }
    }
};

// --- The wheel ------------------------------------------------------------------------------

// Three notches over 2021/06/15 with the focus elsewhere scroll the page and leave the date;
// with the focus in the edit they step it, and never past the year's end.
TEST(DateEntryWheel, ScrollsThePageUnlessTheDateHasTheFocus) {
    ScrolledSch12 shown;
    shown.store(3, QDate(2021, 6, 15));
    QScrollBar* bar = shown.area.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    StyledDateEdit* edit = shown.date(3);
    ASSERT_FALSE(edit->hasFocus());
    ScrolledSch12::wheel(edit, -3);
    EXPECT_EQ(shown.form.fld_date_3.m_value, QDate(2021, 6, 15));
    EXPECT_EQ(edit->text(), QStringLiteral("2021/06/15"));
    EXPECT_GT(bar->value(), 0);
    EXPECT_TRUE(shown.changes.fields.empty());

    edit->setFocus();
    ScrolledSch12::wheel(edit, 3);  // the year section: 2022 and on would leave the tax year
    EXPECT_EQ(shown.form.fld_date_3.m_value, QDate(2021, 12, 31));
    EXPECT_EQ(edit->text(), QStringLiteral("2021/12/31"));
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

// --- Typed dates ----------------------------------------------------------------------------

struct TypedDate {
    const char* typed;
    QDate stored;        // invalid: refused
    const char* notice;  // the status line of a refusal
};

// Each text typed into a blank invoice date and finished with Return is stored as typed, or
// refused with one line saying why, the typed text kept while the user is in the edit and the
// blank shown again once they leave it. A stored date shows again after a refresh.
TEST(DateEntryTyped, StoredAsTypedOrRefusedWithWhy) {
    const TypedDate cases[] = {
        {"2021/06/15", QDate(2021, 6, 15), nullptr},
        {"2021/01/01", QDate(2021, 1, 1), nullptr},
        {"2021/12/31", QDate(2021, 12, 31), nullptr},
        {"2020/06/15", QDate(), R"(Row 4 date on final invoice: "2020/06/15" is not in 2021, the year of this return)"},
        {"1999/12/31", QDate(), R"(Row 4 date on final invoice: "1999/12/31" is not in 2021, the year of this return)"},
        {"2020/02/29", QDate(), R"(Row 4 date on final invoice: "2020/02/29" is not in 2021, the year of this return)"},
        {"2022/01/01", QDate(), R"(Row 4 date on final invoice: "2022/01/01" is not in 2021, the year of this return)"},
        {"2021/02/29", QDate(), R"(Row 4 date on final invoice: "2021/02/29" is not a date in the format yyyy/MM/dd)"},
        {"20210615", QDate(), R"(Row 4 date on final invoice: "20210615" is not a date in the format yyyy/MM/dd)"},
        {"2020-12-15", QDate(), R"(Row 4 date on final invoice: "2020-12-15" is not a date in the format yyyy/MM/dd)"},
        {"2021/6/15", QDate(), R"(Row 4 date on final invoice: "2021/6/15" is not a date in the format yyyy/MM/dd)"},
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
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.typed));
        if (c.stored.isValid()) {
            EXPECT_TRUE(shown.notices.notices.empty());
            EXPECT_EQ(shown.changes.fields.size(), 1u);
            shown.page->GetDataFromDoc();
            EXPECT_EQ(edit->text(), QString::fromLatin1(c.typed));
            continue;
        }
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

struct EditedDate {
    const char* how;
    QDate before;  // invalid: blank
    std::function<void(StyledDateEdit*)> edit;
    bool leaveByHiding;  // the page hidden while the user is in the edit (its tab left), else Return
    QDate stored;
    const char* notice;  // the status line of a refusal
};

void commitFromInputMethod(StyledDateEdit* edit, const char* text) {
    QInputMethodEvent event;
    event.setCommitString(QString::fromUtf8(text));
    QApplication::sendEvent(edit, &event);
}

// A click into the edit's text, right of its end: the cursor goes after a blank date's blank.
void clickInto(StyledDateEdit* edit) {
    auto* text = edit->findChild<QLineEdit*>();
    QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(text->width() / 2, text->height() / 2));
}

// Pastes a text at the cursor or over the selection through the edit's context menu.
void pasteFromMenu(StyledDateEdit* edit, const char* text) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        const QString pasteKey = QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        for (QAction* action : menu->actions())
            if (action->text().endsWith(pasteKey))
                action->trigger();
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit, &event);
}

// However the text of a blank date or of a stored 2021/03/03 is changed (cut and typed again, a
// character beyond the Basic Multilingual Plane typed, the menu's Paste, an input method's text)
// it is read as typed when the entry finishes, by Return or by the page being hidden while the
// user is still in the edit.
TEST(DateEntryTyped, EveryWayOfChangingTheTextIsReadAsTyped) {
    const EditedDate cases[] = {
        {"cut, typed, page hidden", QDate(2021, 3, 3),
         [](StyledDateEdit* edit) {
             QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
             QTest::keyClicks(edit, QStringLiteral("2021/06/15"));
         },
         true, QDate(2021, 6, 15), nullptr},
        {"cut, page hidden", QDate(2021, 3, 3),
         [](StyledDateEdit* edit) {
             QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
         },
         true, QDate(), nullptr},
        {"emoji, page hidden", QDate(2021, 3, 3),
         [](StyledDateEdit* edit) {
             QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString::fromUtf8("\U0001F600"), Qt::NoModifier);
         },
         true, QDate(2021, 3, 3), R"(Row 4 date on final invoice: "??" is not a date in the format yyyy/MM/dd)"},
        {"menu Paste, Return", QDate(),
         [](StyledDateEdit* edit) {
             clickInto(edit);
             pasteFromMenu(edit, "2021/06/15");
         },
         false, QDate(2021, 6, 15), nullptr},
        {"menu Paste, page hidden", QDate(2021, 3, 3),
         [](StyledDateEdit* edit) {
             edit->selectAll();
             pasteFromMenu(edit, "15/06/2021");
         },
         true, QDate(2021, 3, 3), R"(Row 4 date on final invoice: "15/06/2021" is not a date in the format yyyy/MM/dd)"},
        {"input method, Return", QDate(),
         [](StyledDateEdit* edit) {
             clickInto(edit);
             commitFromInputMethod(edit, "2021/06/15");
         },
         false, QDate(2021, 6, 15), nullptr},
        {"input method, page hidden", QDate(),
         [](StyledDateEdit* edit) {
             clickInto(edit);
             commitFromInputMethod(edit, "2021/6/5");
         },
         true, QDate(), R"(Row 4 date on final invoice: "2021/6/5" is not a date in the format yyyy/MM/dd)"},
    };
    for (const EditedDate& c : cases) {
        SCOPED_TRACE(c.how);
        ScrolledSch12 shown;
        shown.store(4, c.before);
        StyledDateEdit* edit = shown.date(4);
        edit->setFocus(Qt::TabFocusReason);
        c.edit(edit);
        if (c.leaveByHiding)
            shown.page->hide();
        else
            QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(shown.form.fld_date_4.m_value, c.stored);
        QStringList notices;
        for (const QString& notice : shown.notices.notices)
            notices << notice;
        EXPECT_EQ(notices.join('\n').toStdString(), c.notice ? c.notice : "");
        if (c.leaveByHiding) {
            EXPECT_EQ(edit->text().trimmed(), c.stored.isValid() ? c.stored.toString("yyyy/MM/dd") : QString());
        }
    }
}

// --- The tax year ---------------------------------------------------------------------------

// Up on a blank date starts at 2021/01/01 and the arrows stop at both ends of 2021; the
// calendar offers the days of 2021 only. Nothing outside 2021 is ever stored.
TEST(DateEntryYear, ArrowsAndCalendarStopAtTheEndsOfTheTaxYear) {
    ScrolledSch12 shown;
    StyledDateEdit* edit = shown.date(6);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(shown.form.fld_date_6.m_value, QDate(2021, 1, 1));
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(shown.form.fld_date_6.m_value, QDate(2021, 1, 1));
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(shown.form.fld_date_6.m_value, QDate(2021, 12, 31));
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
