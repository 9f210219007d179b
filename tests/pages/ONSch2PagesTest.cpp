// Schedule ON(S2) page: lines 1 to 11, the "overwrite" box beside line 1 keeping a typed
// age amount, lines 9 and 10 shown twice.
#include "PageContract.h"
#include "PageTestSupport.h"
#include "RecordOrder.h"

#include "engine/forms/TaxData_ON_Sch2.h"
#include "pages/schedules/TaxForm_ON_Sch2_tab1.h"

#include <brennick/PageWidgets.h>

#include <QLabel>

INSTANTIATE_TEST_SUITE_P(ONSch2, PageContract,
                         ::testing::Values(pageCase<TaxForm_ON_Sch2_tab1, TaxData_ON_Sch2>(
                             93, {{"fld_b4F59120_1", "fld_b4F59120"}, {"fld_59120_1", "fld_59120"}})),
                         pageCaseName);

namespace {

TEST(ONSch2Page, DataModelCreatesTheOnePage) {
    TaxData_ON_Sch2 form;
    QWidget parent;
    std::list<BaseTaxPage*> pages;
    EXPECT_EQ(form.getUIPages(pages, &parent), 1);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(qobject_cast<TaxForm_ON_Sch2_tab1*>(pages.front()), nullptr);
    EXPECT_EQ(pages.front()->pageNumber(), 1);
    EXPECT_EQ(pages.front()->form(), &form);
    EXPECT_EQ(pages.front()->parentWidget(), &parent);
    delete pages.front();
}

TEST(ONSch2Page, OverwriteBoxReachesItsField) {
    TaxData_ON_Sch2 form;
    TaxForm_ON_Sch2_tab1 page(1, &form, nullptr);
    auto* box = page.findChild<StyledCheckBox*>("fld_overwrite_5902");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "overwrite");
    page.associate();
    EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
    ChangeRecorder changes;
    box->click();
    EXPECT_EQ(form.fld_overwrite_5902.m_value, 1);
    box->click();
    EXPECT_EQ(form.fld_overwrite_5902.m_value, 0);
    EXPECT_EQ(changes.fields, (std::vector<CField*>{&form.fld_overwrite_5902, &form.fld_overwrite_5902}));
}

// An age amount typed on line 1 stays through the schedule's transfer calculation while the
// box is ticked, lowered to the computed amount when larger; with the box clear the computed
// amount replaces it. (The tax completion pass clears the box first unless the spouse is an
// immigrant whose return is not in the file.)
TEST(ONSch2Page, TypedAgeAmountStaysWhileOverwriteIsTicked) {
    struct Case {
        bool ticked;
        const char* typed;
        double expected;
    };
    constexpr double computed = 5000.0;
    const Case cases[] = {{true, "3000", 3000.0}, {true, "6000", computed}, {false, "3000", computed}};
    for (const Case& c : cases) {
        TaxData_ON_Sch2 form;
        form.m_bCanClaimSch2 = true;
        form.m_dSpouseAgeAmount = computed;
        TaxForm_ON_Sch2_tab1 page(1, &form, nullptr);
        page.associate();
        if (c.ticked)
            page.findChild<StyledCheckBox*>("fld_overwrite_5902")->click();
        typeAndReturn(page.findChild<DoubleLineEdit*>("fld_1")->lineEdit(), QString::fromLatin1(c.typed));
        form.CalcTransfer();
        EXPECT_DOUBLE_EQ(form.fld_1.m_value, c.expected) << c.typed << (c.ticked ? " ticked" : " clear");
    }
}

// Each amount block creates its code box or operator, its line number (or "=>"), then its
// edit: line 1 after the box in the middle block, line 10 carried into the right block.
TEST(ONSch2Page, BlocksCreateTheirLineNumberBeforeTheEdit) {
    TaxData_ON_Sch2 form;
    TaxForm_ON_Sch2_tab1 page(1, &form, nullptr);
    EXPECT_EQ(recordNamesFrom(page.ui(), "underlineLabel", 5),
              (std::vector<std::string>{"underlineLabel", "fld_overwrite_5902", "label4", "label5", "fld_1"}));
    EXPECT_EQ(recordNamesFrom(page.ui(), "underlineLabel10", 7),
              (std::vector<std::string>{"underlineLabel10", "label28", "label29", "fld_59120", "label30", "label31",
                                        "fld_59120_1"}));
    const std::vector<std::pair<const char*, const char*>> labels{
        {"label4", "59020+"}, {"label5", "1"}, {"label28", "="}, {"label29", "=>"}, {"label30", "59120-"}, {"label31", "10"}};
    for (const auto& [name, text] : labels)
        EXPECT_EQ(page.findChild<QLabel*>(name)->text().toStdString(), text) << name;
}

}  // namespace
