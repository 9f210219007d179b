// What a page takes, driven as a user drives it: an amount within what a return can hold and
// never negative, written with thousands separators only between groups of three digits and
// never cut into another amount, a refused entry said in one status line and kept while the
// user is in the edit, focus moving through an edit storing nothing, a date typed into a
// blank date edit, a business number of ASCII digits clicked into anywhere, a text cut at its
// length said, and a worksheet dialog that refuses a bad entry on OK and closes when its page
// or form goes.
#include "EntryWays.h"
#include "PageTestSupport.h"

#include "engine/forms/CTaxData_T1221.h"
#include "engine/forms/TaxData_ON_BEN.h"
#include "engine/forms/TaxData_ON_Credit.h"
#include "engine/forms/TaxData_ON_Sch12.h"
#include "engine/forms/TaxData_ON_Tax.h"
#include "pages/credits/TaxForm_ON_BEN_tab2.h"
#include "pages/credits/TaxForm_ON_Credit_tab1.h"
#include "pages/credits/TaxForm_ON_Sch12_tab1.h"
#include "pages/credits/TaxForm_T1221_tab1.h"
#include "pages/on428/TaxForm_ON_Tax_tab1.h"
#include "pages/on428/TaxForm_ON_Tax_tab3.h"
#include "pages/on428/TaxForm_ON_Tax_tab4.h"

#include <brennick/PageWidgets.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

template <typename T>
T* childOf(QWidget& parent, const char* name) {
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// A page bound, filled and shown in an active window, so that the focus moves as it does
// for a user.
template <typename Page, typename Form>
struct ShownPage {
    Form form;
    Page page{1, &form, nullptr};
    ShownPage() {
        page.associate();
        page.GetDataFromDoc();
        page.show();
        QApplication::setActiveWindow(&page);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&page));
    }
    template <typename T>
    T* child(const char* name) {
        return childOf<T>(page, name);
    }
};

struct RefusedAmount {
    const char* typed;
    const char* notice;
    bool pasted = false;  // pasted into the edit rather than typed
};

void pasteAndReturn(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    edit->insert(text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// A real paste: the text on the clipboard, then ctrl+V over the edit's whole text.
void pasteFromClipboard(QLineEdit* edit, const QString& text) {
    QApplication::clipboard()->setText(text);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// Keys typed one by one, each carrying its character: QTest's key clicks take ASCII only,
// and a digit of another script is typed as a key with no key code of its own.
void typeCharacters(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}

// --- Amounts: what a return can hold, and no negative line --------------------------------

// Each refused entry leaves line 63110 as it was, is said once, and stays on screen while
// the user is in the edit; the largest amount a return holds is taken.
TEST(AmountEntry, RefusedWhatTheReturnCannotHoldAndSaidWhy) {
    const RefusedAmount refused[] = {
        {"abc", R"(Line 63110: "abc" is not an amount)"},
        {"1e308", R"(Line 63110: "1e308" is not an amount)"},
        {"1000000000000.01", R"(Line 63110: "1000000000000.01" is beyond what a return can hold (at most 10^12 in magnitude))"},
        {"inf", R"(Line 63110: "inf" is not an amount)"},
        {"nan", R"(Line 63110: "nan" is not an amount)"},
        {"-5000", R"(Line 63110: "-5000" is negative, and this line cannot be negative)"},
        {"-0.001", R"(Line 63110: "-0.001" is negative, and this line cannot be negative)"},
        {"12\x01" "34", R"(Line 63110: "12\u000134" is not an amount)", true},
        {"5\n\x1b[2J", R"(Line 63110: "5\n\u001B[2J" is not an amount)", true},
    };
    ShownPage<TaxForm_ON_Credit_tab1, TaxData_ON_Credit> shown;
    auto* edit = shown.child<DoubleLineEdit>("fld_pol_contribution");
    edit->setFocus();
    typeAndReturn(edit->lineEdit(), QStringLiteral("250"));
    ASSERT_EQ(shown.form.fld_pol_contribution.m_value, 250.0);
    for (const RefusedAmount& entry : refused) {
        NoticeRecorder notices;
        ChangeRecorder changes;
        const QString typed = QString::fromLatin1(entry.typed);
        if (entry.pasted)
            pasteAndReturn(edit->lineEdit(), typed);
        else
            typeAndReturn(edit->lineEdit(), typed);
        EXPECT_EQ(shown.form.fld_pol_contribution.m_value, 250.0) << entry.typed;
        EXPECT_TRUE(changes.fields.empty()) << entry.typed;
        ASSERT_EQ(notices.notices.size(), 1u) << entry.typed;
        EXPECT_EQ(notices.notices.front().toStdString(), entry.notice);
        EXPECT_EQ(edit->text(), typed);
    }
    typeAndReturn(edit->lineEdit(), QStringLiteral("1,000,000,000,000"));
    EXPECT_EQ(shown.form.fld_pol_contribution.m_value, 1e12);
    EXPECT_EQ(edit->text(), QStringLiteral("1,000,000,000,000.00"));
}

// Leaving a refused entry shows the stored amount again.
TEST(AmountEntry, LeavingARefusedEntryShowsTheStoredAmount) {
    ShownPage<TaxForm_ON_Credit_tab1, TaxData_ON_Credit> shown;
    shown.form.fld_pol_contribution = 75;
    shown.page.GetDataFromDoc();
    auto* edit = shown.child<DoubleLineEdit>("fld_pol_contribution");
    auto* next = shown.child<DoubleLineEdit>("fld_6266");
    edit->setFocus();
    NoticeRecorder notices;
    typeAndReturn(edit->lineEdit(), QStringLiteral("abc"));
    EXPECT_EQ(edit->text(), QStringLiteral("abc"));
    next->setFocus();
    EXPECT_EQ(edit->text(), QStringLiteral("75.00"));
    EXPECT_EQ(shown.form.fld_pol_contribution.m_value, 75.0);
    EXPECT_FALSE(notices.notices.empty());
}

struct TypedAmount {
    const char* typed;
    double stored;          // the amount stored, when the text is one
    const char* refusal;    // else the status line
};

// Each text typed over 250 on line 63110: the amount stored with nothing said, or 250 kept
// and the refusal said once.
void expectTypedAmounts(const std::vector<TypedAmount>& cases) {
    ShownPage<TaxForm_ON_Credit_tab1, TaxData_ON_Credit> shown;
    auto* edit = shown.child<DoubleLineEdit>("fld_pol_contribution");
    edit->setFocus();
    for (const TypedAmount& c : cases) {
        SCOPED_TRACE(c.typed);
        shown.form.fld_pol_contribution = 250;
        shown.page.GetDataFromDoc();
        NoticeRecorder notices;
        typeAndReturn(edit->lineEdit(), QString::fromLatin1(c.typed));
        if (c.refusal) {
            EXPECT_EQ(shown.form.fld_pol_contribution.m_value, 250.0);
            ASSERT_EQ(notices.notices.size(), 1u);
            EXPECT_EQ(notices.notices.front().toStdString(), c.refusal);
        } else {
            EXPECT_EQ(shown.form.fld_pol_contribution.m_value, c.stored);
            EXPECT_TRUE(notices.notices.empty());
        }
    }
}

// A comma or a blank separates thousands only, between groups of three digits before the
// decimal point: a decimal comma ("1 234,50" as written in French) is no amount rather than
// 100 times one, and "1.234,50" no amount rather than 1.2345.
TEST(AmountEntry, ThousandsSeparatorsOnlyBetweenGroupsOfThreeDigits) {
    expectTypedAmounts({
        {"1,234.50", 1234.5, nullptr},
        {"1 234", 1234, nullptr},
        {"12,345", 12345, nullptr},
        {"1 234 567.891", 1234567.891, nullptr},
        {"$1,234.5", 1234.5, nullptr},
        {"  987,654  ", 987654, nullptr},
        {"1,234.", 1234, nullptr},
        {"1234.5", 1234.5, nullptr},
        {"1 234,50", 0, R"(Line 63110: "1 234,50" is not an amount)"},
        {"1.234,50", 0, R"(Line 63110: "1.234,50" is not an amount)"},
        {"12 34", 0, R"(Line 63110: "12 34" is not an amount)"},
        {"1,23", 0, R"(Line 63110: "1,23" is not an amount)"},
        {"1,2345", 0, R"(Line 63110: "1,2345" is not an amount)"},
        {"1234,567", 0, R"(Line 63110: "1234,567" is not an amount)"},
        {",123", 0, R"(Line 63110: ",123" is not an amount)"},
        {"1,234 567", 0, R"(Line 63110: "1,234 567" is not an amount)"},
        {"1  234", 0, R"(Line 63110: "1  234" is not an amount)"},
        {"1,234.567,8", 0, R"(Line 63110: "1,234.567,8" is not an amount)"},
        {"1,000e3", 0, R"(Line 63110: "1,000e3" is not an amount)"},
        {"1,234$", 1234, nullptr},
        {"1$234", 0, R"(Line 63110: "1$234" is not an amount)"},
        {"$$5", 0, R"(Line 63110: "$$5" is not an amount)"},
        {"5$$", 0, R"(Line 63110: "5$$" is not an amount)"},
    });
    // Where a line may be negative, a leading minus goes before the groups.
    for (const auto& [text, amount] : {std::pair{"-1,234.50", -1234.5}, std::pair{"-$12 345", -12345.0}}) {
        double value = 0;
        EXPECT_TRUE(BaseTaxPage::parseAmount(QString::fromLatin1(text), value)) << text;
        EXPECT_EQ(value, amount) << text;
    }
}

// A sign stands before the amount, a blank after it allowed, and so does a dollar sign; an
// amount is digits: a dollar sign or a sign alone is no amount (not 0), nor is an exponent,
// which no one types for an amount ("1e5" is not 100,000).
TEST(AmountEntry, SignsDollarSignsAndDigitsOnly) {
    expectTypedAmounts({
        {"+ 5", 5, nullptr},
        {"+ $5", 5, nullptr},
        {"+$ 5.25", 5.25, nullptr},
        {"$ 5", 5, nullptr},
        {"5 $", 5, nullptr},
        {"$+5", 5, nullptr},
        {"- 1234", 0, R"(Line 63110: "- 1234" is negative, and this line cannot be negative)"},
        {"-$5", 0, R"(Line 63110: "-$5" is negative, and this line cannot be negative)"},
        {"$-5", 0, R"(Line 63110: "$-5" is negative, and this line cannot be negative)"},
        {"$", 0, R"(Line 63110: "$" is not an amount)"},
        {"+", 0, R"(Line 63110: "+" is not an amount)"},
        {"- $", 0, R"(Line 63110: "- $" is not an amount)"},
        {".", 0, R"(Line 63110: "." is not an amount)"},
        {"+-5", 0, R"(Line 63110: "+-5" is not an amount)"},
        {"$5$", 0, R"(Line 63110: "$5$" is not an amount)"},
        {"1e5", 0, R"(Line 63110: "1e5" is not an amount)"},
        {"1E5", 0, R"(Line 63110: "1E5" is not an amount)"},
        {"2.5e-3", 0, R"(Line 63110: "2.5e-3" is not an amount)"},
        {"0x10", 0, R"(Line 63110: "0x10" is not an amount)"},
        {".5", 0.5, nullptr},
    });
}

// An amount text longer than an amount can be is refused, never cut into another amount;
// the blanks a paste brings around an amount do not count. 1,234.567 from the file stays
// exact through every refusal. Pasted with ctrl+V, as a user does.
TEST(AmountEntry, ALongTextIsRefusedNotCutIntoAnotherAmount) {
    const QString tooLong = QStringLiteral(
        R"(Line 63100: the text is too long for an amount (at most 32 characters, blanks around it aside))");
    struct Case {
        QString pasted;
        double stored;  // 0: refused as too long
    };
    const Case cases[] = {
        {QString(25, QLatin1Char(' ')) + QStringLiteral("12,345.67"), 12345.67},
        {QString(40, QLatin1Char(' ')) + QStringLiteral("5"), 5},
        {QStringLiteral("7") + QString(200, QLatin1Char(' ')), 7},
        {QString(300, QLatin1Char(' ')) + QStringLiteral("5"), 0},
        {QString(10000, QLatin1Char('9')), 0},
        {QStringLiteral("1") + QString(40, QLatin1Char('0')), 0},
        {QStringLiteral("000000000000000000000000000001.50"), 0},  // 33 characters
    };
    ShownPage<TaxForm_ON_Credit_tab1, TaxData_ON_Credit> shown;
    auto* edit = shown.child<DoubleLineEdit>("fld_63100");
    edit->setFocus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted.left(50).toStdString());
        shown.form.fld_63100 = 1234.567;
        shown.page.GetDataFromDoc();
        NoticeRecorder notices;
        pasteFromClipboard(edit->lineEdit(), c.pasted);
        QTest::keyClick(edit->lineEdit(), Qt::Key_Return);
        if (c.stored != 0) {
            EXPECT_EQ(shown.form.fld_63100.m_value, c.stored);
            EXPECT_TRUE(notices.notices.empty());
            continue;
        }
        EXPECT_EQ(shown.form.fld_63100.m_value, 1234.567);
        ASSERT_EQ(notices.notices.size(), 1u);
        EXPECT_EQ(notices.notices.front(), tooLong);
        EXPECT_LE(edit->text().size(), DoubleLineEdit::kMaxHeldLength);
    }
    // 10,000 typed characters: the edit holds no more than its length, and refuses them.
    NoticeRecorder notices;
    typeAndReturn(edit->lineEdit(), QString(10000, QLatin1Char('9')));
    EXPECT_EQ(edit->text().size(), DoubleLineEdit::kMaxHeldLength);
    EXPECT_EQ(shown.form.fld_63100.m_value, 1234.567);
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices.front(), tooLong);
    // A new amount typed over the cut text is taken.
    typeAndReturn(edit->lineEdit(), QStringLiteral("42"));
    EXPECT_EQ(shown.form.fld_63100.m_value, 42.0);
}

struct PageLine {
    const char* edit;
    const char* notice;
};

// The largest amount a page takes as typed, 32 nines, into two T1221 rows and into ON428
// page 3's count of children (overwrite ticked), and -5000 into line 87's donations: each
// refused, the totals stay finite, no change reported.
TEST(AmountEntry, TotalsStayFiniteAndDonationsPositive) {
    const QString nines(DoubleLineEdit::kMaxTextLength, QLatin1Char('9'));
    {
        CTaxData_T1221 form;
        TaxForm_T1221_tab1 page{1, &form, nullptr};
        page.associate();
        NoticeRecorder notices;
        ChangeRecorder changes;
        for (const char* row : {"fld_exp_1", "fld_exp_2"})
            typeAndReturn(childOf<DoubleLineEdit>(page, row)->lineEdit(), nines);
        EXPECT_EQ(form.fld_exp_1.m_value, 0.0);
        EXPECT_EQ(form.fld_exp_2.m_value, 0.0);
        EXPECT_TRUE(changes.fields.empty());
        EXPECT_EQ(notices.notices.size(), 2u);
    }
    {
        TaxData_ON_Tax form;
        TaxForm_ON_Tax_tab3 page3{3, &form, nullptr};
        TaxForm_ON_Tax_tab4 page4{4, &form, nullptr};
        page3.associate();
        page4.associate();
        childOf<StyledCheckBox>(page3, "fld_6269_overwrite")->click();
        NoticeRecorder notices;
        typeAndReturn(childOf<DoubleLineEdit>(page3, "fld_NumOfDepChildren")->lineEdit(), nines);
        typeAndReturn(childOf<DoubleLineEdit>(page4, "fld_6098")->lineEdit(), QStringLiteral("-5000"));
        EXPECT_EQ(form.fld_NumOfDepChildren.m_value, 0.0);
        EXPECT_EQ(form.fld_6098.m_value, 0.0);
        ASSERT_EQ(notices.notices.size(), 2u);
        EXPECT_EQ(notices.notices[0],
                  QStringLiteral(R"(Line 60969: "%1" is beyond what a return can hold (at most 10^12 in magnitude))")
                      .arg(nines));
        EXPECT_EQ(notices.notices[1].toStdString(), R"(Line 62150: "-5000" is negative, and this line cannot be negative)");
    }
}

// A count (an edit showing no decimals) takes a whole number: 2.5 work placements would be
// shown as 3, allow 2.5 x 3,000 on line 10 and be filed as 2. Each count refuses a fraction,
// says so, and takes a whole number, also written with zero decimals.
template <typename Page, typename Form>
void expectWholeCounts(int pageNumber, const char* count, const char* notice,
                       const std::function<void(Page&)>& prepare = {}) {
    Form form;
    Page page{pageNumber, &form, nullptr};
    page.associate();
    page.GetDataFromDoc();
    if (prepare)
        prepare(page);
    auto* edit = childOf<DoubleLineEdit>(page, count);
    ASSERT_NE(edit, nullptr);
    const CFloatField* field = page.inputFloatFields.at(edit);
    NoticeRecorder notices;
    typeAndReturn(edit->lineEdit(), QStringLiteral("2.5"));
    EXPECT_EQ(field->m_value, 0.0) << count;
    ASSERT_EQ(notices.notices.size(), 1u) << count;
    EXPECT_EQ(notices.notices.front().toStdString(), notice);
    for (const char* whole : {"3", "4.0"}) {
        typeAndReturn(edit->lineEdit(), QString::fromLatin1(whole));
        EXPECT_EQ(field->m_value, std::stod(whole)) << count << " " << whole;
    }
    EXPECT_EQ(edit->text(), QStringLiteral("4"));
    EXPECT_EQ(notices.notices.size(), 1u) << count;
}

TEST(AmountEntry, CountsTakeWholeNumbersOnly) {
    expectWholeCounts<TaxForm_ON_Credit_tab1, TaxData_ON_Credit>(1, "fld_63260",
                                                                 R"(Line 63260: "2.5" is not a whole number)");
    expectWholeCounts<TaxForm_ON_Tax_tab3, TaxData_ON_Tax>(
        3, "fld_NumOfDisabledDep", R"(Line 60970: "2.5" is not a whole number)",
        [](TaxForm_ON_Tax_tab3& page) { childOf<StyledCheckBox>(page, "fld_6269_overwrite")->click(); });
    expectWholeCounts<TaxForm_ON_BEN_tab2, TaxData_ON_BEN>(2, "fld_month_1",
                                                           R"(Row 1 months: "2.5" is not a whole number)");
}

// An amount that rounds to zero shows no sign.
TEST(AmountEntry, AmountRoundingToZeroShowsNoSign) {
    EXPECT_EQ(BaseTaxPage::formatAmount(-0.001, 2), QStringLiteral("0.00"));
    EXPECT_EQ(BaseTaxPage::formatAmount(-0.4, 0), QStringLiteral("0"));
    EXPECT_EQ(BaseTaxPage::formatAmount(-0.005001, 2), QStringLiteral("-0.01"));
    EXPECT_EQ(BaseTaxPage::formatAmount(-1234.5, 2), QStringLiteral("-1,234.50"));
}

// --- Moving the focus stores nothing -------------------------------------------------------

// 1,234.567 from the file: focusing line 63100 and pressing Tab, or clicking elsewhere while
// the page's first edit has the focus, keeps it exact and recalculates nothing.
TEST(AmountEntry, FocusInAndOutWithoutTypingStoresNothing) {
    ShownPage<TaxForm_ON_Credit_tab1, TaxData_ON_Credit> shown;
    shown.form.fld_63100 = 1234.567;
    shown.page.GetDataFromDoc();
    auto* edit = shown.child<DoubleLineEdit>("fld_63100");
    ASSERT_EQ(edit->text(), QStringLiteral("1,234.57"));
    ChangeRecorder changes;
    QSignalSpy finished(edit, SIGNAL(editingFinished()));
    edit->setFocus();
    QTest::keyClick(edit->lineEdit(), Qt::Key_Tab);
    EXPECT_FALSE(edit->lineEdit()->hasFocus());
    EXPECT_EQ(finished.count(), 1);
    edit->setFocus();
    QTest::mouseClick(shown.child<DoubleLineEdit>("fld_6266")->lineEdit(), Qt::LeftButton);
    EXPECT_FALSE(edit->lineEdit()->hasFocus());
    EXPECT_EQ(shown.form.fld_63100.m_value, 1234.567);
    EXPECT_TRUE(changes.fields.empty());
    // A typed amount is stored.
    typeAndReturn(edit->lineEdit(), QStringLiteral("1,234.56"));
    EXPECT_EQ(shown.form.fld_63100.m_value, 1234.56);
    EXPECT_EQ(changes.fields.size(), 1u);
}

// A page deleted while the user is in one of its amounts (its window still open) takes
// nothing from the amount: the amount being destroyed no longer reports the end of its entry
// to a page that is going too.
TEST(AmountEntry, APageDeletedWhileAnAmountIsInUseTakesNothing) {
    TaxData_ON_Credit form;
    QWidget window;
    auto* page = new TaxForm_ON_Credit_tab1(1, &form, &window);
    page->associate();
    page->GetDataFromDoc();
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* edit = childOf<DoubleLineEdit>(*page, "fld_63100");
    edit->setFocus();
    ASSERT_TRUE(edit->lineEdit()->hasFocus());
    QTest::keyClicks(edit->lineEdit(), QStringLiteral("500"));
    ChangeRecorder changes;
    delete page;
    EXPECT_EQ(form.fld_63100.m_value, 0.0);
    EXPECT_TRUE(changes.fields.empty());
}

// --- Dates ---------------------------------------------------------------------------------

// On ON(S12) a date typed into a blank invoice date is stored; deleting it and ending the entry
// stores no date.
TEST(DateEntry, TypedIntoABlankEditAndCleared) {
    ShownPage<TaxForm_ON_Sch12_tab1, TaxData_ON_Sch12> shown;
    auto* edit = shown.child<StyledDateEdit>("fld_date_1");
    ASSERT_TRUE(edit->isBlank());
    edit->setFocus();
    ChangeRecorder changes;
    QTest::keyClicks(edit, QStringLiteral("2021/05/17"));
    EXPECT_TRUE(changes.fields.empty());  // nothing until the date is finished
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->text(), QStringLiteral("2021/05/17"));
    EXPECT_EQ(shown.form.fld_date_1.m_value, QDate(2021, 5, 17));
    ASSERT_EQ(changes.fields.size(), 1u);

    // Deleting the whole text clears the date when the entry ends, not before.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(shown.form.fld_date_1.m_value, QDate(2021, 5, 17));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(edit->isBlank());
    EXPECT_FALSE(shown.form.fld_date_1.m_value.isValid());
}

// The Up arrow on a blank edit starts at January 1 of the tax year, and the calendar opens
// at January of it.
TEST(DateEntry, ArrowsAndCalendarStartInTheTaxYear) {
    ShownPage<TaxForm_ON_Sch12_tab1, TaxData_ON_Sch12> shown;
    auto* edit = shown.child<StyledDateEdit>("fld_date_2");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(shown.form.fld_date_2.m_value, QDate(2021, 1, 1));

    auto* blank = shown.child<StyledDateEdit>("fld_date_3");
    ASSERT_TRUE(blank->calendarPopup());
    QTest::mouseClick(blank, Qt::LeftButton, Qt::NoModifier, QPoint(blank->width() - 5, blank->height() / 2));
    QCalendarWidget* calendar = blank->calendarWidget();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->yearShown(), 2021);
    EXPECT_EQ(calendar->monthShown(), 1);
    EXPECT_FALSE(shown.form.fld_date_3.m_value.isValid());
}

// --- The business number -------------------------------------------------------------------

// A click into the middle of an empty 63270 puts the cursor at its start, so every digit is
// kept; a partial number is refused and said, and leaving it shows the stored number again.
TEST(MaskedEntry, BusinessNumberFromAnyClickAndPartialRefused) {
    ShownPage<TaxForm_ON_Credit_tab1, TaxData_ON_Credit> shown;
    auto* edit = shown.child<StringLineEdit>("fld_63270");
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() / 2, edit->height() / 2));
    EXPECT_EQ(edit->cursorPosition(), 0);
    QTest::keyClicks(edit, QStringLiteral("123456789"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(shown.form.fld_63270.m_value, QStringLiteral("123456789"));

    NoticeRecorder notices;
    ChangeRecorder changes;
    typeAndReturn(edit, QStringLiteral("12345"));
    EXPECT_EQ(shown.form.fld_63270.m_value, QStringLiteral("123456789"));
    EXPECT_EQ(edit->text(), QStringLiteral("12345"));
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices.front().toStdString(), R"(Line 63270: "12345" is incomplete: the line takes 9 characters)");
    shown.child<DoubleLineEdit>("fld_6266")->setFocus();
    EXPECT_EQ(edit->text(), QStringLiteral("123456789"));
    EXPECT_TRUE(changes.fields.empty());
}

struct BusinessNumberEntry {
    const char* how;      // "type" or "paste"
    QString entered;
    const char* stored;   // what 63270 holds afterwards (it held 111111111)
    QString line;         // the status line afterwards
};

// 63270 takes the ASCII digits 0 to 9 only: a letter, or a digit of another script (which the
// mask's '9' would take and the return line would file as three or four digits), typed or
// pasted, is refused as it is put in and said; the entry is what the number then holds, and
// digits beyond the ninth are said.
TEST(MaskedEntry, BusinessNumberTakesTheAsciiDigitsOnly) {
    const QString digitsOnly = QStringLiteral(": this line takes the digits 0 to 9 only");
    const QString arabic = QString::fromUtf8("\xd9\xa1\xd9\xa2\xd9\xa3\xd9\xa4\xd9\xa5\xd9\xa6\xd9\xa7\xd9\xa8\xd9\xa9");
    const QString fullwidth = QString::fromUtf8("\xef\xbc\x91\xef\xbc\x92\xef\xbc\x93\xef\xbc\x94\xef\xbc\x95\xef\xbc\x96\xef\xbc\x97\xef\xbc\x98\xef\xbc\x99");
    const QString devanagari = QString::fromUtf8("\xe0\xa5\xa7\xe0\xa5\xa8\xe0\xa5\xa9\xe0\xa5\xaa\xe0\xa5\xab\xe0\xa5\xac\xe0\xa5\xad\xe0\xa5\xae\xe0\xa5\xaf");
    const BusinessNumberEntry entries[] = {
        // Every letter refused as it is typed: the last said, the number as it was.
        {"type", QStringLiteral("ABCDEFGHI"), "111111111", QStringLiteral(R"(Line 63270: "I" was refused)") + digitsOnly},
        {"type", arabic, "111111111", QStringLiteral("Line 63270: \"") + arabic.right(1) + "\" was refused" + digitsOnly},
        // The letter refused, the digits typed around it taken.
        {"type", QStringLiteral("1234A56789"), "123456789", QStringLiteral(R"(Line 63270: "A" was refused)") + digitsOnly},
        {"paste", fullwidth, "111111111", QStringLiteral("Line 63270: \"") + fullwidth.left(1) + "\" was refused" + digitsOnly},
        {"paste", devanagari, "111111111", QStringLiteral("Line 63270: \"") + devanagari.left(1) + "\" was refused" + digitsOnly},
        {"paste", QStringLiteral("12a4567890"), "111111111", QStringLiteral(R"(Line 63270: "a" was refused)") + digitsOnly},
        {"paste", QStringLiteral("123 456 789"), "111111111", QStringLiteral(R"(Line 63270: " " was refused)") + digitsOnly},
        {"paste", QStringLiteral("12345678\x1b"), "111111111", QStringLiteral(R"(Line 63270: "\u001B" was refused)") + digitsOnly},
        {"type", QStringLiteral("1234567890"), "123456789",
         QStringLiteral("Line 63270: the text was cut at 9 characters, the most this line holds")},
        {"paste", QStringLiteral("9876543210"), "987654321",
         QStringLiteral("Line 63270: the text was cut at 9 characters, the most this line holds")},
        {"paste", QStringLiteral("123456789"), "123456789", QString()},
    };
    ShownPage<TaxForm_ON_Credit_tab1, TaxData_ON_Credit> shown;
    auto* edit = shown.child<StringLineEdit>("fld_63270");
    for (const BusinessNumberEntry& entry : entries) {
        SCOPED_TRACE(entry.entered.toStdString());
        shown.form.fld_63270 = CString("111111111");
        shown.page.GetDataFromDoc();
        edit->setFocus();
        NoticeRecorder notices;
        if (std::string(entry.how) == "paste") {
            pasteFromClipboard(edit, entry.entered);
        } else {
            edit->selectAll();
            typeCharacters(edit, entry.entered);
        }
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_FALSE(edit->hasFocus());
        EXPECT_EQ(QString(shown.form.fld_63270.m_value), QString::fromLatin1(entry.stored));
        EXPECT_EQ(edit->text(), QString::fromLatin1(entry.stored));
        EXPECT_EQ(notices.line, entry.line);
    }
}

// The edit's menu pastes once, as ctrl+V does, and by the same rule, whether or not the menu
// shows the keys of its items: "111" pasted at the start of 987654321 stores 111654321 (pasted
// twice, 111111321), nine digits pasted into the emptied edit say no cut, and Arabic-Indic
// digits are refused.
TEST(MaskedEntry, BusinessNumberTakesAPasteFromItsMenuOnce) {
    struct Paste {
        const char* pasted;
        bool emptied;        // the number deleted before the paste
        const char* stored;  // 63270 held 987654321
        const char* line;
    };
    const Paste pastes[] = {
        {"111", false, "111654321", ""},
        {"123456789", true, "123456789", ""},
        {"\xd9\xa1\xd9\xa2\xd9\xa3", false, "987654321",
         "Line 63270: \"\xd9\xa1\" was refused: this line takes the digits 0 to 9 only"},
    };
    for (const bool keysShown : {true, false}) {
        QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, !keysShown);
        for (const Paste& paste : pastes) {
            SCOPED_TRACE(std::string(paste.pasted) + (keysShown ? "" : ", the menu's keys not shown"));
            ShownPage<TaxForm_ON_Credit_tab1, TaxData_ON_Credit> shown;
            shown.form.fld_63270 = CString("987654321");
            shown.page.GetDataFromDoc();
            auto* edit = shown.child<StringLineEdit>("fld_63270");
            edit->setFocus();
            ways::home(edit);
            if (paste.emptied) {
                ways::selectAll(edit);
                ways::del(edit);
            }
            NoticeRecorder notices;
            ways::pasteFromMenu(edit, QString::fromUtf8(paste.pasted));
            ways::pressReturn(edit);
            EXPECT_EQ(QString(shown.form.fld_63270.m_value), QString::fromLatin1(paste.stored));
            EXPECT_EQ(edit->text(), QString::fromLatin1(paste.stored));
            EXPECT_EQ(notices.line, QString::fromUtf8(paste.line));
        }
    }
    QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, false);
}

// A text cut at its line's length is said, before the entry is stored and recalculated so
// that the recalculation's own notices follow it: a 10,000-character paste into an ON-BEN
// address keeps its first 80 characters; a text that fits says nothing.
TEST(TextEntry, ATextCutAtItsLengthIsSaid) {
    ShownPage<TaxForm_ON_BEN_tab2, TaxData_ON_BEN> shown;
    auto* edit = shown.child<StringLineEdit>("fld_addr_1");
    edit->setFocus();
    NoticeRecorder notices;
    std::vector<size_t> noticesAtChange;
    BaseTaxPage::setDocumentChangedHandler(
        [&](BaseTaxPage&, CField*) { noticesAtChange.push_back(notices.notices.size()); });
    QString address = QStringLiteral("12 Queen Street West, Toronto ");
    while (address.size() < 10000)
        address += address;
    pasteFromClipboard(edit, address.left(10000));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(QString(shown.form.fld_addr_1.m_value), address.left(80));
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices.front(),
              QStringLiteral("Row 1 address: the text was cut at 80 characters, the most this line holds"));
    EXPECT_EQ(noticesAtChange, std::vector<size_t>{1});

    pasteFromClipboard(edit, QStringLiteral("1 Bay Street"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(QString(shown.form.fld_addr_1.m_value), QStringLiteral("1 Bay Street"));
    EXPECT_EQ(notices.notices.size(), 1u);
    BaseTaxPage::setDocumentChangedHandler(nullptr);
}

// --- Worksheet dialogs ---------------------------------------------------------------------

constexpr int kAdoptionLine = 58330;

QPushButton* okButton(QDialog& dialog) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    return buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
}

struct RunnerReset {
    ~RunnerReset() { BaseTaxPage::setWorksheetDialogRunner(nullptr); }
};

// "abc" as an adoption expense: OK says why and keeps the dialog open; a valid amount then
// goes through.
TEST(WorksheetEntry, RefusedEntryKeepsTheDialogOpenOnOk) {
    TaxData_ON_Tax form;
    TaxForm_ON_Tax_tab1 page{1, &form, nullptr};
    page.associate();
    RunnerReset reset;
    NoticeRecorder notices;
    bool ran = false;
    BaseTaxPage::setWorksheetDialogRunner([&](QDialog& dialog) {
        ran = true;
        auto* expenses = childOf<DoubleLineEdit>(dialog, "m_dExpenses_1");
        ASSERT_NE(okButton(dialog), nullptr);
        typeAndReturn(expenses->lineEdit(), QStringLiteral("abc"));
        okButton(dialog)->click();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        ASSERT_EQ(notices.notices.size(), 2u);  // on Return, then on OK
        EXPECT_EQ(notices.notices.back().toStdString(), R"(Child 1: "abc" is not an amount)");
        typeAndReturn(expenses->lineEdit(), QStringLiteral("5,000"));
        okButton(dialog)->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
    page.ShowWorksheetEditDlg(kAdoptionLine, 0);
    EXPECT_TRUE(ran);
    EXPECT_EQ(form.fld_ws58330.m_dExpenses[0], 5000.0);
}

// The host deletes the page, or the form, while the dialog is open; or the worksheet is
// asked again from inside its own dialog. The dialog closes (or stays the only one) and
// nothing freed is used (the sanitizer build checks).
TEST(WorksheetEntry, DialogOutlivesNeitherItsPageNorItsForm) {
    RunnerReset reset;
    for (const bool wholeSet : {false, true}) {
        TaxData_ON_Tax form;
        auto* pageSet = new QWidget;
        auto* page = new TaxForm_ON_Tax_tab1(1, &form, pageSet);
        page->associate();
        QPointer<QDialog> shown;
        BaseTaxPage::setWorksheetDialogRunner([&](QDialog& dialog) {
            shown = &dialog;
            if (wholeSet)
                delete pageSet;
            else
                delete page;
        });
        page->ShowWorksheetEditDlg(kAdoptionLine, 0);
        EXPECT_TRUE(shown.isNull()) << wholeSet;
        if (!wholeSet)
            delete pageSet;
    }
    {
        auto form = std::make_unique<TaxData_ON_Tax>();
        TaxForm_ON_Tax_tab1 page{1, form.get(), nullptr};
        page.associate();
        ChangeRecorder changes;
        BaseTaxPage::setWorksheetDialogRunner([&](QDialog& dialog) {
            typeAndReturn(childOf<DoubleLineEdit>(dialog, "m_dExpenses_1")->lineEdit(), QStringLiteral("700"));
            form.reset();
            EXPECT_EQ(dialog.result(), QDialog::Rejected);
            okButton(dialog)->click();
        });
        page.ShowWorksheetEditDlg(kAdoptionLine, 0);
        EXPECT_TRUE(changes.fields.empty());
        EXPECT_TRUE(page.findChildren<QDialog*>().isEmpty());
    }
    {
        TaxData_ON_Tax form;
        TaxForm_ON_Tax_tab1 page{1, &form, nullptr};
        page.associate();
        int runs = 0;
        BaseTaxPage::setWorksheetDialogRunner([&](QDialog& dialog) {
            ++runs;
            QPointer<QDialog> outer(&dialog);
            page.ShowWorksheetEditDlg(kAdoptionLine, 0);
            EXPECT_FALSE(outer.isNull());
            typeAndReturn(childOf<DoubleLineEdit>(dialog, "m_dExpenses_1")->lineEdit(), QStringLiteral("800"));
            okButton(dialog)->click();
        });
        page.ShowWorksheetEditDlg(kAdoptionLine, 0);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(form.fld_ws58330.m_dExpenses[0], 800.0);
    }
}

}  // namespace
