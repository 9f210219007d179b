#pragma once
// The date edit of the form pages.
#include <QDate>
#include <QDateTimeEdit>
#include <QValidator>

// Date edit. A date not entered shows blank: the edit's minimum date stands for it.
//
// Its text is edited as an amount's is, and read once, when the entry ends (Return, Tab,
// leaving the edit, the page hidden while the user is in it), however it was made: typed,
// pasted by key, from the menu or with the middle button, given by an input method, undone or
// redone, cut or deleted. A date written in the edit's format (yyyy/MM/dd) or as the return
// file writes dates (yyyy-MM-dd) becomes the edit's date, shown in its format; an empty text
// clears the date; any other text, or a date outside the edit's range (setEntryRange), is
// refused (dateRefused, with why): it stays while the user is in the edit, an undo bringing
// back the text it replaced, and leaving the edit shows the stored date again. Each entry the
// edit takes emits dateChanged once, whether it changed the date or not; an entry that
// changed no text (Return, or the focus passing through) emits nothing.
//
// A step (the arrows, the wheel, the menu's Step up and Step down) first takes the typed
// text, then moves the part of the date the cursor is in (year, month or day) by one; a step
// that would leave the range changes nothing, and a blank edit's first step goes to the
// range's first day, or to January 1 of the tax year. The calendar offers the range's days, and
// gives the edit the day picked from it (a click, or Return), not those passed on the way.
// Tab, or a click that brings the focus, selects the whole text, the cursor at its end: a date
// typed next replaces it, and the arrows step its day. A click beside the calendar button
// never steps the date. The wheel steps the date only while the edit has the focus and the
// pointer was moved onto it (otherwise it scrolls the page, also when the page's scrolling
// brings the edit under the pointer), and the edit takes no focus from the wheel. Like Qt's spin boxes, it takes no drop.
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
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    StepEnabled stepEnabled() const override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // A text read as an entry: the date it gives (notEntered() for an empty text) and the
    // format it is written in, or why it is refused.
    struct Reading {
        QDate date;
        QString format;
        QString refusal;
    };
    Reading read(const QString& text) const;
    QString shownText() const;
    // The text differs from the date shown: the user typed an entry not yet read.
    bool isTyped() const;
    // Reads the typed text, if any: takes it, or says why not, showing the stored date again
    // when `leaving`. Answers false for a refused text.
    bool endEntry(bool leaving);
    void take(const QDate& entered);
    void restartUndo();
    QDate firstDay() const;
    bool onCalendarButton(const QPoint& pos) const;
    void showCalendarInRange();
    void takePickedDaysOnly();

    QDate m_first;
    QDate m_last;
    // The focus came with a click, whose release selects the whole text.
    bool m_focusedByClick = false;
    bool m_selectOnRelease = false;
};
