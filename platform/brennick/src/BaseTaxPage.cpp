#include <brennick/BaseTaxPage.h>
#include <brennick/CTaxData_Form.h>
#include <brennick/PageWidgets.h>
#include <brennick/PpgWizardPage.h>

#include "EntryText.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A function-local static is built on first use, so a handler can be set at any point of start-up.
// It is empty until then, and callers test it first.
BaseTaxPage::DocumentChanged& documentChangedHandler() {
    static BaseTaxPage::DocumentChanged handler;
    return handler;
}

BaseTaxPage::LinkFollowed& linkFollowedHandler() {
    static BaseTaxPage::LinkFollowed handler;
    return handler;
}

BaseTaxPage::EntryNotice& entryNoticeHandler() {
    static BaseTaxPage::EntryNotice handler;
    return handler;
}

// What the status line says of the last entry.
QString& entryLine() {
    static QString line;
    return line;
}

// While no runner is set, ShowWorksheetEditDlg falls back to the dialog's own exec().
BaseTaxPage::DialogRunner& dialogRunner() {
    static BaseTaxPage::DialogRunner runner;
    return runner;
}

// The field a registry maps the object to, or null when the object is not filed there.
template <typename Widget, typename Field>
Field* fieldIn(const std::map<Widget*, Field*>& registry, const QObject* object) {
    // The cast only matches the map's non-const key type; the object is not changed. A null
    // object, as from sender() outside a signal, ends as null.
    auto* widget = qobject_cast<Widget*>(const_cast<QObject*>(object));
    const auto found = widget ? registry.find(widget) : registry.end();
    return found == registry.end() ? nullptr : found->second;
}

// Through its check state, which the box also publishes as its last reported state: set
// while the box's own click is under way (the click's entry recalculated and the
// calculation ticked the box again), a plain setChecked would leave that state behind, and
// the box would report no change at the next click.
void showChecked(StyledCheckBox* box, const CBoolField& field) {
    const QSignalBlocker blocker(box);
    box->setCheckState(field.isSet() ? Qt::Checked : Qt::Unchecked);
}

// Checks the button whose id is the field's answer; any other answer checks none.
void showAnswer(QButtonGroup* group, const CIntField& field) {
    const QSignalBlocker blocker(group);
    QAbstractButton* chosen = group->button(field.m_value);
    const bool exclusive = group->exclusive();
    // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is lifted for
    // the loop. With ids 1 and 2 and a field value of 0, button(0) is null and both end up
    // unchecked.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons()) {
        const QSignalBlocker buttonBlocker(button);
        button->setChecked(button == chosen);
    }
    group->setExclusive(exclusive);
}

// A date or text already shown is not set again.
void showDate(StyledDateEdit* edit, const CDateField& field) {
    const QDate shown = field.m_value.isValid() ? field.m_value : StyledDateEdit::notEntered();
    if (edit->date() == shown)
        return;
    const QSignalBlocker blocker(edit);
    edit->setDate(shown);
}

// A filled text shows its beginning: the cursor goes back to the start, so a text longer
// than its edit is not shown by its tail.
void showText(StringLineEdit* edit, const CStringField& field) {
    const QSignalBlocker blocker(edit);
    if (edit->text() != field.m_value)
        edit->setText(field.m_value);
    edit->setModified(false);
    edit->setCursorPosition(0);
}

// A text as its field may hold it: at most the field's maximum length.
QString fitted(const QString& text, const CStringField& field) {
    // A maximum of 0 or less means no limit; with a maximum of 3, "ABCDE" becomes "ABC".
    return field.m_nMaxLength > 0 ? text.left(field.m_nMaxLength) : text;
}

// The enabled amount edits of a worksheet's dialog pages, in page and creation order.
std::vector<DoubleLineEdit*> enteredAmounts(const std::list<PpgWizardPage*>& pages) {
    std::vector<DoubleLineEdit*> entries;
    for (PpgWizardPage* page : pages)
        for (DoubleLineEdit* edit : page->findChildren<DoubleLineEdit*>())
            if (edit->isEnabled())
                entries.push_back(edit);
    return entries;
}

QStringList textsOf(const std::vector<DoubleLineEdit*>& edits) {
    QStringList texts;
    for (const DoubleLineEdit* edit : edits)
        texts << edit->text();
    return texts;
}

// Reverses showDate: the placeholder date reads back as a null date, so that one day cannot be
// entered as a real value.
QDate enteredDate(const QDate& shown) { return shown == StyledDateEdit::notEntered() ? QDate() : shown; }

}  // namespace

BaseTaxPage::BaseTaxPage(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : QWidget(parent), m_pForm(form), m_nPageNumber(pageNumber) {}

BaseTaxPage::BaseTaxPage(const char* pageName, CTaxData_Form* form, QWidget* parent)
    : QWidget(parent), m_pForm(form), m_pageName(QString::fromUtf8(pageName ? pageName : "")) {}

// Closes the dialog while this page's members still exist; left to the QWidget destructor, it
// would go only after them.
BaseTaxPage::~BaseTaxPage() { closeWorksheetDialog(); }

void BaseTaxPage::onFocussed(bool, StringLineEdit*) {}

void BaseTaxPage::showAmount(DoubleLineEdit* edit, const CFloatField& field) const {
    const QSignalBlocker blocker(edit);
    edit->showAmount(field.m_value);
}

void BaseTaxPage::GetDataFromDoc() {
    for (const auto& [edit, field] : inputFloatFields)
        showAmount(edit, *field);
    for (const auto& [edit, field] : calcFloatFields)
        showAmount(edit, *field);
    for (const auto& [box, field] : boolFields)
        showChecked(box, *field);
    for (const auto& [group, field] : radioFields)
        showAnswer(group, *field);
    for (const auto& [edit, field] : dateFields)
        showDate(edit, *field);
    for (const auto& [edit, field] : inputStringFields)
        showText(edit, *field);
    for (const auto& [edit, field] : calcStringFields)
        showText(edit, *field);
}

void BaseTaxPage::PutDataToDoc() {
    for (const auto& [edit, field] : inputFloatFields) {
        double value = 0;
        QString refusal;
        if (edit->isEdited() && edit->readAmount(value, refusal))
            *field = value;
    }
    for (const auto& [box, field] : boolFields)
        *field = box->isChecked() ? 1 : 0;
    for (const auto& [group, field] : radioFields)
        if (group->checkedButton())
            *field = group->checkedId();
    for (const auto& [edit, field] : dateFields)
        *field = enteredDate(edit->date());
    for (const auto& [edit, field] : inputStringFields)
        *field = CString(fitted(edit->text(), *field));
}

void BaseTaxPage::AutoDataCorrection() {}

QString BaseTaxPage::getTooltip(int lineCode) { return QStringLiteral("Line %1").arg(lineCode); }

bool BaseTaxPage::CheckData(CField*, StringLineEdit*, std::string) { return true; }

void BaseTaxPage::CalcFormData(CField*) {}

void BaseTaxPage::AssociateFormData() {}

void BaseTaxPage::associate() {
    if (m_bAssociated)
        return;
    m_bAssociated = true;
    AssociateFormData();
    // Worksheet lines open their worksheet (or the linked form) from the edit's button.
    auto offerWorksheet = [this](DoubleLineEdit* edit) {
        if (edit->worksheetId() != 0)
            connect(edit, &DoubleLineEdit::worksheetRequested, this,
                    [this](int lineCode) { ShowWorksheetEditDlg(lineCode, 0); });
    };
    for (const auto& entry : inputFloatFields)
        offerWorksheet(entry.first);
    for (const auto& entry : calcFloatFields)
        offerWorksheet(entry.first);
    // What a text edit refuses as the user puts it in is said under the line's name.
    for (const auto& entry : inputStringFields)
        connect(entry.first, &StringLineEdit::textRefused, this, &BaseTaxPage::onStringRefused);
}

void BaseTaxPage::getWSDefaultTitle(int lineCode, QString& title) {
    title = QStringLiteral("Worksheet for line %1").arg(lineCode);
}

PpgWizardPage* BaseTaxPage::getWorksheetEditDlg(int, long, QString&) { return nullptr; }

int BaseTaxPage::getWorksheetEditDlg(int, long, QString&, std::list<PpgWizardPage*>& pages) {
    return static_cast<int>(pages.size());
}

void BaseTaxPage::ShowWorksheetEditDlg(int lineCode, long arg) {
    auto link = lineLinks.find(lineCode);
    if (link != lineLinks.end()) {
        if (!link->second.m_bActive)
            return;
        noticeEntry(QString());
        if (linkFollowedHandler() && linkFollowedHandler()(*this, lineCode, link->second))
            link->second.m_bOpened = true;
        return;
    }
    // One worksheet dialog at a time: asked again while it is open (from inside it), the
    // open one is brought forward rather than freed under its own event loop.
    if (m_worksheetDialog) {
        m_worksheetDialog->raise();
        m_worksheetDialog->activateWindow();
        return;
    }
    QString title;
    getWSDefaultTitle(lineCode, title);
    std::list<PpgWizardPage*> pages;
    if (PpgWizardPage* single = getWorksheetEditDlg(lineCode, arg, title))
        pages.push_back(single);
    else
        getWorksheetEditDlg(lineCode, arg, title, pages);
    if (pages.empty())
        return;

    // The dialog takes the pages over: they are deleted with it, before this page goes.
    auto* dialog = new QDialog(this);
    m_worksheetDialog = dialog;
    dialog->setWindowTitle(title);
    auto* box = new QVBoxLayout(dialog);
    auto* tabs = new QTabWidget(dialog);
    box->addWidget(tabs);
    for (PpgWizardPage* page : pages) {
        page->GetDataFromDoc();
        tabs->addTab(page, page->windowTitle().isEmpty() ? title : page->windowTitle());
    }
    // Every tab's title shows: a tab widget with scroll buttons asks for no more than 200 px of
    // its tab bar, which would hide the titles of a worksheet's later pages behind arrows. The
    // dialog stays within the screen.
    int widest = tabs->tabBar()->sizeHint().width() + tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) * 2;
    if (const QScreen* screen = dialog->screen()) {
        const QMargins margins = box->contentsMargins();
        widest = std::min(widest, screen->availableGeometry().width() - margins.left() - margins.right());
    }
    tabs->setMinimumWidth(widest);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    box->addWidget(buttons);
    // OK takes the entries only when every one can be stored; a refused one is said.
    connect(buttons, &QDialogButtonBox::accepted, dialog, [dialog, pages] {
        noticeEntry(QString());
        for (PpgWizardPage* page : pages)
            if (!page->CheckEntries())
                return;
        dialog->accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // The host may delete the form, or this page with the dialog, while the dialog runs: the
    // dialog then closes, and nothing of the page or its form is used afterwards.
    const QPointer<BaseTaxPage> page(this);
    const QPointer<CTaxData_Form> form(m_pForm);
    if (m_pForm)
        connect(m_pForm, &QObject::destroyed, dialog, &QDialog::reject);

    if (dialogRunner())
        dialogRunner()(*dialog);
    else
        dialog->exec();
    if (!page)
        return;
    if (m_worksheetDialog && form == m_pForm && dialog->result() == QDialog::Accepted) {
        for (PpgWizardPage* sheet : pages) {
            sheet->PutDataToDoc();
            sheet->GetDataFromDoc();
        }
        const std::vector<DoubleLineEdit*> entries = enteredAmounts(pages);
        const QStringList stored = textsOf(entries);
        documentChanged(nullptr);
        if (!page)
            return;
        // The recalculation may replace what the worksheet stored (a return without a
        // spouse takes the federal adoption worksheet): say so rather than drop the entry.
        if (m_worksheetDialog && form == m_pForm) {
            for (PpgWizardPage* sheet : pages)
                sheet->GetDataFromDoc();
            const QStringList held = textsOf(entries);
            for (int i = 0; i < stored.size(); ++i)
                if (held[i] != stored[i]) {
                    addEntryNotice(replacedNotice(tr("Line %1").arg(lineCode), stored[i], held[i]));
                    break;
                }
        }
    }
    closeWorksheetDialog();
}

void BaseTaxPage::closeWorksheetDialog() {
    if (m_worksheetDialog) {
        QDialog* dialog = m_worksheetDialog;
        // Cleared before close() and delete, so a nested call finds nothing and cannot delete the
        // dialog twice.
        m_worksheetDialog = nullptr;
        dialog->close();
        delete dialog;
    }
}

bool BaseTaxPage::event(QEvent* event) { return QWidget::event(event); }

// Searches the maps in a fixed order and returns the first match with its registry name, or two
// nulls. The names end in "Edits", "CheckBoxes" or "Groups" and differ from the map members'
// names.
BaseTaxPage::Filing BaseTaxPage::filingOf(const QObject* object) const {
    if (CField* field = fieldIn(inputFloatFields, object))
        return {"inputFloatEdits", field};
    if (CField* field = fieldIn(calcFloatFields, object))
        return {"calcFloatEdits", field};
    if (CField* field = fieldIn(boolFields, object))
        return {"boolCheckBoxes", field};
    if (CField* field = fieldIn(radioFields, object))
        return {"radioGroups", field};
    if (CField* field = fieldIn(dateFields, object))
        return {"dateEdits", field};
    if (CField* field = fieldIn(inputStringFields, object))
        return {"inputStringEdits", field};
    if (CField* field = fieldIn(calcStringFields, object))
        return {"calcStringEdits", field};
    return {nullptr, nullptr};
}

// The line's name as the page shows it: its return line code for a field that has one, or
// the return line code beside the edit; else its form and the line number or caption beside
// it.
QString BaseTaxPage::lineName(const QWidget* widget, const CField& field) {
    constexpr int kFirstLineCode = 10000;
    if (field.m_nCode >= kFirstLineCode)
        return tr("Line %1").arg(field.m_nCode);
    const ShownLine shown = shownLine(widget);
    if (shown.number >= kFirstLineCode)
        return tr("Line %1").arg(shown.number);
    const QString line = shown.number > 0 ? tr("line %1").arg(shown.number) : shown.caption;
    const BaseTaxPage* page = nullptr;
    for (const QObject* parent = widget; parent && !page; parent = parent->parent())
        page = qobject_cast<const BaseTaxPage*>(parent);
    const QString form = page ? page->formName() : QString();
    if (line.isEmpty())
        return form.isEmpty() ? QString(field.m_name) : form + QLatin1Char(' ') + QString(field.m_name);
    return form.isEmpty() ? line.left(1).toUpper() + line.mid(1) : form + QLatin1Char(' ') + line;
}

QString BaseTaxPage::lineNameOf(const CField& field) const {
    const auto nameIn = [&](const auto& registry) -> const QWidget* {
        for (const auto& [widget, shown] : registry)
            if (shown == &field)
                return widget;
        return nullptr;
    };
    const QWidget* widget = nameIn(inputFloatFields);
    for (const QWidget* other : {nameIn(calcFloatFields), nameIn(boolFields), nameIn(dateFields),
                                 nameIn(inputStringFields), nameIn(calcStringFields)})
        widget = widget ? widget : other;
    for (const auto& [group, shown] : radioFields)
        if (!widget && shown == &field && !group->buttons().isEmpty())
            widget = group->buttons().front();
    return widget ? lineName(widget, field) : lineName(this, field);
}

const char* BaseTaxPage::registryOf(const QObject* object) const { return filingOf(object).registry; }

CField* BaseTaxPage::fieldOf(const QObject* object) const { return filingOf(object).field; }

QString BaseTaxPage::formatAmount(double value, int decimals) {
    if (!std::isfinite(value))
        return QString();
    const int places = decimals < 0 ? 2 : decimals;
    static const QLocale english(QLocale::English);
    QString text = english.toString(value, 'f', places);
    // An amount that rounds to zero at these places shows no sign ("-0.001" is "0.00").
    const auto nonZeroDigit = [](QChar ch) { return ch >= QLatin1Char('1') && ch <= QLatin1Char('9'); };
    if (text.startsWith(QLatin1Char('-')) && std::none_of(text.begin(), text.end(), nonZeroDigit))
        text.remove(0, 1);
    return text;
}

// An amount as a person types it: digits with a decimal point, an optional sign before them,
// and a dollar sign once, before the amount (before or after its sign) or after it, with
// blanks between these allowed ("- 1,234.50", "+ $5", "$ 12 345", "1,234 $"); "1$234" is no
// amount of 1,234. A comma or a blank separates thousands only: between groups of three
// digits before the decimal point, one kind of separator in an amount ("1,234.50",
// "1 234 567"). Removed wherever it stood, a decimal comma ("1 234,50" as written in French)
// would make the amount a hundred times larger, and "1.234,50" a thousand times smaller. No
// exponent: "1e5" is no amount of 100,000. An empty text is 0; a sign or a dollar sign alone
// is no amount.
bool BaseTaxPage::parseAmount(const QString& text, double& value) {
    QString plain = text.trimmed();
    if (plain.isEmpty()) {
        value = 0;
        return true;
    }
    QString sign;
    const auto takeSign = [&] {
        if (sign.isEmpty() && (plain.startsWith(QLatin1Char('-')) || plain.startsWith(QLatin1Char('+')))) {
            sign = plain.left(1);
            plain = plain.mid(1).trimmed();
        }
    };
    const QChar dollar = QLatin1Char('$');
    takeSign();
    if (plain.startsWith(dollar)) {
        plain = plain.mid(1).trimmed();
        takeSign();
    } else if (plain.endsWith(dollar)) {
        plain.chop(1);
        plain = plain.trimmed();
    }
    static const QRegularExpression digits(
        QStringLiteral("^([0-9]+|[0-9]{1,3}([, ])[0-9]{3}(\\2[0-9]{3})*)?(\\.[0-9]*)?$"));
    if (plain.isEmpty() || plain == QLatin1String(".") || !digits.match(plain).hasMatch())
        return false;
    plain.remove(QLatin1Char(',')).remove(QLatin1Char(' '));
    bool ok = false;
    const double parsed = QLocale::c().toDouble(sign + plain, &ok);
    if (!ok || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

// Only a text the user changed is stored. A refused entry is said in the status line and
// stays on screen while the user is still in the edit; leaving it shows the stored amount.
void BaseTaxPage::onFloatEditFinished() {
    auto* edit = qobject_cast<DoubleLineEdit*>(sender());
    CFloatField* field = fieldIn(inputFloatFields, edit);
    if (!field || !edit->isEdited())
        return;
    noticeEntry(QString());
    double value = 0;
    QString refusal;
    if (!edit->readAmount(value, refusal)) {
        noticeEntry(QStringLiteral("%1: %2").arg(lineName(edit, *field), refusal));
        if (!edit->lineEdit()->hasFocus())
            showAmount(edit, *field);
        return;
    }
    const bool changed = value != field->m_value;
    if (changed)
        *field = value;
    showAmount(edit, *field);
    if (changed)
        documentChanged(field);
}

void BaseTaxPage::onStringEditFinished() {
    auto* edit = qobject_cast<StringLineEdit*>(sender());
    CStringField* field = fieldIn(inputStringFields, edit);
    if (!field)
        return;
    // What the edit said while the entry was made (a refused character, a text cut at the
    // line's length) stands for the entry: it replaced the status line as it was said.
    const bool noticed = edit->takeEntryNoticed();
    // Moving the focus through the edit is no entry, nor is one whose every character was
    // refused: the text is the one the edit showed.
    if (!edit->isModified())
        return;
    if (!noticed)
        noticeEntry(QString());
    // A partly typed masked number is refused: said, kept while the user is in the edit,
    // and the stored text shown again once they leave it.
    if (edit->isIncomplete()) {
        noticeEntry(tr("%1: %2 is incomplete: the line takes %3 characters")
                        .arg(lineName(edit, *field), quoted(edit->text()))
                        .arg(edit->maxLength()));
        if (!edit->hasFocus())
            showText(edit, *field);
        return;
    }
    edit->setModified(false);
    const QString text = fitted(edit->text(), *field);
    if (text == field->m_value)
        return;
    *field = CString(text);
    documentChanged(field);
}

void BaseTaxPage::onStringRefused(const QString& refusal) {
    auto* edit = qobject_cast<StringLineEdit*>(sender());
    if (CStringField* field = fieldIn(inputStringFields, edit))
        noticeEntry(QStringLiteral("%1: %2").arg(lineName(edit, *field), refusal));
}

void BaseTaxPage::onBoolChanged(int state) {
    CBoolField* field = fieldIn(boolFields, sender());
    if (!field)
        return;
    noticeEntry(QString());
    const int value = state == Qt::Unchecked ? 0 : 1;
    if (value == field->m_value)
        return;
    *field = value;
    documentChanged(field);
}

void BaseTaxPage::onRadioIdClicked(int id) {
    CIntField* field = fieldIn(radioFields, sender());
    if (!field)
        return;
    noticeEntry(QString());
    if (id == field->m_value)
        return;
    *field = id;
    documentChanged(field);
}

void BaseTaxPage::onDateChanged(const QDate& date) {
    CDateField* field = fieldIn(dateFields, sender());
    if (!field)
        return;
    noticeEntry(QString());
    const QDate entered = enteredDate(date);
    if (entered == field->m_value)
        return;
    *field = entered;
    documentChanged(field);
}

void BaseTaxPage::onDateRefused(const QString& refusal) {
    auto* edit = qobject_cast<StyledDateEdit*>(sender());
    if (CDateField* field = fieldIn(dateFields, edit))
        noticeEntry(QStringLiteral("%1: %2").arg(lineName(edit, *field), refusal));
}

void BaseTaxPage::documentChanged(CField* field) {
    if (documentChangedHandler())
        documentChangedHandler()(*this, field);
}

// Each setter replaces the previous handler for all pages; passing an empty function turns it off.
void BaseTaxPage::setDocumentChangedHandler(DocumentChanged handler) { documentChangedHandler() = std::move(handler); }

void BaseTaxPage::setLinkFollowedHandler(LinkFollowed handler) { linkFollowedHandler() = std::move(handler); }

void BaseTaxPage::setWorksheetDialogRunner(DialogRunner runner) { dialogRunner() = std::move(runner); }

void BaseTaxPage::setEntryNoticeHandler(EntryNotice handler) { entryNoticeHandler() = std::move(handler); }

void BaseTaxPage::noticeEntry(const QString& message) {
    entryLine() = message;
    if (entryNoticeHandler())
        entryNoticeHandler()(message);
}

void BaseTaxPage::addEntryNotice(const QString& message) {
    if (!message.isEmpty())
        noticeEntry(entryLine().isEmpty() ? message : entryLine() + QStringLiteral("; ") + message);
}

QString BaseTaxPage::replacedNotice(const QString& line, const QString& entered, const QString& held) {
    return tr("%1: %2 was replaced by %3 from the calculation").arg(line, entered, held);
}
