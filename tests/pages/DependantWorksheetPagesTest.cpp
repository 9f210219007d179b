// The worksheet pages of Form ON428 lines 58185 and 58480 for a dependant the return tells
// about: what the return states of the dependant is shown and not edited, and the page's own
// entry, which the worksheet uses where the return states nothing, stays as it was entered.
#include "engine/forms/TaxData_ON_Tax.h"
#include "pages/on428/TaxForm_ON_Tax_tab1.h"
#include "pages/on428/TaxForm_ON_Tax_tab2.h"

#include <brennick/DependantInfoStruct.h>
#include <brennick/PageWidgets.h>
#include <brennick/WorksheetPages.h>

#include <QCheckBox>

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <vector>

namespace {

class DependantWorksheetPages : public ::testing::Test {
protected:
    DependantWorksheetPages() {
        DependantRecord son;  // 1: 37 at the end of 2021, net income 4,000
        son.name = "Son";
        son.birthDate = QDate(1984, 6, 20);
        son.netIncome = 4000;
        son.hasNetIncome = true;
        DependantRecord aunt;  // 2: net income not stated
        aunt.name = "Aunt";
        aunt.birthDate = QDate(1950, 2, 1);
        DependantRecord kid;  // 3: 8 at the end of 2021
        kid.name = "Kid";
        kid.birthDate = QDate(2013, 6, 1);
        DependantRecord undated;  // 4: birth date not given
        undated.name = "Undated";
        m_deps.records = {son, aunt, kid, undated};
        m_on.SetDepInfo(&m_deps);
    }

    // The worksheet pages of a line, as the framework asks for them, filled from the form.
    std::vector<std::unique_ptr<PpgWizardPage>> pagesOf(BaseTaxPage& page, int lineCode) {
        QString title;
        std::list<PpgWizardPage*> pages;
        page.getWorksheetEditDlg(lineCode, 0, title, pages);
        std::vector<std::unique_ptr<PpgWizardPage>> owned;
        for (PpgWizardPage* made : pages) {
            owned.emplace_back(made);
            made->GetDataFromDoc();
        }
        return owned;
    }

    DependantInfoStruct m_deps;
    TaxData_ON_Tax m_on;
    TaxForm_ON_Tax_tab1 m_page1{1, &m_on, nullptr};
    TaxForm_ON_Tax_tab2 m_page2{2, &m_on, nullptr};
};

TEST_F(DependantWorksheetPages, CaregiverPageShowsTheNetIncomeTheReturnStates) {
    m_on.fld_5819_dep1.m_nDepIndex = 1;
    m_on.fld_5819_dep1.m_dDepNetIncome = 1000;
    m_on.fld_5819_dep2.m_nDepIndex = 2;
    m_on.fld_5819_dep2.m_dDepNetIncome = 12000;
    auto pages = pagesOf(m_page1, 58185);
    ASSERT_EQ(pages.size(), 4u);
    auto* stated = pages[1]->findChild<DoubleLineEdit*>("m_dDepNetIncome");
    auto* entered = pages[2]->findChild<DoubleLineEdit*>("m_dDepNetIncome");
    ASSERT_NE(stated, nullptr);
    ASSERT_NE(entered, nullptr);
    EXPECT_EQ(stated->text(), QStringLiteral("4,000.00"));
    EXPECT_FALSE(stated->isEnabled());
    EXPECT_EQ(entered->text(), QStringLiteral("12,000.00"));
    EXPECT_TRUE(entered->isEnabled());

    entered->setText("15,000");
    for (auto& page : pages)
        page->PutDataToDoc();
    EXPECT_DOUBLE_EQ(m_on.fld_5819_dep1.m_dDepNetIncome, 1000.0);
    EXPECT_DOUBLE_EQ(m_on.fld_5819_dep2.m_dDepNetIncome, 15000.0);
}

TEST_F(DependantWorksheetPages, TransferPageShowsWhatTheBirthDateAnswersOfTheAgeBox) {
    struct Row { int dep; bool entered; bool shown; bool editable; };
    const Row rows[] = {
        {3, false, true, false},  // 8 at the end of the year
        {1, true, false, false},  // 37
        {4, true, true, true},    // no birth date: the box as entered
    };
    CWSDisabilityTransferAmtData* const worksheets[] = {&m_on.fld_5848_dep1, &m_on.fld_5848_dep2,
                                                        &m_on.fld_5848_dep3};
    for (int i = 0; i < 3; ++i) {
        worksheets[i]->m_nDepIndex = rows[i].dep;
        worksheets[i]->m_bDepUnder18 = rows[i].entered;
    }
    auto pages = pagesOf(m_page2, 58480);
    ASSERT_EQ(pages.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(testing::Message() << "dependant " << rows[i].dep);
        auto* box = pages[i]->findChild<QCheckBox*>("m_bDepUnder18");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->isChecked(), rows[i].shown);
        EXPECT_EQ(box->isEnabled(), rows[i].editable);
        pages[i]->PutDataToDoc();
        EXPECT_EQ(worksheets[i]->m_bDepUnder18, rows[i].entered);
    }
    // Where the box is the user's, a click is stored.
    pages[2]->findChild<QCheckBox*>("m_bDepUnder18")->setChecked(false);
    pages[2]->PutDataToDoc();
    EXPECT_FALSE(m_on.fld_5848_dep3.m_bDepUnder18);
}

}  // namespace
