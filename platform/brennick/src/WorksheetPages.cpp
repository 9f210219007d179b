/*
 * Builds the dialog pages through which a form's worksheets are seen and filled in. Helpers such
 * as `shown`, `entry`, `flag` and `dependant` each make a widget and add to `m_members` the
 * closures that tie it to one worksheet field by reference. `GetDataFromDoc` then runs the show
 * closures, `CheckEntries` asks for refusals and `PutDataToDoc` runs the store closures, all in
 * the order in which the members were added. Call `CheckEntries` before `PutDataToDoc`, which
 * passes over an unreadable amount without a word. The page classes at the end hardly do more than
 * lay out rows in their constructors.
 */
#include <brennick/WorksheetPages.h>

#include <brennick/BaseTaxPage.h>
#include <brennick/CTaxData_Form.h>
#include <brennick/PageWidgets.h>
#include <brennick/Worksheets.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>
#include <memory>

namespace {

constexpr int kAmountDecimals = 2;
constexpr int kRateDecimals = 4;

// `numbered("m_dExpenses", 2)` gives "m_dExpenses_2". The base must hold no percent marker of its
// own, since the second `arg` fills the lowest marker left in the string.
QString numbered(const char* base, int number) { return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(number); }

// A click on a box is an entry: it clears the status line, as on a form page.
QCheckBox* checkBox(QWidget* page, const QString& name, const QString& caption) {
    auto* box = new StyledCheckBox(page);
    box->setObjectName(name);
    box->setText(caption);
    // `clicked` comes from the user only, not from `setChecked`, so showing the worksheet's data
    // does not wipe a message off the status line.
    QObject::connect(box, &QCheckBox::clicked, page, [] { BaseTaxPage::noticeEntry(QString()); });
    return box;
}

}  // namespace

// The grid is made with the page as its parent, which installs it as the page's layout. With a
// null form nothing ever empties `m_members`, so the caller must then keep the worksheet alive for
// as long as the page is used.
WorksheetPage::WorksheetPage(CWSBaseData* worksheet, CTaxData_Form* form, QWidget* parent, const QString& title)
    : PpgWizardPage(parent), m_pWorksheet(worksheet), m_pForm(form), m_grid(new QGridLayout(this)) {
    setWindowTitle(title);
    // The worksheet is the form's: once the form is gone the page shows and stores nothing.
    if (form)
        connect(form, &QObject::destroyed, this, [this] { m_members.clear(); });
}

WorksheetPage::~WorksheetPage() = default;

// The order matters where two members share a widget: the later one has the last word, as with the
// net income in `WSInfirmDepAmtPage`.
void WorksheetPage::GetDataFromDoc() {
    for (const Member& member : m_members)
        member.show();
}

void WorksheetPage::PutDataToDoc() {
    // Members that only display have an empty `store`, and calling an empty `std::function` would
    // throw.
    for (const Member& member : m_members)
        if (member.store)
            member.store();
}

// Stops at the first refusal, so the status line names the earliest refused entry. Nothing is
// stored here, and when all entries pass the status line is left as it was.
bool WorksheetPage::CheckEntries() {
    for (const Member& member : m_members) {
        if (!member.refusal)
            continue;
        const QString refusal = member.refusal();
        if (!refusal.isEmpty()) {
            BaseTaxPage::noticeEntry(refusal);
            return false;
        }
    }
    return true;
}

// The refusal starts out empty, meaning the member can't be refused; `entry` fills it in
// afterwards through `m_members.back()`.
void WorksheetPage::keep(std::function<void()> show, std::function<void()> store) {
    m_members.push_back({std::move(show), std::move(store), {}});
}

// The closure keeps a reference, not a copy, so a recalculated value appears at the next
// `GetDataFromDoc`. For the same reason `value` must be a lasting `double` field: an argument of
// another type would bind to a temporary that is gone by the time the closure runs.
DoubleLineEdit* WorksheetPage::shown(const QString& name, const double& value, int decimals) {
    auto* edit = new DoubleLineEdit(this);
    edit->setObjectName(name);
    edit->decimals = decimals;
    edit->setEnabled(false);
    keep([edit, &value] { edit->showAmount(value); });
    return edit;
}

// Why an entry the user changed cannot be stored, named by its row's caption; empty when it can.
QString WorksheetPage::entryRefusal(const DoubleLineEdit* edit) {
    double typed = 0.0;
    QString refusal;
    // An edit the user has not changed is never refused, whatever its text.
    if (!edit->isEdited() || edit->readAmount(typed, refusal))
        return QString();
    const QStringList captions = labelsBeside(edit);
    // The two-string `arg` fills both markers in one pass, so a percent sign in the caption is not
    // taken for a marker.
    return captions.isEmpty() ? refusal : QStringLiteral("%1: %2").arg(captions.front(), refusal);
}

// Starts from the display-only edit and turns its member into an editable one. `shown` has just
// added that member, so no other `keep` may come between the call and the uses of
// `m_members.back()`.
DoubleLineEdit* WorksheetPage::entry(const QString& name, double& value) {
    DoubleLineEdit* edit = shown(name, value, kAmountDecimals);
    edit->setEnabled(true);
    // Writes only what the user changed and what can be read. An untouched edit leaves the field
    // exactly as it is, rather than replacing it with the value of its displayed text.
    m_members.back().store = [edit, &value] {
        double typed = 0.0;
        QString refusal;
        if (edit->isEdited() && edit->readAmount(typed, refusal))
            value = typed;
    };
    m_members.back().refusal = [edit] { return entryRefusal(edit); };
    // As on a form page, each entry says at once what became of it, in place of what the line
    // said: a refusal, or nothing (a corrected entry clears the refusal it replaces). The text
    // the last entry ended with tells an entry from the focus passing through. The dialog
    // takes no OK while an entry is refused.
    auto finished = std::make_shared<QString>();
    // Replaces the closure from `shown` so as to record the text as displayed, after `showAmount`
    // has formatted it. Without that, merely leaving an untouched edit would count as a new entry
    // and clear the status line. The string is shared because both closures outlive this call.
    m_members.back().show = [edit, &value, finished] {
        edit->showAmount(value);
        *finished = edit->text();
    };
    // If the edit shows "10.00" and the user types "abc", the texts differ and the refusal is
    // announced; passing through again with "abc" still there says nothing.
    connect(edit, &DoubleLineEdit::editingFinished, this, [edit, finished] {
        if (edit->text() == *finished)
            return;
        *finished = edit->text();
        BaseTaxPage::noticeEntry(entryRefusal(edit));
    });
    return edit;
}

QCheckBox* WorksheetPage::shownFlag(const QString& name, const QString& caption, const bool& value) {
    QCheckBox* box = checkBox(this, name, caption);
    box->setEnabled(false);
    keep([box, &value] { box->setChecked(value); });
    return box;
}

// The store writes 1 or 0 whether or not the user touched the box, so a field that was not set
// holds 0 after `PutDataToDoc`.
QCheckBox* WorksheetPage::flag(const QString& name, const QString& caption, CBoolField& value) {
    QCheckBox* box = checkBox(this, name, caption);
    keep([box, &value] { box->setChecked(value.isSet()); }, [box, &value] { value = box->isChecked() ? 1 : 0; });
    return box;
}

// Works from its arguments alone, because page constructors call it for their titles before their
// base class is built. Zero or a negative index reads "No dependant"; index 3 without a record, or
// with a nameless one, reads "Dependant 3".
QString WorksheetPage::dependantName(const CTaxData_Form* form, int depIndex) {
    if (depIndex <= 0)
        return tr("No dependant");
    const DependantRecord* record = form && form->m_pDepInfo ? form->m_pDepInfo->record(depIndex) : nullptr;
    if (!record || record->name.isEmpty())
        return tr("Dependant %1").arg(depIndex);
    // The name goes in last, so a percent sign in it is not read as a marker.
    return tr("Dependant %1: %2").arg(depIndex).arg(record->name);
}

QLabel* WorksheetPage::shownDependant(const QString& name, const int& depIndex) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    keep([this, label, &depIndex] { label->setText(dependantName(m_pForm, depIndex)); });
    return label;
}

// The choices are "no dependant" and every dependant of the return; a number the return
// does not list (or a form without dependants) still shows as that number.
QComboBox* WorksheetPage::dependant(const QString& name, int& depIndex) {
    auto* box = new QComboBox(this);
    box->setObjectName(name);
    auto show = [this, box, &depIndex] {
        const int listed = m_pForm && m_pForm->m_pDepInfo ? static_cast<int>(m_pForm->m_pDepInfo->records.size()) : 0;
        // The list is rebuilt at each show, so it follows the dependants the return has at that
        // moment.
        box->clear();
        // With two dependants listed and `depIndex` 4, the box offers 0 to 4, the last two as
        // plain "Dependant 3" and "Dependant 4". Ending at the listed count would leave the form's
        // choice without an item, and `findData` would select nothing.
        for (int number = 0; number <= std::max(listed, depIndex); ++number)
            box->addItem(dependantName(m_pForm, number), number);
        box->setCurrentIndex(box->findData(std::max(depIndex, 0)));
    };
    // A choice the page does not offer (the box disabled) leaves the form's choice alone.
    auto store = [this, box, &depIndex] {
        // `isEnabledTo(this)` looks at the box below the page, so a page that is itself disabled
        // doesn't block the store. The index is -1 until the first show has filled the box, and
        // nothing is stored then.
        if (box->isEnabledTo(this) && box->currentIndex() >= 0)
            depIndex = box->currentData().toInt();
    };
    keep(show, store);
    return box;
}

void WorksheetPage::row(const QString& caption, std::initializer_list<QWidget*> widgets) {
    // Read once before anything is added, because adding the caption makes `rowCount` grow and the
    // widgets would land a row lower.
    const int next = m_grid->rowCount();
    m_grid->addWidget(new QLabel(caption, this), next, 0);
    int column = 1;
    for (QWidget* widget : widgets) {
        if (widget)
            m_grid->addWidget(widget, next, column);
        // A null widget still uses up its column: `{nullptr, nullptr, edit}` puts the edit in
        // column 3, under the third heading.
        ++column;
    }
}

// Captions start in column 1, since column 0 holds the row captions. Call it before the rows it
// heads, as it takes the next free row.
void WorksheetPage::heads(std::initializer_list<QString> captions) {
    const int next = m_grid->rowCount();
    int column = 1;
    for (const QString& caption : captions)
        m_grid->addWidget(new QLabel(caption, this), next, column++);
}

// Everything here is display only, so `PutDataToDoc` on this page changes nothing in the
// worksheet.
WSAgeAmount_tab1::WSAgeAmount_tab1(CWSAgeAmtData* worksheet, CTaxData_Form* form, QWidget* parent)
    : WorksheetPage(worksheet, form, parent, tr("Age amount")) {
    row(tr("Net income"), {shown(QStringLiteral("m_dNetIncome"), worksheet->m_dNetIncome)});
    row(tr("Maximum amount"), {shown(QStringLiteral("m_dMaxAmount"), worksheet->m_dMaxAmount)});
    row(tr("Income threshold"), {shown(QStringLiteral("m_dThreshold"), worksheet->m_dThreshold)});
    row(tr("Reduction rate"), {shown(QStringLiteral("m_dReductionRate"), worksheet->m_dReductionRate, kRateDecimals)});
    row(QString(), {shownFlag(QStringLiteral("m_bIsAgeNotUnder65"), tr("65 years of age or older"),
                              worksheet->m_bIsAgeNotUnder65)});
    row(tr("Age amount"), {shown(QStringLiteral("m_dAmount"), worksheet->m_dAmount)});
}

WSAdoptionExpense_tab1::WSAdoptionExpense_tab1(DataWSAdoptionExpense* worksheet, CTaxData_Form* form, QWidget* parent)
    : WorksheetPage(worksheet, form, parent, tr("Adoption expenses")) {
    heads({tr("Eligible expenses"), tr("Reimbursements"), tr("Amount")});
    // Captions and object names count from 1, the worksheet's arrays from 0: child 1 is
    // "m_dExpenses_1" and `m_dExpenses[0]`. A braced list is evaluated left to right, so the
    // members, and with them the refusals, follow the reading order.
    for (int child = 1; child <= DataWSAdoptionExpense::kMaxChildren; ++child) {
        const int i = child - 1;
        row(tr("Child %1").arg(child), {entry(numbered("m_dExpenses", child), worksheet->m_dExpenses[i]),
                                        entry(numbered("m_dReimbursements", child), worksheet->m_dReimbursements[i]),
                                        shown(numbered("m_dChildAmount", child), worksheet->m_dChildAmount[i])});
    }
    row(tr("Maximum per child"), {nullptr, nullptr, shown(QStringLiteral("m_dMaxPerChild"), worksheet->m_dMaxPerChild)});
    row(tr("Adoption expense amount"), {nullptr, nullptr, shown(QStringLiteral("m_dResult"), worksheet->m_dResult)});
}

// The dependant first (chosen on the page or shown as the form chose it), then the rows
// both caregiver pages share.
WSInfirmDepAmtPage::WSInfirmDepAmtPage(CWSInfirmDepAmtData* worksheet, CTaxData_Form* form, QWidget* parent,
                                       const QString& title, bool selectable)
    : WorksheetPage(worksheet, form, parent, title) {
    const QString name = QStringLiteral("m_nDepIndex");
    // `m_dependantBox` is set only on this branch; the other one shows a label under the same
    // object name.
    if (selectable) {
        m_dependantBox = dependant(name, worksheet->m_nDepIndex);
        row(tr("Dependant"), {m_dependantBox});
    } else {
        row(tr("Dependant"), {shownDependant(name, worksheet->m_nDepIndex)});
    }
    // The net income the return states for the dependant is the one the worksheet uses: shown,
    // not edited, and what was entered stays.
    DoubleLineEdit* netIncome = entry(QStringLiteral("m_dDepNetIncome"), worksheet->m_dDepNetIncome);
    // A second member for the same edit, which must be added after `entry` so that it runs later:
    // the other way round, the show closure of `entry` would put `m_dDepNetIncome` back over the
    // income in use.
    keep([netIncome, worksheet] {
        netIncome->setEnabled(!worksheet->GetStatedDepNetIncome());
        netIncome->showAmount(worksheet->GetDepNetIncome());
    });
    row(tr("Dependant's net income"), {netIncome});
    row(tr("Threshold amount"), {shown(QStringLiteral("m_dThreshold"), worksheet->m_dThreshold)});
    row(tr("Maximum amount"), {shown(QStringLiteral("m_dMaxAmount"), worksheet->m_dMaxAmount)});
    row(tr("Amount claimed for the dependant as an eligible dependant"),
        {shown(QStringLiteral("m_dEligibleDepAmount"), worksheet->m_dEligibleDepAmount)});
    row(tr("Caregiver amount"), {shown(QStringLiteral("m_dAmount"), worksheet->m_dAmount)});
}

// Passes false for `selectable`, so the dependant appears as a label and this page can't change
// the index.
WSInfirmDepAmt_SpouseDep::WSInfirmDepAmt_SpouseDep(CWSInfirmDepAmtData* worksheet, CTaxData_Form* form,
                                                   QWidget* parent)
    : WSInfirmDepAmtPage(worksheet, form, parent, tr("Caregiver amount - eligible dependant"), false) {}

// The title names the dependant held at construction; another choice in the box does not rename
// the page here.
WSInfirmDepAmt_Dep::WSInfirmDepAmt_Dep(CWSInfirmDepAmtData* worksheet, CTaxData_Form* form, QWidget* parent)
    : WSInfirmDepAmtPage(worksheet, form, parent, tr("Caregiver amount - %1").arg(dependantName(form, worksheet->m_nDepIndex)), true) {}

void WSInfirmDepAmt_Dep::setCanSelDep(bool canSelect) {
    m_bCanSelDep = canSelect;
    // The box exists because the constructor passes true for `selectable`. Disabling it also stops
    // its store closure, so `m_nDepIndex` keeps its value.
    dependantBox()->setEnabled(canSelect);
}

// Only the claim box and the care expenses are stored; the other rows display what the worksheet
// holds.
WS58440_DisabilitySelf_tab1::WS58440_DisabilitySelf_tab1(CWSDisabilityAmtData* worksheet, CTaxData_Form* form,
                                                         QWidget* parent)
    : WorksheetPage(worksheet, form, parent, tr("Disability amount for self")) {
    row(QString(), {flag(QStringLiteral("fld_ws5844_claim"), tr("Claim the disability amount"), worksheet->fld_ws5844_claim)});
    row(QString(), {shownFlag(QStringLiteral("m_bIsUnder18"), tr("Under 18 years of age"), worksheet->m_bIsUnder18)});
    row(tr("Child care and attendant care expenses"),
        {entry(QStringLiteral("m_dCareExpenses"), worksheet->m_dCareExpenses)});
    row(tr("Maximum supplement"), {shown(QStringLiteral("m_dSupplementMax"), worksheet->m_dSupplementMax)});
    row(tr("Care expense threshold"), {shown(QStringLiteral("m_dCareThreshold"), worksheet->m_dCareThreshold)});
    row(tr("Supplement"), {shown(QStringLiteral("m_dSupplement"), worksheet->m_dSupplement)});
}

WS58480_DisabilityDepTransfer_tab1::WS58480_DisabilityDepTransfer_tab1(CWSDisabilityTransferAmtData* worksheet,
                                                                       CTaxData_Form* form, QWidget* parent)
    : WorksheetPage(worksheet, form, parent,
                    tr("Disability amount transferred - %1").arg(dependantName(form, worksheet->m_nDepIndex))) {
    row(tr("Dependant"), {shownDependant(QStringLiteral("m_nDepIndex"), worksheet->m_nDepIndex)});
    // The birth date the return gives answers the box: shown, not edited, and what was entered
    // stays.
    QCheckBox* under18 = checkBox(this, QStringLiteral("m_bDepUnder18"), tr("Dependant under 18 years of age"));
    // One member serves both ways here, as `flag` would neither disable the box nor hold back its
    // store.
    keep(
        [under18, worksheet] {
            under18->setEnabled(!worksheet->GetStatedDepAge());
            under18->setChecked(worksheet->IsDepUnder18());
        },
        [this, under18, worksheet] {
            // While a stated age answers the question the box is disabled and shows that answer;
            // storing it would overwrite what the user had entered in `m_bDepUnder18`.
            if (under18->isEnabledTo(this))
                worksheet->m_bDepUnder18 = under18->isChecked();
        });
    row(QString(), {under18});
    row(tr("Dependant's child care and attendant care expenses"),
        {entry(QStringLiteral("m_dCareExpenses"), worksheet->m_dCareExpenses)});
    row(tr("Part of the disability amount the dependant uses"),
        {entry(QStringLiteral("m_dDepUsedAmount"), worksheet->m_dDepUsedAmount)});
    row(tr("Disability amount"), {shown(QStringLiteral("m_dBaseAmount"), worksheet->m_dBaseAmount)});
    row(tr("Maximum supplement"), {shown(QStringLiteral("m_dSupplementMax"), worksheet->m_dSupplementMax)});
    row(tr("Care expense threshold"), {shown(QStringLiteral("m_dCareThreshold"), worksheet->m_dCareThreshold)});
    row(tr("Amount transferred"), {shown(QStringLiteral("m_dAmount"), worksheet->m_dAmount)});
}
