#pragma once
// The date edit of the form pages.
#include <QDate>
#include <QDateTimeEdit>
#include <QValidator>

// Date edit. A date not entered shows blank: the edit's minimum date stands for it. What the
// user types is taken as typed, and so is a text cut, pasted (by key or from the edit's menu) or
// given by an input method: the text is read when the entry is finished (Return, or leaving
// the edit) and becomes the date it spells in the edit's format, or is refused (dateRefused,
// with why) and stays while the user is in the edit; leaving it shows the stored date again.
// Deleting the whole text clears the date. An edit may take the days of a range only
// (setEntryRange): a typed date outside it is refused, and the arrows, the wheel and the
// calendar stop at its ends. A blank edit's arrows and calendar begin at the range's first day,
// or at January of the tax year. The wheel steps the date only while the edit has the focus
// (otherwise it scrolls the page), and a click beside the calendar button never steps it.
class StyledDateEdit : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit StyledDateEdit(QWidget* parent);
    static QDate notEntered();
    // The year of the return: where a blank edit without a range starts.
    static constexpr int kTaxYear = 2021;

    bool isBlank() const { return date() == notEntered(); }
    // The first and last day the edit takes; invalid dates: any day.
    void setEntryRange(const QDate& first, const QDate& last);
    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

signals:
    // A typed text was refused: `refusal` says it and why, as "\"2021/02/30\" is not a date
    // in the format yyyy/MM/dd".
    void dateRefused(const QString& refusal);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QDate firstDay() const;
    bool onCalendarButton(const QPoint& pos) const;
    void beginTyping(bool typesText);
    // Reads the typed text and ends the typing when it is taken, or when `leaving`; answers
    // whether it was taken.
    bool finishTyping(bool leaving);
    void endTyping();
    void showCalendarInRange();

    QDate m_first;
    QDate m_last;
    bool m_typing = false;
};
