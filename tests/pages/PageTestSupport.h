#pragma once
// What the page tests do as a user would: type into an edit and press Return, click a
// check box or a radio button, pick a date; and a recorder of the fields the base page
// reports changed.
#include <brennick/BaseTaxPage.h>
#include <brennick/CField.h>

#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <vector>

// Records the fields of every document change while it lives.
class ChangeRecorder {
public:
    ChangeRecorder();
    ~ChangeRecorder();
    std::vector<CField*> fields;
};

// Records every entry notice said (the status line the host shows) while it lives, and
// the line as it stands: an entry clears it as it finishes, which says nothing.
class NoticeRecorder {
public:
    NoticeRecorder();
    ~NoticeRecorder();
    std::vector<QString> notices;
    QString line;
};

// Types a value into the widget (a new amount, a text that fills its mask, a date, a click)
// and finishes the entry as a user does.
void useAsTheUserWould(QWidget* widget);
// Makes a disabled edit report the end of editing, as nothing a user does can.
void pokeDisabled(QWidget* widget);
// Types text into a line edit, then presses Return.
void typeAndReturn(QLineEdit* edit, const QString& text);
