// Schedule ON479-A page: the supporting person's incomes typed beside the filer's computed
// ones, the overwrite box that keeps a typed net income, the credit rate of line 7 with 4
// decimals, lines 8 and 10 carried into column 2.
#include "PageChecks.h"
#include "PageContract.h"
#include "PageTestSupport.h"
#include "RecordOrder.h"
#include "engine/PassTestSupport.h"

#include "engine/forms/TaxData_ON479_A.h"
#include "pages/credits/TaxForm_ON479_A_tab1.h"

#include <brennick/PageWidgets.h>

#include <QLabel>

#include <vector>

INSTANTIATE_TEST_SUITE_P(ON479A, PageContract,
                         ::testing::Values(pageCase<TaxForm_ON479_A_tab1, TaxData_ON479_A>(
                             90, {{"fld_base_credit_1", "fld_base_credit"}, {"fld_enh_credit_1", "fld_enh_credit"}})),
                         pageCaseName);

using pass_test::OntarioReturn;

TEST(ON479APage, RateOfLine7ShowsFourDecimals) {
    TaxData_ON479_A schedule;
    TaxForm_ON479_A_tab1 page(1, &schedule, nullptr);
    page.associate();
    expectAmountDecimals(page, {{"fld_pcnt", 4}});
}

// The box decides whether the credits calculation keeps the supporting person's net income
// typed on line 1 or takes the spouse's from the return; the amount stays editable either way.
TEST(ON479APage, OverwriteBoxKeepsTheTypedSupportingPersonIncome) {
    for (bool overwrite : {true, false}) {
        SCOPED_TRACE(overwrite ? "overwrite ticked" : "overwrite clear");
        OntarioReturn ret(ReturnBuilder().income(30000).spouse(35, 18000, 18000));
        auto pages = boundPagesOf(ret.on479a());
        ASSERT_EQ(pages.size(), 1u);
        BaseTaxPage* page = pages.front().get();
        auto* box = page->findChild<StyledCheckBox*>("fld_ws_overwrite_23600_2");
        auto* income = page->findChild<DoubleLineEdit*>("fld_23600_2");
        ASSERT_TRUE(box && income);
        if (overwrite)
            box->click();
        EXPECT_TRUE(income->isEnabled());
        typeAndReturn(income->lineEdit(), QStringLiteral("12345"));
        EXPECT_DOUBLE_EQ(ret.on479a().fld_23600_2.m_value, 12345);

        ret.credits();
        page->GetDataFromDoc();
        EXPECT_EQ(box->isChecked(), overwrite);
        EXPECT_EQ(income->text(), overwrite ? QStringLiteral("12,345.00") : QStringLiteral("18,000.00"));
        EXPECT_TRUE(income->isEnabled());
    }
}

// In each amount column the line number (or the "=>" of an amount carried to column 2) is
// created before the edit beside it, and labels are numbered in that order: lines 8 to 10.
TEST(ON479APage, LineNumbersAreCreatedBeforeTheirEdits) {
    TaxData_ON479_A schedule;
    TaxForm_ON479_A_tab1 page(1, &schedule, nullptr);
    const std::vector<std::string> expected = {
        "underlineLabel7", "label21", "label22", "fld_base_credit", "label23", "fld_base_credit_1",  // line 8
        "label24", "label25", "label26", "label27",                                                 // line 9
        "underlineLabel8", "label28", "label29", "fld_enh_credit", "label30", "label31", "fld_enh_credit_1",  // line 10
    };
    EXPECT_EQ(recordNamesFrom(page.ui(), "underlineLabel7", expected.size()), expected);
    const std::vector<std::pair<const char*, const char*>> texts = {
        {"label22", "=>"}, {"label23", "8"}, {"label26", "9"}, {"label27", "20 %"}, {"label29", "=>"}, {"label31", "10"},
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(page.findChild<QLabel*>(name)->text(), QString::fromLatin1(text)) << name;
    // The fixed rate of line 9 is aligned right only, not vertically centred.
    EXPECT_EQ(page.findChild<QLabel*>("label27")->alignment(), Qt::Alignment(Qt::AlignRight));
}
