#pragma once
// Pages the host builds itself through a class the module exports (Form ON428's health
// premium page, which no data model creates), without a header of the module: the class is
// taken from the loaded module by its exported constructor, as a host linked against the
// module's classes would call it.
#include <QString>

class BaseTaxPage;
class CTaxData_Form;
class QWidget;

namespace host {

// An exported page class: its name, its complete-object constructor taking (page number,
// form, parent), and the form it shows.
struct ExportedPageClass {
    const char* className;
    const char* constructorSymbol;
};

// Form ON428's page 5, the health premium table alone.
extern const ExportedPageClass kON428HealthPremiumPage;
inline constexpr int kON428HealthPremiumPageNumber = 5;

// A new page of the class, built in the module's own constructor; null when the module does
// not export the class. The caller owns the page (its virtual destructor frees it).
BaseTaxPage* buildExportedPage(const QString& modulePath, const ExportedPageClass& pageClass, int pageNumber,
                               CTaxData_Form* form, QWidget* parent);

}  // namespace host
