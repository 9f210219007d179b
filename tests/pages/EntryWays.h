#pragma once
// The ways into an edit of a page, each done as a user does it: typed keys, ctrl+V, the edit's
// menu (Paste, Delete), the middle button (the window system's selection), a drop, an input
// method, ctrl+Z and ctrl+shift+Z, Backspace and Delete, Return and leaving. Each takes the
// edit as the page registers it, an amount (DoubleLineEdit), a text (StringLineEdit) or a date
// (StyledDateEdit), and acts on the part a user reaches: keys and input methods go to the
// widget that takes the focus, the mouse, the menu and drops to the line of text shown.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QWidget>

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

inline void key(QWidget* edit, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(keyTarget(edit), key, modifiers);
}

inline void selectAll(QWidget* edit) { key(edit, Qt::Key_A, Qt::ControlModifier); }
inline void home(QWidget* edit) { key(edit, Qt::Key_Home); }
inline void end(QWidget* edit) { key(edit, Qt::Key_End); }
inline void backspace(QWidget* edit) { key(edit, Qt::Key_Backspace); }
inline void del(QWidget* edit) { key(edit, Qt::Key_Delete); }
inline void undo(QWidget* edit) { key(edit, Qt::Key_Z, Qt::ControlModifier); }
inline void redo(QWidget* edit) { key(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
inline void pressReturn(QWidget* edit) { key(edit, Qt::Key_Return); }
inline void leave(QWidget* edit) { key(edit, Qt::Key_Tab); }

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

// Right-click on the line and a click on the menu's item of that label ("Paste", "Delete"),
// whether the edit pops its menu up or runs it.
inline void chooseFromMenu(QWidget* edit, const QString& label) {
    QTimer::singleShot(0, [label] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            QString text = action->text().section(QLatin1Char('\t'), 0, 0);
            if (text.remove(QLatin1Char('&')) == label && action->isEnabled()) {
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
}

inline void pasteFromMenu(QWidget* edit, const QString& text) {
    QApplication::clipboard()->setText(text);
    chooseFromMenu(edit, QStringLiteral("Paste"));
}

inline void deleteFromMenu(QWidget* edit) { chooseFromMenu(edit, QStringLiteral("Delete")); }

// Whether the platform has a selection of the window system that the middle button pastes
// (X11 has; the offscreen platform of the tests has none).
inline bool hasSelection() { return QApplication::clipboard()->supportsSelection(); }

// A middle click at a text position, pasting a text selected elsewhere.
inline void pasteSelection(QWidget* edit, const QString& text, int position) {
    QApplication::clipboard()->setText(text, QClipboard::Selection);
    QTest::mouseClick(textLine(edit), Qt::MiddleButton, Qt::NoModifier, pointAt(edit, position));
}

// A text dragged from another application and dropped at a text position; the edit's focus
// stays where it was. Answers whether the edit took the drop (a drag source that moves its
// text removes it only then).
inline bool drop(QWidget* edit, const QString& text, int position) {
    QLineEdit* line = textLine(edit);
    if (!line->acceptDrops())
        return false;
    const QPoint at = pointAt(edit, position);
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(line, &enter);
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(line, &move);
    QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(line, &dropped);
    return dropped.isAccepted();
}

// A text an input method commits (a character composed, or picked from its candidates).
inline void commitFromInputMethod(QWidget* edit, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(keyTarget(edit), &event);
}

}  // namespace ways
