/*
 * Turns a page's binding table into live registrations. Each line's widget is looked up by object
 * name in the layout record and its field in the form; the pair then goes into the page's two maps
 * for that kind, and kinds the user can edit also get a signal connected to a page slot. The
 * widgets must therefore exist before binding starts. A line whose widget or field is absent or of
 * another class is skipped without a message.
 */
#include "pages/PageBinding.h"

#include <brennick/PageWidgets.h>

#include <QAbstractButton>
#include <QButtonGroup>

namespace page {

namespace {

// A resolver takes precedence over the field name. The cast gives null for a missing field and for
// one of another class, so a Check line naming a CFloatField stays unbound.
template <typename FieldClass>
FieldClass* fieldFor(CTaxData_Form& form, const Binding& line) {
    CField* field = line.resolve ? line.resolve(form) : form.findField(QString::fromLatin1(line.field));
    return dynamic_cast<FieldClass*>(field);
}

// The two registrations of a kind: the widget under its name, the field under the widget.
template <typename Widget, typename FieldClass>
bool registerIn(std::map<QString, Widget*>& names, std::map<Widget*, FieldClass*>& fields, Widget* widget,
                FieldClass* field) {
    // Tested before either map is touched, so both gain an entry or neither does; callers rely on
    // true to mean that both pointers can be used.
    if (!widget || !field)
        return false;
    names[widget->objectName()] = widget;
    fields[widget] = field;
    return true;
}

void bindAmount(BaseTaxPage& page, DoubleLineEdit* edit, CFloatField* field, const Binding& line) {
    // registerIn tests the same pointers, but the decimals are written to the edit before it runs.
    if (!edit || !field)
        return;
    // Zero is a real setting: places(0) shows no decimals, while the default -1 changes nothing.
    if (line.decimals >= 0)
        edit->decimals = line.decimals;
    if (line.kind == Bind::CalcAmount) {
        registerIn(page.calcFloatEdits, page.calcFloatFields, edit, field);
        return;
    }
    registerIn(page.inputFloatEdits, page.inputFloatFields, edit, field);
    // Qt matches these signatures as text at run time, so renaming a slot still compiles but
    // leaves the edit unconnected.
    QObject::connect(edit, SIGNAL(editingFinished()), &page, SLOT(onFloatEditFinished()));
}

void bindRadio(BaseTaxPage& page, QButtonGroup* group, CIntField* field) {
    if (!registerIn(page.radioGroups, page.radioFields, group, field))
        return;
    QObject::connect(group, SIGNAL(buttonClicked(int)), &page, SLOT(onRadioIdClicked(int)));
    // The buttons answer 0, 1, 2, ... in their order (the one named "_0" answers 0).
    const QList<QAbstractButton*> buttons = group->buttons();
    // Without this, Qt numbers the buttons of a group from -2 downwards, and the slot would
    // receive -2, -3, -4 instead of 0, 1, 2.
    for (int id = 0; id < buttons.size(); ++id)
        group->setId(buttons[id], id);
}

void bindLine(BaseTaxPage& page, const UiRecord& ui, CTaxData_Form& form, const Binding& line) {
    QObject* object = ui.object(line.object);
    switch (line.kind) {
    case Bind::InputAmount:
    case Bind::CalcAmount:
        bindAmount(page, qobject_cast<DoubleLineEdit*>(object), fieldFor<CFloatField>(form, line), line);
        break;
    case Bind::Check: {
        auto* box = qobject_cast<StyledCheckBox*>(object);
        if (registerIn(page.boolCheckBoxes, page.boolFields, box, fieldFor<CBoolField>(form, line))) {
            box->setFocusPolicy(Qt::StrongFocus);
            QObject::connect(box, SIGNAL(stateChanged(int)), &page, SLOT(onBoolChanged(int)));
        }
        break;
    }
    case Bind::Radio:
        bindRadio(page, qobject_cast<QButtonGroup*>(object), fieldFor<CIntField>(form, line));
        break;
    case Bind::Date: {
        auto* edit = qobject_cast<StyledDateEdit*>(object);
        CDateField* field = fieldFor<CDateField>(form, line);
        if (registerIn(page.dateEdits, page.dateFields, edit, field)) {
            edit->setCalendarPopup(true);
            QObject::connect(edit, SIGNAL(dateChanged(const QDate&)), &page, SLOT(onDateChanged(const QDate&)));
            // The edit takes the days its field takes, and says why it refuses a typed text.
            edit->setEntryRange(field->m_firstDay, field->m_lastDay);
            QObject::connect(edit, SIGNAL(dateRefused(const QString&)), &page, SLOT(onDateRefused(const QString&)));
        }
        break;
    }
    case Bind::InputText: {
        auto* edit = qobject_cast<StringLineEdit*>(object);
        CStringField* field = fieldFor<CStringField>(form, line);
        // The length is only ever lowered: an edit of 30 over a field of 20 becomes 20, an edit of
        // 10 stays at 10.
        if (registerIn(page.inputStringEdits, page.inputStringFields, edit, field)) {
            // The edit takes no more characters than its field holds, so that nothing typed is
            // cut off unseen when it is stored (a masked edit's length is its mask's).
            if (field->m_nMaxLength > 0 && edit->inputMask().isEmpty() && edit->maxLength() > field->m_nMaxLength)
                edit->setMaxLength(field->m_nMaxLength);
            // A line of digits takes no other character, however it comes, as the file takes none.
            edit->setDigitsOnly(field->m_bDigitsOnly);
            QObject::connect(edit, SIGNAL(editingFinished()), &page, SLOT(onStringEditFinished()));
        }
        break;
    }
    case Bind::CalcText:
        registerIn(page.calcStringEdits, page.calcStringFields, qobject_cast<StringLineEdit*>(object),
                   fieldFor<CStringField>(form, line));
        break;
    }
}

}  // namespace

// Rows stay together: two lines "a_" and "b_" with n = 2 give a_1, b_1, a_2, b_2. Zero gives an
// empty table; n must not be negative, as the cast would make it a huge size.
Bindings repeat(int n, const Bindings& lines) {
    Bindings out;
    out.reserve(static_cast<size_t>(n) * lines.size());
    for (int k = 1; k <= n; ++k) {
        // Taken by value, so each k starts again from the bare name. A resolver is copied as it is
        // and never sees k.
        for (Binding line : lines) {
            line.object += QByteArray::number(k);
            line.field += QByteArray::number(k);
            out.push_back(line);
        }
    }
    return out;
}

Bindings join(std::initializer_list<Bindings> tables) {
    Bindings out;
    for (const Bindings& table : tables)
        out.insert(out.end(), table.begin(), table.end());
    return out;
}

void linkLines(BaseTaxPage& page, const UiRecord& ui, const Links& links) {
    for (const Link& link : links) {
        // Recorded before the edit is looked up, so the link stands even when the layout has no
        // such edit.
        page.lineLinks.insert({link.lineCode, LineLink{false, link.formId, true}});
        if (auto* edit = qobject_cast<DoubleLineEdit*>(ui.object(link.edit))) {
            edit->setWorksheetId(link.lineCode);
            edit->setToolTip(page.getTooltip(link.lineCode));
        }
    }
}

// Unlike linkLines, this leaves lineLinks and the tool tips alone.
void markWorksheetLines(const UiRecord& ui, const WorksheetLines& lines) {
    for (const WorksheetLine& line : lines)
        if (auto* edit = qobject_cast<DoubleLineEdit*>(ui.object(line.edit)))
            edit->setWorksheetId(line.lineCode);
}

void bind(BaseTaxPage& page, const UiRecord& ui, CTaxData_Form& form, const Bindings& table) {
    for (const Binding& line : table)
        bindLine(page, ui, form, line);
}

}  // namespace page
