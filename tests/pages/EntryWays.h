#pragma once
// The ways into an edit of a page, each done as a user does it: typed keys, ctrl+V, the edit's
// menu (Paste, Delete), the middle button (the window system's selection), a drop, an input
// method, ctrl+Z and ctrl+shift+Z, Backspace and Delete, the arrows, the wheel, a date's
// calendar, Return and leaving. Each takes the edit as the page registers it, an amount
// (DoubleLineEdit), a text (StringLineEdit) or a date (StyledDateEdit), and acts on the part a
// user reaches: keys and input methods go to the widget that takes the focus, the mouse, the
// menu and drops to the line of text shown, the wheel to the widget under the pointer.
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTimeEdit>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QSpontaneKeyEvent>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include <cstdlib>
#include <vector>

namespace ways {

// The widget that takes the keys: the edit's focus proxy (an amount's line), or the edit.
inline QWidget* keyTarget(QWidget* edit) { return edit->focusProxy() ? edit->focusProxy() : edit; }

// The line of text the user sees and points at.
inline QLineEdit* textLine(QWidget* edit) {
    auto* line = qobject_cast<QLineEdit*>(edit);
    return line ? line : edit->findChild<QLineEdit*>();
}

// The point of the line at a text position (-1: the end), as the mouse would point at it.
inline QPoint pointAt(QWidget* edit, int position) {
    QLineEdit* line = textLine(edit);
    line->setCursorPosition(position < 0 ? line->text().size() : position);
    return line->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
}

// A page in a scroll area as the host lays it out (at least at its own size, scrolled where
// the area is smaller), shown in an active window. Answers whether the window became active.
inline bool showScrolled(QScrollArea& area, QWidget* page, const QSize& size) {
    area.setWidgetResizable(true);
    area.setWidget(page);
    area.resize(size);
    area.show();
    QApplication::setActiveWindow(&area);
    return QTest::qWaitForWindowActive(&area);
}

inline void key(QWidget* edit, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1) {
    for (int i = 0; i < times; ++i)
        QTest::keyClick(keyTarget(edit), key, modifiers);
}

inline void selectAll(QWidget* edit) { key(edit, Qt::Key_A, Qt::ControlModifier); }
inline void home(QWidget* edit) { key(edit, Qt::Key_Home); }
inline void end(QWidget* edit) { key(edit, Qt::Key_End); }
inline void backspace(QWidget* edit) { key(edit, Qt::Key_Backspace); }
inline void del(QWidget* edit) { key(edit, Qt::Key_Delete); }
inline void undo(QWidget* edit) { key(edit, Qt::Key_Z, Qt::ControlModifier); }
inline void redo(QWidget* edit) { key(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
inline void cut(QWidget* edit) { key(edit, Qt::Key_X, Qt::ControlModifier); }
inline void up(QWidget* edit) { key(edit, Qt::Key_Up); }
inline void down(QWidget* edit) { key(edit, Qt::Key_Down); }
inline void escape(QWidget* edit) { key(edit, Qt::Key_Escape); }
inline void pressReturn(QWidget* edit) { key(edit, Qt::Key_Return); }
inline void leave(QWidget* edit) { key(edit, Qt::Key_Tab); }

// The focus by Tab from the widget before.
inline void tabInto(QWidget* edit, QWidget* before) {
    before->setFocus();
    edit->setFocus(Qt::TabFocusReason);
}

// A press and release of a button at the middle of the line (the left one brings the focus).
inline void click(QWidget* edit, Qt::MouseButton button = Qt::LeftButton) {
    QLineEdit* line = textLine(edit);
    QTest::mouseClick(line, button, Qt::NoModifier, line->rect().center());
}

// Keys typed one by one, each carrying its character (a pair of surrogates one key): an ASCII
// character on its own key, any other on a key without a code, as a keyboard layout of its
// script gives it.
inline void type(QWidget* edit, const QString& text) {
    for (int i = 0; i < text.size(); ++i) {
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString typed = text.mid(i, length);
        const QChar ch = typed.front();
        const auto code = ch.unicode() < 0x80 ? Qt::Key(ch.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, keyTarget(edit), code, typed, Qt::NoModifier);
        i += length - 1;
    }
}

// ctrl+V of a text put on the clipboard.
inline void pasteByKey(QWidget* edit, const QString& text) {
    QApplication::clipboard()->setText(text);
    key(edit, Qt::Key_V, Qt::ControlModifier);
}

// The offscreen platform deactivates the window as a popup closes, where a window system keeps
// it active and gives the focus back from the popup: while it lives, the window is made active
// again and the edit keeps the focus throughout.
class KeptActive : public QObject {
public:
    explicit KeptActive(QWidget* edit) : m_target(keyTarget(edit)) { m_target->installEventFilter(this); }
    ~KeptActive() override {
        QApplication::setActiveWindow(m_target->window());
        m_target->removeEventFilter(this);
    }
    KeptActive(const KeptActive&) = delete;
    KeptActive& operator=(const KeptActive&) = delete;
    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == QEvent::FocusOut &&
               static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason;
    }

private:
    QWidget* m_target;
};

// Right-click on the line and a click on the menu's item of that label ("Paste", "Delete",
// "Select All", "Step up"), whether the edit pops its menu up or runs it. Answers whether the
// menu had the item, enabled, to click.
inline bool chooseFromMenu(QWidget* edit, const QString& label) {
    const KeptActive active(edit);
    bool chosen = false;
    QTimer::singleShot(0, [label, &chosen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            QString text = action->text().section(QLatin1Char('\t'), 0, 0);
            if (text.remove(QLatin1Char('&')) == label && action->isEnabled()) {
                chosen = true;
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
                return;
            }
        }
        menu->close();
    });
    QLineEdit* line = textLine(edit);
    QWidget* target = line->contextMenuPolicy() == Qt::DefaultContextMenu ? static_cast<QWidget*>(line) : edit;
    const QPoint at = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    QApplication::processEvents();
    return chosen;
}

inline bool pasteFromMenu(QWidget* edit, const QString& text) {
    QApplication::clipboard()->setText(text);
    return chooseFromMenu(edit, QStringLiteral("Paste"));
}

// Whether the platform has a selection of the window system that the middle button pastes
// (X11 has; the offscreen platform of the tests has none).
inline bool hasSelection() { return QApplication::clipboard()->supportsSelection(); }

// A middle click at a text position, pasting a text selected elsewhere.
inline void pasteSelection(QWidget* edit, const QString& text, int position) {
    QApplication::clipboard()->setText(text, QClipboard::Selection);
    QTest::mouseClick(textLine(edit), Qt::MiddleButton, Qt::NoModifier, pointAt(edit, position));
}

// A text dragged from another application and dropped at a text position, delivered as the
// window system delivers a drop: to the line, or to its nearest parent that takes drops (none:
// the drop goes nowhere). The edit's focus stays where it was. Answers whether the drop was
// taken (a drag source that moves its text removes it only then).
inline bool drop(QWidget* edit, const QString& text, int position) {
    QLineEdit* line = textLine(edit);
    QWidget* target = line;
    while (target && !target->acceptDrops())
        target = target->isWindow() ? nullptr : target->parentWidget();
    if (!target)
        return false;
    // Only a line that takes the drag places its cursor under it.
    const QPoint at = target->mapFrom(line, target == line ? pointAt(edit, position) : line->rect().center());
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    return dropped.isAccepted();
}

// A text an input method commits (a character composed, or picked from its candidates).
inline void commitFromInputMethod(QWidget* edit, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(keyTarget(edit), &event);
}

// Puts the pointer on the widget's middle as the user does: in sight (the page scrolled to
// it), moved there from beside the point (so that the window system moves it even where an
// earlier case left it). Answers the pointer's place on the screen.
inline QPoint pointOnto(QWidget* widget) {
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(parent))
            area->ensureWidgetVisible(widget);
    const QPoint middle(widget->width() / 2, widget->height() / 2);
    QTest::mouseMove(widget, middle + QPoint(1, 0));
    QTest::mouseMove(widget, middle);
    return widget->mapToGlobal(middle);
}

// Wheel notches (positive: away from the user) at a pointer that stays where it is, delivered
// as the window system delivers them: each to the child of the window under the pointer then
// (a scrolled page brings others there), which may take the focus from them, and on to its
// parents while ignored. Answers the widgets that got them.
inline std::vector<QWidget*> wheelUnderPointer(QWidget* window, const QPoint& pointer, int notches) {
    std::vector<QWidget*> reached;
    for (int i = 0; i < std::abs(notches); ++i) {
        QWidget* under = window->childAt(window->mapFromGlobal(pointer));
        under = under ? under : window;
        const QPoint at = under->mapFromGlobal(pointer);
        QWheelEvent event(at, pointer, QPoint(), QPoint(0, notches > 0 ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::instance()->notify(under, &event);
        reached.push_back(under);
    }
    return reached;
}

// Wheel notches with the pointer moved onto the widget's middle.
inline void wheel(QWidget* widget, int notches) { wheelUnderPointer(widget->window(), pointOnto(widget), notches); }

// The calendar a date edit's button opens (a click at its right end), and its table of days;
// null when none opened.
inline QTableView* openCalendar(QWidget* edit) {
    auto* date = qobject_cast<QDateTimeEdit*>(edit);
    if (!date)
        return nullptr;
    QTest::mouseClick(date, Qt::LeftButton, Qt::NoModifier, QPoint(date->width() - 5, date->height() / 2));
    QCalendarWidget* calendar = date->calendarWidget();
    if (!calendar || !calendar->isVisible())
        return nullptr;
    return calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
}

// A day picked with the mouse from the calendar. Answers whether the calendar opened and
// showed the day.
inline bool pickFromCalendar(QWidget* edit, const QDate& day) {
    QTableView* view = openCalendar(edit);
    if (!view)
        return false;
    qobject_cast<QDateTimeEdit*>(edit)->calendarWidget()->setCurrentPage(day.year(), day.month());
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
    if (!cell.isValid())
        return false;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(cell).center());
    return true;
}

// Keys pressed in the calendar: its selection moved, then `last` (Return picks, Escape closes).
// Answers whether the calendar opened.
inline bool keysInCalendar(QWidget* edit, Qt::Key move, int times, Qt::Key last) {
    QTableView* view = openCalendar(edit);
    if (!view)
        return false;
    for (int i = 0; i < times; ++i)
        QTest::keyClick(view, move);
    QTest::keyClick(view, last);
    return true;
}

}  // namespace ways
