#include <brennick/CField.h>
#include <brennick/StyledDateEdit.h>

#include "EntryText.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

// The edit holds a date alone: in UTC it needs no time zone, so that no date it shows makes
// the local time zone be looked up. The range's end is kept: the change of zone would move
// it by the local offset.
StyledDateEdit::StyledDateEdit(QWidget* parent) : QDateTimeEdit(parent) {
    const QDate last = maximumDate();
    setTimeSpec(Qt::UTC);
    setMaximumDate(last);
    setMinimumDate(notEntered());
    setSpecialValueText(QStringLiteral(" "));
    setDate(notEntered());
    setKeyboardTracking(false);
}

QDate StyledDateEdit::notEntered() { return QDate(1900, 1, 1); }

void StyledDateEdit::setEntryRange(const QDate& first, const QDate& last) {
    m_first = first;
    m_last = last;
}

QDate StyledDateEdit::firstDay() const { return m_first.isValid() ? m_first : QDate(kTaxYear, 1, 1); }

// A step stays within the edit's range: a blank edit starts at its first day, and a step
// past either end stops there.
void StyledDateEdit::stepBy(int steps) {
    if (m_typing && !finishTyping(false))
        return;
    if (isBlank()) {
        setDate(firstDay());
        return;
    }
    const QDate before = date();
    QDate stepped;
    {
        const QSignalBlocker blocker(this);
        QDateTimeEdit::stepBy(steps);
        stepped = date();
        setDate(before);
    }
    if (m_first.isValid() && stepped < m_first)
        stepped = m_first;
    if (m_last.isValid() && stepped > m_last)
        stepped = m_last;
    setDate(stepped);
}

// While the user types, any text may stand: it is read when the entry is finished.
QValidator::State StyledDateEdit::validate(QString& input, int& pos) const {
    return m_typing ? QValidator::Intermediate : QDateTimeEdit::validate(input, pos);
}

void StyledDateEdit::fixup(QString& input) const {
    if (!m_typing)
        QDateTimeEdit::fixup(input);
}

// The typed text goes to the line edit as to any text edit, with its signals held back: the
// date edit's own handling would read each keystroke as a change of a section of the date
// shown, completing or correcting it into a date nobody typed.
void StyledDateEdit::beginTyping(bool typesText) {
    m_typing = true;
    lineEdit()->blockSignals(true);
    // Text typed into a blank edit, or over a text selected from its start (as the focus by Tab
    // leaves it), begins a new date.
    if (isBlank() || (typesText && lineEdit()->selectionStart() == 0))
        lineEdit()->clear();
}

void StyledDateEdit::endTyping() {
    m_typing = false;
    lineEdit()->blockSignals(false);
}

bool StyledDateEdit::finishTyping(bool leaving) {
    const QString typed = lineEdit()->text().trimmed();
    QDate typedDate;
    if (!typed.isEmpty()) {
        typedDate = QDate::fromString(typed, displayFormat());
        // Only the text as the edit shows its date: "2021/6/5" is not read as June 5.
        if (typedDate.isValid() && typedDate.toString(displayFormat()) != typed)
            typedDate = QDate();
    }
    QString refusal;
    if (!typed.isEmpty() && !typedDate.isValid())
        refusal = tr("%1 is not a date in the format %2").arg(quoted(typed), displayFormat());
    else if (typedDate.isValid() && !dateWithin(typedDate, m_first, m_last))
        refusal = quoted(typed) + QLatin1Char(' ') + dateRangeReason(m_first, m_last);
    if (!refusal.isEmpty())
        emit dateRefused(refusal);
    if (!refusal.isEmpty() && !leaving)
        return false;
    endTyping();
    // A refused text leaves the stored date, shown again.
    setDate(!refusal.isEmpty() ? date() : typed.isEmpty() ? notEntered() : typedDate);
    return refusal.isEmpty();
}

void StyledDateEdit::focusOutEvent(QFocusEvent* event) {
    // The calendar popup takes the focus while the user is still in the edit.
    if (m_typing && event->reason() != Qt::PopupFocusReason)
        finishTyping(true);
    QDateTimeEdit::focusOutEvent(event);
}

void StyledDateEdit::keyPressEvent(QKeyEvent* event) {
    // A character beyond the Basic Multilingual Plane comes as a surrogate pair, whose first
    // half is no printable character of its own.
    const QChar first = event->text().isEmpty() ? QChar() : event->text().front();
    const bool text = (first.isPrint() || first.isSurrogate()) &&
                      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const bool clearing = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
    if (!m_typing && clearing && !isBlank() && lineEdit()->selectedText() == lineEdit()->text()) {
        setDate(notEntered());
        event->accept();
        return;
    }
    const bool typesText = text || event->matches(QKeySequence::Paste);
    // Cutting, undoing and redoing change the text as typing does.
    const bool editsText = clearing || event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Undo) ||
                           event->matches(QKeySequence::Redo);
    if (!m_typing && (typesText || editsText))
        beginTyping(typesText);
    if (m_typing) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (finishTyping(false))
                break;
            event->accept();
            return;
        case Qt::Key_Escape:
            endTyping();
            setDate(date());
            event->accept();
            return;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            break;
        default:
            static_cast<QObject*>(lineEdit())->event(event);
            return;
        }
    }
    QDateTimeEdit::keyPressEvent(event);
}

// The menu's Paste, Cut, Undo and Delete change the text as typing does.
void StyledDateEdit::contextMenuEvent(QContextMenuEvent* event) {
    if (!m_typing)
        beginTyping(false);
    QDateTimeEdit::contextMenuEvent(event);
}

// Text from an input method is typed text too. The spin box hands it to its line edit in
// its event() rather than through inputMethodEvent().
bool StyledDateEdit::event(QEvent* event) {
    if (event->type() == QEvent::InputMethod) {
        if (!m_typing && !static_cast<QInputMethodEvent*>(event)->commitString().isEmpty())
            beginTyping(true);
        if (m_typing)
            return static_cast<QObject*>(lineEdit())->event(event);
    }
    return QDateTimeEdit::event(event);
}

bool StyledDateEdit::onCalendarButton(const QPoint& pos) const {
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    return style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, pos, this) == QStyle::SC_ComboBoxArrow;
}

// With the calendar popup, a press beside its button only places the cursor: the spin box
// below would read the frame and the text as its up and down buttons and step the date.
void StyledDateEdit::mousePressEvent(QMouseEvent* event) {
    if (!calendarPopup() || onCalendarButton(event->pos())) {
        if (m_typing)
            finishTyping(true);
        QDateTimeEdit::mousePressEvent(event);
        showCalendarInRange();
        return;
    }
    event->accept();
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton)
        lineEdit()->setCursorPosition(lineEdit()->cursorPositionAt(lineEdit()->mapFrom(this, event->pos())));
}

// The wheel over an edit the user is not in scrolls the page it stands on.
void StyledDateEdit::wheelEvent(QWheelEvent* event) {
    if (hasFocus())
        QDateTimeEdit::wheelEvent(event);
    else
        event->ignore();
}

// The calendar offers the days of the edit's range only, and a blank edit's opens at the
// range's first month; nothing is picked by setting them.
void StyledDateEdit::showCalendarInRange() {
    QCalendarWidget* calendar = calendarPopup() ? calendarWidget() : nullptr;
    if (!calendar || !calendar->isVisible())
        return;
    const QSignalBlocker blocker(calendar);
    if (m_first.isValid() && m_last.isValid())
        calendar->setDateRange(m_first, m_last);
    if (isBlank())
        calendar->setCurrentPage(firstDay().year(), firstDay().month());
}
