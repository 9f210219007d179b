#include <brennick/BaseTaxPage.h>
#include <brennick/CField.h>
#include <brennick/PageWidgets.h>
#include <brennick/PpgWizardPage.h>

#include "EntryText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QToolButton>
#include <QValidator>

#include <cmath>
#include <utility>

namespace {

// The line edit's frame and text margins, left and right together.
constexpr int kEditMargins = 12;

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

// The amount's line edit: a text dropped on it while another edit has the focus is an entry
// of its own, finished as it is dropped (the edit would otherwise hold it unread until the
// next refresh showed the stored amount over it). A drop whose amount is refused is ignored,
// so that a text dragged out of another application stays there.
class AmountLine : public QLineEdit {
public:
    explicit AmountLine(DoubleLineEdit* amount) : QLineEdit(amount), m_amount(*amount) {}

protected:
    void dropEvent(QDropEvent* event) override {
        const bool focused = hasFocus();
        QLineEdit::dropEvent(event);
        if (focused)
            return;
        double value = 0;
        QString refusal;
        if (m_amount.isEdited() && !m_amount.readAmount(value, refusal))
            event->ignore();
        emit editingFinished();
    }

private:
    const DoubleLineEdit& m_amount;
};

}  // namespace

DoubleLineEdit::DoubleLineEdit(QWidget* parent) : QWidget(parent), m_edit(new AmountLine(this)) {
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

// The line is deleted after this edit, as its child: losing the focus as it goes, it would end
// its entry through an amount edit that is no longer one.
DoubleLineEdit::~DoubleLineEdit() { m_edit->disconnect(this); }

void DoubleLineEdit::setWorksheetId(int lineCode) {
    m_worksheetId = lineCode;
    // The button is made once; later calls change only the line code and the tooltip.
    if (!m_worksheetButton) {
        m_worksheetButton = new QToolButton(this);
        m_worksheetButton->setObjectName(QStringLiteral("worksheetButton"));
        m_worksheetButton->setText(QStringLiteral("..."));
        // Pressing the button leaves the keyboard focus where it is.
        m_worksheetButton->setFocusPolicy(Qt::NoFocus);
        m_worksheetButton->setCursor(Qt::PointingHandCursor);
        // Disabled widgets drop mouse presses in their event(); a filter still sees them.
        m_worksheetButton->installEventFilter(this);
        layout()->addWidget(m_worksheetButton);
    }
    m_worksheetButton->setToolTip(tr("Open the worksheet of line %1").arg(lineCode));
}

bool DoubleLineEdit::eventFilter(QObject* watched, QEvent* event) {
    // Opens on press, not on release, and uses the latest line code. Returning true keeps the
    // press from the button itself.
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

// The one rule every change of a text edit's text passes, whichever way it comes: the line's
// characters (refusedIn). A mask's blanks are no characters of the text.
class StringLineEdit::Rule : public QValidator {
public:
    explicit Rule(StringLineEdit& edit) : QValidator(&edit), m_edit(edit) {}

    State validate(QString& input, int&) const override {
        QString held = input;
        const QString mask = m_edit.inputMask();
        if (!mask.isEmpty()) {
            // The mask's blank follows a ';', a blank space when it is not given.
            const QString blank = mask.section(QLatin1Char(';'), 1).left(1);
            held.remove(blank.isEmpty() ? QStringLiteral(" ") : blank);
        }
        m_edit.m_refused = m_edit.refusedIn(held);
        return m_edit.m_refused.isEmpty() ? Acceptable : Invalid;
    }

private:
    StringLineEdit& m_edit;
};

StringLineEdit::StringLineEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new Rule(*this));
    // A change the rule refused; or, in a plain edit, a text cut at the edit's length. What a
    // masked edit cuts or drops is said as its way brings it (admits).
    connect(this, &QLineEdit::editingFinished, this, [this] { ++m_endsReported; });
    connect(this, &QLineEdit::inputRejected, this, [this] {
        if (!m_refused.isEmpty())
            refuse(std::exchange(m_refused, QString()));
        else if (inputMask().isEmpty())
            refuse(QString());
    });
}

bool StringLineEdit::takeEntryNoticed() { return !std::exchange(m_entryNotice, QString()).isEmpty(); }

QString StringLineEdit::refusedIn(const QString& text) const { return m_digitsOnly ? firstNonDigit(text) : QString(); }

// Said once in an entry: the characters typed past the length, one by one, are one cut.
void StringLineEdit::refuse(const QString& character) {
    const QString refusal = character.isEmpty()
                                ? tr("the text was cut at %1 characters, the most this line holds").arg(maxLength())
                                : tr("%1 was refused: %2").arg(quoted(character), characterRefusalReason());
    if (refusal == m_entryNotice)
        return;
    m_entryNotice = refusal;
    emit textRefused(refusal);
}

bool StringLineEdit::admits(const QString& brought, int from) {
    const QString refused = refusedIn(brought);
    if (!refused.isEmpty()) {
        refuse(refused);
        return false;
    }
    // A masked edit types over its text from the cursor (or the selection's start) and drops
    // what goes beyond its last position.
    if (from < 0)
        from = hasSelectedText() ? selectionStart() : cursorPosition();
    if (from + brought.size() > maxLength())
        refuse(QString());
    return true;
}

namespace {

// Whether a key puts its text into a line edit, as Qt's line control decides: printable text,
// a formatting character or a character beyond the Basic Multilingual Plane, not with a
// control shortcut's modifiers.
bool insertsText(const QKeyEvent& key) {
    if (key.text().isEmpty() || key.modifiers() == Qt::ControlModifier ||
        key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    const QChar first = key.text().front();
    return first.isPrint() || first.isHighSurrogate() || first.category() == QChar::Other_Format ||
           first.category() == QChar::Other_PrivateUse;
}

// The text an event brings into a line edit (a null text when it brings none): a typed key's,
// the clipboard's for the paste key (the window system's selection for Ctrl+Shift+Insert and
// the middle button), an input method's, a drop's; and, for a drop, where it goes in.
QString broughtText(QLineEdit& edit, const QEvent& event, int& from) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    switch (event.type()) {
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(event);
        if (key.matches(QKeySequence::Paste)) {
            const bool selection =
                key.key() == Qt::Key_Insert && key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
            return clipboard->text(selection ? QClipboard::Selection : QClipboard::Clipboard);
        }
        return insertsText(key) ? key.text() : QString();
    }
    case QEvent::InputMethod:
        return static_cast<const QInputMethodEvent&>(event).commitString();
    case QEvent::Drop: {
        const auto& drop = static_cast<const QDropEvent&>(event);
        from = edit.cursorPositionAt(drop.pos());
        return drop.mimeData()->text();
    }
    case QEvent::MouseButtonRelease:
        return static_cast<const QMouseEvent&>(event).button() == Qt::MiddleButton && clipboard->supportsSelection()
                   ? clipboard->text(QClipboard::Selection)
                   : QString();
    default:
        return QString();
    }
}

}  // namespace

// A masked edit reads the text a way brings before its mask takes it: a refused one changes
// nothing (a refused drop is ignored, so that a text dragged out of another edit stays there).
// A drop on an edit without the focus is an entry of its own, finished as it is made.
bool StringLineEdit::event(QEvent* event) {
    const bool unfocusedDrop = event->type() == QEvent::Drop && !hasFocus();
    int from = -1;
    const QString brought = inputMask().isEmpty() || isReadOnly() ? QString() : broughtText(*this, *event, from);
    const bool refused = !brought.isEmpty() && !admits(brought, from);
    if (refused && event->type() == QEvent::Drop) {
        // The drag leaves the edit as it came: the drop point it showed goes.
        QDragLeaveEvent leave;
        QLineEdit::dragLeaveEvent(&leave);
        event->ignore();
    } else if (refused) {
        event->accept();
    }
    const bool handled = refused || QLineEdit::event(event);
    if (unfocusedDrop) {
        // A number dropped partly is refused: the drop is ignored, as a refused one.
        if (isIncomplete())
            event->ignore();
        emit editingFinished();
    }
    return handled;
}

void StringLineEdit::paste() {
    if (isReadOnly() || inputMask().isEmpty() || admits(QGuiApplication::clipboard()->text(), -1))
        QLineEdit::paste();
}

bool StringLineEdit::isIncomplete() const {
    return !inputMask().isEmpty() && !text().isEmpty() && !hasAcceptableInput();
}

// Qt reports the end of an entry only for input its mask and validator take (or can fix up):
// an entry Qt did not report (an emptied or partly typed masked number) is reported here.
void StringLineEdit::focusOutEvent(QFocusEvent* event) {
    const int reported = m_endsReported;
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && m_endsReported == reported)
        emit editingFinished();
}

void StringLineEdit::keyPressEvent(QKeyEvent* event) {
    const int reported = m_endsReported;
    QLineEdit::keyPressEvent(event);
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_endsReported == reported)
        emit editingFinished();
}

// A click into the blanks of an empty mask would put the cursor where it fell, and every
// character typed there would be lost.
void StringLineEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (!inputMask().isEmpty() && text().isEmpty())
        setCursorPosition(0);
}

void UnderlineLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
    const int y = height() - 2;
    painter.drawLine(0, y, width() - 1, y);
}

PpgWizardPage::~PpgWizardPage() = default;
