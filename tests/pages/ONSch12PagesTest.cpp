// Schedule ON(S12) page: the twenty invoice rows (dates shown year/month/day with their
// calendar only once bound, the text limits of each row), and line 1's number created
// ahead of its amount.
#include "PageContract.h"
#include "PageTestSupport.h"

#include "engine/forms/TaxData_ON_Sch12.h"
#include "pages/credits/TaxForm_ON_Sch12_tab1.h"

#include <brennick/PageWidgets.h>

#include <QLabel>

INSTANTIATE_TEST_SUITE_P(ONSch12, PageContract,
                         ::testing::Values(pageCase<TaxForm_ON_Sch12_tab1, TaxData_ON_Sch12>(195)), pageCaseName);

namespace {

constexpr int kInvoiceRows = 20;

struct ONSch12Page : ::testing::Test {
    TaxData_ON_Sch12 form;
    TaxForm_ON_Sch12_tab1 page{1, &form, nullptr};

    template <typename T>
    T* rowChild(const char* name, int k) {
        const QString full = QString::fromLatin1(name) + QString::number(k);
        T* found = page.findChild<T*>(full);
        EXPECT_NE(found, nullptr) << full.toStdString();
        return found;
    }
};

// From construction every invoice date shows "yyyy/MM/dd" and takes the focus by click or
// tab; its calendar popup is offered only once the page is bound, and a date picked then
// reaches the row's own field.
TEST_F(ONSch12Page, InvoiceDatesShowYearMonthDayAndOfferTheCalendarOnceBound) {
    for (int k = 1; k <= kInvoiceRows; ++k) {
        auto* date = rowChild<StyledDateEdit>("fld_date_", k);
        ASSERT_NE(date, nullptr);
        EXPECT_EQ(date->displayFormat(), "yyyy/MM/dd") << k;
        EXPECT_EQ(date->focusPolicy(), Qt::StrongFocus) << k;
        EXPECT_FALSE(date->calendarPopup()) << k;
    }
    page.associate();
    for (int k = 1; k <= kInvoiceRows; ++k) {
        auto* date = rowChild<StyledDateEdit>("fld_date_", k);
        EXPECT_TRUE(date->calendarPopup()) << k;
        date->setDate(QDate(2021, 4, k));
        EXPECT_EQ(date->text(), QString("2021/04/%1").arg(k, 2, 10, QLatin1Char('0'))) << k;
    }
    EXPECT_EQ(form.fld_date_1.m_value, QDate(2021, 4, 1));
    EXPECT_EQ(form.fld_date_20.m_value, QDate(2021, 4, 20));
}

// Supplier names take at most 40 characters and GST/HST numbers 20 in every row; the
// descriptions and both addresses set no limit of their own (their fields cut the text).
TEST_F(ONSch12Page, TextLimitsOfTheRowsAndAddresses) {
    const int noLimit = QLineEdit().maxLength();
    for (int k : {1, kInvoiceRows}) {
        EXPECT_EQ(rowChild<StringLineEdit>("fld_SupplierName_", k)->maxLength(), 40) << k;
        EXPECT_EQ(rowChild<StringLineEdit>("fld_GSTNumber_", k)->maxLength(), 20) << k;
        EXPECT_EQ(rowChild<StringLineEdit>("fld_Desc_", k)->maxLength(), noLimit) << k;
    }
    EXPECT_EQ(page.findChild<StringLineEdit*>("fld_AddrF6089")->maxLength(), noLimit);
    EXPECT_EQ(page.findChild<StringLineEdit*>("fld_addr")->maxLength(), noLimit);

    page.associate();
    typeAndReturn(rowChild<StringLineEdit>("fld_Desc_", 20), QString(90, QLatin1Char('d')));
    EXPECT_EQ(form.fld_Desc_20.m_value.size(), 80);
}

// Line 1's number label is created before the amount edit left of it: it is the record's
// entry just ahead of fld_TotalAmount, and the labels after it are numbered on from it.
TEST_F(ONSch12Page, LineOneNumberIsCreatedBeforeItsAmount) {
    const auto& entries = page.ui().entries();
    auto at = [&](const char* name) {
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].object && entries[i].object->objectName() == name)
                return static_cast<int>(i);
        return -1;
    };
    const int amount = at("fld_TotalAmount");
    const int number = at("label11");
    ASSERT_GE(amount, 0);
    EXPECT_EQ(number, amount - 1);
    EXPECT_EQ(static_cast<QLabel*>(entries[static_cast<size_t>(number)].object)->text(), "1");
    EXPECT_EQ(page.findChild<QLabel*>("label12")->text(), "2 -");
}

}  // namespace
