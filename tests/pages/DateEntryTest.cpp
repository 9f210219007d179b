// The invoice dates of Schedule ON(S12) driven as a user drives them, on the page inside a
// scroll area as the host shows it: every way into a date's text is read once, when the entry
// ends, and stored or refused and said; a step moves the part of the date the cursor is in and
// stays within 2021; the wheel over a date the user is not in scrolls the page; a click beside
// the calendar button changes nothing.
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
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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
        // As the host lays a page out: at least at its own size, scrolled where the area is smaller.
        area.setWidgetResizable(true);
        area.setWidget(page);
        area.resize(900, 300);
        area.show();
        QApplication::setActiveWindow(&area);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&area));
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
    // Wheel notches (positive: away from the user) with the pointer moved onto the widget's
    // middle, delivered as the window system delivers them: to the child under the pointer,
    // which may take the focus from them, and on to its parents while ignored.
    static void wheel(QWidget* widget, int notches) { wheelUnderPointer(widget->window(), pointOnto(widget), notches); }
    // Puts the pointer on the widget's middle as the user does: in sight (the page scrolled to
    // it), moved there from beside the point (so that the window system moves it even where an
    // earlier case left it). Answers the pointer's place on the screen.
    static QPoint pointOnto(QWidget* widget) {
        for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(parent))
                area->ensureWidgetVisible(widget);
        const QPoint middle(widget->width() / 2, widget->height() / 2);
        QTest::mouseMove(widget, middle + QPoint(1, 0));
        QTest::mouseMove(widget, middle);
        return widget->mapToGlobal(middle);
    }
    // Notches at a pointer that stays where it is, each to the child of the window under it
    // then (a scrolled page brings others there); answers the widgets that got them.
    static std::vector<QWidget*> wheelUnderPointer(QWidget* window, const QPoint& pointer, int notches) {
        std::vector<QWidget*> reached;
        for (int i = 0; i < std::abs(notches); ++i) {
            QWidget* under = window->childAt(window->mapFromGlobal(pointer));
            under = under ? under : window;
            const QPoint at = under->mapFromGlobal(pointer);
            QWheelEvent event(at, pointer, QPoint(), QPoint(0, notches > 0 ? 120 : -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QSpontaneKeyEvent::setSpontaneous(&event);
            QApplication::instance()->notify(under, &event);
            reached.push_back(under);
        }
        return reached;
    }
};

// --- The ways into a date's text ----------------------------------------------------------

QLineEdit* textOf(StyledDateEdit* edit) { return edit->findChild<QLineEdit*>(); }

// The focus by Tab from the widget before.
void tabInto(ScrolledSch12& shown, StyledDateEdit* edit) {
    shown.away()->setFocus();
    edit->setFocus(Qt::TabFocusReason);
}

void press(StyledDateEdit* edit, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1) {
    for (int i = 0; i < times; ++i)
        QTest::keyClick(edit, key, modifiers);
}

// A press and release of a button at the middle of the edit's text (which brings the focus).
void clickText(StyledDateEdit* edit, Qt::MouseButton button = Qt::LeftButton) {
    QLineEdit* text = textOf(edit);
    QTest::mouseClick(text, button, Qt::NoModifier, QPoint(text->width() / 2, text->height() / 2));
}

// The offscreen platform deactivates the window as a popup closes, where a window system keeps
// it active and gives the focus back from the popup: while it lives, the window is made active
// again and the edit keeps the focus throughout.
class KeptActive : public QObject {
public:
    explicit KeptActive(QWidget* edit) : m_edit(edit) { edit->installEventFilter(this); }
    ~KeptActive() override {
        QApplication::setActiveWindow(m_edit->window());
        m_edit->removeEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == QEvent::FocusOut &&
               static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason;
    }

private:
    QWidget* m_edit;
};

// Chooses an action of the edit's context menu by its caption ("Paste", "Select All", "Step
// up"), as a user does: highlighted, then Return.
void chooseFromMenu(StyledDateEdit* edit, const QString& caption) {
    const KeptActive active(edit);
    bool chosen = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            const QString text = action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
            if (!chosen && text == caption && action->isEnabled()) {
                menu->setActiveAction(action);
                chosen = true;
            }
        }
        if (chosen)
            QTest::keyClick(menu, Qt::Key_Return);
        else
            menu->close();
    });
    const QPoint at(5, edit->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &event);
    EXPECT_TRUE(chosen) << caption.toStdString();
}

void pasteFromMenu(StyledDateEdit* edit, const char* text) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
    chooseFromMenu(edit, QStringLiteral("Paste"));
}

// The X selection pasted with the middle button (only where the platform keeps one).
void pasteSelection(StyledDateEdit* edit, const char* text) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text), QClipboard::Selection);
    clickText(edit, Qt::MiddleButton);
}

// A text dragged onto the edit's middle and dropped, as the window system delivers a drop: to
// the widget under the pointer that takes drops, or to its nearest parent that does.
void dropOn(StyledDateEdit* edit, const char* text) {
    QWidget* target = textOf(edit);
    while (target && !target->acceptDrops())
        target = target->isWindow() ? nullptr : target->parentWidget();
    if (!target)
        return;
    QMimeData data;
    data.setText(QString::fromUtf8(text));
    const QPoint at = target->mapFrom(edit, QPoint(edit->width() / 2, edit->height() / 2));
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

void commitFromInputMethod(StyledDateEdit* edit, const char* text) {
    QInputMethodEvent event;
    event.setCommitString(QString::fromUtf8(text));
    QApplication::sendEvent(edit, &event);
}

// The calendar the edit's button opens, and its table of days.
QTableView* openCalendar(StyledDateEdit* edit) {
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() - 5, edit->height() / 2));
    QCalendarWidget* calendar = edit->calendarWidget();
    EXPECT_TRUE(calendar && calendar->isVisible());
    return calendar ? calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview")) : nullptr;
}

// A day picked with the mouse from the calendar.
void pickFromCalendar(StyledDateEdit* edit, const QDate& day) {
    QTableView* view = openCalendar(edit);
    ASSERT_NE(view, nullptr);
    edit->calendarWidget()->setCurrentPage(day.year(), day.month());
    // Below the row of day names and right of the week numbers, the month's days follow its 1st.
    QModelIndex cell;
    bool inMonth = false;
    for (int row = 1; row < view->model()->rowCount() && !cell.isValid(); ++row)
        for (int column = 1; column < view->model()->columnCount() && !cell.isValid(); ++column) {
            const QModelIndex index = view->model()->index(row, column);
            inMonth = inMonth || index.data().toInt() == 1;
            if (inMonth && index.data().toInt() == day.day())
                cell = index;
        }
    ASSERT_TRUE(cell.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(cell).center());
}

// Keys pressed in the calendar: its selection moved, then `last` (Return picks, Escape closes).
void keysInCalendar(StyledDateEdit* edit, Qt::Key move, int times, Qt::Key last) {
    QTableView* view = openCalendar(edit);
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < times; ++i)
        QTest::keyClick(view, move);
    QTest::keyClick(view, last);
}

const char kEarlier[] = "Line 63105: an earlier entry's line";
const char kRecalculated[] = "recalculated";

// The host's part: a stored change recalculates the return, which adds its own word to the
// status line after what the entry said.
struct Recalculation {
    Recalculation() {
        BaseTaxPage::setDocumentChangedHandler([this](BaseTaxPage&, CField*) {
            ++runs;
            BaseTaxPage::addEntryNotice(QString::fromLatin1(kRecalculated));
        });
    }
    ~Recalculation() { BaseTaxPage::setDocumentChangedHandler(nullptr); }
    int runs = 0;
};

using Driver = std::function<void(ScrolledSch12&, StyledDateEdit*)>;

struct Way {
    const char* how;
    QDate before;  // invalid: blank
    Driver enter;
    QDate stored;
    const char* shown;  // the edit's text afterwards, blanks around it aside
    std::string line;   // the status line afterwards; it held kEarlier before
    bool needsSelection = false;  // the platform must keep an X selection
};

QDate day(int month, int dayOfMonth) { return QDate(2021, month, dayOfMonth); }

std::string notADate(const char* typed) {
    return std::string("Row 4 date on final invoice: \"") + typed + "\" is not a date in the format yyyy/MM/dd";
}

std::string notIn2021(const char* typed) {
    return std::string("Row 4 date on final invoice: \"") + typed + "\" is not in 2021, the year of this return";
}

// Row 4's date, entered every way a user has: each row asserts the stored field, the text the
// edit shows and the status line, and that a stored change ran one recalculation.
TEST(DateEntryWays, EachWayInIsReadOnceAsTheEntryEnds) {
    const std::string refused1301 = notADate("2021/13/01");
    const Way ways[] = {
        {"typed after Tab, Tab", QDate(),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             tabInto(s, e);
             QTest::keyClicks(e, "2021/06/15");
             press(e, Qt::Key_Tab);
         },
         day(6, 15), "2021/06/15", kRecalculated},
        {"typed after a click into a stored date, Return", day(6, 15),
         [](ScrolledSch12&, StyledDateEdit* e) {
             clickText(e);
             QTest::keyClicks(e, "2021/07/09");
             press(e, Qt::Key_Return);
         },
         day(7, 9), "2021/07/09", kRecalculated},
        {"typed as the file writes it, Return", QDate(),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             tabInto(s, e);
             QTest::keyClicks(e, "2021-09-03");
             press(e, Qt::Key_Return);
         },
         day(9, 3), "2021/09/03", kRecalculated},
        {"typed as the file writes the stored date, Return", day(9, 3),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             tabInto(s, e);
             QTest::keyClicks(e, "2021-09-03");
             press(e, Qt::Key_Return);
         },
         day(9, 3), "2021/09/03", ""},
        {"typed and refused, Return", day(3, 3),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             tabInto(s, e);
             QTest::keyClicks(e, "2021/13/01");
             press(e, Qt::Key_Return);
         },
         day(3, 3), "2021/13/01", refused1301},
        {"ctrl+V, Return", QDate(),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             QGuiApplication::clipboard()->setText(QStringLiteral("2021/06/15"));
             tabInto(s, e);
             press(e, Qt::Key_V, Qt::ControlModifier);
             press(e, Qt::Key_Return);
         },
         day(6, 15), "2021/06/15", kRecalculated},
        {"the menu's Select All and Paste, Return", day(3, 3),
         [](ScrolledSch12&, StyledDateEdit* e) {
             clickText(e);
             press(e, Qt::Key_End);
             chooseFromMenu(e, QStringLiteral("Select All"));
             pasteFromMenu(e, "2021/06/15");
             press(e, Qt::Key_Return);
         },
         day(6, 15), "2021/06/15", kRecalculated},
        {"the menu's Paste into a blank date, page hidden", QDate(),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             clickText(e);
             pasteFromMenu(e, "15/06/2021");
             s.page->hide();
         },
         QDate(), "", notADate("15/06/2021")},
        {"the menu's Select All and Delete, Tab", day(3, 3),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             tabInto(s, e);
             press(e, Qt::Key_End);
             chooseFromMenu(e, QStringLiteral("Select All"));
             chooseFromMenu(e, QStringLiteral("Delete"));
             press(e, Qt::Key_Tab);
         },
         QDate(), "", kRecalculated},
        {"ctrl+A and Delete, then a refused date, Tab", day(3, 3),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             tabInto(s, e);
             press(e, Qt::Key_A, Qt::ControlModifier);
             press(e, Qt::Key_Delete);
             QTest::keyClicks(e, "2021/13/01");
             press(e, Qt::Key_Tab);
         },
         day(3, 3), "2021/03/03", refused1301},
        {"cut whole, typed, page hidden", day(3, 3),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             tabInto(s, e);
             press(e, Qt::Key_A, Qt::ControlModifier);
             press(e, Qt::Key_X, Qt::ControlModifier);
             QTest::keyClicks(e, "2021/06/15");
             s.page->hide();
         },
         day(6, 15), "2021/06/15", kRecalculated},
        {"cut whole, page hidden", day(3, 3),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             tabInto(s, e);
             press(e, Qt::Key_A, Qt::ControlModifier);
             press(e, Qt::Key_X, Qt::ControlModifier);
             s.page->hide();
         },
         QDate(), "", kRecalculated},
        {"a character beyond the Basic Multilingual Plane, page hidden", day(3, 3),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             tabInto(s, e);
             QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString::fromUtf8("\U0001F600"), Qt::NoModifier);
             s.page->hide();
         },
         day(3, 3), "2021/03/03", notADate("??")},
        {"the middle button into a blank date, Return", QDate(),
         [](ScrolledSch12&, StyledDateEdit* e) {
             pasteSelection(e, "2021/06/15");
             press(e, Qt::Key_Return);
         },
         day(6, 15), "2021/06/15", kRecalculated, true},
        {"the middle button, a date of 2020, Return", QDate(),
         [](ScrolledSch12&, StyledDateEdit* e) {
             pasteSelection(e, "2020/06/15");
             press(e, Qt::Key_Return);
         },
         QDate(), "2020/06/15", notIn2021("2020/06/15"), true},
        {"a drop on the edit the user is in (it takes none), Return", day(3, 3),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             tabInto(s, e);
             dropOn(e, "2021/06/15");
             press(e, Qt::Key_Return);
         },
         day(3, 3), "2021/03/03", kEarlier},
        {"a drop on an edit the user is not in (it takes none)", day(3, 3),
         [](ScrolledSch12&, StyledDateEdit* e) { dropOn(e, "2021/06/15"); }, day(3, 3), "2021/03/03", kEarlier},
        {"an input method, Return", QDate(),
         [](ScrolledSch12&, StyledDateEdit* e) {
             clickText(e);
             commitFromInputMethod(e, "2021/06/15");
             press(e, Qt::Key_Return);
         },
         day(6, 15), "2021/06/15", kRecalculated},
        {"an input method, page hidden", QDate(),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             clickText(e);
             commitFromInputMethod(e, "2021/6/5");
             s.page->hide();
         },
         QDate(), "", notADate("2021/6/5")},
        {"ctrl+Z after a refusal brings back the date typed over, Tab", day(3, 3),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             tabInto(s, e);
             QTest::keyClicks(e, "2021/13/01");
             press(e, Qt::Key_Return);
             press(e, Qt::Key_Z, Qt::ControlModifier);
             press(e, Qt::Key_Tab);
         },
         day(3, 3), "2021/03/03", refused1301},
        {"ctrl+Z after a taken date reaches no earlier text, Tab", QDate(),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             tabInto(s, e);
             QTest::keyClicks(e, "2021/06/15");
             press(e, Qt::Key_Return);
             press(e, Qt::Key_Z, Qt::ControlModifier);
             press(e, Qt::Key_Tab);
         },
         day(6, 15), "2021/06/15", kRecalculated},
        {"ctrl+shift+Z after leaving reaches no earlier text, Return", day(3, 3),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             tabInto(s, e);
             QTest::keyClicks(e, "2021/13/01");
             press(e, Qt::Key_Z, Qt::ControlModifier);
             press(e, Qt::Key_Tab);
             tabInto(s, e);
             press(e, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
             press(e, Qt::Key_Return);
         },
         day(3, 3), "2021/03/03", kEarlier},
        {"ctrl+Z, then ctrl+shift+Z, Return", day(3, 3),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             tabInto(s, e);
             QTest::keyClicks(e, "2021/07/09");
             press(e, Qt::Key_Z, Qt::ControlModifier);
             press(e, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
             press(e, Qt::Key_Return);
         },
         day(7, 9), "2021/07/09", kRecalculated},
        {"Backspace over the day, typed, Return", day(6, 15),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             tabInto(s, e);
             press(e, Qt::Key_End);
             press(e, Qt::Key_Backspace, Qt::NoModifier, 2);
             QTest::keyClicks(e, "16");
             press(e, Qt::Key_Return);
         },
         day(6, 16), "2021/06/16", kRecalculated},
        {"Delete over the month, typed, Tab", day(6, 15),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             tabInto(s, e);
             press(e, Qt::Key_Home);
             press(e, Qt::Key_Right, Qt::NoModifier, 5);
             press(e, Qt::Key_Delete, Qt::NoModifier, 2);
             QTest::keyClicks(e, "07");
             press(e, Qt::Key_Tab);
         },
         day(7, 15), "2021/07/15", kRecalculated},
        {"Up after a date typed into a blank: its day", QDate(),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             tabInto(s, e);
             QTest::keyClicks(e, "2021/06/15");
             press(e, Qt::Key_Up);
         },
         day(6, 16), "2021/06/16", kRecalculated},
        {"Up after a typed date the step would take out of 2021", QDate(),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             tabInto(s, e);
             QTest::keyClicks(e, "2021/12/31");
             press(e, Qt::Key_Up);
         },
         day(12, 31), "2021/12/31", kRecalculated},
        {"Up after a refused text", day(3, 3),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             tabInto(s, e);
             QTest::keyClicks(e, "2021/13/01");
             press(e, Qt::Key_Up);
         },
         day(3, 3), "2021/13/01", refused1301},
        {"Down on the day of a stored date", day(6, 15),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             tabInto(s, e);
             press(e, Qt::Key_End);
             press(e, Qt::Key_Down);
         },
         day(6, 14), "2021/06/14", kRecalculated},
        {"Up after Tab: the day", day(6, 15),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             tabInto(s, e);
             press(e, Qt::Key_Up);
         },
         day(6, 16), "2021/06/16", kRecalculated},
        {"Up on the year: 2022 is not the return's year", day(6, 15),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             tabInto(s, e);
             press(e, Qt::Key_Home);
             press(e, Qt::Key_Up);
         },
         day(6, 15), "2021/06/15", kEarlier},
        {"the wheel after a click into the date: the day", day(6, 15),
         [](ScrolledSch12&, StyledDateEdit* e) {
             clickText(e);
             ScrolledSch12::wheel(e, -1);
         },
         day(6, 14), "2021/06/14", kRecalculated},
        {"Up on the day of December 31", day(12, 31),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             tabInto(s, e);
             press(e, Qt::Key_End);
             press(e, Qt::Key_Up);
         },
         day(12, 31), "2021/12/31", kEarlier},
        {"the wheel on the month of the date the user is in", day(6, 15),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             tabInto(s, e);
             press(e, Qt::Key_Home);
             press(e, Qt::Key_Right, Qt::NoModifier, 5);
             ScrolledSch12::wheel(e, 1);
         },
         day(7, 15), "2021/07/15", kRecalculated},
        {"the wheel over a date the user is not in", day(6, 15),
         [](ScrolledSch12&, StyledDateEdit* e) { ScrolledSch12::wheel(e, 1); }, day(6, 15), "2021/06/15", kEarlier},
        {"the menu's Step up on the day", day(6, 15),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             tabInto(s, e);
             press(e, Qt::Key_End);
             chooseFromMenu(e, QStringLiteral("Step up"));
         },
         day(6, 16), "2021/06/16", kRecalculated},
        {"the calendar", QDate(), [](ScrolledSch12&, StyledDateEdit* e) { pickFromCalendar(e, day(8, 20)); },
         day(8, 20), "2021/08/20", kRecalculated},
        {"the calendar's days passed with the arrow keys, then Escape", day(6, 15),
         [](ScrolledSch12&, StyledDateEdit* e) { keysInCalendar(e, Qt::Key_Right, 3, Qt::Key_Escape); }, day(6, 15),
         "2021/06/15", kEarlier},
        {"the calendar's days passed with the arrow keys, then Return", day(6, 15),
         [](ScrolledSch12&, StyledDateEdit* e) { keysInCalendar(e, Qt::Key_Right, 3, Qt::Key_Return); }, day(6, 18),
         "2021/06/18", kRecalculated},
        {"Return in a date nobody typed in", day(6, 15),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             tabInto(s, e);
             press(e, Qt::Key_Return);
         },
         day(6, 15), "2021/06/15", kEarlier},
        {"Tab through a date", day(6, 15),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             tabInto(s, e);
             press(e, Qt::Key_Tab);
         },
         day(6, 15), "2021/06/15", kEarlier},
        {"typed, then Escape, Tab", day(6, 15),
         [](ScrolledSch12& s, StyledDateEdit* e) {
             tabInto(s, e);
             QTest::keyClicks(e, "2019");
             press(e, Qt::Key_Escape);
             press(e, Qt::Key_Tab);
         },
         day(6, 15), "2021/06/15", kEarlier},
    };
    const bool keepsSelection = QGuiApplication::clipboard()->supportsSelection();
    for (const Way& way : ways) {
        SCOPED_TRACE(way.how);
        if (way.needsSelection && !keepsSelection)
            continue;  // offscreen: no X selection to paste
        ScrolledSch12 shown;
        shown.store(4, way.before);
        Recalculation recalculation;
        BaseTaxPage::noticeEntry(QString::fromLatin1(kEarlier));
        StyledDateEdit* edit = shown.date(4);
        way.enter(shown, edit);
        EXPECT_EQ(shown.form.fld_date_4.m_value, way.stored);
        EXPECT_EQ(edit->text().trimmed().toStdString(), way.shown);
        EXPECT_EQ(shown.notices.line.toStdString(), way.line);
        EXPECT_EQ(recalculation.runs, way.stored != way.before ? 1 : 0);
    }
}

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
    ScrolledSch12::wheel(edit, -3);
    EXPECT_FALSE(edit->hasFocus());
    EXPECT_EQ(shown.form.fld_date_3.m_value, QDate(2021, 12, 30));
    EXPECT_EQ(edit->text(), QStringLiteral("2021/12/30"));
    EXPECT_GT(bar->value(), 0);
    EXPECT_TRUE(shown.changes.fields.empty());

    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    ScrolledSch12::wheel(edit, 3);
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
    const QPoint pointer = ScrolledSch12::pointOnto(shown.date(1));
    const int before = bar->value();
    const std::vector<QWidget*> reached = ScrolledSch12::wheelUnderPointer(&shown.area, pointer, -12);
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
    ScrolledSch12::wheel(edit, -2);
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
    clickText(edit);
    EXPECT_EQ(textOf(edit)->selectedText(), QStringLiteral("2021/06/15"));
    clickText(edit);
    EXPECT_FALSE(textOf(edit)->hasSelectedText());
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
