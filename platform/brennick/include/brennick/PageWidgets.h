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
// decimal places shown. Whatever way the text comes (typed, pasted, dropped, from an input
// method or an undo), the entry is read from the text it ends with when it is finished
// (editingFinished: Return, leaving the edit), or at once when it was made while the edit has
// no focus (a text dropped on it). A worksheet line (setWorksheetId) shows a button that asks
// for the line's worksheet, also while the edit is disabled (a calculated line can still have
// its worksheet opened): the request is taken from the mouse press before the disabled state
// would swallow it.
class DoubleLineEdit : public QWidget {
    Q_OBJECT
public:
    explicit DoubleLineEdit(QWidget* parent);
    ~DoubleLineEdit() override;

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

// Text edit. What the user puts into the edit, however it comes (typed, pasted by key, from
// the edit's menu or by the middle button, dropped, given by an input method, brought back by
// an undo), is judged by one rule, the edit's validator, against the text the edit would then
// hold: an edit of digits takes the ASCII digits 0 to 9 only (a mask's '9' would take a digit
// of any script), and a change that brings another character is refused whole, the text
// staying as it was. A refusal, and a text cut at the edit's length, is said as it happens
// (textRefused); the entry is judged by the text it ends with, when it is finished (Return,
// leaving the edit), or at once when it was made in an edit without the focus (a drop).
//
// An input mask drops a character it does not take before any validator sees the text (a
// letter within a pasted number would vanish and leave another number): so a masked edit
// reads the text a way brings before its mask takes it, by the same rule. Qt reports the end
// of editing only for input its mask takes: this edit reports an emptied or partly typed entry
// too, so that a stored text can be cleared and a partial one refused. A click into an empty
// masked edit puts the cursor at its start.
class StringLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit StringLineEdit(QWidget* parent);

    // A masked edit whose text is partly typed: neither empty nor complete.
    bool isIncomplete() const;

    // The edit takes the ASCII digits 0 to 9 and no other character.
    void setDigitsOnly(bool digitsOnly) { m_digitsOnly = digitsOnly; }
    bool isDigitsOnly() const { return m_digitsOnly; }

    // Whether something was said of the entry under way (textRefused), started anew: for the
    // page when the entry finishes, so that what was said stands for the entry.
    bool takeEntryNoticed();

public slots:
    // The paste of the edit's menu (which connects to the edit's paste by name) and of a call:
    // the clipboard's text read as every way's is.
    void paste();

signals:
    // What the line refused of what the user put in, as it happened: "\"A\" was refused: this
    // line takes the digits 0 to 9 only", or "the text was cut at 9 characters, the most this
    // line holds".
    void textRefused(const QString& refusal);

protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    class Rule;
    // The first character of a text the line does not take (empty when it takes them all).
    QString refusedIn(const QString& text) const;
    // Says a refused character, or a cut (an empty character), unless the entry said it last.
    void refuse(const QString& character);
    // For a masked edit: whether the text a way brings, put in at the cursor or over the
    // selection (at `from` for a drop), passes the rule before the mask takes it; says a
    // refused character or a text the mask will cut.
    bool admits(const QString& brought, int from);

    bool m_digitsOnly = false;
    // What was last said of the entry under way (empty when nothing was).
    QString m_entryNotice;
    // How many ends of entries were reported (editingFinished).
    int m_endsReported = 0;
    // The character the validator last refused (empty when it took the text).
    QString m_refused;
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
