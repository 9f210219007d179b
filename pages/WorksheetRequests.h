#pragma once
// How a page answers the framework's request for the worksheet pages of a line: each
// worksheet page is built on its worksheet with the form and the asking page as parent,
// and appended to the caller's list once it is ready. The caller owns what it receives.
#include <brennick/PpgWizardPage.h>

#include <list>
#include <memory>

class CTaxData_Form;

namespace page {

// Builds one worksheet page of class Dialog on `worksheet`, lets `prepare` set it up, then
// appends it. If building throws, nothing is appended and the pages appended before stay.
template <typename Dialog, typename Worksheet, typename Prepare>
void appendWorksheetPage(std::list<PpgWizardPage*>& pages, Worksheet& worksheet, CTaxData_Form* form,
                         QWidget* parent, Prepare prepare) {
    auto made = std::make_unique<Dialog>(&worksheet, form, parent);
    prepare(*made);
    pages.push_back(made.get());
    made.release();
}

template <typename Dialog, typename Worksheet>
void appendWorksheetPage(std::list<PpgWizardPage*>& pages, Worksheet& worksheet, CTaxData_Form* form,
                         QWidget* parent) {
    appendWorksheetPage<Dialog>(pages, worksheet, form, parent, [](Dialog&) {});
}

}  // namespace page
