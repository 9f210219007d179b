#include <brennick/BaseTaxPage.h>
#include <brennick/CField.h>
#include <brennick/PageWidgets.h>
#include <brennick/PpgWizardPage.h>

#include <QAbstractButton>
#include <QAction>
#include <QCalendarWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// The line edit's frame and text margins, left and right together.
constexpr int kEditMargins = 12;

// Whether a layout item is the widget, or a layout holding it (a row of radio buttons).
bool itemHolds(QLayoutItem* item, const QWidget* widget) {
    if (!item)
        return false;
    if (item->widget() == widget)
        return true;
    QLayout* inner = item->layout();
    for (int i = 0; inner && i < inner->count(); ++i)
        if (itemHolds(inner->itemAt(i), widget))
            return true;
    return false;
}

// A widget's place in the grid layout that holds it, itself or in a layout of one of its cells.
struct GridPlace {
    QGridLayout* grid = nullptr;
    int row = 0;
    int column = 0;
};

GridPlace placeIn(QLayout* layout, const QWidget* widget) {
    if (!layout)
        return {};
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        for (int i = 0; i < grid->count(); ++i)
            if (itemHolds(grid->itemAt(i), widget)) {
                GridPlace place{grid};
                int rowSpan = 0, columnSpan = 0;
                grid->getItemPosition(i, &place.row, &place.column, &rowSpan, &columnSpan);
                return place;
            }
        return {};
    }
    for (int i = 0; i < layout->count(); ++i) {
        const GridPlace place = placeIn(layout->itemAt(i)->layout(), widget);
        if (place.grid)
            return place;
    }
    return {};
}

GridPlace placeOf(const QWidget* widget) {
    const QWidget* parent = widget ? widget->parentWidget() : nullptr;
    return parent ? placeIn(parent->layout(), widget) : GridPlace{};
}

QLabel* labelAt(const QGridLayout& grid, int row, int column) {
    QLayoutItem* item = grid.itemAtPosition(row, column);
    return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
}

// The widget of a cell when it is of the same class as `like` (a row of a table of like rows).
bool likeAt(const QGridLayout& grid, int row, int column, const QWidget& like) {
    QLayoutItem* item = grid.itemAtPosition(row, column);
    const QWidget* widget = item ? item->widget() : nullptr;
    return widget && widget->metaObject() == like.metaObject();
}

// The width of the widest amount of a return in the edit's font, measured once per font:
// every amount edit of every page asks it.
int widestAmountWidth(const QLineEdit& edit) {
    static QFont measuredFont;
    static int width = -1;
    if (width < 0 || edit.font() != measuredFont) {
        measuredFont = edit.font();
        width = edit.fontMetrics().horizontalAdvance(QStringLiteral("-99,999,999.99"));
    }
    return width;
}

// A typed text as a status line can show it: quoted, every control character a '?'.
QString quoted(const QString& text) {
    QString shown = text;
    for (QChar& ch : shown)
        if (!ch.isPrint())
            ch = QLatin1Char('?');
    return QStringLiteral("\"%1\"").arg(shown);
}

}  // namespace

DoubleLineEdit::DoubleLineEdit(QWidget* parent) : QWidget(parent), m_edit(new QLineEdit(this)) {
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(m_edit);
    m_edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_edit->setMaxLength(kMaxHeldLength);
    // Wide enough for any amount of a return, so that no digit is ever cut off.
    m_edit->setMinimumWidth(widestAmountWidth(*m_edit) + kEditMargins);
    setFocusProxy(m_edit);
    // The edit rejects input only beyond its length (it has no mask or validator).
    connect(m_edit, &QLineEdit::inputRejected, this, [this] { m_cutText = m_edit->text(); });
    connect(m_edit, &QLineEdit::editingFinished, this, &DoubleLineEdit::editingFinished);
}

void DoubleLineEdit::setWorksheetId(int lineCode) {
    m_worksheetId = lineCode;
    if (!m_worksheetButton) {
        m_worksheetButton = new QToolButton(this);
        m_worksheetButton->setObjectName(QStringLiteral("worksheetButton"));
        m_worksheetButton->setText(QStringLiteral("..."));
        m_worksheetButton->setFocusPolicy(Qt::NoFocus);
        m_worksheetButton->setCursor(Qt::PointingHandCursor);
        // Disabled widgets drop mouse presses in their event(); a filter still sees them.
        m_worksheetButton->installEventFilter(this);
        layout()->addWidget(m_worksheetButton);
    }
    m_worksheetButton->setToolTip(tr("Open the worksheet of line %1").arg(lineCode));
}

bool DoubleLineEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_worksheetButton && event->type() == QEvent::MouseButtonPress) {
        emit worksheetRequested(m_worksheetId);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QString DoubleLineEdit::text() const { return m_edit->text(); }

void DoubleLineEdit::setText(const QString& text) {
    m_cutText = QString();
    m_edit->setText(text);
}

// A text already shown is not set again: setting it lays the text out anew.
void DoubleLineEdit::showAmount(double value) {
    m_cutText = QString();
    m_shownText = BaseTaxPage::formatAmount(value, decimals);
    if (m_edit->text() != m_shownText)
        m_edit->setText(m_shownText);
}

bool DoubleLineEdit::isEdited() const { return m_edit->text() != m_shownText; }

bool DoubleLineEdit::readAmount(double& value, QString& refusal) const {
    const QString typed = m_edit->text().trimmed();
    if (typed.size() > kMaxTextLength || (!m_cutText.isNull() && m_edit->text() == m_cutText)) {
        refusal = tr("the text is too long for an amount (at most %1 characters, blanks around it aside)")
                      .arg(kMaxTextLength);
        return false;
    }
    double parsed = 0;
    AmountRefusal why =
        BaseTaxPage::parseAmount(typed, parsed) ? amountRefusal(parsed, false) : AmountRefusal::NotFinite;
    // An edit that shows no decimals holds a count (placements, children, months): a fraction
    // would be shown rounded, calculated as typed and filed truncated.
    if (why == AmountRefusal::None && decimals == 0 && parsed != std::trunc(parsed))
        why = AmountRefusal::NotWhole;
    if (why != AmountRefusal::None) {
        refusal = quoted(typed) + QLatin1Char(' ') + amountRefusalReason(why);
        return false;
    }
    value = parsed + 0.0;  // "-0" is 0, shown without a sign
    return true;
}

QStringList labelsBeside(const QWidget* widget) {
    QStringList texts;
    const GridPlace place = placeOf(widget);
    if (!place.grid)
        return texts;
    const QLabel* last = nullptr;
    for (int c = 0; c < place.grid->columnCount(); ++c) {
        const QLabel* label = labelAt(*place.grid, place.row, c);
        if (label && label != last)
            texts << label->text();
        last = label ? label : last;
    }
    return texts;
}

namespace {

// A caption as a name within a status line: its first letter small unless the word is
// written in capitals ("GST/HST No."), without a closing colon, question mark or a
// sentence's full stop (not an abbreviation's: "No."), and at most some sixty characters,
// cut at a word.
QString captionName(QString caption) {
    constexpr int kLongest = 60;
    constexpr int kShortestWord = 4;
    caption = caption.simplified();
    const auto closesSentence = [](const QString& text) {
        static const QRegularExpression lastWord(QStringLiteral("\\b[a-z]{%1,}\\.$").arg(kShortestWord));
        return lastWord.match(text).hasMatch();
    };
    while (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QLatin1Char('?')) || closesSentence(caption))
        caption.chop(1);
    if (caption.size() > kLongest) {
        const int cut = caption.lastIndexOf(QLatin1Char(' '), kLongest);
        caption = caption.left(cut > 0 ? cut : kLongest) + QStringLiteral("...");
    }
    if (caption.size() > 1 && caption[0].isUpper() && !caption[1].isUpper())
        caption[0] = caption[0].toLower();
    return caption;
}

// The head of a table's column: the captions above its first row, top to bottom, past
// the empty cells between, up to the first cell that is no caption after them.
QStringList columnHead(const GridPlace& place, int firstRow) {
    QStringList head;
    for (int r = firstRow - 1; r >= 0; --r) {
        if (const QLabel* label = labelAt(*place.grid, r, place.column))
            head.prepend(label->text());
        else if (!head.isEmpty() || place.grid->itemAtPosition(r, place.column))
            break;
    }
    return head;
}

// The caption nearest to the left of a cell in its row; one that begins in small letters
// goes on from the caption above it, which is taken with it.
QString captionLeft(const GridPlace& place, int row) {
    for (int c = place.column - 1; c >= 0; --c) {
        const QLabel* label = labelAt(*place.grid, row, c);
        if (!label)
            continue;
        const QString text = label->text().trimmed();
        const QLabel* above = row > 0 ? labelAt(*place.grid, row - 1, c) : nullptr;
        if (!text.isEmpty() && text[0].isLower() && above && above != label)
            return above->text().trimmed() + QLatin1Char(' ') + text;
        return text;
    }
    return QString();
}

}  // namespace

ShownLine shownLine(const QWidget* widget) {
    static const QRegularExpression lineNumber(QStringLiteral("^\\s*(\\d+)\\s*[-+=]?\\s*$"));
    for (const QString& text : labelsBeside(widget)) {
        const QRegularExpressionMatch match = lineNumber.match(text);
        if (match.hasMatch())
            return {match.captured(1).toInt(), QString()};
    }
    const GridPlace place = placeOf(widget);
    if (!place.grid)
        return {};
    // A cell of a table of like rows (the residences, the invoices) is named by its row and
    // its column's head, or by its row and the caption each row repeats beside it.
    int first = place.row, last = place.row;
    while (first > 0 && likeAt(*place.grid, first - 1, place.column, *widget))
        --first;
    while (likeAt(*place.grid, last + 1, place.column, *widget))
        ++last;
    const QString beside = captionLeft(place, place.row);
    const bool repeated = last > first && captionLeft(place, place.row == first ? first + 1 : first) == beside;
    const QStringList head = last > first ? columnHead(place, first) : QStringList();
    const auto inTable = [&](const QString& caption) {
        return ShownLine{0, QCoreApplication::translate("ShownLine", "row %1 %2")
                                .arg(place.row - first + 1)
                                .arg(captionName(caption))};
    };
    if (!head.isEmpty())
        return inTable(head.join(QLatin1Char(' ')));
    if (!beside.isEmpty())
        return repeated ? inTable(beside) : ShownLine{0, captionName(beside)};
    // Any other widget by its own text (a check box's caption), else by the caption above it.
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        if (!button->text().isEmpty())
            return {0, captionName(button->text())};
    if (const QLabel* above = place.row > 0 ? labelAt(*place.grid, place.row - 1, place.column) : nullptr)
        return {0, captionName(above->text())};
    return {};
}

StringLineEdit::StringLineEdit(QWidget* parent) : QLineEdit(parent) {
    // A masked edit also rejects a character its mask does not take; its cut is noted in
    // admits(). A plain edit rejects input only beyond its length.
    connect(this, &QLineEdit::inputRejected, this, [this] {
        if (inputMask().isEmpty())
            m_notes.cut = true;
    });
}

StringLineEdit::EntryNotes StringLineEdit::takeEntryNotes() {
    EntryNotes notes = m_notes;
    m_notes = EntryNotes();
    return notes;
}

bool StringLineEdit::admits(const QString& inserted) {
    if (m_digitsOnly) {
        const QString refused = firstNonDigit(inserted);
        if (!refused.isEmpty()) {
            if (m_notes.refused.isEmpty())
                m_notes.refused = refused;
            return false;
        }
    }
    // A masked edit types over its text from the cursor (or the selection's start) and drops
    // what goes beyond its last position.
    const int from = hasSelectedText() ? selectionStart() : cursorPosition();
    if (!inputMask().isEmpty() && from + inserted.size() > maxLength())
        m_notes.cut = true;
    return true;
}

void StringLineEdit::pasteAdmitted() {
    if (admits(QGuiApplication::clipboard()->text()))
        paste();
}

bool StringLineEdit::isIncomplete() const {
    return !inputMask().isEmpty() && !text().isEmpty() && !hasAcceptableInput();
}

// Qt reports the end of editing only for acceptable input the user changed: an entry whose
// characters were all refused changed nothing, and is reported here too, once its notes wait.
void StringLineEdit::reportUnreportedEntry() {
    if ((!inputMask().isEmpty() && !hasAcceptableInput()) || !m_notes.refused.isEmpty() || m_notes.cut)
        emit editingFinished();
}

void StringLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        reportUnreportedEntry();
}

// The standard menu's Paste is found by its shortcut, shown after a tab in its text.
void StringLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    const QString pasteKey = QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu->actions())
        if (action->text().endsWith(pasteKey)) {
            disconnect(action, &QAction::triggered, this, &QLineEdit::paste);
            connect(action, &QAction::triggered, this, &StringLineEdit::pasteAdmitted);
        }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void StringLineEdit::dropEvent(QDropEvent* event) {
    if (event->mimeData()->hasText() && !admits(event->mimeData()->text())) {
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}

void StringLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (!admits(event->commitString())) {
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void StringLineEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool typesText = !typed.isEmpty() && std::all_of(typed.begin(), typed.end(), [](QChar ch) {
        return ch.isPrint() || ch.isSurrogate();
    });
    const bool refused = isReadOnly() ? false
                         : event->matches(QKeySequence::Paste) ? !admits(QGuiApplication::clipboard()->text())
                                                               : typesText && !admits(typed);
    if (refused) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        reportUnreportedEntry();
}

// A click into the blanks of an empty mask would put the cursor where it fell, and every
// character typed there would be lost.
void StringLineEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (!inputMask().isEmpty() && text().isEmpty())
        setCursorPosition(0);
}

// The middle button pastes the selection of the window system where it has one.
void StringLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && !isReadOnly() && clipboard->supportsSelection() &&
        !admits(clipboard->text(QClipboard::Selection))) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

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

void UnderlineLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
    const int y = height() - 2;
    painter.drawLine(0, y, width() - 1, y);
}

PpgWizardPage::~PpgWizardPage() = default;
