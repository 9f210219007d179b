/*
 * Drives page widgets from tests and captures what the pages report through handlers set
 * statically on BaseTaxPage. A recorder must exist before the input it is to observe, and its
 * handler holds its address until the destructor clears it. Keep one recorder of a kind alive at a
 * time, since destroying either clears the shared handler.
 */
#include "PageTestSupport.h"

#include <brennick/PageWidgets.h>

#include <QRadioButton>
#include <QTest>

ChangeRecorder::ChangeRecorder() {
    BaseTaxPage::setDocumentChangedHandler([this](BaseTaxPage&, CField* field) { fields.push_back(field); });
}

ChangeRecorder::~ChangeRecorder() { BaseTaxPage::setDocumentChangedHandler(nullptr); }

NoticeRecorder::NoticeRecorder() {
    BaseTaxPage::setEntryNoticeHandler([this](const QString& notice) {
        line = notice;
        if (!notice.isEmpty())
            notices.push_back(notice);
    });
}

NoticeRecorder::~NoticeRecorder() { BaseTaxPage::setEntryNoticeHandler(nullptr); }

void typeAndReturn(QLineEdit* edit, const QString& text) {
    // Selecting and deleting first removes the old value even when the new text is empty and no
    // keys follow.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

void useAsTheUserWould(QWidget* widget) {
    // setDate() works on a disabled edit too, so without this return a locked date would change.
    if (!widget->isEnabled())
        return;
    if (auto* amount = qobject_cast<DoubleLineEdit*>(widget)) {
        // An edit that shows no decimals holds a count, and takes a whole one.
        typeAndReturn(amount->lineEdit(), amount->decimals == 0 ? QStringLiteral("12") : QStringLiteral("1234.5"));
    } else if (auto* text = qobject_cast<StringLineEdit*>(widget)) {
        const bool masked = !text->inputMask().isEmpty();
        typeAndReturn(text, masked ? QString(text->maxLength(), QLatin1Char('1')) : QStringLiteral("A"));
    } else if (auto* date = qobject_cast<StyledDateEdit*>(widget)) {
        date->setDate(QDate(2021, 5, 17));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // A check box toggles, so a second call undoes the first.
        button->click();
    }
}

void pokeDisabled(QWidget* widget) {
    if (auto* amount = qobject_cast<DoubleLineEdit*>(widget)) {
        // setText() ignores the disabled state but never emits editingFinished, hence the explicit
        // signal.
        amount->lineEdit()->setText(QStringLiteral("99"));
        emit amount->editingFinished();
    } else if (auto* text = qobject_cast<StringLineEdit*>(widget)) {
        text->setText(QStringLiteral("B"));
        emit text->editingFinished();
    }
}
