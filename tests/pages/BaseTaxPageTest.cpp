// What the framework's base page does with the widgets a page registers: fills them from
// the fields, stores what the user enters (an amount, a text within its field's length, a
// masked number that can be cleared, a date, a check box, a radio answer), binds a page
// once, and offers a worksheet line's worksheet even while its edit is disabled.
#include "PageTestSupport.h"

#include "pages/PageBinding.h"
#include "pages/UiRecord.h"

#include <brennick/PageWidgets.h>
#include <brennick/PpgWizardPage.h>

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <iterator>

namespace {

using namespace page;

class SampleForm : public CTaxData_Form {
public:
    SampleForm() : CTaxData_Form(static_cast<ENUMTYPE_FORM>(9001)) {
        registerField(fld_amount, "fld_amount");
        registerField(fld_total, "fld_total");
        registerField(fld_box, "fld_box");
        registerField(fld_answer, "fld_answer");
        registerField(fld_date, "fld_date");
        registerField(fld_name, "fld_name");
        registerField(fld_number, "fld_number");
    }
    CFloatField fld_amount{0.0, 1};
    CFloatField fld_total{true, 0.0, 2, true, 0, 0, 0};
    CBoolField fld_box{0, 0};
    CIntField fld_answer{-1, 0};
    CDateField fld_date{0, 0};
    CStringField fld_name{"", 5};
    CStringField fld_number{0, "", 9, 0};
};

const Layout& sampleLayout() {
    static const Layout table{"SamplePage", {Grid{{
        {0, {top(), amount(c(1), "fld_amount"), calc(c(2), "fld_total")}},
        {1, {check(c(1), "fld_box", "Yes"), radio(c(2), "fld_answer", {"Yes", "No"})}},
        {2, {date(c(1), "fld_date").format("yyyy/MM/dd"), text(c(2), "fld_name")}},
        {3, {text(c(1), "fld_number").maxLen(9).mask("999999999")}},
    }}}};
    return table;
}

const Bindings& sampleBindings() {
    static const Bindings table{
        inputAmount("fld_amount", "fld_amount"), calcAmount("fld_total", "fld_total"),
        checkBox("fld_box", "fld_box"),          radioGroup("fld_answer", "fld_answer"),
        dateEdit("fld_date", "fld_date"),        inputText("fld_name", "fld_name"),
        inputText("fld_number", "fld_number"),
    };
    return table;
}

class SamplePage : public BaseTaxPage {
public:
    explicit SamplePage(CTaxData_Form* form) : BaseTaxPage(1, form, nullptr), ui(sampleLayout()) { ui.setupUi(this); }
    void AssociateFormData() override {
        ++associations;
        if (auto* model = modelOf<SampleForm>(*this))
            page::bind(*this, ui, *model, sampleBindings());
    }
    template <typename T>
    T* child(const char* name) {
        return findChild<T*>(QString::fromLatin1(name));
    }
    UiRecord ui;
    int associations = 0;
};

struct Fixture : ::testing::Test {
    SampleForm form;
    SamplePage page{&form};
    void SetUp() override { page.associate(); }
};

using BasePageBehaviour = Fixture;

TEST_F(BasePageBehaviour, FillsWidgetsFromFieldsWithoutReportingChanges) {
    form.fld_amount = 1234567.5;
    form.fld_total = -42;
    form.fld_box = 1;
    form.fld_answer = 1;
    form.fld_date = QDate(2021, 3, 31);
    form.fld_name = CString("Ada");
    ChangeRecorder changes;
    page.GetDataFromDoc();
    EXPECT_EQ(page.child<DoubleLineEdit>("fld_amount")->text(), "1,234,567.50");
    EXPECT_EQ(page.child<DoubleLineEdit>("fld_total")->text(), "-42.00");
    EXPECT_TRUE(page.child<StyledCheckBox>("fld_box")->isChecked());
    EXPECT_TRUE(page.child<QRadioButton>("fld_answer_1")->isChecked());
    EXPECT_EQ(page.child<StyledDateEdit>("fld_date")->text(), "2021/03/31");
    EXPECT_EQ(page.child<StringLineEdit>("fld_name")->text(), "Ada");
    EXPECT_TRUE(changes.fields.empty());

    // An answer no button has (the initial -1) checks none.
    form.fld_answer = -1;
    page.GetDataFromDoc();
    EXPECT_EQ(page.child<QButtonGroup>("fld_answer")->checkedButton(), nullptr);
}

TEST_F(BasePageBehaviour, AmountsShowTheEditsDecimals) {
    form.fld_amount = 2.25;
    page.child<DoubleLineEdit>("fld_amount")->decimals = 0;
    page.child<DoubleLineEdit>("fld_total")->decimals = 4;
    form.fld_total = 26.75;
    page.GetDataFromDoc();
    EXPECT_EQ(page.child<DoubleLineEdit>("fld_amount")->text(), "2");
    EXPECT_EQ(page.child<DoubleLineEdit>("fld_total")->text(), "26.7500");
}

struct AmountEntry {
    const char* typed;
    double stored;
    const char* shown;
};

// Separators and a dollar sign are allowed; an emptied edit is 0; "-0" is 0. (Text that is
// no amount, and a negative amount, are refused: the entry rules' tests.)
TEST_F(BasePageBehaviour, StoresTypedAmounts) {
    const AmountEntry entries[] = {
        {"1,500.25", 1500.25, "1,500.25"}, {"$75", 75, "75.00"}, {"", 0, "0.00"},
        {"12.5", 12.5, "12.50"},           {"-0", 0, "0.00"},
    };
    auto* edit = page.child<DoubleLineEdit>("fld_amount");
    for (const AmountEntry& entry : entries) {
        typeAndReturn(edit->lineEdit(), QString::fromLatin1(entry.typed));
        EXPECT_EQ(form.fld_amount.m_value, entry.stored) << entry.typed;
        EXPECT_EQ(edit->text().toStdString(), entry.shown) << entry.typed;
    }
}

TEST_F(BasePageBehaviour, TextIsCutToItsFieldsLength) {
    ChangeRecorder changes;
    typeAndReturn(page.child<StringLineEdit>("fld_name"), QStringLiteral("Adalberta"));
    EXPECT_EQ(form.fld_name.m_value, "Adalb");
    ASSERT_EQ(changes.fields.size(), 1u);
    EXPECT_EQ(changes.fields.front(), &form.fld_name);
}

// A text longer than its edit is shown from its beginning, not by its tail: the fill
// leaves the cursor at the start, also when the user's own entry left it at the end.
TEST_F(BasePageBehaviour, AFilledTextShowsItsBeginning) {
    auto* name = page.child<StringLineEdit>("fld_name");
    auto* number = page.child<StringLineEdit>("fld_number");
    typeAndReturn(name, QStringLiteral("Adalb"));
    ASSERT_EQ(name->cursorPosition(), 5);
    form.fld_number = CString("123456789");
    page.GetDataFromDoc();
    EXPECT_EQ(name->text(), "Adalb");
    EXPECT_EQ(name->cursorPosition(), 0);
    EXPECT_EQ(number->text(), "123456789");
    EXPECT_EQ(number->cursorPosition(), 0);
}

// Nine digits are stored; a partial number stores nothing; an emptied edit clears the
// stored number (Qt itself reports no end of editing for an empty masked entry).
TEST_F(BasePageBehaviour, MaskedNumberCanBeEnteredAndCleared) {
    auto* edit = page.child<StringLineEdit>("fld_number");
    typeAndReturn(edit, QStringLiteral("123456789"));
    EXPECT_EQ(form.fld_number.m_value, "123456789");
    typeAndReturn(edit, QStringLiteral("1234"));
    EXPECT_EQ(form.fld_number.m_value, "123456789");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(form.fld_number.m_value, "");
}

TEST_F(BasePageBehaviour, CheckBoxRadioAndDateReachTheirFields) {
    page.child<StyledCheckBox>("fld_box")->click();
    EXPECT_EQ(form.fld_box.m_value, 1);
    page.child<QRadioButton>("fld_answer_0")->click();
    EXPECT_EQ(form.fld_answer.m_value, 0);
    page.child<QRadioButton>("fld_answer_1")->click();
    EXPECT_EQ(form.fld_answer.m_value, 1);
    auto* date = page.child<StyledDateEdit>("fld_date");
    EXPECT_TRUE(date->calendarPopup());
    date->setDate(QDate(2021, 7, 1));
    EXPECT_EQ(form.fld_date.m_value, QDate(2021, 7, 1));
    // The edit's blank (its minimum) is a date not entered.
    date->setDate(StyledDateEdit::notEntered());
    EXPECT_FALSE(form.fld_date.m_value.isValid());
}

// A calculation that ticks the box again whatever the user does (as ON-BEN's 61020 for a
// filer without a spouse) and refreshes the page, inside the entry's own handling.
struct TickedByTheCalculation {
    explicit TickedByTheCalculation(SampleForm& form, SamplePage& page) {
        BaseTaxPage::setDocumentChangedHandler([this, &form, &page](BaseTaxPage&, CField*) {
            ++entries;
            form.fld_box = 1;
            page.GetDataFromDoc();
        });
    }
    ~TickedByTheCalculation() { BaseTaxPage::setDocumentChangedHandler(nullptr); }
    int entries = 0;
};

// Every click on a box the calculation ticks again is an entry, by the mouse or by the
// space bar, and leaves the box showing its field: the box is shown again from its field
// while its own click is still under way.
TEST_F(BasePageBehaviour, ACheckBoxTheCalculationTicksShowsItsFieldAfterEveryClick) {
    auto* box = page.child<StyledCheckBox>("fld_box");
    form.fld_box = 1;
    page.GetDataFromDoc();
    TickedByTheCalculation calculation(form, page);
    for (int click = 1; click <= 4; ++click) {
        if (click % 2)
            QTest::mouseClick(box, Qt::LeftButton);
        else
            QTest::keyClick(box, Qt::Key_Space);
        EXPECT_EQ(calculation.entries, click);
        EXPECT_EQ(form.fld_box.m_value, 1);
        EXPECT_TRUE(box->isChecked()) << "click " << click;
    }
}

// The status line is the last entry's: an entry clears it as it finishes, and what its
// recalculation says is added to what the entry said.
TEST_F(BasePageBehaviour, EachEntryClearsTheStatusLineAndTheCalculationAddsToIt) {
    NoticeRecorder notices;
    QString calculated;
    BaseTaxPage::setDocumentChangedHandler([&](BaseTaxPage&, CField*) { BaseTaxPage::addEntryNotice(calculated); });
    const std::function<void()> entries[] = {
        [&] { typeAndReturn(page.child<DoubleLineEdit>("fld_amount")->lineEdit(), QStringLiteral("5")); },
        [&] { typeAndReturn(page.child<DoubleLineEdit>("fld_amount")->lineEdit(), QStringLiteral("5")); },  // no change
        [&] { typeAndReturn(page.child<StringLineEdit>("fld_name"), QStringLiteral("Ada")); },
        [&] { typeAndReturn(page.child<StringLineEdit>("fld_name"), QStringLiteral("Ada")); },  // no change
        [&] { QTest::mouseClick(page.child<StyledCheckBox>("fld_box"), Qt::LeftButton); },
        [&] { page.child<QRadioButton>("fld_answer_1")->click(); },
        [&] { page.child<QRadioButton>("fld_answer_1")->click(); },  // no change
        [&] { page.child<StyledDateEdit>("fld_date")->setDate(QDate(2021, 5, 1)); },
    };
    for (size_t i = 0; i < std::size(entries); ++i) {
        SCOPED_TRACE(i);
        BaseTaxPage::noticeEntry(QStringLiteral("Line 1: an earlier entry's refusal"));
        calculated.clear();
        entries[i]();
        EXPECT_TRUE(notices.line.isEmpty()) << notices.line.toStdString();
    }
    BaseTaxPage::noticeEntry(QStringLiteral("Line 1: cut"));
    BaseTaxPage::addEntryNotice(QStringLiteral("did not settle"));
    BaseTaxPage::addEntryNotice(QString());
    EXPECT_EQ(notices.line, QStringLiteral("Line 1: cut; did not settle"));
    calculated = QStringLiteral("Line 1: replaced");
    typeAndReturn(page.child<DoubleLineEdit>("fld_amount")->lineEdit(), QStringLiteral("6"));
    EXPECT_EQ(notices.line, calculated);
    BaseTaxPage::setDocumentChangedHandler(nullptr);
}

// Moving the focus through an edit without typing is no entry: the status line stays.
TEST_F(BasePageBehaviour, FocusPassingThroughAnEditLeavesTheStatusLine) {
    page.show();
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    NoticeRecorder notices;
    for (QWidget* edit : {static_cast<QWidget*>(page.child<DoubleLineEdit>("fld_amount")),
                          static_cast<QWidget*>(page.child<StringLineEdit>("fld_name"))}) {
        BaseTaxPage::noticeEntry(QStringLiteral("Line 1: refused"));
        edit->setFocus();
        page.child<StringLineEdit>("fld_number")->setFocus();
        EXPECT_EQ(notices.line, QStringLiteral("Line 1: refused")) << edit->objectName().toStdString();
    }
}

// The local time zone, set for the test's span and put back after it.
struct LocalTimeZone {
    explicit LocalTimeZone(const char* zone) : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~LocalTimeZone() {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }
    bool m_had;
    QByteArray m_old;
};

// A date is shown and stored as it is, whatever the local time zone: far east and west of
// Greenwich, across a change to summer time, at both ends of a year and of the edit's range.
TEST(BasePageDate, ShownAndStoredAsItIsInEveryTimeZone) {
    for (const char* zone : {"UTC", "Pacific/Kiritimati", "Pacific/Pago_Pago", "America/Toronto", "Asia/Tehran"}) {
        SCOPED_TRACE(zone);
        const LocalTimeZone local(zone);
        SampleForm form;
        SamplePage page(&form);
        page.associate();
        auto* edit = page.child<StyledDateEdit>("fld_date");
        EXPECT_EQ(edit->minimumDate(), QDate(1900, 1, 1));
        EXPECT_EQ(edit->maximumDate(), QDate(9999, 12, 31));
        EXPECT_TRUE(edit->isBlank());
        for (const QDate& day : {QDate(2021, 1, 1), QDate(2021, 3, 14), QDate(2021, 3, 22), QDate(2021, 11, 7),
                                 QDate(2021, 12, 31), QDate(1900, 1, 2), QDate(9999, 12, 31)}) {
            form.fld_date = day;
            page.GetDataFromDoc();
            EXPECT_EQ(edit->date(), day);
            EXPECT_EQ(edit->text(), day.toString("yyyy/MM/dd"));
        }
        edit->setDate(QDate(2021, 3, 15));
        EXPECT_EQ(form.fld_date.m_value, QDate(2021, 3, 15));
        form.fld_date = QDate();
        page.GetDataFromDoc();
        EXPECT_TRUE(edit->isBlank());
    }
}

TEST(BasePageRadio, ButtonsAnswerTheirOrderOnlyOnceBound) {
    SampleForm form;
    SamplePage page(&form);
    auto* group = page.child<QButtonGroup>("fld_answer");
    EXPECT_LT(group->id(page.child<QRadioButton>("fld_answer_0")), 0);
    QSignalSpy clicked(group, SIGNAL(buttonClicked(int)));
    page.associate();
    page.child<QRadioButton>("fld_answer_1")->click();
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 1);
}

TEST_F(BasePageBehaviour, PutDataToDocStoresEveryInput) {
    page.child<DoubleLineEdit>("fld_amount")->lineEdit()->setText("88.5");
    page.child<DoubleLineEdit>("fld_total")->lineEdit()->setText("99");
    page.child<StringLineEdit>("fld_name")->setText("Bertrand");
    page.PutDataToDoc();
    EXPECT_EQ(form.fld_amount.m_value, 88.5);
    EXPECT_EQ(form.fld_total.m_value, 0);  // calculated: never stored from the page
    EXPECT_EQ(form.fld_name.m_value, "Bertr");
}

TEST_F(BasePageBehaviour, BindsOnlyOnce) {
    page.associate();
    EXPECT_EQ(page.associations, 1);
    ChangeRecorder changes;
    typeAndReturn(page.child<DoubleLineEdit>("fld_amount")->lineEdit(), QStringLiteral("5"));
    EXPECT_EQ(changes.fields.size(), 1u);
}

// A calculated worksheet line still opens its worksheet; the dialog pages the framework
// asked for are deleted with their dialog, and the document is reported changed once the
// user accepts.
class WorksheetPage : public SamplePage {
public:
    using SamplePage::SamplePage;
    PpgWizardPage* getWorksheetEditDlg(int lineCode, long, QString&) override {
        if (lineCode != 58080)
            return nullptr;
        opened = new PpgWizardPage(this);
        return opened;
    }
    QPointer<PpgWizardPage> opened;
};

TEST(BasePageWorksheet, DisabledEditOffersItsWorksheet) {
    SampleForm form;
    WorksheetPage page(&form);
    page.associate();
    auto* edit = page.child<DoubleLineEdit>("fld_total");
    edit->setWorksheetId(58080);
    ASSERT_FALSE(edit->isEnabled());
    ASSERT_NE(edit->worksheetButton(), nullptr);
    QSignalSpy requested(edit, SIGNAL(worksheetRequested(int)));
    QTest::mousePress(edit->worksheetButton(), Qt::LeftButton);
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(requested.at(0).at(0).toInt(), 58080);
}

TEST(BasePageWorksheet, DialogPagesAreFreedAndAcceptanceRecalculates) {
    SampleForm form;
    WorksheetPage page(&form);
    page.associate();
    ChangeRecorder changes;
    bool ran = false;
    BaseTaxPage::setWorksheetDialogRunner([&](QDialog& dialog) {
        ran = true;
        EXPECT_NE(page.opened, nullptr);
        dialog.accept();
    });
    page.ShowWorksheetEditDlg(58080, 0);
    BaseTaxPage::setWorksheetDialogRunner(nullptr);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(page.opened.isNull());
    ASSERT_EQ(changes.fields.size(), 1u);
    EXPECT_EQ(changes.fields.front(), nullptr);
    // A line the page has no worksheet for opens nothing.
    page.ShowWorksheetEditDlg(12345, 0);
    EXPECT_EQ(changes.fields.size(), 1u);
}

// A linked line follows its link: the form that supplies it.
TEST(BasePageLinks, FollowingALinkNamesTheSupplyingForm) {
    SampleForm form;
    SamplePage page(&form);
    page.associate();
    page.lineLinks.insert({63050, LineLink{false, 170, true}});
    int followed = 0;
    BaseTaxPage::setLinkFollowedHandler([&](BaseTaxPage&, int lineCode, const LineLink& link) {
        EXPECT_EQ(lineCode, 63050);
        followed = link.m_nFormId;
        return true;
    });
    page.ShowWorksheetEditDlg(63050, 0);
    EXPECT_EQ(followed, 170);
    EXPECT_TRUE(page.lineLinks.at(63050).m_bOpened);

    // A host that has no page of the supplying form opens nothing: the link stays unopened.
    page.lineLinks.insert({32000, LineLink{false, 11, true}});
    BaseTaxPage::setLinkFollowedHandler([](BaseTaxPage&, int, const LineLink&) { return false; });
    page.ShowWorksheetEditDlg(32000, 0);
    EXPECT_FALSE(page.lineLinks.at(32000).m_bOpened);
    BaseTaxPage::setLinkFollowedHandler(nullptr);
    page.ShowWorksheetEditDlg(32000, 0);
    EXPECT_FALSE(page.lineLinks.at(32000).m_bOpened);
}

}  // namespace
