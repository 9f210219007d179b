#include <brennick/BaseTaxPage.h>
#include <brennick/CField.h>
#include <brennick/PageWidgets.h>
#include <brennick/PpgWizardPage.h>

#include "EntryText.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <cmath>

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

void UnderlineLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
    const int y = height() - 2;
    painter.drawLine(0, y, width() - 1, y);
}

PpgWizardPage::~PpgWizardPage() = default;
