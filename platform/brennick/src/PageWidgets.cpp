/*
 * Supplies the input widgets that tax pages register: an amount edit with an optional worksheet
 * button, a text edit, a date edit and a dotted label. The widgets hold no link to a form field;
 * they report through signals such as editingFinished and worksheetRequested, and the page does
 * the storing.
 */
#include <brennick/PageWidgets.h>
#include <brennick/PpgWizardPage.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>

namespace {

// The line edit's frame and text margins, left and right together.
constexpr int kEditMargins = 12;

}  // namespace

DoubleLineEdit::DoubleLineEdit(QWidget* parent) : QWidget(parent), m_edit(new QLineEdit(this)) {
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(m_edit);
    m_edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Wide enough for any amount of a return, so that no digit is ever cut off.
    m_edit->setMinimumWidth(m_edit->fontMetrics().horizontalAdvance(QStringLiteral("-99,999,999.99")) + kEditMargins);
    // Focus given to the wrapper goes to the inner line edit, where the typing happens.
    setFocusProxy(m_edit);
    connect(m_edit, &QLineEdit::editingFinished, this, &DoubleLineEdit::editingFinished);
}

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

void DoubleLineEdit::setText(const QString& text) { m_edit->setText(text); }

// QLineEdit withholds editingFinished while masked text is incomplete, so clearing a masked edit
// would go unreported without this.
void StringLineEdit::reportEmptiedMaskedText() {
    if (!inputMask().isEmpty() && text().isEmpty() && !hasAcceptableInput())
        emit editingFinished();
}

void StringLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A popup such as the context menu takes focus only for a moment and does not end the edit.
    if (event->reason() != Qt::PopupFocusReason)
        reportEmptiedMaskedText();
}

void StringLineEdit::keyPressEvent(QKeyEvent* event) {
    QLineEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        reportEmptiedMaskedText();
}

StyledDateEdit::StyledDateEdit(QWidget* parent) : QDateTimeEdit(parent) {
    setMinimumDate(notEntered());
    // Qt shows this text while the date equals the minimum, so an unset date looks blank. It is a
    // space because an empty text turns the feature off.
    setSpecialValueText(QStringLiteral(" "));
    setDate(notEntered());
}

QDate StyledDateEdit::notEntered() { return QDate(1900, 1, 1); }

void UnderlineLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
    const int y = height() - 2;
    painter.drawLine(0, y, width() - 1, y);
}

PpgWizardPage::~PpgWizardPage() = default;
