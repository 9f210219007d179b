// The contract of every page: class and meta-object, size and title, the layout record,
// label numbering, nothing bound before AssociateFormData, and after it every registry
// entry named, bound to its field, enabled or disabled by kind, and every input reaching
// its field exactly once, and every input amount refusing what no line holds.
#include "PageChecks.h"
#include "PageContract.h"
#include "PageTestSupport.h"

#include <brennick/PageWidgets.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QButtonGroup>
#include <QRadioButton>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Labels are numbered "label", "label1", ... without a gap; likewise "underlineLabel".
template <typename LabelClass>
void expectNumbered(const BaseTaxPage& page, const char* base, bool exactClass) {
    // The set holds distinct names, and the loop asks for as many names as it holds, so finding
    // them all leaves no room for a gap. With "label", "label1" and "label3" the size is 3 and
    // "label2" is reported missing.
    QSet<QString> names;
    // findChildren also returns objects of derived classes. With exactClass the meta-object must
    // be that of LabelClass itself, so labels of a derived class, which may carry their own
    // numbering, do not enter the count.
    for (auto* label : page.findChildren<LabelClass*>(QString(), Qt::FindDirectChildrenOnly))
        if (!exactClass || label->metaObject() == &LabelClass::staticMetaObject)
            names.insert(label->objectName());
    for (int i = 0; i < names.size(); ++i) {
        const QString name = i == 0 ? QString::fromLatin1(base) : QString::fromLatin1(base) + QString::number(i);
        EXPECT_TRUE(names.contains(name)) << "missing " << name.toStdString();
    }
}

// A template because the registries are maps of different types; the name tells in a failure which
// of them was not empty.
template <typename Map>
void expectEmpty(const Map& registry, const char* name) {
    EXPECT_TRUE(registry.empty()) << name;
}

// Shared by the test of an unbound page and by the test of a page bound without its own form: in
// both cases these registries must look as they did after construction.
void expectNothingRegistered(const BaseTaxPage& page) {
    expectEmpty(page.inputFloatEdits, "inputFloatEdits");
    expectEmpty(page.calcFloatEdits, "calcFloatEdits");
    expectEmpty(page.boolCheckBoxes, "boolCheckBoxes");
    expectEmpty(page.radioGroups, "radioGroups");
    expectEmpty(page.dateEdits, "dateEdits");
    expectEmpty(page.inputStringEdits, "inputStringEdits");
    expectEmpty(page.calcStringEdits, "calcStringEdits");
    expectEmpty(page.lineLinks, "lineLinks");
}

// Each name registry entry is the page's child of that name, and its field registry entry
// is the field the row expects.
template <typename Widget, typename Field>
void expectRegistry(const PageCase& row, const BaseTaxPage& page, const std::map<QString, Widget*>& names,
                    const std::map<Widget*, Field*>& fields) {
    // Equal sizes, together with the lookup of each named widget in fields below, rule out a field
    // entry whose widget has no name entry.
    EXPECT_EQ(names.size(), fields.size());
    for (const auto& [name, widget] : names) {
        // Looked up as QObject and not as QWidget, because the radio registry holds button groups,
        // which are not widgets.
        EXPECT_EQ(page.findChild<QObject*>(name), widget) << name.toStdString();
        auto field = fields.find(widget);
        // The two ASSERTs guard the dereferences that follow. A failure leaves only this helper,
        // so the calling test still goes on to its next registry.
        ASSERT_NE(field, fields.end()) << name.toStdString();
        ASSERT_NE(field->second, nullptr) << name.toStdString();
        // For the ONSch11 row, the widget fld_10_1 must be bound to the field named fld_10, while
        // a widget absent from the row's map must be bound to a field of its own name.
        EXPECT_EQ(field->second->m_name.toStdString(), row.expectedField(name.toStdString())) << name.toStdString();
    }
}

}  // namespace

// Checks what construction alone gives a page, before any binding.
TEST_P(PageContract, ClassSizeTitleAndRecord) {
    const PageCase& row = GetParam();
    // The form is declared before the page, so it is destroyed after it and the page's form
    // pointer stays valid throughout. The tests below keep the same order.
    auto form = row.makeForm();
    auto page = row.makePage(1, form.get());
    EXPECT_EQ(page->metaObject()->className(), row.className);
    EXPECT_TRUE(row.isPageClass(page.get()));
    EXPECT_TRUE(page->inherits("BaseTaxPage"));
    EXPECT_EQ(page->objectName().toStdString(), row.className);
    // No translator is installed here, so the title is its untranslated source text, which is the
    // class name.
    EXPECT_EQ(page->windowTitle().toStdString(), row.className);
    EXPECT_EQ(page->size(), QSize(735, 630));
    EXPECT_EQ(page->form(), form.get());
    // A widget, layout or other recorded object added to or taken from a page changes this count,
    // so the number in the page's row has to change with it.
    EXPECT_EQ(row.record(*page).count(), row.recordCount);
    // Plain labels are matched by exact class and underlined ones are numbered under their own
    // base name, so the two series are checked apart.
    expectNumbered<QLabel>(*page, "label", true);
    expectNumbered<UnderlineLabel>(*page, "underlineLabel", false);
}

// Checks both sides of an unbound page: its registries are empty, and using its widgets changes no
// field.
TEST_P(PageContract, NothingBoundBeforeAssociateFormData) {
    const PageCase& row = GetParam();
    auto form = row.makeForm();
    auto page = row.makePage(1, form.get());
    expectNothingRegistered(*page);
    // Created after the page is built, so that only changes caused by the simulated use below are
    // counted.
    ChangeRecorder changes;
    // The record also has entries without an object and objects that are not widgets, such as
    // button groups. The type is checked first because the static_cast would not notice a wrong
    // one.
    for (const auto& entry : row.record(*page).entries())
        if (entry.object && entry.object->isWidgetType())
            useAsTheUserWould(static_cast<QWidget*>(entry.object));
    EXPECT_TRUE(changes.fields.empty()) << "an edit reached the base page before binding";
}

// Binding alone must fill the registries; the page is not filled from the form here. Each call
// compares the widgets by name with the fields by widget for one kind of input.
TEST_P(PageContract, RegistriesNameTheirWidgetsAndFields) {
    const PageCase& row = GetParam();
    auto form = row.makeForm();
    auto page = row.makePage(1, form.get());
    page->associate();
    expectRegistry(row, *page, page->inputFloatEdits, page->inputFloatFields);
    expectRegistry(row, *page, page->calcFloatEdits, page->calcFloatFields);
    expectRegistry(row, *page, page->boolCheckBoxes, page->boolFields);
    expectRegistry(row, *page, page->radioGroups, page->radioFields);
    expectRegistry(row, *page, page->dateEdits, page->dateFields);
    expectRegistry(row, *page, page->inputStringEdits, page->inputStringFields);
    expectRegistry(row, *page, page->calcStringEdits, page->calcStringFields);
}

// Calculated kind = disabled edit = the field's calculated flag (a further display of a
// field is disabled whatever the field); every edit and check box of the page is
// registered once.
TEST_P(PageContract, CalculatedEditsAreDisabled) {
    const PageCase& row = GetParam();
    auto form = row.makeForm();
    auto page = row.makePage(1, form.get());
    page->associate();
    // An enabled edit over a calculated field would let the user type over a result, so both the
    // edit's state and the field's flag are checked.
    for (const auto& [edit, field] : page->inputFloatFields) {
        EXPECT_TRUE(edit->isEnabled()) << edit->objectName().toStdString();
        EXPECT_FALSE(field->m_bCalculated) << edit->objectName().toStdString();
    }
    for (const auto& [edit, field] : page->calcFloatFields) {
        const std::string name = edit->objectName().toStdString();
        EXPECT_FALSE(edit->isEnabled()) << name;
        // A further display of a field is calculated even where the field is typed elsewhere;
        // a row names the calculated edits whose field carries no calculated flag.
        if (row.expectedField(name) == name) {
            // The expected flag is true unless the row lists the edit, and the comparison works
            // both ways: once a listed field does get the calculated flag, its entry in
            // unflaggedCalculated makes this fail and must be removed.
            EXPECT_EQ(field->m_bCalculated, row.unflaggedCalculated.count(name) == 0) << name;
        }
    }
    // For text edits only the enabled state is compared; the field's calculated flag is not looked
    // at.
    for (const auto& [edit, field] : page->inputStringFields)
        EXPECT_TRUE(edit->isEnabled()) << edit->objectName().toStdString();
    for (const auto& [edit, field] : page->calcStringFields)
        EXPECT_FALSE(edit->isEnabled()) << edit->objectName().toStdString();
    // Walks the layout record and not the registries, since an edit that binding forgot would be
    // missing from the registries and could not be noticed there. An entry with a null object
    // needs no check, as qobject_cast of null gives null.
    for (const auto& entry : row.record(*page).entries()) {
        QObject* object = entry.object;
        if (qobject_cast<DoubleLineEdit*>(object) || qobject_cast<StringLineEdit*>(object) ||
            qobject_cast<StyledCheckBox*>(object) || qobject_cast<StyledDateEdit*>(object) ||
            qobject_cast<QButtonGroup*>(object)) {
            EXPECT_NE(page->registryOf(object), nullptr) << "unbound " << object->objectName().toStdString();
        }
    }
}

// Drives each bound object once and compares the fields reported as changed with the one field it
// is bound to.
TEST_P(PageContract, EveryInputReachesItsFieldOnceAndCalculatedOnesNothing) {
    const PageCase& row = GetParam();
    auto form = row.makeForm();
    auto page = row.makePage(1, form.get());
    page->associate();
    for (const auto& entry : row.record(*page).entries()) {
        QObject* object = entry.object;
        // Radio buttons are passed over because they are exercised through their group, which is
        // the object that is registered.
        if (!object || qobject_cast<QRadioButton*>(object))
            continue;
        const char* registry = page->registryOf(object);
        if (!registry)
            continue;
        CField* field = page->fieldOf(object);
        // A new recorder for each object, so changes made by earlier objects do not count towards
        // this one.
        ChangeRecorder changes;
        // A group has no edit to type into, so its last button is clicked; this needs a group with
        // at least one button. For the others, rfind from position 0 is a prefix test: a registry
        // name starting with "calc" means a disabled edit, which is poked and must stay silent.
        if (auto* group = qobject_cast<QButtonGroup*>(object))
            group->buttons().last()->click();
        else if (std::string(registry).rfind("calc", 0) == 0)
            pokeDisabled(static_cast<QWidget*>(object));
        else
            useAsTheUserWould(static_cast<QWidget*>(object));
        const std::string name = object->objectName().toStdString();
        if (std::string(registry).rfind("calc", 0) == 0) {
            EXPECT_TRUE(changes.fields.empty()) << name;
        } else {
            // Exactly one change: none would mean a missing connection, two a connection made
            // twice. The ASSERT also keeps front() from being called on an empty list.
            ASSERT_EQ(changes.fields.size(), 1u) << name;
            EXPECT_EQ(changes.fields.front(), field) << name;
        }
    }
}

// A page can be built from a number or from a name. Only sizes are compared here; that names and
// fields match is checked on the numbered page by the registry test.
TEST_P(PageContract, NamedConstructorBuildsAndBindsAlike) {
    const PageCase& row = GetParam();
    auto form = row.makeForm();
    auto numbered = row.makePage(1, form.get());
    auto named = row.makeNamedPage("page", form.get());
    EXPECT_EQ(row.record(*named).count(), row.record(*numbered).count());
    numbered->associate();
    named->associate();
    EXPECT_EQ(named->inputFloatFields.size(), numbered->inputFloatFields.size());
    EXPECT_EQ(named->calcFloatFields.size(), numbered->calcFloatFields.size());
    EXPECT_EQ(named->boolFields.size(), numbered->boolFields.size());
    EXPECT_EQ(named->radioFields.size(), numbered->radioFields.size());
    EXPECT_EQ(named->dateFields.size(), numbered->dateFields.size());
    EXPECT_EQ(named->inputStringFields.size(), numbered->inputStringFields.size());
    EXPECT_EQ(named->lineLinks.size(), numbered->lineLinks.size());
}

// A page given no form, or a form of another class, registers and connects nothing.
TEST_P(PageContract, WithoutItsOwnFormRegistersNothing) {
    const PageCase& row = GetParam();
    auto nullPage = row.makePage(1, nullptr);
    nullPage->associate();
    expectNothingRegistered(*nullPage);
    // An object of the base form class has none of the members of the page's own model, so binding
    // has to find out the form's class before it reaches for any field. It is declared before
    // otherPage in order to outlive it.
    CTaxData_Form other(static_cast<ENUMTYPE_FORM>(9999));
    auto otherPage = row.makePage(1, &other);
    otherPage->associate();
    expectNothingRegistered(*otherPage);
}

namespace {

// Records every translation lookup.
class RecordingTranslator : public QTranslator {
public:
    // Returning a null string tells Qt that there is no translation, so the source text is shown.
    // Recording therefore leaves the page's texts unchanged, and they can be compared with the
    // lookups. Null arguments are stored as empty strings because std::string cannot be built from
    // null.
    QString translate(const char* context, const char* source, const char*, int n) const override {
        calls.push_back({context ? context : "", source ? source : "", n});
        return QString();
    }
    struct Call {
        std::string context;
        std::string source;
        int n;
    };
    // Mutable because QTranslator declares translate() const, yet each call has to be added.
    mutable std::vector<Call> calls;
};

// A page of the row with its form, and the translation lookups its building made.
struct BuiltPage {
    // Members are destroyed in reverse order, so the page goes before the form it points to.
    std::unique_ptr<CTaxData_Form> form;
    std::unique_ptr<BaseTaxPage> page;
    std::vector<RecordingTranslator::Call> lookups;
};

// The translator is a local object, so it has to be removed before the function returns. It is
// installed before the page is made because the lookups of interest happen during construction.
BuiltPage buildRecordingLookups(const PageCase& row) {
    RecordingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    BuiltPage built;
    built.form = row.makeForm();
    built.page = row.makePage(1, built.form.get());
    QCoreApplication::removeTranslator(&translator);
    // Taken only after the translator is removed, so no later lookup can be added to the list that
    // has been moved from.
    built.lookups = std::move(translator.calls);
    return built;
}

// The texts a page shows, in creation order: captions, then masks and display formats.
std::vector<std::string> shownTexts(const page::UiRecord& record) {
    std::vector<std::string> texts;
    for (const auto& entry : record.entries()) {
        QObject* object = entry.object;
        // Stays empty for objects that show no text of their own, including a plain date edit that
        // is not a StyledDateEdit. For a line edit, section() keeps the mask up to the first
        // semicolon, dropping the blank character: "999;_" gives "999".
        QString text;
        if (auto* label = qobject_cast<QLabel*>(object))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(object))
            text = button->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(object))
            text = edit->inputMask().section(QLatin1Char(';'), 0, 0);
        else if (auto* date = qobject_cast<QDateTimeEdit*>(object))
            text = qobject_cast<StyledDateEdit*>(object) ? date->displayFormat() : QString();
        // Blank labels and edits without a mask are left out, as they have no text to compare with
        // a lookup.
        if (!text.isEmpty())
            texts.push_back(text.toStdString());
    }
    return texts;
}

}  // namespace

// Compares the source texts looked up while building with the texts the finished page shows.
TEST_P(PageContract, EveryTextGoesThroughTranslationInCreationOrder) {
    const PageCase& row = GetParam();
    const BuiltPage built = buildRecordingLookups(row);

    std::vector<std::string> sources;
    for (const auto& call : built.lookups) {
        // Lookups made by Qt or by a base class carry another context and are not the page's own
        // texts.
        if (call.context != row.className)
            continue;
        // A count of -1 is what tr() passes when the text has no plural form.
        EXPECT_EQ(call.n, -1);
        sources.push_back(call.source);
    }
    ASSERT_FALSE(sources.empty());
    // The window title comes first and its source is the class name. It is then erased, because
    // shownTexts reads the recorded objects and not the title.
    EXPECT_EQ(sources.front(), row.className);
    sources.erase(sources.begin());
    // Order and repeats count as well. A caption set without translation appears only on the
    // right, a text looked up but not shown only on the left.
    EXPECT_EQ(sources, shownTexts(row.record(*built.page)));
}

namespace {

using Message = std::pair<std::string, std::string>;  // context, source text

// Every (context, source text) of the catalogue that lupdate extracts from the page
// sources at build time.
std::set<Message> catalogueMessages(const QString& path) {
    // A file that cannot be opened gives an empty set, which the calling test reports. Being a
    // set, it holds a text that occurs twice under one context once, so a count is 0 or 1.
    std::set<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    // Kept across loop turns: in the catalogue a context's name comes ahead of its messages, so
    // each source text belongs to the last name read.
    std::string context;
    // atEnd() is also true after a parse error, so a malformed file ends the loop; hasError()
    // afterwards tells the two endings apart.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText().toStdString();
        else if (xml.name() == QLatin1String("source"))
            messages.insert({context, xml.readElementText().toStdString()});
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

}  // namespace

// A translator gets the page's texts from a catalogue extracted from the sources: each
// lookup that building the page makes (window title, labels, line numbers, operators,
// code boxes, captions, masks, display formats) stands in it under the page's context.
TEST_P(PageContract, EveryLookupStandsInTheExtractedCatalogue) {
    // The macro has to expand to a string literal, since QStringLiteral builds the string at
    // compile time.
    const QString path = QStringLiteral(ONTARIO_PAGE_CATALOGUE);
    if (path.isEmpty())
        GTEST_SKIP() << "lupdate was not found when the build was configured";
    // Static, so the catalogue is parsed once and shared by the tests of all pages; the path is
    // the same for each of them.
    static const std::set<Message> catalogue = catalogueMessages(path);
    ASSERT_FALSE(catalogue.empty()) << "no messages in " << path.toStdString();

    const BuiltPage built = buildRecordingLookups(GetParam());
    ASSERT_FALSE(built.lookups.empty());
    // Lookups are not filtered by context here, so one made under a context other than the page's
    // must be in the catalogue too.
    for (const auto& call : built.lookups)
        EXPECT_EQ(catalogue.count({call.context, call.source}), 1u)
            << "\"" << call.source << "\" under " << call.context << " is not in the catalogue";
}


namespace {

// A few rows of each page as the printed form has them: the widget the row holds and every
// text of its row (caption, operator, line code, line number), sorted.
struct PrintedRow {
    const char* widget;
    std::vector<std::string> texts;
};

// Keyed by page class name, and built on first use. A page added to the contract needs an entry
// here, or its test fails for want of printed rows.
const std::map<std::string, std::vector<PrintedRow>>& printedRows() {
    static const std::map<std::string, std::vector<PrintedRow>> rows = {
        {"TaxForm_ON428_A_tab1",
         {
             {"fld_Line10400", {"+", "2", "Amount from line 10400 of your return"}},
             {"fld_MaxCredit", {"5", "=", "Multiply line 3 by line 4. (max. $850)"}},
             {"fld_Line20", {"20", "=", "Line 14 minus line 19 (if negative, enter '0')"}},
         }},
        {"TaxForm_ON428_A_tab2",
         {
             {"fld_SpouseLine21300", {"+", "22", "Amount from line 21300 of your spouse's or common-law partner's return"}},
             {"fld_Line32", {"32", "=", "Line 30 minus line 31 (if negative, enter '0')"}},
             {"fld_Line41", {"41", "=", "Line 29 minus line 40 (if negative, enter 0)"}},
         }},
        {"TaxForm_ON_Tax_tab1",
         {
             {"fld_tax_inc_tax", {"8", "=", "Add lines 6 and 7", "Tax on taxable income"}},
             {"fld_5804", {"58040", "9", "Basic personal amount, claim $10,880"}},
             {"fld_5824", {"(amount from line 30800 of your return)", "19", "58240+"}},
             {"fld_after_5833", {"+", "24", "=", "=>", "Add lines 19 to 23"}},
         }},
        {"TaxForm_ON_Tax_tab2",
         {
             {"fld_5836", {"27", "58360+", "Pension income amount (maximum $1,504)"}},
             {"fld_5864", {"34", "58640+", "Amounts transferred from your spouse or common-law partner [attach Schedule ON(S2)]"}},
             {"fld_6150", {"50", "61500=", "Add lines 46 and 49"}},
         }},
        {"TaxForm_ON_Tax_tab3",
         {
             {"fld_ForSurtax", {"65", "Line 63 minus line 64 (if negative, enter '0')"}},
             {"fld_SurTax_Total", {"+", "68", "=", "=>", "Add lines 66 and 67"}},
             {"fld_TaxFromT691", {"+", "72", "minimum tax purposes from line 64 of the worksheet ON428."}},
         }},
        {"TaxForm_ON_Tax_tab4",
         {
             {"fld_62140", {"62140-", "85", "Credit calculated from Schedule ON428-A"}},
             {"fld_ohp", {"+", "89", "Ontario health premium"}},
             {"fld_ontax", {"90", "=", "Add lines 88 and 89", "Ontario tax"}},
         }},
        {"TaxForm_ON_Tax_tab5",
         {
             {"fld_inc200_250", {" - $20,000 =", " X 6% ="}},
             {"fld_inc480_486", {" + $450 =", " X 25% =", "- $48,000 ="}},
             {"fld_inc720_726", {" + $600 =", " X 25% =", "- $72,000 ="}},
         }},
        {"TaxForm_ON479_A_tab1",
         {
             {"fld_21400", {"+", "2", "63045+", "Child care expenses deduction from line 21400 of the return"}},
             {"fld_AdjInc", {"4", "63047=", "=", "Add lines 1 to 3 (if negative, enter '0') Adjusted income"}},
             {"fld_base_credit", {"8", "=", "=>", "Line 6 multiplied by line 7. Enter this amount on line 1 of your Form ON479"}},
         }},
        {"TaxForm_ON_Credit_tab1",
         {
             {"fld_63050", {"1", "63050", "Credit calculated from your Schedule ON479–A"}},
             {"fld_63055", {" X 50% = (max $2,000)", "2", "63055+", "Amount from line 32000 of federal Schedule 11"}},
             {"fld_63100_credit", {" X 15% =", "+", "3", "63100", "public transit services (max $3,000)"}},
         }},
        {"TaxForm_ON_BEN_tab1",
         {
             {"fld_OEPTC_apply", {"61020", "If you met any of these conditions and are applying for the 2022 OEPTC, tick this box."}},
             {"fld_NOEC_apply", {"61040", "If you met any of these conditions and are applying for the 2022 NOEC, tick this box."}},
             {"fld_6113", {"61070", "If you meet these conditions and are applying for the 2022 OSHPTG, tick this box."}},
         }},
        {"TaxForm_ON_BEN_tab2",
         {
             {"fld_6112", {"61120", "Enter the total amount of property tax paid for your principal residence in Ontario for 2021."}},
             {"fld_bStudent", {"61140", "Did you reside in a designated student residence in Ontario in 2021? If yes, tick this box."}},
             {"fld_6121", {"61210", "Enter the total amount of home energy costs paid for your principal residence on a reserve in Ontario in tax year."}},
         }},
        {"TaxForm_ON_Sch11_tab1",
         {
             {"fld_1", {"(If you resided in another province in prior tax year, you cannot claim this amount.)", "1"}},
             {"fld_8", {"-", "3", "Enter the amount on line 31 of your Form ON428"}},
             {"fld_9", {"4", "=", "Line 2 minus line 3 (if negative, enter '0')"}},
         }},
        {"TaxForm_ON_Sch12_tab1",
         {
             {"fld_TotalAmount", {"1", "Total eligible expenses"}},
             {"fld_AmtGovAssistant", {"2 -", "Amount of government assistance received or receivable included in the amount on line 1."}},
             {"fld_3", {"3 =", "Line 1 minus line 2 (maximum $10,000)"}},
         }},
        {"TaxForm_ON_Sch2_tab1",
         {
             {"fld_1", {"1", "59020+", "Enter the amount from line 58080 of his or her Form ON428.", "overwrite"}},
             {"fld_2", {"2", "59050+", "Enter the amount from line 58360 of his or her Form ON428.(maximum $1,504)"}},
             {"fld_5", {"4", "=", "Add lines 1 to 3."}},
         }},
        {"TaxForm_T1221_tab1",
         {
             {"fld_exp_1", {"Enter the amount of qualifying expenses.", "Identification Number"}},
             {"fld_exp_total", {"Total - Enter this amount on line 63220 of Form ON 479"}},
         }},
    };
    return rows;
}

}  // namespace

// The texts a row shows are those of the printed form, so a wrong caption, operator, line
// code or line number is caught.
TEST_P(PageContract, RowsShowThePrintedFormsTexts) {
    const PageCase& row = GetParam();
    const auto found = printedRows().find(row.className);
    ASSERT_NE(found, printedRows().end()) << "no printed rows for " << row.className;
    auto form = row.makeForm();
    auto page = row.makePage(1, form.get());
    // The page is not bound, as the captions are already set by construction. The values in the
    // edits play no part, because rowTextsOf reads only labels and buttons.
    for (const PrintedRow& printed : found->second) {
        SCOPED_TRACE(printed.widget);
        auto* widget = page->findChild<QWidget*>(QString::fromLatin1(printed.widget));
        ASSERT_NE(widget, nullptr);
        // A widget that stands in no grid gives an empty list, which fails here as well.
        EXPECT_EQ(rowTextsOf(*page, widget), printed.texts);
    }
}

// Every input amount refuses a negative amount and one beyond 10^12, stores nothing, says
// so in one line naming the line as the page shows it, and takes no more characters than an
// amount has.
TEST_P(PageContract, EveryInputAmountRefusesWhatNoLineHolds) {
    const PageCase& row = GetParam();
    auto form = row.makeForm();
    auto page = row.makePage(1, form.get());
    page->associate();
    page->GetDataFromDoc();
    for (const auto& [name, edit] : page->inputFloatEdits) {
        auto* field = page->inputFloatFields.at(edit);
        // Read once, before either amount is typed, so the second refusal is also compared with
        // the value the field had at the start.
        const double before = field->m_value;
        // One amount below zero, and 10^12 + 1, the first whole amount beyond the limit.
        for (const char* typed : {"-1", "1000000000001"}) {
            // Both recorders are new for each typed amount, so each refusal has to give its own
            // single notice and no change.
            NoticeRecorder notices;
            ChangeRecorder changes;
            typeAndReturn(edit->lineEdit(), QString::fromLatin1(typed));
            // Compared exactly and not within a tolerance, since a refused entry must leave the
            // stored number untouched.
            EXPECT_EQ(field->m_value, before) << name.toStdString() << " " << typed;
            EXPECT_TRUE(changes.fields.empty()) << name.toStdString() << " " << typed;
            // The ASSERT guards front() below; a silent refusal or a doubled notice ends the test
            // for this page.
            ASSERT_EQ(notices.notices.size(), 1u) << name.toStdString() << " " << typed;
            // Named as the page shows the line, never by its field.
            const QString& notice = notices.notices.front();
            EXPECT_TRUE(notice.startsWith(BaseTaxPage::lineName(edit, *field) + ":")) << notice.toStdString();
            EXPECT_FALSE(notice.contains(QStringLiteral("fld_"))) << notice.toStdString();
        }
        EXPECT_EQ(edit->lineEdit()->maxLength(), DoubleLineEdit::kMaxHeldLength) << name.toStdString();
    }
}

// Every input text edit takes no more characters than its field holds: a text typed past
// that length is not cut off unseen when it is stored, the stored text is the one shown,
// and the status line says where it was cut.
TEST_P(PageContract, EveryInputTextTakesNoMoreThanItsFieldHolds) {
    const PageCase& row = GetParam();
    auto form = row.makeForm();
    auto page = row.makePage(1, form.get());
    page->associate();
    page->GetDataFromDoc();
    for (const auto& [name, edit] : page->inputStringEdits) {
        const CStringField* field = page->inputStringFields.at(edit);
        // A length of zero or less sets no limit to type past, and an edit with a mask takes its
        // length from the mask, so neither can be tried this way.
        if (field->m_nMaxLength <= 0 || !edit->inputMask().isEmpty())
            continue;
        NoticeRecorder notices;
        // Five characters more than the field holds: for a field of 80, 85 are typed and 80 must
        // remain.
        typeAndReturn(edit, QString(field->m_nMaxLength + 5, QLatin1Char('A')));
        // An exact size, so an edit whose own limit is shorter than its field's fails here too,
        // not only one that lets too much through.
        EXPECT_EQ(edit->text().size(), field->m_nMaxLength) << name.toStdString();
        EXPECT_EQ(QString(field->m_value), edit->text()) << name.toStdString();
        ASSERT_EQ(notices.notices.size(), 1u) << name.toStdString();
        // The whole wording is compared, with the line's name and the field's limit filled in, so
        // a change to the message in the page code has to be made here as well.
        EXPECT_EQ(notices.notices.front(),
                  QStringLiteral("%1: the text was cut at %2 characters, the most this line holds")
                      .arg(BaseTaxPage::lineName(edit, *field))
                      .arg(field->m_nMaxLength));
    }
}
