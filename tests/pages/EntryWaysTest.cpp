// Every way into an edit, for every kind of edit, read once as the entry ends: each row does
// what a user does in the edit (typed keys, ctrl+V, the menu's Paste, Delete, Select All and
// Step up, the middle button, a drop with the focus in the edit or elsewhere, an input method,
// ctrl+Z and ctrl+shift+Z, Backspace and Delete, the arrows, the wheel, a date's calendar) and
// holds the field it leaves stored, the text the edit shows, the status line, and that a
// stored change ran one recalculation (none without one). A paste is pasted once, a refused
// character is said as it is refused and the entry judged by the text it ends with, a drop on
// an edit without the focus is an entry of its own, no cut is said where none was made, and a
// date's step first takes the typed date and stays within 2021.
#include "EntryWays.h"
#include "PageTestSupport.h"

#include "engine/forms/TaxData_ON_Credit.h"
#include "engine/forms/TaxData_ON_Sch12.h"
#include "pages/credits/TaxForm_ON_Credit_tab1.h"
#include "pages/credits/TaxForm_ON_Sch12_tab1.h"

#include <brennick/PageWidgets.h>

#include <QApplication>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ways;

// A page bound, filled from its form and shown in an active window, so that the focus moves
// as it does for a user; in a scroll area where the host's scrolling takes part (the wheel).
// The window goes as a whole, the page with it, as the host's window closes.
struct ShownPage {
    std::unique_ptr<CTaxData_Form> form;
    std::unique_ptr<QWidget> window;  // the page, or the scroll area holding it
    BaseTaxPage* page = nullptr;
};

template <typename Page, typename Form>
ShownPage boundPage() {
    ShownPage shown{std::make_unique<Form>(), nullptr, nullptr};
    auto page = std::make_unique<Page>(1, shown.form.get(), nullptr);
    page->associate();
    page->GetDataFromDoc();
    shown.page = page.get();
    shown.window = std::move(page);
    return shown;
}

template <typename Page, typename Form>
ShownPage showPage() {
    ShownPage shown = boundPage<Page, Form>();
    shown.page->show();
    QApplication::setActiveWindow(shown.page);
    EXPECT_TRUE(QTest::qWaitForWindowActive(shown.page));
    return shown;
}

// The page in a short scroll area, as the host shows it, so that the page scrolls.
template <typename Page, typename Form>
ShownPage showScrolledPage() {
    ShownPage shown = boundPage<Page, Form>();
    auto area = std::make_unique<QScrollArea>();
    shown.window.release();  // the area holds the page from here
    EXPECT_TRUE(showScrolled(*area, shown.page, QSize(900, 300)));
    shown.window = std::move(area);
    return shown;
}

// A kind of edit: its page, the edit (named as its field), another input of the page to hold
// the focus, what its field holds before each row (as storedText writes it) unless the row
// says, and the name the status line gives it.
struct EditKind {
    std::function<ShownPage()> show;
    const char* edit;
    const char* other;
    const char* before;
    const char* named;
};

const std::map<std::string, EditKind>& editKinds() {
    static const std::map<std::string, EditKind> kinds{
        {"amount",
         {showPage<TaxForm_ON_Credit_tab1, TaxData_ON_Credit>, "fld_63100", "fld_pol_contribution", "250",
          "Line 63100"}},
        {"text",
         {showPage<TaxForm_ON_Sch12_tab1, TaxData_ON_Sch12>, "fld_SupplierName_1", "fld_GSTNumber_1", "Acme",
          "Row 1 supplier or contractor Name"}},
        {"business number",
         {showPage<TaxForm_ON_Credit_tab1, TaxData_ON_Credit>, "fld_63270", "fld_6266", "987654321", "Line 63270"}},
        {"date",
         {showScrolledPage<TaxForm_ON_Sch12_tab1, TaxData_ON_Sch12>, "fld_date_4", "fld_AmtGovAssistant",
          "2021-06-15", "Row 4 date on final invoice"}},
    };
    return kinds;
}

// A field's value as text: an amount as its number, a text as it is, a date as yyyy-MM-dd
// (empty when none).
QString storedText(const CField& field) {
    if (const auto* amount = dynamic_cast<const CFloatField*>(&field))
        return QString::number(amount->m_value, 'g', 15);
    if (const auto* text = dynamic_cast<const CStringField*>(&field))
        return text->m_value;
    if (const auto* date = dynamic_cast<const CDateField*>(&field))
        return date->m_value.toString(QStringLiteral("yyyy-MM-dd"));
    ADD_FAILURE() << "no text for the field " << QString(field.m_name).toStdString();
    return QString();
}

void store(CField& field, const QString& text) {
    if (auto* amount = dynamic_cast<CFloatField*>(&field))
        *amount = text.toDouble();
    else if (auto* string = dynamic_cast<CStringField*>(&field))
        *string = CString(text);
    else if (auto* date = dynamic_cast<CDateField*>(&field))
        *date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

// What a row does in the edit; `other` is the page's other input, where the focus can go.
using Steps = std::function<void(QWidget* edit, QWidget* other)>;

// The status line after a row: the earlier entry's line left standing, cleared, or what the
// entry said after the line's name.
const char* const kLeft = nullptr;
const char* const kCleared = "";

// What the field holds before a row: the kind's value.
const char* const kKinds = nullptr;

struct WayIn {
    const char* kind;
    const char* way;
    Steps does;
    const char* stored;
    const char* shown;
    const char* line;
    const char* before = kKinds;  // else what the field holds before, as storedText writes it
    bool needsSelection = false;  // the middle button pastes the window system's selection
};

void PrintTo(const WayIn& row, std::ostream* out) { *out << row.kind << ": " << row.way; }

const QString kEarlierLine = QStringLiteral("Line 99999: an earlier entry");
const QString kArabic = QString::fromUtf8("\xd9\xa1\xd9\xa2\xd9\xa3");

// The steps of the rows: acts in the edit finished by Return or by leaving it, and an act
// done while another input has the focus.
using Act = std::function<void(QWidget* edit)>;

Act typed(const char* text) {
    return [text](QWidget* edit) { type(edit, QString::fromUtf8(text)); };
}
Act pasted(const QString& text) {
    return [text](QWidget* edit) { pasteByKey(edit, text); };
}
Act fromMenu(const QString& text) {
    return [text](QWidget* edit) { EXPECT_TRUE(pasteFromMenu(edit, text)) << "Paste"; };
}
// The menu's item of that label.
Act chosen(const char* label) {
    return [label](QWidget* edit) { EXPECT_TRUE(chooseFromMenu(edit, QString::fromLatin1(label))) << label; };
}
Act pressed(Qt::Key pressedKey, int times) {
    return [pressedKey, times](QWidget* edit) { key(edit, pressedKey, Qt::NoModifier, times); };
}
Act wheeled(int notches) {
    return [notches](QWidget* edit) { wheel(edit, notches); };
}
Act picked(const QDate& day) {
    return [day](QWidget* edit) { EXPECT_TRUE(pickFromCalendar(edit, day)) << day.toString().toStdString(); };
}
Act inCalendar(Qt::Key move, int times, Qt::Key last) {
    return [move, times, last](QWidget* edit) { EXPECT_TRUE(keysInCalendar(edit, move, times, last)); };
}
Act middle(const char* text, int position) {
    return [text, position](QWidget* edit) { pasteSelection(edit, QString::fromUtf8(text), position); };
}
Act dropped(const QString& text, int position) {
    return [text, position](QWidget* edit) { drop(edit, text, position); };
}
Act committed(const char* text) {
    return [text](QWidget* edit) { commitFromInputMethod(edit, QString::fromUtf8(text)); };
}

// The page the edit is on hidden while the user is in it (the host shows another form).
void hidePage(QWidget* edit) {
    for (QWidget* widget = edit; widget; widget = widget->parentWidget())
        if (qobject_cast<BaseTaxPage*>(widget)) {
            widget->hide();
            return;
        }
    ADD_FAILURE() << "no page holds the edit";
}

Steps finishedBy(std::vector<Act> acts, void (*finish)(QWidget*)) {
    return [acts, finish](QWidget* edit, QWidget*) {
        for (const Act& act : acts)
            act(edit);
        if (finish)
            finish(edit);
    };
}
Steps entered(std::vector<Act> acts) { return finishedBy(std::move(acts), pressReturn); }
Steps leftAfter(std::vector<Act> acts) { return finishedBy(std::move(acts), leave); }
Steps hiddenAfter(std::vector<Act> acts) { return finishedBy(std::move(acts), hidePage); }
// Acts that end the entry themselves (a step, a pick from the calendar) or leave it open.
Steps only(std::vector<Act> acts) { return finishedBy(std::move(acts), nullptr); }
Steps elsewhere(Act act) {
    return [act](QWidget* edit, QWidget* other) {
        other->setFocus();
        act(edit);
    };
}
// The steps begun with the focus in the page's other input, or brought into the edit from it
// by Tab or by a click on its text.
Steps fromElsewhere(Steps then) {
    return [then](QWidget* edit, QWidget* other) {
        other->setFocus();
        then(edit, other);
    };
}
Steps tabbedInto(Steps then) {
    return [then](QWidget* edit, QWidget* other) {
        tabInto(edit, other);
        then(edit, other);
    };
}
Steps clickedInto(Steps then) {
    return [then](QWidget* edit, QWidget* other) {
        other->setFocus();
        click(edit);
        then(edit, other);
    };
}

const QString kLong = QString(50, QLatin1Char('x'));
const char* const kForty = "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx";
const char* const kAcmeForty = "Acmexxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx";
const char* const kCut40 = "the text was cut at 40 characters, the most this line holds";
const char* const kLetterA = R"("A" was refused: this line takes the digits 0 to 9 only)";
const char* const kBlank = "";
const char* const kBlankShown = " ";
const char* const k1301 = R"("2021/13/01" is not a date in the format yyyy/MM/dd)";

const std::vector<WayIn>& waysIn() {
    static const std::vector<WayIn> rows{
        // --- Amounts: read from the text they end with -----------------------------------
        {"amount", "typed", entered({selectAll, typed("300")}), "300", "300.00", kCleared},
        {"amount", "a dollar sign alone typed", entered({selectAll, typed("$")}), "250", "$",
         R"("$" is not an amount)"},
        {"amount", "ctrl+V", entered({selectAll, pasted("1,234.50")}), "1234.5", "1,234.50", kCleared},
        {"amount", "ctrl+V of an exponent", entered({selectAll, pasted("1e5")}), "250", "1e5",
         R"("1e5" is not an amount)"},
        {"amount", "menu Paste", entered({selectAll, fromMenu("1,234.50")}), "1234.5", "1,234.50", kCleared},
        {"amount", "menu Delete", entered({selectAll, chosen("Delete")}), "0", "0.00", kCleared},
        {"amount", "middle button into the emptied edit", entered({selectAll, del, middle("500", -1)}), "500",
         "500.00", kCleared, kKinds, true},
        {"amount", "drop into the emptied edit", entered({selectAll, del, dropped("500", 0)}), "500", "500.00",
         kCleared},
        {"amount", "drop with the focus elsewhere", elsewhere(dropped("1", 0)), "1250", "1,250.00", kCleared},
        {"amount", "drop refused with the focus elsewhere", elsewhere(dropped("abc", 0)), "250", "250.00",
         R"("abc250.00" is not an amount)"},
        {"amount", "input method", entered({selectAll, committed("300")}), "300", "300.00", kCleared},
        {"amount", "ctrl+Z", entered({selectAll, typed("300"), undo}), "250", "250.00", kLeft},
        {"amount", "ctrl+Z, ctrl+shift+Z", entered({selectAll, typed("300"), undo, redo}), "300", "300.00",
         kCleared},
        {"amount", "Backspace", entered({end, backspace, backspace, backspace, backspace}), "25", "25.00", kCleared},
        {"amount", "Delete, leaving", leftAfter({selectAll, del}), "0", "0.00", kCleared},

        // --- Texts: taken as they end, cut at their line's length and said ----------------
        {"text", "typed", entered({selectAll, typed("Bay Co")}), "Bay Co", "Bay Co", kCleared},
        {"text", "ctrl+V at the end", entered({end, pasted(" Ltd")}), "Acme Ltd", "Acme Ltd", kCleared},
        {"text", "ctrl+V cut at the line's length", entered({selectAll, pasted(kLong)}), kForty, kForty, kCut40},
        {"text", "menu Paste at the end", entered({end, fromMenu(" Ltd")}), "Acme Ltd", "Acme Ltd", kCleared},
        {"text", "menu Delete", entered({selectAll, chosen("Delete")}), "", "", kCleared},
        {"text", "middle button at the end", entered({middle(" Ltd", -1)}), "Acme Ltd", "Acme Ltd", kCleared, kKinds,
         true},
        {"text", "drop at the end", entered({dropped(" Ltd", -1)}), "Acme Ltd", "Acme Ltd", kCleared},
        {"text", "drop with the focus elsewhere", elsewhere(dropped(" Ltd", -1)), "Acme Ltd", "Acme Ltd", kCleared},
        {"text", "drop cut with the focus elsewhere", elsewhere(dropped(kLong, -1)), kAcmeForty, kAcmeForty, kCut40},
        {"text", "input method at the end", entered({end, committed(" Ltd")}), "Acme Ltd", "Acme Ltd", kCleared},
        {"text", "ctrl+Z", entered({end, typed(" Ltd"), undo}), "Acme", "Acme", kLeft},
        {"text", "ctrl+Z, ctrl+shift+Z", entered({end, typed(" Ltd"), undo, redo}), "Acme Ltd", "Acme Ltd", kCleared},
        {"text", "Backspace", entered({end, backspace}), "Acm", "Acm", kCleared},
        {"text", "Delete, leaving", leftAfter({selectAll, del}), "", "", kCleared},

        // --- The business number: the ASCII digits only, nine of them ---------------------
        {"business number", "typed", entered({selectAll, typed("123456789")}), "123456789", "123456789", kCleared},
        {"business number", "a letter typed, then the number",
         entered({selectAll, typed("A"), selectAll, typed("123456789")}), "123456789", "123456789", kLetterA},
        {"business number", "a letter typed among the digits", entered({selectAll, typed("1234A56789")}), "123456789",
         "123456789", kLetterA},
        {"business number", "a digit typed past the ninth", entered({end, typed("0")}), "987654321", "987654321",
         "the text was cut at 9 characters, the most this line holds"},
        {"business number", "ctrl+V at the start", entered({home, pasted("111")}), "111654321", "111654321", kCleared},
        {"business number", "ctrl+V of a letter among digits", entered({selectAll, pasted("12a4567890")}),
         "987654321", "987654321", R"("a" was refused: this line takes the digits 0 to 9 only)"},
        {"business number", "ctrl+V of a newline", entered({selectAll, pasted("123456789\n")}), "987654321",
         "987654321", R"("\n" was refused: this line takes the digits 0 to 9 only)"},
        {"business number", "menu Paste at the start", entered({home, fromMenu("111")}), "111654321", "111654321",
         kCleared},
        {"business number", "menu Paste into the emptied edit", entered({selectAll, del, fromMenu("123456789")}),
         "123456789", "123456789", kCleared},
        {"business number", "menu Paste of another script's digits", entered({selectAll, fromMenu(kArabic)}),
         "987654321", "987654321", "\"\xd9\xa1\" was refused: this line takes the digits 0 to 9 only"},
        {"business number", "menu Delete", entered({selectAll, chosen("Delete")}), "", "", kCleared},
        {"business number", "middle button at the start", entered({middle("111", 0)}), "111654321", "111654321",
         kCleared, kKinds, true},
        {"business number", "middle button with a letter", entered({middle("12A", 0)}), "987654321", "987654321",
         kLetterA, kKinds, true},
        {"business number", "drop at the start", entered({dropped("111", 0)}), "111654321", "111654321", kCleared},
        {"business number", "drop with the focus elsewhere", elsewhere(dropped("111", 0)), "111654321", "111654321",
         kCleared},
        {"business number", "drop refused with the focus elsewhere", elsewhere(dropped("12345678A", 0)), "987654321",
         "987654321", kLetterA},
        {"business number", "drop refused with the focus elsewhere, then typed",
         [](QWidget* edit, QWidget* other) {
             elsewhere(dropped("12345678A", 0))(edit, other);
             edit->setFocus();
             entered({selectAll, typed("123456789")})(edit, other);
         },
         "123456789", "123456789", kCleared},
        {"business number", "input method at the start", entered({home, committed("111")}), "111654321", "111654321",
         kCleared},
        {"business number", "input method of a letter", entered({home, committed("A")}), "987654321", "987654321",
         kLetterA},
        {"business number", "ctrl+Z", entered({selectAll, typed("123456789"), undo}), "987654321", "987654321", kLeft},
        {"business number", "ctrl+Z, ctrl+shift+Z", entered({selectAll, typed("123456789"), undo, redo}), "123456789",
         "123456789", kCleared},
        {"business number", "Backspace", entered({end, backspace}), "987654321", "98765432",
         R"("98765432" is incomplete: the line takes 9 characters)"},
        {"business number", "Delete, leaving", leftAfter({selectAll, del}), "", "", kCleared},

        // --- Dates: read as the entry ends; a step takes the typed date, within 2021 ------
        {"date", "typed after Tab, Tab", tabbedInto(leftAfter({typed("2021/06/15")})), "2021-06-15", "2021/06/15",
         kCleared, kBlank},
        {"date", "typed after a click into a stored date, Return", clickedInto(entered({typed("2021/07/09")})),
         "2021-07-09", "2021/07/09", kCleared},
        {"date", "typed as the file writes it, Return", tabbedInto(entered({typed("2021-09-03")})), "2021-09-03",
         "2021/09/03", kCleared, kBlank},
        {"date", "typed as the file writes the stored date, Return", tabbedInto(entered({typed("2021-09-03")})),
         "2021-09-03", "2021/09/03", kCleared, "2021-09-03"},
        {"date", "typed and refused, Return", tabbedInto(entered({typed("2021/13/01")})), "2021-03-03", "2021/13/01",
         k1301, "2021-03-03"},
        {"date", "ctrl+V, Return", tabbedInto(entered({pasted("2021/06/15")})), "2021-06-15", "2021/06/15", kCleared,
         kBlank},
        {"date", "the menu's Select All and Paste, Return",
         clickedInto(entered({end, chosen("Select All"), fromMenu("2021/06/15")})), "2021-06-15", "2021/06/15",
         kCleared, "2021-03-03"},
        {"date", "the menu's Paste into a blank date, page hidden", clickedInto(hiddenAfter({fromMenu("15/06/2021")})),
         "", kBlankShown, R"("15/06/2021" is not a date in the format yyyy/MM/dd)", kBlank},
        {"date", "the menu's Select All and Delete, Tab",
         tabbedInto(leftAfter({end, chosen("Select All"), chosen("Delete")})), "", kBlankShown, kCleared,
         "2021-03-03"},
        {"date", "ctrl+A and Delete, then a refused date, Tab", tabbedInto(leftAfter({selectAll, del, typed("2021/13/01")})),
         "2021-03-03", "2021/03/03", k1301, "2021-03-03"},
        {"date", "cut whole, typed, page hidden", tabbedInto(hiddenAfter({selectAll, cut, typed("2021/06/15")})),
         "2021-06-15", "2021/06/15", kCleared, "2021-03-03"},
        {"date", "cut whole, page hidden", tabbedInto(hiddenAfter({selectAll, cut})), "", kBlankShown, kCleared,
         "2021-03-03"},
        {"date", "a character beyond the Basic Multilingual Plane, page hidden",
         tabbedInto(hiddenAfter({typed("\U0001F600")})), "2021-03-03", "2021/03/03",
         "\"\U0001F600\" is not a date in the format yyyy/MM/dd", "2021-03-03"},
        {"date", "the middle button into a blank date, Return", fromElsewhere(entered({middle("2021/06/15", 0)})),
         "2021-06-15", "2021/06/15", kCleared, kBlank, true},
        {"date", "the middle button, a date of 2020, Return", fromElsewhere(entered({middle("2020/06/15", 0)})), "",
         "2020/06/15", R"("2020/06/15" is not in 2021, the year of this return)", kBlank, true},
        {"date", "a drop on the edit the user is in (it takes none), Return",
         tabbedInto(entered({dropped("2021/06/15", 5)})), "2021-03-03", "2021/03/03", kLeft, "2021-03-03"},
        {"date", "a drop on an edit the user is not in (it takes none)", elsewhere(dropped("2021/06/15", 5)),
         "2021-03-03", "2021/03/03", kLeft, "2021-03-03"},
        {"date", "an input method, Return", clickedInto(entered({committed("2021/06/15")})), "2021-06-15",
         "2021/06/15", kCleared, kBlank},
        {"date", "an input method, page hidden", clickedInto(hiddenAfter({committed("2021/6/5")})), "", kBlankShown,
         R"("2021/6/5" is not a date in the format yyyy/MM/dd)", kBlank},
        {"date", "ctrl+Z after a refusal brings back the date typed over, Tab",
         tabbedInto(leftAfter({typed("2021/13/01"), pressReturn, undo})), "2021-03-03", "2021/03/03", k1301,
         "2021-03-03"},
        {"date", "ctrl+Z after a taken date reaches no earlier text, Tab",
         tabbedInto(leftAfter({typed("2021/06/15"), pressReturn, undo})), "2021-06-15", "2021/06/15", kCleared,
         kBlank},
        {"date", "ctrl+shift+Z after leaving reaches no earlier text, Return",
         [](QWidget* edit, QWidget* other) {
             tabbedInto(leftAfter({typed("2021/13/01"), undo}))(edit, other);
             tabbedInto(entered({redo}))(edit, other);
         },
         "2021-03-03", "2021/03/03", kLeft, "2021-03-03"},
        {"date", "ctrl+Z, then ctrl+shift+Z, Return", tabbedInto(entered({typed("2021/07/09"), undo, redo})),
         "2021-07-09", "2021/07/09", kCleared, "2021-03-03"},
        {"date", "Backspace over the day, typed, Return", tabbedInto(entered({end, backspace, backspace, typed("16")})),
         "2021-06-16", "2021/06/16", kCleared},
        {"date", "Delete over the month, typed, Tab",
         tabbedInto(leftAfter({home, pressed(Qt::Key_Right, 5), del, del, typed("07")})), "2021-07-15", "2021/07/15",
         kCleared},
        {"date", "Up after a date typed into a blank: its day", tabbedInto(only({typed("2021/06/15"), up})),
         "2021-06-16", "2021/06/16", kCleared, kBlank},
        {"date", "Up after a typed date the step would take out of 2021", tabbedInto(only({typed("2021/12/31"), up})),
         "2021-12-31", "2021/12/31", kCleared, kBlank},
        {"date", "Up after a refused text", tabbedInto(only({typed("2021/13/01"), up})), "2021-03-03", "2021/13/01",
         k1301, "2021-03-03"},
        {"date", "Down on the day of a stored date", tabbedInto(only({end, down})), "2021-06-14", "2021/06/14",
         kCleared},
        {"date", "Up after Tab: the day", tabbedInto(only({up})), "2021-06-16", "2021/06/16", kCleared},
        {"date", "Up on the year: 2022 is not the return's year", tabbedInto(only({home, up})), "2021-06-15",
         "2021/06/15", kLeft},
        {"date", "the wheel after a click into the date: the day", clickedInto(only({wheeled(-1)})), "2021-06-14",
         "2021/06/14", kCleared},
        {"date", "Up on the day of December 31", tabbedInto(only({end, up})), "2021-12-31", "2021/12/31", kLeft,
         "2021-12-31"},
        {"date", "the wheel on the month of the date the user is in",
         tabbedInto(only({home, pressed(Qt::Key_Right, 5), wheeled(1)})), "2021-07-15", "2021/07/15", kCleared},
        {"date", "the wheel over a date the user is not in", elsewhere(wheeled(1)), "2021-06-15", "2021/06/15", kLeft},
        {"date", "the menu's Step up on the day", tabbedInto(only({end, chosen("Step up")})), "2021-06-16",
         "2021/06/16", kCleared},
        {"date", "the calendar", fromElsewhere(only({picked(QDate(2021, 8, 20))})), "2021-08-20", "2021/08/20",
         kCleared, kBlank},
        {"date", "the calendar's days passed with the arrow keys, then Escape",
         fromElsewhere(only({inCalendar(Qt::Key_Right, 3, Qt::Key_Escape)})), "2021-06-15", "2021/06/15", kLeft},
        {"date", "the calendar's days passed with the arrow keys, then Return",
         fromElsewhere(only({inCalendar(Qt::Key_Right, 3, Qt::Key_Return)})), "2021-06-18", "2021/06/18", kCleared},
        {"date", "Return in a date nobody typed in", tabbedInto(entered({})), "2021-06-15", "2021/06/15", kLeft},
        {"date", "Tab through a date", tabbedInto(leftAfter({})), "2021-06-15", "2021/06/15", kLeft},
        {"date", "typed, then Escape, Tab", tabbedInto(leftAfter({typed("2019"), escape})), "2021-06-15", "2021/06/15",
         kLeft},
    };
    return rows;
}

// An edit of a kind on its page shown, its field holding `before`, and the page's other input.
struct ShownEdit {
    ShownPage shown;
    QWidget* edit = nullptr;
    QWidget* other = nullptr;
    CField* field = nullptr;
};

ShownEdit showEdit(const std::string& kindName, const char* before) {
    const EditKind& kind = editKinds().at(kindName);
    ShownEdit line{kind.show()};
    line.edit = line.shown.page->findChild<QWidget*>(QString::fromLatin1(kind.edit));
    line.other = line.shown.page->findChild<QWidget*>(QString::fromLatin1(kind.other));
    line.field = line.edit ? line.shown.page->fieldOf(line.edit) : nullptr;
    EXPECT_NE(line.other, nullptr);
    EXPECT_NE(line.field, nullptr);
    if (line.field) {
        store(*line.field, QString::fromUtf8(before));
        line.shown.page->GetDataFromDoc();
    }
    return line;
}

// The host's part: a stored change recalculates the return, which adds its own word to the
// status line after what the entry said.
const QString kRecalculated = QStringLiteral("recalculated");

struct Recalculation {
    Recalculation() {
        BaseTaxPage::setDocumentChangedHandler([this](BaseTaxPage&, CField*) {
            ++runs;
            BaseTaxPage::addEntryNotice(kRecalculated);
        });
    }
    ~Recalculation() { BaseTaxPage::setDocumentChangedHandler(nullptr); }
    Recalculation(const Recalculation&) = delete;
    Recalculation& operator=(const Recalculation&) = delete;
    int runs = 0;
};

class EntryWays : public ::testing::TestWithParam<WayIn> {};

TEST_P(EntryWays, StoredShownAndSaid) {
    const WayIn& row = GetParam();
    if (row.needsSelection && !hasSelection())
        GTEST_SKIP() << "the platform has no selection for the middle button to paste";
    const EditKind& kind = editKinds().at(row.kind);
    ShownEdit line = showEdit(row.kind, row.before ? row.before : kind.before);
    ASSERT_TRUE(line.field && line.other);
    const QString before = storedText(*line.field);
    line.edit->setFocus();
    NoticeRecorder notices;
    Recalculation recalculation;
    BaseTaxPage::noticeEntry(kEarlierLine);

    row.does(line.edit, line.other);

    const QString stored = storedText(*line.field);
    EXPECT_EQ(stored, QString::fromUtf8(row.stored));
    EXPECT_EQ(textLine(line.edit)->text(), QString::fromUtf8(row.shown));
    QString said = row.line ? QString::fromUtf8(row.line) : kEarlierLine;
    if (row.line && !said.isEmpty())
        said = QString::fromUtf8(kind.named) + QStringLiteral(": ") + said;
    const bool changed = stored != before;
    if (changed)
        said = said.isEmpty() ? kRecalculated : said + QStringLiteral("; ") + kRecalculated;
    EXPECT_EQ(notices.line, said);
    EXPECT_EQ(recalculation.runs, changed ? 1 : 0);
}

// A drop on an edit without the focus that the line refuses is ignored, so that a text
// dragged out of another application that moves it (rather than copies it) stays there; a
// drop the line takes is taken.
TEST(EntryWayDrops, ADropRefusedWithoutTheFocusIsIgnored) {
    struct Drop {
        const char* kind;
        const char* before;
        const char* dropped;
        int position;
        bool taken;
    };
    const Drop drops[] = {
        {"amount", "250", "1", 0, true},
        {"amount", "250", "abc", 0, false},
        {"text", "Acme", " Ltd", -1, true},
        {"business number", "987654321", "111", 0, true},
        {"business number", "987654321", "12345678A", 0, false},
        {"business number", "", "1234", 0, false},
    };
    for (const Drop& d : drops) {
        SCOPED_TRACE(std::string(d.kind) + ": " + d.dropped);
        ShownEdit line = showEdit(d.kind, d.before);
        ASSERT_TRUE(line.field && line.other);
        line.other->setFocus();
        EXPECT_EQ(drop(line.edit, QString::fromUtf8(d.dropped), d.position), d.taken);
    }
}

std::string rowName(const ::testing::TestParamInfo<WayIn>& info) {
    std::string name = std::string(info.param.kind) + "_" + info.param.way;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Rows, EntryWays, ::testing::ValuesIn(waysIn()), rowName);

}  // namespace
