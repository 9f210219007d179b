#pragma once
// Base of the worksheet dialog pages: a page of a worksheet's entries that the framework
// shows in a dialog. It moves values between its widgets and its worksheet.
#include <QWidget>

class PpgWizardPage : public QWidget {
    Q_OBJECT
public:
    explicit PpgWizardPage(QWidget* parent) : QWidget(parent) {}
    ~PpgWizardPage() override;

    // Fills the widgets from the worksheet.
    virtual void GetDataFromDoc() {}
    // Stores the widgets' values into the worksheet.
    virtual void PutDataToDoc() {}
    // Whether every entry can be stored; when one cannot, says why through the base page's
    // entry notice and answers false.
    virtual bool CheckEntries() { return true; }
};
