// Form ON428 pages 1 and 2: the tool tip of line 23, the two widgets bound to fields the
// form's field list does not hold, and pages built on a form that is not Form ON428.
#include "PageContract.h"

#include "engine/forms/TaxData_ON_Sch11.h"
#include "engine/forms/TaxData_ON_Tax.h"
#include "pages/on428/TaxForm_ON_Tax_tab1.h"
#include "pages/on428/TaxForm_ON_Tax_tab2.h"

#include <brennick/PageWidgets.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>

// Besides the second displays, two widgets name no field: the spouse base amount of line 11
// is a field without a name, and the line 29 check box is the disability worksheet's claim.
INSTANTIATE_TEST_SUITE_P(ON428Pages12, PageContract,
                         ::testing::Values(pageCase<TaxForm_ON_Tax_tab1, TaxData_ON_Tax>(
                                               132, {{"fld_SpouseBaseAmt", ""},
                                                     {"fld_5812_1", "fld_5812"},
                                                     {"fld_5816_1", "fld_5816"},
                                                     {"fld_after_5833_1", "fld_after_5833"}}),
                                           pageCase<TaxForm_ON_Tax_tab2, TaxData_ON_Tax>(
                                               198, {{"fld_5844_fld_ws5844_claim", ""},
                                                     {"fld_5876_1", "fld_5876"},
                                                     {"fld_5896_1", "fld_5896"},
                                                     {"fld_b4_61520_1", "fld_b4_61520"}})),
                         pageCaseName);

namespace {

const QString kAdoptionTip = QStringLiteral("Please enter adoption expenses from federal field 31300.");

class ON428Pages12 : public ::testing::Test {
protected:
    template <typename Widget = QWidget>
    static Widget* widget(const BaseTaxPage& page, const char* name) {
        return page.findChild<Widget*>(QString::fromLatin1(name));
    }

    TaxData_ON_Tax m_on;
};

// The tool tip is decided when the page is bound, and a later binding never takes it away.
TEST_F(ON428Pages12, AdoptionExpenseTipOnlyWithoutSpouseAndNeverRemoved) {
    struct Case {
        bool hasSpouse;
        QString tip;
    };
    for (const Case& c : {Case{false, kAdoptionTip}, Case{true, QString()}}) {
        m_on.m_bHasSpouse = c.hasSpouse;
        TaxForm_ON_Tax_tab1 page(1, &m_on, nullptr);
        EXPECT_TRUE(widget(page, "fld_5833")->toolTip().isEmpty());
        page.associate();
        EXPECT_EQ(widget(page, "fld_5833")->toolTip(), c.tip) << "spouse " << c.hasSpouse;
        EXPECT_TRUE(widget(page, "fld_5816")->toolTip().isEmpty());
    }

    m_on.m_bHasSpouse = false;
    TaxForm_ON_Tax_tab1 page(1, &m_on, nullptr);
    page.associate();
    m_on.m_bHasSpouse = true;
    page.AssociateFormData();
    page.GetDataFromDoc();
    EXPECT_EQ(widget(page, "fld_5833")->toolTip(), kAdoptionTip);
}

TEST_F(ON428Pages12, SpouseBaseAmountAndDisabilityClaimReachTheirMembers) {
    TaxForm_ON_Tax_tab1 page1(1, &m_on, nullptr);
    TaxForm_ON_Tax_tab2 page2(2, &m_on, nullptr);
    page1.associate();
    page2.associate();

    auto* base = widget<DoubleLineEdit>(page1, "fld_SpouseBaseAmt");
    EXPECT_STREQ(page1.registryOf(base), "calcFloatEdits");
    EXPECT_EQ(page1.fieldOf(base), &m_on.m_spouseBaseAmt);
    m_on.m_spouseBaseAmt = 10880.0;
    page1.GetDataFromDoc();
    EXPECT_EQ(base->text(), QStringLiteral("10,880.00"));

    auto* claim = widget<StyledCheckBox>(page2, "fld_5844_fld_ws5844_claim");
    EXPECT_STREQ(page2.registryOf(claim), "boolCheckBoxes");
    EXPECT_EQ(page2.fieldOf(claim), &m_on.fld_5844.fld_ws5844_claim);
    claim->setChecked(true);
    EXPECT_EQ(m_on.fld_5844.fld_ws5844_claim.m_value, 1);
}

// The worksheet lines carry their line codes, and only the rates show four places.
TEST_F(ON428Pages12, WorksheetLinesAndDecimals) {
    struct Case {
        std::unique_ptr<BaseTaxPage> page;
        std::map<QString, int> worksheetIds;
        QString rate;
    };
    Case cases[] = {
        {std::make_unique<TaxForm_ON_Tax_tab1>(1, &m_on, nullptr),
         {{"fld_AgeAmount", 58080}, {"fld_5819", 58185}, {"fld_5833", 58330}}, "fld_tax_rate"},
        {std::make_unique<TaxForm_ON_Tax_tab2>(2, &m_on, nullptr),
         {{"fld_DisabilityAmt", 58440}, {"fld_5848", 58480}}, "fld_rate_5880"},
    };
    for (Case& c : cases) {
        c.page->associate();
        for (const DoubleLineEdit* edit : c.page->findChildren<DoubleLineEdit*>()) {
            const QString name = edit->objectName();
            const auto id = c.worksheetIds.find(name);
            EXPECT_EQ(edit->worksheetId(), id == c.worksheetIds.end() ? 0 : id->second) << name.toStdString();
            EXPECT_EQ(edit->decimals, name == c.rate ? 4 : 2) << name.toStdString();
        }
    }
}

// Without the ON428 model the pages mark no worksheet line and set no tool tip (that they
// register nothing is the page contract's).
TEST_F(ON428Pages12, PagesOnAnotherFormOrNoneMarkNoWorksheetLine) {
    TaxData_ON_Sch11 other;
    for (CTaxData_Form* form : {static_cast<CTaxData_Form*>(nullptr), static_cast<CTaxData_Form*>(&other)}) {
        std::unique_ptr<BaseTaxPage> pages[] = {std::make_unique<TaxForm_ON_Tax_tab1>(1, form, nullptr),
                                                std::make_unique<TaxForm_ON_Tax_tab2>(2, form, nullptr)};
        for (const auto& page : pages) {
            page->associate();
            for (const DoubleLineEdit* edit : page->findChildren<DoubleLineEdit*>()) {
                EXPECT_EQ(edit->worksheetId(), 0) << edit->objectName().toStdString();
                EXPECT_TRUE(edit->toolTip().isEmpty()) << edit->objectName().toStdString();
            }
        }
    }
}

}  // namespace
