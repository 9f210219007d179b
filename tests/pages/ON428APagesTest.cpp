// Schedule ON428-A pages: page 1 with the prison question and lines 1 to 20, page 2 with
// Part B (lines 21 to 41), both created by the data model, page 1 first.
#include "PageContract.h"
#include "PageTestSupport.h"
#include "RecordOrder.h"

#include "engine/forms/TaxData_ON428_A.h"
#include "pages/schedules/TaxForm_ON428_A_tab1.h"
#include "pages/schedules/TaxForm_ON428_A_tab2.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

namespace {

PageCase pageOne() {
    return pageCase<TaxForm_ON428_A_tab1, TaxData_ON428_A>(
        126, {{"fld_after_Line23200_1", "fld_after_Line23200"}, {"fld_Line12_1", "fld_Line12"}, {"fld_Line19_1", "fld_Line19"}});
}

PageCase pageTwo() {
    return pageCase<TaxForm_ON428_A_tab2, TaxData_ON428_A>(
        119, {{"fld_Line24_1", "fld_Line24"}, {"fld_Line27_1", "fld_Line27"}, {"fld_Line40_1", "fld_Line40"}});
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(ON428A, PageContract, ::testing::Values(pageOne(), pageTwo()), pageCaseName);

namespace {

TEST(ON428APages, DataModelCreatesPageOneThenPageTwo) {
    TaxData_ON428_A form;
    QWidget parent;
    std::list<BaseTaxPage*> pages;
    EXPECT_EQ(form.getUIPages(pages, &parent), 1);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(qobject_cast<TaxForm_ON428_A_tab1*>(pages.front()), nullptr);
    EXPECT_NE(qobject_cast<TaxForm_ON428_A_tab2*>(pages.back()), nullptr);
    int number = 1;
    for (BaseTaxPage* page : pages) {
        EXPECT_EQ(page->pageNumber(), number++);
        EXPECT_EQ(page->form(), &form);
        EXPECT_EQ(page->parentWidget(), &parent);
        delete page;
    }
}

// Unanswered at first (no button checked, the field at -1); once bound, "Yes" stores 0 and
// "No" stores 1, each click reported as a change of the one field.
TEST(ON428APages, PrisonQuestionAnswersYesZeroNoOne) {
    TaxData_ON428_A form;
    TaxForm_ON428_A_tab1 page(1, &form, nullptr);
    auto* group = page.findChild<QButtonGroup*>("fld_beInPrison");
    auto* yes = page.findChild<QRadioButton*>("fld_beInPrison_0");
    auto* no = page.findChild<QRadioButton*>("fld_beInPrison_1");
    ASSERT_TRUE(group && yes && no);
    EXPECT_EQ(yes->text(), "Yes");
    EXPECT_EQ(no->text(), "No");
    EXPECT_EQ(group->checkedButton(), nullptr);
    EXPECT_EQ(form.fld_beInPrison.m_value, -1);

    page.associate();
    EXPECT_EQ(group->id(yes), 0);
    EXPECT_EQ(group->id(no), 1);
    ChangeRecorder changes;
    yes->click();
    EXPECT_EQ(form.fld_beInPrison.m_value, 0);
    no->click();
    EXPECT_EQ(form.fld_beInPrison.m_value, 1);
    EXPECT_EQ(changes.fields, (std::vector<CField*>{&form.fld_beInPrison, &form.fld_beInPrison}));
}

// The printed rates and thresholds are right-aligned labels. Page 1 creates its rows left to
// right; page 2 creates each block's line number before its edit or fixed value, which shows
// in the numbering of the labels.
TEST(ON428APages, FixedValuesAndTheirLineNumbers) {
    struct Case {
        PageCase (*page)();
        const char* label;
        const char* text;
        bool fixedValue;
    };
    const Case cases[] = {
        {pageOne, "label9", " 5.05%", true},      {pageOne, "label10", "4", false},
        {pageOne, "label40", "30,000.00", true},  {pageOne, "label41", "16", false},
        {pageOne, "label46", "10%", true},        {pageOne, "label47", "18", false},
        {pageTwo, "label24", "31", false},        {pageTwo, "label25", "30,000.00", true},
        {pageTwo, "label35", "36", false},        {pageTwo, "label36", "60,000.00", true},
        {pageTwo, "label42", "39", false},        {pageTwo, "label43", "10%", true},
    };
    TaxData_ON428_A form;
    for (const Case& c : cases) {
        auto page = c.page().makePage(1, &form);
        auto* label = page->findChild<QLabel*>(c.label);
        ASSERT_NE(label, nullptr) << c.label;
        EXPECT_EQ(label->text().toStdString(), c.text) << c.label;
        if (c.fixedValue) {
            EXPECT_EQ(label->alignment(), Qt::AlignRight) << c.label;
        }
    }
}

// Line 24 on page 2: the operator, the "=>" mark, the left edit, then the middle block's
// line number and its edit.
TEST(ON428APages, PageTwoCarriesLine24IntoTheMiddleBlock) {
    TaxData_ON428_A form;
    TaxForm_ON428_A_tab2 page(2, &form, nullptr);
    EXPECT_EQ(recordNamesFrom(page.ui(), "underlineLabel3", 6),
              (std::vector<std::string>{"underlineLabel3", "label7", "label8", "fld_Line24", "label9", "fld_Line24_1"}));
    EXPECT_EQ(page.findChild<QLabel*>("label8")->text(), "=>");
    EXPECT_EQ(page.findChild<QLabel*>("label9")->text(), "24");
}

}  // namespace
