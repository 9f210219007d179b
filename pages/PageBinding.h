#pragma once
// Binding of a page as data: a table of (object name, kind, field, decimals), one line per
// bound widget in page order, and the table of the lines another form supplies. One bind()
// does, for each line, the steps of its kind in their order: `decimals` on the edit, the
// widget under its name in the kind's name registry, the field under the widget in the
// kind's field registry, then the kind's extras and its connection to the base page's slot.
#include "pages/UiRecord.h"

#include <brennick/BaseTaxPage.h>
#include <brennick/CTaxData_Form.h>

#include <QByteArray>

#include <vector>

namespace page {

enum class Bind { InputAmount, CalcAmount, Check, Radio, Date, InputText, CalcText };

struct Binding {
    QByteArray object;  // the widget's (or button group's) object name
    Bind kind;
    QByteArray field;   // the field's registered name in the form's field list
    int decimals = -1;  // decimal places the edit shows; -1 keeps the edit's default
    // A field the form's field list does not name (an unnamed member, a worksheet's flag).
    CField* (*resolve)(CTaxData_Form& form) = nullptr;

    Binding& places(int d) { decimals = d; return *this; }
    Binding& resolvedBy(CField* (*r)(CTaxData_Form& form)) { resolve = r; return *this; }
};

inline Binding inputAmount(const char* object, const char* field) { return {object, Bind::InputAmount, field}; }
inline Binding calcAmount(const char* object, const char* field) { return {object, Bind::CalcAmount, field}; }
inline Binding checkBox(const char* object, const char* field) { return {object, Bind::Check, field}; }
inline Binding radioGroup(const char* object, const char* field) { return {object, Bind::Radio, field}; }
inline Binding dateEdit(const char* object, const char* field) { return {object, Bind::Date, field}; }
inline Binding inputText(const char* object, const char* field) { return {object, Bind::InputText, field}; }
inline Binding calcText(const char* object, const char* field) { return {object, Bind::CalcText, field}; }

using Bindings = std::vector<Binding>;

// A run of like rows: the lines once for each k = 1 to n, k appended to every object and
// field name ("fld_Amount_" binds "fld_Amount_1" to "fld_Amount_1", ...).
Bindings repeat(int n, const Bindings& lines);
// Tables one after the other.
Bindings join(std::initializer_list<Bindings> tables);

// A line another form supplies: its line code, the supplying form and the amount edit.
struct Link {
    int lineCode;
    int formId;
    const char* edit;
};
using Links = std::vector<Link>;

// For each link in order: records {false, form, true} under the line code in lineLinks (an
// entry the page already holds stays), gives the edit the line code as worksheet id, and
// sets the edit's tool tip to the base page's text for that line.
void linkLines(BaseTaxPage& page, const UiRecord& ui, const Links& links);

// A worksheet line: its line code and the amount edit that opens its worksheet.
struct WorksheetLine {
    int lineCode;
    const char* edit;
};
using WorksheetLines = std::vector<WorksheetLine>;

// Gives each line's edit its line code as worksheet id, in order.
void markWorksheetLines(const UiRecord& ui, const WorksheetLines& lines);

// Registers and connects every line of the table, in order.
void bind(BaseTaxPage& page, const UiRecord& ui, CTaxData_Form& form, const Bindings& table);

// The page's form as its own data model, or null when it is absent or of another class.
template <typename Model>
Model* modelOf(BaseTaxPage& page) {
    return page.form() ? dynamic_cast<Model*>(page.form()) : nullptr;
}

}  // namespace page
