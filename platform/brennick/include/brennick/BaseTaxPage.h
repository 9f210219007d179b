#pragma once
// Base of every form page. A page registers its widgets here, kind by kind, each with the
// field it shows; the base page moves values between the widgets and the fields, stores
// what the user types, and tells the host through one callback that the document changed,
// so that the host can recalculate the return and refresh its pages.
#include <brennick/CField.h>

#include <QDate>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <list>
#include <map>
#include <string>

class CTaxData_Form;
class DoubleLineEdit;
class PpgWizardPage;
class QButtonGroup;
class QDialog;
class StringLineEdit;
class StyledCheckBox;
class StyledDateEdit;

// A line that another form supplies: the form to open for it.
struct LineLink {
    bool m_bOpened;  // the linked form has been opened from this line
    int m_nFormId;   // the form that supplies the line
    bool m_bActive;  // the link may be followed
};

class BaseTaxPage : public QWidget {
    Q_OBJECT
public:
    BaseTaxPage(int pageNumber, CTaxData_Form* form, QWidget* parent);
    BaseTaxPage(const char* pageName, CTaxData_Form* form, QWidget* parent);
    ~BaseTaxPage() override;

    virtual void onFocussed(bool focussed, StringLineEdit* edit);
    // Fills every registered widget from its field, with the widget's signals blocked.
    virtual void GetDataFromDoc();
    // Stores every registered input widget's value into its field (an amount only when the
    // user changed its text and a line can hold it).
    virtual void PutDataToDoc();
    virtual void AutoDataCorrection();
    // Tool tip of a line: a short fixed text naming it.
    virtual QString getTooltip(int lineCode);
    virtual bool CheckData(CField* field, StringLineEdit* edit, std::string text);
    virtual void CalcFormData(CField* field);
    // Registers the page's widgets with their fields and connects their signals; every page
    // overrides it. The framework calls it once per page, through associate().
    virtual void AssociateFormData();
    // Opens the worksheet of a line in a dialog (or follows the line's link to its form).
    virtual void ShowWorksheetEditDlg(int lineCode, long arg);
    virtual void getWSDefaultTitle(int lineCode, QString& title);
    // The worksheet dialog page of a line that opens as a single page, or null.
    virtual PpgWizardPage* getWorksheetEditDlg(int lineCode, long arg, QString& title);
    // Appends the worksheet dialog pages of a line that opens as a series; answers the
    // number of entries in the list afterwards.
    virtual int getWorksheetEditDlg(int lineCode, long arg, QString& title, std::list<PpgWizardPage*>& pages);

    bool event(QEvent* event) override;

    CTaxData_Form* form() const { return m_pForm; }
    int pageNumber() const { return m_nPageNumber; }
    const QString& pageName() const { return m_pageName; }

    // Binds the page: calls AssociateFormData the first time only (the pages connect their
    // signals without a uniqueness flag, so a second call would store every edit twice).
    void associate();
    bool isAssociated() const { return m_bAssociated; }

    // Which registry a widget or button group is filed in ("inputFloatEdits", ...), and
    // the field it shows; null when it is in none.
    const char* registryOf(const QObject* object) const;
    CField* fieldOf(const QObject* object) const;

    // Amount text as the edits show it: thousands separated, `decimals` places; and back, as a
    // person types an amount (a sign, a dollar sign, separators between groups of three
    // digits, blanks around them; no exponent; an empty text is 0).
    static QString formatAmount(double value, int decimals);
    // The name of a widget's line in the status line, as the page shows the line: "Line 63110"
    // by its return line code; a line without one by its form and what the page shows beside
    // it ("ON428 line 28", "ON-BEN row 2 months"), the form being the page's formName (the
    // line's page found among the widget's parents) and left out when that is empty.
    static QString lineName(const QWidget* widget, const CField& field);
    // The same name for the widget of this page that shows `field` (a radio group by its
    // first button); a field the page does not show by its code, or the form and field name.
    QString lineNameOf(const CField& field) const;
    // The form, and the return, the page is shown for, as the host names them ("ON428",
    // "Spouse ON428"); empty by default.
    void setFormName(const QString& name) { m_formName = name; }
    const QString& formName() const { return m_formName; }
    static bool parseAmount(const QString& text, double& value);

    // The host's callbacks: the document changed (after a widget's value was stored into
    // `field`, or after a worksheet dialog closed, with a null field); a line link was
    // followed, answering whether the host opened the linked form (only then is the link
    // marked opened); and how a worksheet dialog is run (by default, modally).
    using DocumentChanged = std::function<void(BaseTaxPage& page, CField* field)>;
    using LinkFollowed = std::function<bool(BaseTaxPage& page, int lineCode, const LineLink& link)>;
    using DialogRunner = std::function<void(QDialog& dialog)>;
    static void setDocumentChangedHandler(DocumentChanged handler);
    static void setLinkFollowedHandler(LinkFollowed handler);
    static void setWorksheetDialogRunner(DialogRunner runner);

    // One line for the host's status bar saying what became of the last entry: refused and
    // why, replaced by the calculation, a link that opens nothing. The line is always the
    // last entry's: each entry the base page takes (an amount, a text, a check box, a radio
    // answer, a date, a worksheet dialog's OK, a line link) clears it as it finishes, before
    // anything is said of it; noticeEntry says what the entry has to say in its place (an
    // empty message clears it); addEntryNotice adds what the recalculation after the entry
    // has to say, after what the entry said ("; "). The edit widgets and the worksheet
    // dialogs report through it too; without a handler the line goes nowhere.
    using EntryNotice = std::function<void(const QString& message)>;
    static void setEntryNoticeHandler(EntryNotice handler);
    static void noticeEntry(const QString& message);
    static void addEntryNotice(const QString& message);
    // The notice of an entry the calculation replaced: "Line 63050: 500.00 was replaced by
    // 1,260.00 from the calculation".
    static QString replacedNotice(const QString& line, const QString& entered, const QString& held);

public slots:
    void onFloatEditFinished();
    void onStringEditFinished();
    // A text edit refused a character, or cut a text at its length, as the user put it in:
    // said in the status line under the line's name.
    void onStringRefused(const QString& refusal);
    void onBoolChanged(int state);
    void onRadioIdClicked(int id);
    void onDateChanged(const QDate& date);
    // A date edit refused a typed text: said in the status line under the line's name.
    void onDateRefused(const QString& refusal);

public:
    std::map<QString, DoubleLineEdit*> inputFloatEdits;
    std::map<DoubleLineEdit*, CFloatField*> inputFloatFields;
    std::map<QString, DoubleLineEdit*> calcFloatEdits;
    std::map<DoubleLineEdit*, CFloatField*> calcFloatFields;
    std::map<QString, StyledCheckBox*> boolCheckBoxes;
    std::map<StyledCheckBox*, CBoolField*> boolFields;
    std::map<QString, QButtonGroup*> radioGroups;
    std::map<QButtonGroup*, CIntField*> radioFields;
    std::map<QString, StyledDateEdit*> dateEdits;
    std::map<StyledDateEdit*, CDateField*> dateFields;
    std::map<QString, StringLineEdit*> inputStringEdits;
    std::map<StringLineEdit*, CStringField*> inputStringFields;
    std::map<QString, StringLineEdit*> calcStringEdits;
    std::map<StringLineEdit*, CStringField*> calcStringFields;
    std::map<int, LineLink> lineLinks;

protected:
    CTaxData_Form* m_pForm;

private:
    // The name registry an object is filed in and the field it shows.
    struct Filing {
        const char* registry;
        CField* field;
    };
    Filing filingOf(const QObject* object) const;
    void documentChanged(CField* field);
    void closeWorksheetDialog();
    void showAmount(DoubleLineEdit* edit, const CFloatField& field) const;

    int m_nPageNumber = 0;
    QString m_pageName;
    QString m_formName;
    bool m_bAssociated = false;
    QPointer<QDialog> m_worksheetDialog;
};
