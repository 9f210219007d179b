#include <brennick/CField.h>
#include <brennick/StyledDateEdit.h>

#include "EntryText.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <utility>
#include <vector>

namespace {

// How the return file writes a date: a typed date written so is taken too.
const QString kFileFormat = QStringLiteral("yyyy-MM-dd");

// A date's text is made of parts, its runs of digits ("2021", "06", "15"), between separators.
struct Part {
    int begin;
    int end;
};

std::vector<Part> partsOf(const QString& text) {
    std::vector<Part> parts;
    for (int i = 0; i < text.size(); ++i) {
        if (!text[i].isDigit())
            continue;
        if (i == 0 || !text[i - 1].isDigit())
            parts.push_back({i, i});
        parts.back().end = i + 1;
    }
    return parts;
}

// The part a cursor position is in: the count of parts that end before it.
int partAt(const QString& text, int position) {
    int part = 0;
    for (const Part& before : partsOf(text))
        part += before.end < position ? 1 : 0;
    return part;
}

// The section of a date format's part: its runs of letters in order ("yyyy/MM/dd": the
// year, the month, the day).
QDateTimeEdit::Section sectionOf(const QString& format, int part) {
    int run = -1;
    for (int i = 0; i < format.size(); ++i) {
        const bool startsRun = format[i].isLetter() && (i == 0 || format[i] != format[i - 1]);
        if (!startsRun || ++run != part)
            continue;
        switch (format[i].unicode()) {
        case 'y':
            return QDateTimeEdit::YearSection;
        case 'M':
            return QDateTimeEdit::MonthSection;
        case 'd':
            return QDateTimeEdit::DaySection;
        default:
            return QDateTimeEdit::NoSection;
        }
    }
    return QDateTimeEdit::NoSection;
}

// The day one step of `steps` in a section moves to; invalid outside a date's sections.
QDate stepped(const QDate& from, QDateTimeEdit::Section section, int steps) {
    switch (section) {
    case QDateTimeEdit::YearSection:
        return from.addYears(steps);
    case QDateTimeEdit::MonthSection:
        return from.addMonths(steps);
    case QDateTimeEdit::DaySection:
        return from.addDays(steps);
    default:
        return QDate();
    }
}

}  // namespace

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
    // A click or Tab gives the edit the focus, the wheel does not: a page scrolled under the
    // pointer moves on past its dates.
    setFocusPolicy(Qt::StrongFocus);
    // The text is the user's until the entry ends. The spin box would read it at each change
    // and at each move of the cursor into another of its sections (putting the stored date
    // back over a text it cannot read, or moving the cursor off a separator), when a popup
    // or another window takes the focus, and when the edit is hidden.
    disconnect(lineEdit(), SIGNAL(textChanged(QString)), this, SLOT(_q_editorTextChanged(QString)));
    disconnect(lineEdit(), SIGNAL(cursorPositionChanged(int, int)), this,
               SLOT(_q_editorCursorPositionChanged(int, int)));
    lineEdit()->installEventFilter(this);
}

QDate StyledDateEdit::notEntered() { return QDate(1900, 1, 1); }

void StyledDateEdit::setEntryRange(const QDate& first, const QDate& last) {
    m_first = first;
    m_last = last;
}

QDate StyledDateEdit::firstDay() const { return m_first.isValid() ? m_first : QDate(kTaxYear, 1, 1); }

// Every text may stand while the user edits it, and none is corrected: it is read when the
// entry ends.
QValidator::State StyledDateEdit::validate(QString&, int&) const { return QValidator::Intermediate; }

void StyledDateEdit::fixup(QString&) const {}

StyledDateEdit::Reading StyledDateEdit::read(const QString& text) const {
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return {notEntered(), displayFormat(), QString()};
    for (const QString& format : {displayFormat(), kFileFormat}) {
        const QDate day = QDate::fromString(typed, format);
        // Only the text as the format writes the date: "2021/6/5" is not read as June 5.
        if (!day.isValid() || day.toString(format) != typed)
            continue;
        if (!dateWithin(day, m_first, m_last))
            return {QDate(), format, quoted(typed) + QLatin1Char(' ') + dateRangeReason(m_first, m_last)};
        return {day, format, QString()};
    }
    return {QDate(), QString(), tr("%1 is not a date in the format %2").arg(quoted(typed), displayFormat())};
}

QString StyledDateEdit::shownText() const { return isBlank() ? specialValueText() : textFromDateTime(dateTime()); }

bool StyledDateEdit::isTyped() const { return lineEdit()->text().trimmed() != shownText().trimmed(); }

bool StyledDateEdit::endEntry(bool leaving) {
    if (!isTyped()) {
        if (leaving)
            restartUndo();
        return true;
    }
    const Reading entry = read(lineEdit()->text());
    if (entry.refusal.isEmpty()) {
        take(entry.date);
        return true;
    }
    emit dateRefused(entry.refusal);
    if (leaving)
        setDate(date());
    return false;
}

// The date is shown in the edit's format.
void StyledDateEdit::take(const QDate& entered) {
    const bool unchanged = entered == date();
    setDate(entered);
    restartUndo();
    if (unchanged)
        emit dateChanged(entered);
}

// An undo or a redo reaches no further than the entry under way: the text of an earlier one,
// read again when this entry ends, would change the date unseen (or clear it).
void StyledDateEdit::restartUndo() {
    const int cursor = lineEdit()->cursorPosition();
    lineEdit()->setText(lineEdit()->text());
    lineEdit()->setCursorPosition(cursor);
}

void StyledDateEdit::stepBy(int steps) {
    const QString text = lineEdit()->text();
    const bool typed = isTyped();
    QDate from = date();
    QString format = displayFormat();
    if (typed) {
        const Reading entry = read(text);
        if (!entry.refusal.isEmpty()) {
            emit dateRefused(entry.refusal);
            return;
        }
        from = entry.date;
        format = entry.format;
    }
    const int part = partAt(text, lineEdit()->cursorPosition());
    QDate to = from == notEntered() ? firstDay() : stepped(from, sectionOf(format, part), steps);
    if (!to.isValid() || !dateWithin(to, m_first, m_last))
        to = from;
    if (to == from && !typed)
        return;
    take(to);
    // The part stepped stays selected, for the next step (a blank's first step: its day).
    const std::vector<Part> parts = partsOf(lineEdit()->text());
    if (!parts.empty()) {
        const Part& selected = from == notEntered() ? parts.back() : parts[std::min<size_t>(part, parts.size() - 1)];
        lineEdit()->setSelection(selected.begin, selected.end - selected.begin);
    }
}

QAbstractSpinBox::StepEnabled StyledDateEdit::stepEnabled() const {
    return isReadOnly() ? StepNone : StepEnabled(StepUpEnabled | StepDownEnabled);
}

// Tab leaves the edit: the date edit's own would move the cursor to its next section.
bool StyledDateEdit::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

// Tab selects the whole text, the cursor at its end (the spin box's own would leave it at the
// year, the date edit's would select the year alone): a date typed replaces the text, and the
// arrows step the day. A blank edit shows no blank while the user is in it, so that a date
// typed begins with no blank before it.
void StyledDateEdit::focusInEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusInEvent(event);
    m_focusedByClick = event->reason() == Qt::MouseFocusReason;
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        lineEdit()->selectAll();
    if (isBlank() && !isTyped())
        lineEdit()->setText(QString());
}

void StyledDateEdit::focusOutEvent(QFocusEvent* event) {
    m_focusedByClick = m_selectOnRelease = false;
    // The calendar and the context menu take the focus while the user is still in the edit:
    // the entry goes on, and the spin box, which would show the stored date, is left out.
    if (event->reason() == Qt::PopupFocusReason) {
        static_cast<QObject*>(lineEdit())->event(event);
        QWidget::focusOutEvent(event);
        return;
    }
    endEntry(true);
    QDateTimeEdit::focusOutEvent(event);
}

// The page hidden while the user is in the edit (its tab left) ends the entry.
void StyledDateEdit::hideEvent(QHideEvent* event) {
    endEntry(true);
    QDateTimeEdit::hideEvent(event);
}

void StyledDateEdit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        endEntry(false);
        event->ignore();
        emit editingFinished();
        return;
    case Qt::Key_Escape:
        if (!isTyped())
            break;
        setDate(date());
        event->accept();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The spin box's own: a step, repeated while the key is held.
        QAbstractSpinBox::keyPressEvent(event);
        return;
    default:
        break;
    }
    // Every other key edits the text as in a text edit. The date edit's own would read a
    // separator as a move to its next section, or a digit as a change of the section.
    static_cast<QObject*>(lineEdit())->event(event);
}

// A left click into the text that brings the focus selects the whole text on its release,
// unless the user dragged a selection of their own.
bool StyledDateEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit()) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_selectOnRelease = m_focusedByClick && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
            m_focusedByClick = false;
        } else if (event->type() == QEvent::MouseButtonRelease && std::exchange(m_selectOnRelease, false) &&
                   !lineEdit()->hasSelectedText()) {
            lineEdit()->selectAll();
        }
    }
    return QDateTimeEdit::eventFilter(watched, event);
}

bool StyledDateEdit::onCalendarButton(const QPoint& pos) const {
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    return style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, pos, this) == QStyle::SC_ComboBoxArrow;
}

// With the calendar popup, a press beside its button only places the cursor (or selects the
// whole text, when it brings the focus): the spin box below would read the frame and the
// text as its up and down buttons and step the date. The calendar button first ends a typed
// entry, so that the calendar opens at the date it gave.
void StyledDateEdit::mousePressEvent(QMouseEvent* event) {
    if (!calendarPopup() || onCalendarButton(event->pos())) {
        m_focusedByClick = false;
        if (calendarPopup()) {
            endEntry(true);
            takePickedDaysOnly();
        }
        QDateTimeEdit::mousePressEvent(event);
        showCalendarInRange();
        return;
    }
    event->accept();
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton && std::exchange(m_focusedByClick, false))
        lineEdit()->selectAll();
    else if (event->button() == Qt::LeftButton)
        lineEdit()->setCursorPosition(lineEdit()->cursorPositionAt(lineEdit()->mapFrom(this, event->pos())));
    m_focusedByClick = false;
}

// The calendar gives the edit the day the user picks (a click, or Return), not the days its
// arrow keys pass on the way there, which the popup would set each in turn; closing the
// calendar without a pick leaves the date.
void StyledDateEdit::takePickedDaysOnly() {
    QWidget* popup = calendarWidget()->parentWidget();
    disconnect(popup, SIGNAL(newDateSelected(QDate)), this, SLOT(setDate(QDate)));
}

// The wheel over an edit the user is not in scrolls the page it stands on, and so does the
// wheel over the edit the user is in when the page's scrolling brought it under the pointer:
// the pointer then never entered it (the window system says so when the pointer moves), and a
// page scrolled on past its dates would step the one in use, a date nobody chose.
void StyledDateEdit::wheelEvent(QWheelEvent* event) {
    if (hasFocus() && underMouse())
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
