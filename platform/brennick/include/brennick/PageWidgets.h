#pragma once
// The framework's edit widgets: the amount edit, the text edit, the check box, the date
// edit and the underlined description label of the form pages.
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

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
};

// Text edit. An input mask makes Qt report the end of editing only for complete input, so an
// emptied masked edit would never report: this edit reports it too (on Return or when it loses
// the focus), so that a stored text can be cleared. A partly typed masked text still reports
// nothing.
class StringLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit StringLineEdit(QWidget* parent) : QLineEdit(parent) {}

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void reportEmptiedMaskedText();
};

class StyledCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit StyledCheckBox(QWidget* parent) : QCheckBox(parent) {}
};

// Date edit. A date not entered shows blank: the edit's minimum date stands for it.
class StyledDateEdit : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit StyledDateEdit(QWidget* parent);
    static QDate notEntered();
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
