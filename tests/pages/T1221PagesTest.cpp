// Form T1221 page: the identification shown (the address typed), ten investment rows, their total.
#include "PageContract.h"
#include "PageChecks.h"
#include "PageTestSupport.h"
#include "engine/PassTestSupport.h"

#include "engine/forms/CTaxData_T1221.h"
#include "pages/credits/TaxForm_T1221_tab1.h"

#include <brennick/PageWidgets.h>

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStyle>


// The total is set by the engine on a field the data model declares plain.
INSTANTIATE_TEST_SUITE_P(T1221, PageContract,
                         ::testing::Values(pageCase<TaxForm_T1221_tab1, CTaxData_T1221>(67, {}, {"fld_exp_total"})),
                         pageCaseName);

namespace {

constexpr int kNoLimit = 32767;  // a line edit's maximum length when none is set

}  // namespace

TEST(T1221Page, MaximumLengthsOfTheTextEdits) {
    CTaxData_T1221 form;
    TaxForm_T1221_tab1 page(1, &form, nullptr);
    std::vector<std::pair<std::string, int>> lengths = {
        {"fld_name", kNoLimit}, {"fld_SIN", 20}, {"fld_address", kNoLimit}, {"fld_year", 4}};
    for (int k = 1; k <= 10; ++k)
        lengths.push_back({"fld_id_" + std::to_string(k), 20});
    for (const auto& [name, length] : lengths) {
        auto* edit = page.findChild<StringLineEdit*>(QString::fromStdString(name));
        ASSERT_NE(edit, nullptr) << name;
        EXPECT_EQ(edit->maxLength(), length) << name;
    }
}

// Row 8 + k holds "Identification Number" (label 2k+3), fld_id_k, the expense text (label
// 2k+4) and fld_exp_k; the total's text is the last label.
TEST(T1221Page, InvestmentRowsInOrder) {
    CTaxData_T1221 form;
    TaxForm_T1221_tab1 page(1, &form, nullptr);
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE("row " + std::to_string(k));
        auto* number = page.findChild<QLabel*>("label" + QString::number(2 * k + 3));
        auto* expenses = page.findChild<QLabel*>("label" + QString::number(2 * k + 4));
        ASSERT_TRUE(number && expenses);
        EXPECT_EQ(number->text(), QStringLiteral("Identification Number"));
        EXPECT_EQ(expenses->text(), QStringLiteral("Enter the amount of qualifying expenses."));
        const int row = 8 + k;
        EXPECT_EQ(cellOf(page, number).row, row);
        EXPECT_EQ(cellOf(page, page.findChild<StringLineEdit*>("fld_id_" + QString::number(k))).row, row);
        EXPECT_EQ(cellOf(page, expenses).row, row);
        EXPECT_EQ(cellOf(page, page.findChild<DoubleLineEdit*>("fld_exp_" + QString::number(k))).row, row);
    }
    EXPECT_EQ(page.findChild<QLabel*>("label25")->text(),
              QStringLiteral("Total - Enter this amount on line 63220 of Form ON 479"));
}

// The credits calculation fills the name, the number and the address from the return (a
// typed address is replaced) and totals the typed rows; nothing writes the tax year, which
// stays empty and cannot be typed.
TEST(T1221Page, CreditsFillTheIdentificationAndTotalButNotTheYear) {
    pass_test::OntarioReturn ret(ReturnBuilder().income(30000));
    ret.t1->m_firstName = "Ada";
    ret.t1->m_lastName = "Tremblay";
    ret.t1->m_sin = "046454286";
    ret.t1->m_street = "12 King St";
    ret.t1->m_city = "Sudbury";
    auto pages = boundPagesOf(ret.t1221());
    ASSERT_EQ(pages.size(), 1u);
    BaseTaxPage* page = pages.front().get();
    auto edit = [&](const char* name) { return page->findChild<StringLineEdit*>(name); };
    auto amount = [&](const char* name) { return page->findChild<DoubleLineEdit*>(name)->lineEdit(); };

    typeAndReturn(edit("fld_address"), QStringLiteral("Typed address"));
    typeAndReturn(amount("fld_exp_3"), QStringLiteral("1000"));
    typeAndReturn(amount("fld_exp_10"), QStringLiteral("250.5"));
    ret.credits();
    page->GetDataFromDoc();

    EXPECT_FALSE(edit("fld_name")->text().isEmpty());
    EXPECT_EQ(edit("fld_name")->text(), ret.t1221().fld_name.m_value);
    EXPECT_EQ(edit("fld_SIN")->text(), QStringLiteral("046454286"));
    EXPECT_NE(edit("fld_address")->text(), QStringLiteral("Typed address"));
    EXPECT_EQ(edit("fld_address")->text(), ret.t1221().fld_address.m_value);
    EXPECT_EQ(page->findChild<DoubleLineEdit*>("fld_exp_total")->text(), QStringLiteral("1,250.50"));
    EXPECT_TRUE(edit("fld_year")->text().isEmpty());
    EXPECT_FALSE(edit("fld_year")->isEnabled());
}

namespace {

// The width a line edit gives its text: its own width less the frame on both sides and the
// two pixels of margin the edit keeps inside the frame on each side.
int textRoom(const QLineEdit& edit) {
    const int frame = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit);
    const QMargins margins = edit.textMargins();
    return edit.width() - 2 * frame - 2 * 2 - margins.left() - margins.right();
}

}  // namespace

// An identification number takes up to 20 characters, and the page laid out at its own size
// shows them all: every row's edit is wide enough for a full-length number.
TEST(T1221Page, AFullIdentificationNumberFitsItsEdit) {
    CTaxData_T1221 form;
    TaxForm_T1221_tab1 page(1, &form, nullptr);
    page.show();
    page.layout()->activate();
    const QString number = QStringLiteral("ONTARIO-FTS-2021-017");
    ASSERT_EQ(number.size(), 20);
    for (int k = 1; k <= 10; ++k) {
        auto* edit = page.findChild<StringLineEdit*>("fld_id_" + QString::number(k));
        ASSERT_NE(edit, nullptr);
        EXPECT_GE(textRoom(*edit), edit->fontMetrics().horizontalAdvance(number)) << "fld_id_" << k;
    }
}
