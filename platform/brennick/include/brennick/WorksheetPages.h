#pragma once
// The worksheet dialog pages: each a small page on one worksheet of a form, built with
// (worksheet, form, parent). GetDataFromDoc shows the worksheet's entries, the values the
// form gave it and its result; PutDataToDoc stores what the user typed into the worksheet.
// The form recomputes the result on its next calculation. Every widget is named after the
// worksheet member it shows ("m_dDepNetIncome"; per child "m_dExpenses_1" to "_6").
#include <brennick/PpgWizardPage.h>

#include <functional>
#include <initializer_list>
#include <vector>

class CBoolField;
class CTaxData_Form;
class CWSAgeAmtData;
class CWSBaseData;
class CWSDisabilityAmtData;
class CWSDisabilityTransferAmtData;
class CWSInfirmDepAmtData;
class DataWSAdoptionExpense;
class DoubleLineEdit;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;

// Base of the worksheet pages: a grid of labelled rows, each moving one worksheet member
// between its widget and the worksheet.
class WorksheetPage : public PpgWizardPage {
    Q_OBJECT
public:
    ~WorksheetPage() override;

    void GetDataFromDoc() override;
    void PutDataToDoc() override;
    bool CheckEntries() override;

    CWSBaseData* worksheet() const { return m_pWorksheet; }
    CTaxData_Form* form() const { return m_pForm; }

protected:
    // The worksheet must outlive the page (a form holds its worksheets as members).
    WorksheetPage(CWSBaseData* worksheet, CTaxData_Form* form, QWidget* parent, const QString& title);

    // Each of these builds the widget of one worksheet member, named after it, and keeps how
    // the member is shown and, for an entry, stored.
    // An amount the user enters.
    DoubleLineEdit* entry(const QString& name, double& value);
    // An amount the form or the calculation sets: shown, not edited.
    DoubleLineEdit* shown(const QString& name, const double& value, int decimals = 2);
    // A yes/no entry: a check-box field of the worksheet.
    QCheckBox* flag(const QString& name, const QString& caption, CBoolField& value);
    // A yes/no the form sets: shown, not edited.
    QCheckBox* shownFlag(const QString& name, const QString& caption, const bool& value);
    // The dependant the worksheet is for (its dependant number, 0 for none), chosen among the
    // return's dependants.
    QComboBox* dependant(const QString& name, int& depIndex);
    // The dependant the form chose: shown, not edited.
    QLabel* shownDependant(const QString& name, const int& depIndex);
    // Keeps how a member is shown and, unless `store` is empty, stored; in the order kept.
    void keep(std::function<void()> show, std::function<void()> store = {});

    // The next row of the page: a caption, then the widgets left to right (a null widget
    // leaves its column empty).
    void row(const QString& caption, std::initializer_list<QWidget*> widgets);
    // Column heads over the widget columns of the rows below.
    void heads(std::initializer_list<QString> captions);

    // "Dependant 2: Ada" (the name from the form's dependants), or "No dependant" for 0.
    static QString dependantName(const CTaxData_Form* form, int depIndex);

private:
    struct Member {
        std::function<void()> show;
        std::function<void()> store;  // empty for a member that is only shown
        std::function<QString()> refusal;  // why an entry cannot be stored; empty if it can
    };
    static QString entryRefusal(const DoubleLineEdit* edit);

    CWSBaseData* m_pWorksheet;
    CTaxData_Form* m_pForm;
    QGridLayout* m_grid;
    std::vector<Member> m_members;
};

// Age amount: the filer's net income and the limits the form gave, and the amount.
class WSAgeAmount_tab1 : public WorksheetPage {
    Q_OBJECT
public:
    WSAgeAmount_tab1(CWSAgeAmtData* worksheet, CTaxData_Form* form, QWidget* parent);
};

// Adoption expenses: per child the expenses and reimbursements entered, and the amounts.
class WSAdoptionExpense_tab1 : public WorksheetPage {
    Q_OBJECT
public:
    WSAdoptionExpense_tab1(DataWSAdoptionExpense* worksheet, CTaxData_Form* form, QWidget* parent);
};

// Caregiver amount for one infirm dependant: the dependant, their net income (entered, or
// shown as the return states it), the limits the form gave and the amount.
class WSInfirmDepAmtPage : public WorksheetPage {
    Q_OBJECT
protected:
    // `selectable`: the dependant is chosen on the page; otherwise it is shown as the form chose it.
    WSInfirmDepAmtPage(CWSInfirmDepAmtData* worksheet, CTaxData_Form* form, QWidget* parent, const QString& title,
                       bool selectable);
    QComboBox* dependantBox() const { return m_dependantBox; }

private:
    QComboBox* m_dependantBox = nullptr;
};

// The caregiver page of the dependant also claimed as the eligible dependant: the dependant
// is the one the eligible-dependant claim names.
class WSInfirmDepAmt_SpouseDep : public WSInfirmDepAmtPage {
    Q_OBJECT
public:
    WSInfirmDepAmt_SpouseDep(CWSInfirmDepAmtData* worksheet, CTaxData_Form* form, QWidget* parent);
};

// The caregiver page of another infirm dependant: the dependant may be chosen on the page
// unless the form chooses it.
class WSInfirmDepAmt_Dep : public WSInfirmDepAmtPage {
    Q_OBJECT
public:
    WSInfirmDepAmt_Dep(CWSInfirmDepAmtData* worksheet, CTaxData_Form* form, QWidget* parent);

    // Whether the user may choose the dependant on this page (by default yes).
    void setCanSelDep(bool canSelect);
    bool canSelDep() const { return m_bCanSelDep; }

private:
    bool m_bCanSelDep = true;
};

// Disability amount for the filer: the claim, the care expenses entered, the supplement.
class WS58440_DisabilitySelf_tab1 : public WorksheetPage {
    Q_OBJECT
public:
    WS58440_DisabilitySelf_tab1(CWSDisabilityAmtData* worksheet, CTaxData_Form* form, QWidget* parent);
};

// Disability amount transferred from one dependant: the dependant's age flag (entered, or
// shown as their birth date answers it), care expenses and the part they use themselves
// entered, and the amount transferred.
class WS58480_DisabilityDepTransfer_tab1 : public WorksheetPage {
    Q_OBJECT
public:
    WS58480_DisabilityDepTransfer_tab1(CWSDisabilityTransferAmtData* worksheet, CTaxData_Form* form, QWidget* parent);
};
