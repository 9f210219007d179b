// Form ON428 pages 1 and 2: the worksheet pages each worksheet line hands the framework,
// what the worksheet pages store into their worksheets, and who frees them.
#include "PageTestSupport.h"

#include "engine/forms/TaxData_ON_Sch11.h"
#include "engine/forms/TaxData_ON_Tax.h"
#include "pages/on428/TaxForm_ON_Tax_tab1.h"
#include "pages/on428/TaxForm_ON_Tax_tab2.h"

#include <brennick/PageWidgets.h>
#include <brennick/WorksheetPages.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPointer>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <list>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Picks the form pointer a page is built with. The Null and OtherForm rows expect no worksheet
// page, whichever line is asked for.
enum class Form { ON428, Null, OtherForm };
// Single calls the overload that returns one page or null. List calls the overload that appends to
// the caller's list and returns a count.
enum class Request { Single, List };

using WorksheetOf = CWSBaseData* (*)(TaxData_ON_Tax&);

// One expected page. The worksheet is given as a function because the table is built before a
// fixture's form exists; the test calls it with its own form to get the address to compare.
struct Made {
    const char* dialogClass;
    WorksheetOf worksheet;
};

// One request and its outcome. An empty `made` means null for a Single request, and for a List
// request a list left as it was.
struct Case {
    const char* name;
    int page;
    int lineCode;
    Request request;
    Form form;
    int already;  // entries the caller had put in the list
    std::vector<Made> made;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in a
// failure, not the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// These functions return the address of a member inside the form passed in, so comparing pointers
// shows that a page edits that form's own worksheet and not a copy or a neighbour.
CWSBaseData* age(TaxData_ON_Tax& on) { return &on.fld_5808; }
CWSBaseData* adoption(TaxData_ON_Tax& on) { return &on.fld_ws58330; }
CWSBaseData* caregiver0(TaxData_ON_Tax& on) { return &on.fld_5819_dep0; }
CWSBaseData* caregiver1(TaxData_ON_Tax& on) { return &on.fld_5819_dep1; }
CWSBaseData* caregiver2(TaxData_ON_Tax& on) { return &on.fld_5819_dep2; }
CWSBaseData* caregiver3(TaxData_ON_Tax& on) { return &on.fld_5819_dep3; }
CWSBaseData* disability(TaxData_ON_Tax& on) { return &on.fld_5844; }
CWSBaseData* transfer1(TaxData_ON_Tax& on) { return &on.fld_5848_dep1; }
CWSBaseData* transfer2(TaxData_ON_Tax& on) { return &on.fld_5848_dep2; }
CWSBaseData* transfer3(TaxData_ON_Tax& on) { return &on.fld_5848_dep3; }
CWSBaseData* transfer4(TaxData_ON_Tax& on) { return &on.fld_5848_dep4; }
CWSBaseData* transfer5(TaxData_ON_Tax& on) { return &on.fld_5848_dep5; }

// The last three pages share a class, so a swap among them shows up in the worksheet pointer and
// not in the class name.
const std::vector<Made> kCaregiverPages{{"WSInfirmDepAmt_SpouseDep", caregiver0},
                                        {"WSInfirmDepAmt_Dep", caregiver1},
                                        {"WSInfirmDepAmt_Dep", caregiver2},
                                        {"WSInfirmDepAmt_Dep", caregiver3}};
const char kTransferPage[] = "WS58480_DisabilityDepTransfer_tab1";
const std::vector<Made> kTransferPages{
    {kTransferPage, transfer1}, {kTransferPage, transfer2}, {kTransferPage, transfer3},
    {kTransferPage, transfer4}, {kTransferPage, transfer5}};

// Rows come in contrasting pairs: a line that yields one page gives nothing when asked as a list,
// and the reverse. CaregiverAfterTwo starts with 2 entries and expects 4 more, so the call must
// return 6 and the new pages start at index 2. The page vectors used here must stay defined above
// the table, since objects in one source file are initialized in order of definition.
const Case kCases[] = {
    {"AgeAmount", 1, 58080, Request::Single, Form::ON428, 0, {{"WSAgeAmount_tab1", age}}},
    {"AdoptionExpenses", 1, 58330, Request::Single, Form::ON428, 0, {{"WSAdoptionExpense_tab1", adoption}}},
    {"CaregiverAsSingle", 1, 58185, Request::Single, Form::ON428, 0, {}},
    {"OtherPagesLineOnPage1", 1, 58440, Request::Single, Form::ON428, 0, {}},
    {"Caregiver", 1, 58185, Request::List, Form::ON428, 0, kCaregiverPages},
    {"CaregiverAfterTwo", 1, 58185, Request::List, Form::ON428, 2, kCaregiverPages},
    {"AgeAmountAsList", 1, 58080, Request::List, Form::ON428, 3, {}},
    {"AdoptionAsList", 1, 58330, Request::List, Form::ON428, 0, {}},
    {"DisabilitySelf", 2, 58440, Request::Single, Form::ON428, 0, {{"WS58440_DisabilitySelf_tab1", disability}}},
    {"TransferAsSingle", 2, 58480, Request::Single, Form::ON428, 0, {}},
    {"Transfer", 2, 58480, Request::List, Form::ON428, 0, kTransferPages},
    {"TransferAfterThree", 2, 58480, Request::List, Form::ON428, 3, kTransferPages},
    {"DisabilitySelfAsList", 2, 58440, Request::List, Form::ON428, 1, {}},
    {"CaregiverOnPage2", 2, 58185, Request::List, Form::ON428, 0, {}},
    {"NoFormSingle", 1, 58080, Request::Single, Form::Null, 0, {}},
    {"NoFormList", 1, 58185, Request::List, Form::Null, 2, {}},
    {"OtherFormSingle", 2, 58440, Request::Single, Form::OtherForm, 0, {}},
    {"OtherFormList", 2, 58480, Request::List, Form::OtherForm, 1, {}},
};

// Any number other than 1 gives the second page, so rows must use 1 or 2.
std::unique_ptr<BaseTaxPage> makePage(int page, CTaxData_Form* form) {
    if (page == 1)
        return std::make_unique<TaxForm_ON_Tax_tab1>(1, form, nullptr);
    return std::make_unique<TaxForm_ON_Tax_tab2>(2, form, nullptr);
}

class ON428WorksheetRequest : public ::testing::TestWithParam<Case> {
protected:
    CTaxData_Form* formFor(Form form) {
        // Null leaves the switch and reaches the final return. The other pointers refer to fixture
        // members, which outlive the page created in the test body.
        switch (form) {
        case Form::ON428:
            return &m_on428;
        case Form::OtherForm:
            return &m_other;
        case Form::Null:
            break;
        }
        return nullptr;
    }

    TaxData_ON_Tax m_on428;
    TaxData_ON_Sch11 m_other;
};

TEST_P(ON428WorksheetRequest, CreatesTheLinesWorksheetPagesInOrder) {
    const Case& c = GetParam();
    // Declared before `owned` so that it is destroyed after it, even when an ASSERT returns early.
    // The worksheet pages are Qt children of this page: if it went first it would delete them, and
    // the unique_ptrs would then delete them again.
    std::unique_ptr<BaseTaxPage> page = makePage(c.page, formFor(c.form));
    // The caller owns what it receives: these go before the page does.
    std::vector<std::unique_ptr<PpgWizardPage>> owned;
    std::list<PpgWizardPage*> pages;
    for (int i = 0; i < c.already; ++i) {
        owned.push_back(std::make_unique<PpgWizardPage>(nullptr));
        pages.push_back(owned.back().get());
    }
    // A copy of the pointers, kept to show that the call neither reorders nor replaces the
    // caller's entries.
    const std::list<PpgWizardPage*> before = pages;

    QString title;
    if (c.request == Request::Single) {
        PpgWizardPage* single = page->getWorksheetEditDlg(c.lineCode, 0, title);
        if (single) {
            owned.emplace_back(single);
            pages.push_back(single);
        }
    } else {
        const int count = page->getWorksheetEditDlg(c.lineCode, 0, title, pages);
        // The returned count is the size of the whole list, not the number added: AgeAmountAsList
        // adds nothing to 3 entries and still returns 3.
        EXPECT_EQ(count, c.already + static_cast<int>(c.made.size()));
        // Ownership is taken from the first new entry on. The earlier ones are already in `owned`,
        // and adding them again would delete them twice.
        for (auto it = std::next(pages.begin(), c.already); it != pages.end(); ++it)
            owned.emplace_back(*it);
    }

    // This has to stop the test on a mismatch, because the comparison and the loop below step
    // through the list without checking for its end.
    ASSERT_EQ(pages.size(), before.size() + c.made.size());
    EXPECT_TRUE(std::equal(before.begin(), before.end(), pages.begin()));
    auto it = std::next(pages.begin(), c.already);
    for (const Made& made : c.made) {
        SCOPED_TRACE(made.dialogClass);
        // The cast gives null for a page of another kind. The iterator advances with the loop, so
        // the pages are matched to `made` by position.
        auto* dialog = qobject_cast<WorksheetPage*>(*it++);
        ASSERT_NE(dialog, nullptr);
        EXPECT_STREQ(dialog->metaObject()->className(), made.dialogClass);
        EXPECT_EQ(dialog->worksheet(), made.worksheet(m_on428));
        EXPECT_EQ(dialog->form(), &m_on428);
        // Being a child of the page is what lets the page free whatever a caller leaves behind.
        EXPECT_EQ(dialog->parentWidget(), page.get());
        // The form chooses the caregiver dependants, so the three other dependants' pages
        // do not let the user choose them.
        if (auto* dependant = qobject_cast<WSInfirmDepAmt_Dep*>(dialog)) {
            EXPECT_FALSE(dependant->canSelDep());
        }
    }
    // Frees the worksheet pages while their parent still exists; each one removes itself from the
    // parent's children as it goes.
    owned.clear();
}

// The row's name becomes the last part of the test's name, so names must be unique and hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pages1And2, ON428WorksheetRequest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// --- What the worksheet pages store -----------------------------------------------------

class ON428WorksheetPages : public ::testing::Test {
protected:
    // The worksheet pages of a line, as the framework would ask for them.
    std::vector<std::unique_ptr<PpgWizardPage>> pagesOf(BaseTaxPage& page, int lineCode) {
        QString title;
        std::list<PpgWizardPage*> pages;
        // A null answer to the single request is taken to mean a line with several pages. A line
        // that answers neither request gives an empty vector, so callers check the size before
        // indexing.
        if (PpgWizardPage* single = page.getWorksheetEditDlg(lineCode, 0, title))
            pages.push_back(single);
        else
            page.getWorksheetEditDlg(lineCode, 0, title, pages);
        // The pages returned have `page` as parent, so the vector must be destroyed before that
        // page. Here the pages are fixture members and outlive a test's locals.
        std::vector<std::unique_ptr<PpgWizardPage>> owned;
        for (PpgWizardPage* made : pages)
            owned.emplace_back(made);
        return owned;
    }

    // Sets the text without key or focus events. A missing edit is a fatal failure, but ASSERT
    // leaves just this helper and the calling test goes on.
    static void type(QWidget& dialog, const char* edit, const char* text) {
        auto* amount = dialog.findChild<DoubleLineEdit*>(QString::fromLatin1(edit));
        ASSERT_NE(amount, nullptr) << edit;
        amount->setText(QString::fromLatin1(text));
    }
    static void tick(QWidget& dialog, const char* box) {
        auto* check = dialog.findChild<QCheckBox*>(QString::fromLatin1(box));
        ASSERT_NE(check, nullptr) << box;
        // setChecked changes the state without emitting clicked(), unlike the mouse click used in
        // the status line test.
        check->setChecked(true);
    }
    // ASSERT can't be used in a function that returns a value, so a missing edit is reported
    // through a text that no expected amount equals.
    static QString shown(QWidget& dialog, const char* edit) {
        auto* amount = dialog.findChild<DoubleLineEdit*>(QString::fromLatin1(edit));
        return amount ? amount->text() : QStringLiteral("(no edit)");
    }

    // Must stay above the two pages, which take its address: it is then built before them and
    // destroyed after them.
    TaxData_ON_Tax m_on;
    TaxForm_ON_Tax_tab1 m_page1{1, &m_on, nullptr};
    TaxForm_ON_Tax_tab2 m_page2{2, &m_on, nullptr};
};

TEST_F(ON428WorksheetPages, EntriesTypedOnEachPageAreStoredInTheirWorksheet) {
    {
        auto adoption = pagesOf(m_page1, 58330);
        ASSERT_EQ(adoption.size(), 1u);
        // The worksheet is loaded before anything is typed, since loading afterwards would replace
        // the typed text. Each block follows the same order: load, type, store, compare.
        adoption[0]->GetDataFromDoc();
        type(*adoption[0], "m_dExpenses_1", "5,000");
        type(*adoption[0], "m_dReimbursements_2", "1,200.50");
        adoption[0]->PutDataToDoc();
        // Widget names count from 1 and the arrays from 0, so "m_dExpenses_1" is stored in element
        // 0 and "m_dReimbursements_2" in element 1. The thousands comma is accepted: "5,000"
        // becomes 5000.0.
        EXPECT_DOUBLE_EQ(m_on.fld_ws58330.m_dExpenses[0], 5000.0);
        EXPECT_DOUBLE_EQ(m_on.fld_ws58330.m_dReimbursements[1], 1200.5);
    }
    {
        auto caregiver = pagesOf(m_page1, 58185);
        ASSERT_EQ(caregiver.size(), 4u);
        // Set before the load, so that the page has a value it could wrongly change when it
        // stores.
        m_on.fld_5819_dep2.m_nDepIndex = 2;
        caregiver[2]->GetDataFromDoc();
        type(*caregiver[2], "m_dDepNetIncome", "12000");
        caregiver[2]->PutDataToDoc();
        EXPECT_DOUBLE_EQ(m_on.fld_5819_dep2.m_dDepNetIncome, 12000.0);
        // The dependant is the form's choice: the page leaves it as it was.
        EXPECT_EQ(m_on.fld_5819_dep2.m_nDepIndex, 2);
    }
    {
        auto disability = pagesOf(m_page2, 58440);
        ASSERT_EQ(disability.size(), 1u);
        disability[0]->GetDataFromDoc();
        tick(*disability[0], "fld_ws5844_claim");
        type(*disability[0], "m_dCareExpenses", "3000");
        disability[0]->PutDataToDoc();
        EXPECT_EQ(m_on.fld_5844.fld_ws5844_claim.m_value, 1);
        EXPECT_DOUBLE_EQ(m_on.fld_5844.m_dCareExpenses, 3000.0);
    }
    {
        auto transfer = pagesOf(m_page2, 58480);
        ASSERT_EQ(transfer.size(), 5u);
        // The last of the five pages belongs to dep5, as the vector counts from 0 and the
        // worksheets from 1.
        transfer[4]->GetDataFromDoc();
        tick(*transfer[4], "m_bDepUnder18");
        type(*transfer[4], "m_dDepUsedAmount", "500");
        transfer[4]->PutDataToDoc();
        EXPECT_TRUE(m_on.fld_5848_dep5.m_bDepUnder18);
        EXPECT_DOUBLE_EQ(m_on.fld_5848_dep5.m_dDepUsedAmount, 500.0);
        // The neighbouring worksheet has a page of the same class; it stays at zero if the entry
        // went to the right one.
        EXPECT_DOUBLE_EQ(m_on.fld_5848_dep4.m_dDepUsedAmount, 0.0);
    }
}

TEST_F(ON428WorksheetPages, ShowTheWorksheetsResultsAndLimits) {
    m_on.fld_5808.m_dNetIncome = 41000.0;
    m_on.fld_5808.m_dAmount = 5312.0;
    m_on.fld_ws58330.m_dResult = 15000.0;
    auto age = pagesOf(m_page1, 58080);
    auto adoption = pagesOf(m_page1, 58330);
    ASSERT_EQ(age.size(), 1u);
    ASSERT_EQ(adoption.size(), 1u);
    age[0]->GetDataFromDoc();
    adoption[0]->GetDataFromDoc();
    EXPECT_EQ(shown(*age[0], "m_dNetIncome"), QStringLiteral("41,000.00"));
    EXPECT_EQ(shown(*age[0], "m_dAmount"), QStringLiteral("5,312.00"));
    EXPECT_EQ(shown(*adoption[0], "m_dResult"), QStringLiteral("15,000.00"));
    // What the form computes is shown, never taken back from the page.
    type(*age[0], "m_dNetIncome", "1");
    age[0]->PutDataToDoc();
    // The typed "1" was in the edit when the page stored, yet the worksheet keeps 41000.
    EXPECT_DOUBLE_EQ(m_on.fld_5808.m_dNetIncome, 41000.0);
}

// --- Who frees the worksheet pages ------------------------------------------------------

TEST_F(ON428WorksheetPages, PagesTheCallerKeepsGoWithTheirPage) {
    // A page of its own, because the test destroys it before the fixture ends.
    auto page = std::make_unique<TaxForm_ON_Tax_tab2>(2, &m_on, nullptr);
    QString title;
    std::list<PpgWizardPage*> pages;
    ASSERT_EQ(page->getWorksheetEditDlg(58480, 0, title, pages), 5);
    // A QPointer turns null when its object is destroyed, so it can be examined after the deletes,
    // where the raw pointers in `pages` would dangle.
    std::vector<QPointer<PpgWizardPage>> watched(pages.begin(), pages.end());
    // Deleting a child takes it off its parent's list, so the reset that follows doesn't delete it
    // a second time.
    delete pages.front();  // the caller frees one itself
    page.reset();          // and leaves the others to the page
    for (const QPointer<PpgWizardPage>& made : watched)
        EXPECT_TRUE(made.isNull());
}

// Through the framework's dialog: what the user types reaches the worksheet only when they
// accept, and the dialog goes with the pages the page made for it.
TEST_F(ON428WorksheetPages, TheDialogStoresAcceptedEntriesAndFreesItsPages) {
    m_page1.associate();
    ChangeRecorder changes;
    std::vector<QPointer<PpgWizardPage>> shownPages;
    bool accept = false;
    // The runner is called from inside ShowWorksheetEditDlg with the dialog. It is set for the
    // class, not for one page, and captures this test's locals by reference, so it must be cleared
    // before they go out of scope.
    BaseTaxPage::setWorksheetDialogRunner([&](QDialog& dialog) {
        for (PpgWizardPage* shownPage : dialog.findChildren<PpgWizardPage*>())
            shownPages.emplace_back(shownPage);
        // The two rounds type different amounts, so the stored value tells which round it came
        // from: 9,999 is rejected and 7,500 accepted.
        type(dialog, "m_dExpenses_1", accept ? "7,500" : "9,999");
        accept ? dialog.accept() : dialog.reject();
    });

    m_page1.ShowWorksheetEditDlg(58330, 0);
    EXPECT_DOUBLE_EQ(m_on.fld_ws58330.m_dExpenses[0], 0.0);
    EXPECT_TRUE(changes.fields.empty());
    accept = true;
    m_page1.ShowWorksheetEditDlg(58330, 0);
    BaseTaxPage::setWorksheetDialogRunner(nullptr);
    EXPECT_DOUBLE_EQ(m_on.fld_ws58330.m_dExpenses[0], 7500.0);
    // Across both rounds there is one change report, from the accepted dialog, and it names no
    // field.
    EXPECT_EQ(changes.fields, std::vector<CField*>{nullptr});

    // One page per round. They are checked while m_page1 still exists, so it can't be the page's
    // own destruction that freed them.
    ASSERT_EQ(shownPages.size(), 2u);
    for (const QPointer<PpgWizardPage>& shownPage : shownPages)
        EXPECT_TRUE(shownPage.isNull());
    EXPECT_TRUE(m_page1.findChildren<QDialog*>().isEmpty());
}

// In a worksheet dialog, as on a page, each entry replaces the status line at once: a refused
// amount says why and the corrected amount clears it, as does a tick; the focus passing
// through an edit leaves the line. (Return in the dialog is its OK's key.)
TEST_F(ON428WorksheetPages, EachEntryInTheDialogReplacesTheStatusLine) {
    m_page1.associate();
    m_page2.associate();
    NoticeRecorder notices;
    // A recognizable text, so that a line left alone can be told from one that was cleared.
    const QString earlier = QStringLiteral("Line 58440: an earlier entry's line");
    const auto amount = [](QDialog& dialog, const char* name) {
        auto* edit = dialog.findChild<DoubleLineEdit*>(QString::fromLatin1(name));
        EXPECT_NE(edit, nullptr) << name;
        return edit->lineEdit();
    };
    // Focus and key handling depend on the window being active, so this waits until it is.
    const auto shownActive = [](QDialog& dialog) {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    };
    const auto typeAndTab = [](QLineEdit* edit, const char* text) {
        // QLineEdit selects its whole text when focus arrives by Tab, so a second entry replaces
        // the first and isn't appended to it. The closing Tab moves the focus on and ends the
        // entry.
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(edit, QString::fromLatin1(text));
        QTest::keyClick(edit, Qt::Key_Tab);
    };

    BaseTaxPage::setWorksheetDialogRunner([&](QDialog& dialog) {
        shownActive(dialog);
        QLineEdit* expenses = amount(dialog, "m_dExpenses_1");
        QLineEdit* reimbursements = amount(dialog, "m_dReimbursements_1");
        typeAndTab(expenses, "abc");
        EXPECT_EQ(notices.line.toStdString(), R"(Child 1: "abc" is not an amount)");
        typeAndTab(expenses, "5,000");
        EXPECT_EQ(notices.line, QString());
        BaseTaxPage::noticeEntry(earlier);
        // Focus goes in and out of the edits with no key pressed, so nothing counts as an entry.
        expenses->setFocus();
        reimbursements->setFocus();
        expenses->setFocus();
        EXPECT_EQ(notices.line, earlier);
        dialog.reject();
    });
    m_page1.ShowWorksheetEditDlg(58330, 0);

    BaseTaxPage::setWorksheetDialogRunner([&](QDialog& dialog) {
        shownActive(dialog);
        // Put up just before the click, so that the click is what clears it.
        BaseTaxPage::noticeEntry(earlier);
        QTest::mouseClick(dialog.findChild<QCheckBox*>(QStringLiteral("fld_ws5844_claim")), Qt::LeftButton);
        EXPECT_EQ(notices.line, QString());
        dialog.reject();
    });
    m_page2.ShowWorksheetEditDlg(58440, 0);
    BaseTaxPage::setWorksheetDialogRunner(nullptr);
}

// The caregiver worksheet's dialog shows the titles of all its pages, none behind the tab
// bar's scroll arrows (at a font small enough for the titles to fit the offscreen screen).
TEST_F(ON428WorksheetPages, TheDialogShowsEveryPagesTitle) {
    m_page1.associate();
    // The font belongs to the whole application, so the old one is kept and put back for the tests
    // that follow.
    const QFont appFont = QApplication::font();
    QFont small = appFont;
    small.setPixelSize(9);
    QApplication::setFont(small);
    int tabCount = 0;
    BaseTaxPage::setWorksheetDialogRunner([&](QDialog& dialog) {
        dialog.show();
        // Lets pending show and layout events run, so that the tab rectangles read below are the
        // final ones.
        QApplication::processEvents();
        auto* tabs = dialog.findChild<QTabBar*>();
        // A failure here leaves the lambda, not the test, so the runner and the font are still
        // restored below.
        ASSERT_NE(tabs, nullptr);
        tabCount = tabs->count();
        // A tab scrolled out of view, or cut off, has a rectangle that reaches beyond the bar's
        // own.
        for (int i = 0; i < tabs->count(); ++i)
            EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(i))) << tabs->tabText(i).toStdString();
        dialog.reject();
    });
    m_page1.ShowWorksheetEditDlg(58185, 0);
    BaseTaxPage::setWorksheetDialogRunner(nullptr);
    QApplication::setFont(appFont);
    // Guards against an empty pass: with no dialog or no tabs the loop would check nothing, and
    // tabCount would still be 0.
    EXPECT_GE(tabCount, 3);
}

}  // namespace
