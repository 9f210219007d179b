// Form ON479 page: the partnership radio group, the masked business number, the three
// lines other forms supply, and the count of work placements shown without decimals.
#include "PageChecks.h"
#include "PageContract.h"
#include "PageTestSupport.h"

#include "engine/forms/TaxData_ON_Credit.h"
#include "pages/credits/TaxForm_ON_Credit_tab1.h"

#include <brennick/PageWidgets.h>

#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

INSTANTIATE_TEST_SUITE_P(ON479, PageContract,
                         ::testing::Values(pageCase<TaxForm_ON_Credit_tab1, TaxData_ON_Credit>(130)), pageCaseName);

namespace {

struct ON479Page : ::testing::Test {
    TaxData_ON_Credit form;
    TaxForm_ON_Credit_tab1 page{1, &form, nullptr};

    template <typename T>
    T* child(const char* name) {
        T* found = page.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QRadioButton* answerButton(int index) {
        return child<QRadioButton>(("fld_63265_" + std::to_string(index)).c_str());
    }
};

// Before binding the buttons carry their group's automatic (negative) ids and a click
// stores nothing; once bound "Yes", "No" and "N/A" answer 0, 1 and 2 into fld_63265.
TEST_F(ON479Page, PartnershipButtonsAnswerTheirOrderOnlyOnceBound) {
    auto* group = child<QButtonGroup>("fld_63265");
    const char* captions[] = {"Yes", "No", "N/A"};
    ASSERT_EQ(group->buttons().size(), 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(answerButton(k)->text(), captions[k]);
        EXPECT_LT(group->id(answerButton(k)), 0) << k;
    }
    answerButton(0)->click();
    EXPECT_EQ(form.fld_63265.m_value, -1);

    page.associate();
    for (int k : {2, 0, 1}) {
        QSignalSpy clicked(group, SIGNAL(buttonClicked(int)));
        answerButton(k)->click();
        ASSERT_EQ(clicked.count(), 1);
        EXPECT_EQ(clicked.at(0).at(0).toInt(), k);
        EXPECT_EQ(group->id(answerButton(k)), k);
        EXPECT_EQ(form.fld_63265.m_value, k);
    }
}

struct BusinessNumberEntry {
    const char* typed;
    const char* stored;  // fld_63270 afterwards, a number having been stored before
    bool reported;       // the document was reported changed
};

// The edit takes nine digits only; a partly typed number stores nothing, an emptied edit
// clears the stored number so that it is no longer filed.
TEST_F(ON479Page, BusinessNumberTakesNineDigitsAndCanBeCleared) {
    const BusinessNumberEntry entries[] = {
        {"123456789", "123456789", true},
        {"1234", "987654321", false},
        {"12345678901", "123456789", true},
        {"12ab345678", "987654321", false},
        {"", "", true},
    };
    page.associate();
    auto* edit = child<StringLineEdit>("fld_63270");
    EXPECT_EQ(edit->maxLength(), 9);
    for (const BusinessNumberEntry& entry : entries) {
        form.fld_63270 = CString("987654321");
        page.GetDataFromDoc();
        ChangeRecorder changes;
        typeAndReturn(edit, QString::fromLatin1(entry.typed));
        EXPECT_EQ(form.fld_63270.m_value, entry.stored) << entry.typed;
        EXPECT_EQ(changes.fields.size(), entry.reported ? 1u : 0u) << entry.typed;
    }
}

struct LinkedLine {
    int lineCode;
    int formId;
    const char* edit;
};

const LinkedLine kLinkedLines[] = {
    {63050, 170, "fld_63050"},  // Schedule ON479-A
    {63105, 142, "fld_63105"},  // Schedule ON(S12)
    {32000, 11, "fld_F32000"},  // federal Schedule 11
};

// Each linked edit has its line code as worksheet id and the base page's tool tip for the
// line, whether or not lineLinks already held the line; no other widget has a tool tip.
void expectLinkedEdits(ON479Page& fixture) {
    for (const LinkedLine& line : kLinkedLines) {
        auto* edit = fixture.child<DoubleLineEdit>(line.edit);
        EXPECT_EQ(edit->worksheetId(), line.lineCode) << line.edit;
        EXPECT_EQ(edit->toolTip(), fixture.page.getTooltip(line.lineCode)) << line.edit;
        EXPECT_FALSE(edit->toolTip().isEmpty()) << line.edit;
    }
    int withToolTip = 0;
    for (auto* widget : fixture.page.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        withToolTip += widget->toolTip().isEmpty() ? 0 : 1;
    EXPECT_EQ(withToolTip, 3);
}

TEST_F(ON479Page, LinksTheThreeSuppliedLinesBeforeBinding) {
    page.associate();
    ASSERT_EQ(page.lineLinks.size(), 3u);
    for (const LinkedLine& line : kLinkedLines) {
        const LineLink& link = page.lineLinks.at(line.lineCode);
        EXPECT_FALSE(link.m_bOpened) << line.lineCode;
        EXPECT_EQ(link.m_nFormId, line.formId) << line.lineCode;
        EXPECT_TRUE(link.m_bActive) << line.lineCode;
    }
    expectLinkedEdits(*this);
}

TEST_F(ON479Page, KeepsALinkTheBasePageAlreadyHolds) {
    page.lineLinks.insert({63105, LineLink{true, 7, false}});
    page.associate();
    const LineLink& kept = page.lineLinks.at(63105);
    EXPECT_TRUE(kept.m_bOpened);
    EXPECT_EQ(kept.m_nFormId, 7);
    EXPECT_FALSE(kept.m_bActive);
    EXPECT_EQ(page.lineLinks.at(63050).m_nFormId, 170);
    EXPECT_EQ(page.lineLinks.at(32000).m_nFormId, 11);
    expectLinkedEdits(*this);
}

// The number of work placements is a count: shown without decimals once bound; every other
// amount keeps the edit's own two places.
TEST_F(ON479Page, OnlyTheWorkPlacementsAreShownWithoutDecimals) {
    EXPECT_EQ(child<DoubleLineEdit>("fld_63260")->decimals, 2);
    page.associate();
    expectAmountDecimals(page, {{"fld_63260", 0}});
    form.fld_63260 = 3;
    form.fld_6320 = 1500;
    page.GetDataFromDoc();
    EXPECT_EQ(child<DoubleLineEdit>("fld_63260")->text(), "3");
    EXPECT_EQ(child<DoubleLineEdit>("fld_6320")->text(), "1,500.00");
}

}  // namespace
