#pragma once
// The framework's edit widgets: the amount edit, the text edit, the check box, the date
// edit and the underlined description label of the form pages.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <brennick/LineNames.h>
#include <brennick/StyledDateEdit.h>

class QToolButton;

// Amount edit: a line edit with an optional worksheet button. `decimals` is the number of
// decimal places shown. A worksheet line (setWorksheetId) shows a button that asks for the
// line's worksheet, also while the edit is disabled (a calculated line can still have its
// worksheet opened): the request is taken from the mouse press before the disabled state
// would swallow it.
class DoubleLineEdit : public QWidget {
    Q_OBJECT
public:
    explicit DoubleLineEdit(QWidget* parent);

    virtual void setWorksheetId(int lineCode);
    int worksheetId() const { return m_worksheetId; }

    QString text() const;
    void setText(const QString& text);

    // Shows an amount at the edit's decimals. The user has edited the edit when its text
    // differs from the text it last showed: leaving it unchanged stores nothing.
    void showAmount(double value);
    bool isEdited() const;
    // Reads the text as an amount a line can hold (at most kMaxTextLength characters besides
    // blanks around it, finite, at most 10^12 in magnitude, not negative, whole where the edit
    // shows no decimals; an empty text is 0). When it cannot, answers false and says why, as
    // "\"abc\" is not an amount". A text cut at the edit's length is refused, never read as
    // the amount its beginning makes.
    bool readAmount(double& value, QString& refusal) const;

    // The longest amount text: the longest amount it can show (a total of many lines at four
    // decimals, with its separators and sign) fits.
    static constexpr int kMaxTextLength = 32;
    // The most characters the edit holds: an amount with blanks around it, as a paste may
    // bring. A longer text is cut there and refused, so that thousands of typed or pasted
    // characters cost no more than these.
    static constexpr int kMaxHeldLength = 256;
    QLineEdit* lineEdit() const { return m_edit; }
    QToolButton* worksheetButton() const { return m_worksheetButton; }

    int decimals = 2;

signals:
    void editingFinished();
    // The user asked for the worksheet of this line (its line code).
    void worksheetRequested(int lineCode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_edit;
    QToolButton* m_worksheetButton = nullptr;
    int m_worksheetId = 0;
    QString m_shownText;
    // The text as the edit's length cut it (null when none was cut): refused while it stands.
    QString m_cutText;
};

// Text edit. An input mask makes Qt report the end of editing only for complete input, so an
// emptied or partly typed masked edit would never report: this edit reports it too (on
// Return or when it loses the focus), so that a stored text can be cleared and a partial one
// refused; and so it does for an entry whose characters were refused or cut. A click into an
// empty masked edit puts the cursor at its start.
//
// What the user puts into the edit is checked before the edit takes it, however it comes
// (typed, pasted by key, menu or middle button, dropped, from an input method): an edit of
// digits takes the ASCII digits 0 to 9 only (a mask's '9' would take a digit of any script
// and drop a letter of a paste without a word), refusing the whole insertion; and a text cut
// at the edit's length is noted. The page says both when the entry finishes (takeEntryNotes).
class StringLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit StringLineEdit(QWidget* parent);

    // A masked edit whose text is partly typed: neither empty nor complete.
    bool isIncomplete() const;

    // The edit takes the ASCII digits 0 to 9 and no other character.
    void setDigitsOnly(bool digitsOnly) { m_digitsOnly = digitsOnly; }
    bool isDigitsOnly() const { return m_digitsOnly; }

    // What became of what the user put into the edit since its entry last finished: the first
    // character refused (empty when none), and whether a text was cut at the edit's length.
    struct EntryNotes {
        QString refused;
        bool cut = false;
    };
    // The notes of the entry, started anew: for the page when the entry finishes.
    EntryNotes takeEntryNotes();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void reportUnreportedEntry();
    // Whether the edit takes a text put in at its cursor or over its selection; notes a
    // refused character, or a text a masked edit will cut (it says nothing of it itself).
    bool admits(const QString& inserted);
    void pasteAdmitted();

    bool m_digitsOnly = false;
    EntryNotes m_notes;
};

class StyledCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit StyledCheckBox(QWidget* parent) : QCheckBox(parent) {}
};

// Line description: a label drawn with a dotted rule under its text, leading the eye to the
// amount box at the right.
class UnderlineLabel : public QLabel {
    Q_OBJECT
public:
    explicit UnderlineLabel(QWidget* parent) : QLabel(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};
