// Form ON-BEN pages: page 1, the five applications; page 2, the separate residences box,
// the four residence rows (whole months, 10-character postal codes) and the totals.
#include "PageChecks.h"
#include "PageContract.h"
#include "PageTestSupport.h"

#include "engine/forms/TaxData_ON_BEN.h"
#include "pages/credits/TaxForm_ON_BEN_tab1.h"
#include "pages/credits/TaxForm_ON_BEN_tab2.h"

#include <brennick/PageWidgets.h>

#include <QLabel>

#include <string>
#include <vector>

INSTANTIATE_TEST_SUITE_P(ONBEN, PageContract,
                         ::testing::Values(pageCase<TaxForm_ON_BEN_tab1, TaxData_ON_BEN>(64),
                                           pageCase<TaxForm_ON_BEN_tab2, TaxData_ON_BEN>(133)),
                         pageCaseName);

namespace {


// The name of a residence row's widget: "fld_month_" and 2 give "fld_month_2".
QString rowName(const char* base, int row) { return QString::fromLatin1(base) + QString::number(row); }

}  // namespace

TEST(ONBENPages, TheFormCreatesBothPagesInOrder) {
    TaxData_ON_BEN form;
    auto pages = boundPagesOf(form);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(qobject_cast<TaxForm_ON_BEN_tab1*>(pages[0].get()), nullptr);
    EXPECT_NE(qobject_cast<TaxForm_ON_BEN_tab2*>(pages[1].get()), nullptr);
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i]->pageNumber(), static_cast<int>(i) + 1);
        EXPECT_EQ(pages[i]->form(), &form);
    }
}

TEST(ONBENPages, MonthCountsShowWholeNumbers) {
    TaxData_ON_BEN form;
    TaxForm_ON_BEN_tab2 page(2, &form, nullptr);
    page.associate();
    std::map<std::string, int> places;
    for (int k = 1; k <= 4; ++k)
        places[rowName("fld_month_", k).toStdString()] = 0;
    expectAmountDecimals(page, places);
}

// A postal code takes at most the 10 characters of its field; the addresses and the
// landlord's names set no limit of their own in the layout, and take the 80 characters of
// their fields once bound.
TEST(ONBENPages, PostalCodesTakeTenCharacters) {
    TaxData_ON_BEN form;
    TaxForm_ON_BEN_tab2 page(2, &form, nullptr);
    page.associate();
    constexpr int kAddressLength = 80;
    EXPECT_EQ(page.findChild<StringLineEdit*>("fld_AddrF6108")->maxLength(), kAddressLength);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("row " + std::to_string(k));
        EXPECT_EQ(page.findChild<StringLineEdit*>(rowName("fld_addr_", k))->maxLength(), kAddressLength);
        EXPECT_EQ(page.findChild<StringLineEdit*>(rowName("fld_landlord_", k))->maxLength(), kAddressLength);
        auto* postcode = page.findChild<StringLineEdit*>(rowName("fld_postcode_", k));
        EXPECT_EQ(postcode->maxLength(), 10);
        typeAndReturn(postcode, QStringLiteral("K1A 0B1 EXTRA"));
        auto* field = dynamic_cast<CStringField*>(form.findField(rowName("fld_postcode_", k)));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->m_value, QStringLiteral("K1A 0B1 EX"));
        EXPECT_EQ(postcode->text(), QStringLiteral("K1A 0B1 EX"));
    }
}

// Each code box stands in the column left of the box or amount of its field, in the same
// row, and shows that field's filing code; the Northern Ontario confirmation has none.
TEST(ONBENPages, CodeBoxesStandBesideTheirFields) {
    struct Case {
        int page;
        const char* code;
        const char* field;
    };
    const std::vector<Case> cases = {
        {1, "61020", "fld_OEPTC_apply"}, {1, "61040", "fld_NOEC_apply"}, {1, "61060", "fld_6109"},
        {1, "61070", "fld_6113"},        {2, "61080", "fld_6108"},       {2, "61100", "fld_6110"},
        {2, "61120", "fld_6112"},        {2, "61140", "fld_bStudent"},   {2, "61210", "fld_6121"},
        {2, "61230", "fld_6123"},
    };
    TaxData_ON_BEN form;
    auto pages = boundPagesOf(form);
    ASSERT_EQ(pages.size(), 2u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const BaseTaxPage& page = *pages[c.page - 1];
        QLabel* codeBox = nullptr;
        for (QLabel* label : page.findChildren<QLabel*>())
            if (label->text() == QLatin1String(c.code) && !label->styleSheet().isEmpty())
                codeBox = label;
        ASSERT_NE(codeBox, nullptr);
        EXPECT_EQ(codeBox->styleSheet(), QStringLiteral("background: black; color: white"));
        const GridCell box = cellOf(page, codeBox);
        const GridCell widget = cellOf(page, page.findChild<QWidget*>(c.field));
        ASSERT_NE(widget.grid, nullptr);
        EXPECT_EQ(box.grid, widget.grid);
        EXPECT_EQ(box.row, widget.row);
        EXPECT_EQ(box.column, widget.column - 1);
    }
    const BaseTaxPage& first = *pages[0];
    const GridCell northern = cellOf(first, first.findChild<QWidget*>("fld_bNorthernON"));
    EXPECT_EQ(northern.grid->itemAtPosition(northern.row, northern.column - 1), nullptr);
}

// The table's boxes read "Yes"; the boxes of the coded lines have no caption of their own.
TEST(ONBENPages, OnlyTheTableBoxesHaveACaption) {
    TaxData_ON_BEN form;
    auto pages = boundPagesOf(form);
    ASSERT_EQ(pages.size(), 2u);
    int captioned = 0;
    for (const auto& page : pages)
        for (StyledCheckBox* box : page->findChildren<StyledCheckBox*>()) {
            const std::string name = box->objectName().toStdString();
            const bool inTable = name.rfind("fld_isPropTax_", 0) == 0 || name.rfind("fld_isLongTermCareHome_", 0) == 0;
            EXPECT_EQ(box->text(), inTable ? QStringLiteral("Yes") : QString()) << name;
            captioned += inTable;
        }
    EXPECT_EQ(captioned, 8);
}
