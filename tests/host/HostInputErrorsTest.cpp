// A bad return file gets one error naming the key path where it is wrong, and the program
// prints nothing else and exits non-zero.
#include "HostProgramSupport.h"
#include "ModuleSupport.h"

#include <host/InputError.h>
#include <host/ShownText.h>
#include <host/ReturnInput.h>
#include <host/Road.h>

#include <corvale/TaxData_T1New.h>

#include <QFile>

#include <limits>

#include <fcntl.h>
#include <unistd.h>

using namespace hosttest;

namespace {

struct Rejected {
    QString keyPath;
    QString message;
};

// The error the host gives a return, reading the file and setting the Ontario values on
// the forms of the real module; an empty key path and message when it accepts it.
Rejected rejectionOf(const QByteArray& json) {
    try {
        host::ReturnInput input = host::readReturnText(json);
        host::Household household(moduleFactory(), input);
    } catch (const host::InputError& error) {
        return {error.keyPath(), QString::fromUtf8(error.what())};
    }
    return {};
}

struct ErrorCase {
    const char* json;
    const char* keyPath;
    const char* problem;
};

TEST(HostInputErrors, EachBadValueIsNamedByItsKeyPath) {
    ASSERT_NE(moduleFactory(), nullptr);
    const ErrorCase cases[] = {
        // Unknown keys, at every level.
        {R"({"federl": {}})", "federl", "unknown key"},
        {R"({"federal": {"m_dLine2600": 1}})", "federal.m_dLine2600", "unknown key"},
        {R"({"dependants": [{"name": "Ada", "age": 3}]})", "dependants[0].age", "unknown key"},
        {R"({"federalForms": {"Sch99": {}}})", "federalForms.Sch99", "unknown federal form"},
        {R"({"federalForms": {"Sch9": {"m_dLine3400": 1}}})", "federalForms.Sch9.m_dLine3400", "unknown key"},
        {R"({"ontario": {"ON999": {}}})", "ontario.ON999", "unknown Ontario form"},
        {R"({"ontario": {"ON428": {"fld_nope": 1}}})", "ontario.ON428.fld_nope", "no field of that name on ON428"},
        {R"({"spouse": {"spouse": {}}})", "spouse.spouse", "unknown key"},
        // Wrong types.
        {R"({"federal": {"m_dLine26000": "100"}})", "federal.m_dLine26000", "expected a number, got the text"},
        {R"({"federal": {"m_bHasSpouse": 1}})", "federal.m_bHasSpouse", "expected true or false"},
        {R"({"federal": {"m_nAge": 40.5}})", "federal.m_nAge", "expected a whole number"},
        {R"({"federal": {"m_sin": 46454286}})", "federal.m_sin", "expected a text"},
        {R"({"federal": []})", "federal", "expected an object"},
        {R"({"dependants": {}})", "dependants", "expected a list"},
        {R"({"dependants": [{"birthDate": "2015-13-01"}]})", "dependants[0].birthDate", "yyyy-MM-dd"},
        {R"({"federalForms": {"T2209_2036": [{}, {"m_dForeignTaxPaid": null}]}})",
         "federalForms.T2209_2036[1].m_dForeignTaxPaid", "expected a number, got null"},
        {R"({"ontario": {"ON-BEN": {"fld_addr_1": 5}}})", "ontario.ON-BEN.fld_addr_1", "expected a text"},
        {R"({"ontario": {"ON-BEN": {"fld_OEPTC_apply": "yes"}}})", "ontario.ON-BEN.fld_OEPTC_apply",
         "expected true, false or a whole number"},
        {R"({"ontario": {"ON428": {"fld_6098": false}}})", "ontario.ON428.fld_6098", "expected a number"},
        {R"j({"ontario": {"ON(S12)": {"fld_date_1": "tomorrow"}}})j", "ontario.ON(S12).fld_date_1", "yyyy-MM-dd"},
        {R"({"spouse": {"federal": {"m_nAge": "x"}}})", "spouse.federal.m_nAge", "expected a whole number"},
        {R"({"federal": {"m_dateOfEntry": "2021-02-30"}})", "federal.m_dateOfEntry",
         "expected a date of 2021 as yyyy-MM-dd"},
        {R"({"spouse": {"federal": {"m_dateOfDeparture": "2020-12-31"}}})", "spouse.federal.m_dateOfDeparture",
         "expected a date of 2021 as yyyy-MM-dd"},
        {R"({"federal": {"m_dateOfEntry": "2021-09-01", "m_dateOfDeparture": "2021-03-01"}})",
         "federal.m_dateOfDeparture", "the date of departure is before the date of entry"},
        {R"({"spouse": {"ontario": {"ON479": {"fld_nope": 1}}}})", "spouse.ontario.ON479.fld_nope", "no field"},
        // Numbers that are not finite or do not fit.
        {R"({"federal": {"m_dLine26000": 1e999}})", "federal.m_dLine26000", "not a finite number"},
        {R"({"federal": {"m_dLine26000": -1e400}})", "federal.m_dLine26000", "not a finite number"},
        {R"({"ontario": {"ON428": {"fld_6098": NaN}}})", "ontario.ON428.fld_6098", "not a finite number"},
        {R"({"federalForms": {"T2209_2036": [{}, {"m_dNetIncome": Infinity}]}})",
         "federalForms.T2209_2036[1].m_dNetIncome", "not a finite number"},
        {R"({"federal": {"m_nAge": 3000000000}})", "federal.m_nAge", "out of range"},
        {R"({"ontario": {"ON428-A": {"fld_beInPrison": -1e10}}})", "ontario.ON428-A.fld_beInPrison", "out of range"},
        // Amounts beyond what a return can hold, wherever an amount is read.
        {R"({"federal": {"m_dLine21400": -1e308}})", "federal.m_dLine21400", "beyond what a return can hold"},
        {R"({"federal": {"m_dLine26000": 1000000000000.01}})", "federal.m_dLine26000", "beyond what a return"},
        {R"({"dependants": [{"netIncome": 2e12}]})", "dependants[0].netIncome", "beyond what a return"},
        {R"({"federalForms": {"Sch9": {"m_dLine34000": 1e15}}})", "federalForms.Sch9.m_dLine34000", "beyond"},
        {R"({"ontario": {"ON428": {"fld_6098": -1e13}}})", "ontario.ON428.fld_6098", "beyond what a return"},
        // A negative amount on a line that cannot be negative, as a page refuses it.
        {R"({"ontario": {"ON428": {"fld_6098": -5000}}})", "ontario.ON428.fld_6098", "-5000 is negative, and this line cannot be negative"},
        {R"({"ontario": {"ON479": {"fld_pol_contribution": -0.001}}})", "ontario.ON479.fld_pol_contribution",
         "-0.001 is negative"},
        {R"({"ontario": {"T1221": {"fld_exp_3": -1}}})", "ontario.T1221.fld_exp_3", "is negative"},
        // A text longer than its line holds, as a page's edit takes no more.
        {R"({"ontario": {"ON479": {"fld_63270": "1234567890"}}})", "ontario.ON479.fld_63270",
         "a text of 10 characters, more than the 9 this line holds"},
        {R"j({"ontario": {"ON(S12)": {"fld_GSTNumber_2": "123456789RT0001 12345"}}})j", "ontario.ON(S12).fld_GSTNumber_2",
         "a text of 21 characters, more than the 20 this line holds"},
        // A business number of anything but the ASCII digits, as the page's edit takes no
        // other: a digit of another script is several bytes, cut by the return line's width.
        {"{\"ontario\": {\"ON479\": {\"fld_63270\": \"\xd9\xa1\xd9\xa2\xd9\xa3\xd9\xa4\xd9\xa5\xd9\xa6\xd9\xa7\xd9\xa8\xd9\xa9\"}}}",
         "ontario.ON479.fld_63270", "holds \"\xd9\xa1\": this line takes the digits 0 to 9 only"},
        {"{\"ontario\": {\"ON479\": {\"fld_63270\": \"123\xef\xbc\x94\xef\xbc\x95\xef\xbc\x96\"}}}",
         "ontario.ON479.fld_63270", "holds \"\xef\xbc\x94\""},
        {R"({"ontario": {"ON479": {"fld_63270": "12345678A"}}})", "ontario.ON479.fld_63270",
         "the text \"12345678A\" holds \"A\": this line takes the digits 0 to 9 only"},
        {R"({"ontario": {"ON479": {"fld_63270": "1234 5678"}}})", "ontario.ON479.fld_63270", "holds \" \""},
        {R"({"spouse": {"ontario": {"ON479": {"fld_63270": "-12345678"}}}})", "spouse.ontario.ON479.fld_63270",
         "holds \"-\""},
        // Day counts no return can have: the days of the year are 1 to 366, each proration
        // count 0 to the days of the year.
        {R"({"federal": {"m_dDaysInYear": 0}})", "federal.m_dDaysInYear", "0 days in the year is outside 1 to 366"},
        {R"({"federal": {"m_dDaysInYear": -365}})", "federal.m_dDaysInYear", "outside 1 to 366"},
        {R"({"federal": {"m_dDaysInYear": 367}})", "federal.m_dDaysInYear", "outside 1 to 366"},
        {R"({"federal": {"m_dProrateDaysBasic": -365}})", "federal.m_dProrateDaysBasic",
         "-365 days is outside 0 to the 365 days of the year"},
        {R"({"federal": {"m_dDaysInYear": 365, "m_dProrateDaysResult": 366}})", "federal.m_dProrateDaysResult",
         "outside 0 to the 365 days"},
        {R"({"spouse": {"federal": {"m_dDaysInYear": 366, "m_dProrateDaysParam": 366.5}}})",
         "spouse.federal.m_dProrateDaysParam", "outside 0 to the 366 days"},
        // Days of the year the file states: a count it states beyond them is refused at that
        // count, a count derived beyond them (days resident from a date) at the days of the year.
        {R"({"federal": {"m_dDaysInYear": 364, "m_dProrateDaysBasic": 365}})", "federal.m_dProrateDaysBasic",
         "365 days is outside 0 to the 364 days of the year"},
        {R"({"federal": {"m_dateOfEntry": "2021-01-01", "m_dDaysInYear": 364}})", "federal.m_dDaysInYear",
         "364 days in the year are fewer than the 365 days resident"},
        {R"({"spouse": {"federal": {"m_dDaysInYear": 300, "m_dateOfDeparture": "2021-12-01"}}})",
         "spouse.federal.m_dDaysInYear", "300 days in the year are fewer than the 335 days resident"},
        {R"({"yearEndProvince": 15})", "yearEndProvince", "not one of 0 to 14"},
        {R"({"mainTaxProvince": -1})", "mainTaxProvince", "not one of 0 to 14"},
        // Not a return at all.
        {R"([1, 2])", "", "a return is a JSON object"},
        {R"({"federal": {"m_nAge": 40,}})", "federal", "not valid JSON"},
        // Strict JSON: a key once per object, the escapes and number forms of the grammar,
        // no raw control character in a string, text in UTF-8, nothing after the value.
        {R"({"federal": {"m_nAge": "x", "m_nAge": 70}})", "federal.m_nAge", "duplicate key"},
        {R"({"federal": {}, "federal": {"m_nAge": 70}})", "federal", "duplicate key"},
        {R"({"dependants": [{}, {"name": "A", "name": "A"}]})", "dependants[1].name", "duplicate key"},
        {R"({"federal": {"m_firstName": "\q"}})", "federal.m_firstName", "forbidden character after backslash"},
        {"{\"federal\": {\"m_firstName\": \"a\tb\"}}", "federal.m_firstName", "control character U+0009"},
        {"{\"federal\": {\"m_firstName\": \"\xff\"}}", "federal.m_firstName", "not valid JSON"},
        {R"({"federal": {"m_firstName": "\ud800"}})", "federal.m_firstName", "surrogate"},
        {R"({"federal": {"m_dLine26000": .5}})", "federal.m_dLine26000", "not valid JSON"},
        {R"({"federal": {"m_dLine26000": 5.}})", "federal.m_dLine26000", "expected digit after '.'"},
        {R"({"federal": {"m_dLine26000": 05}})", "federal.m_dLine26000", "not valid JSON"},
        {R"({"federal": {"m_dLine26000": +5}})", "federal.m_dLine26000", "not valid JSON"},
        {R"({"federal": {'m_nAge': 5}})", "federal", "not valid JSON"},
        {R"({} {})", "", "expected end of input"},
        {"", "", "unexpected end of input"},
        {" \n", "", "(line 2, column 1)"},
        // Every syntax error tells its line and column, counted in characters.
        {"{\n  \"federal\": {\n    \"m_nAge\": 4x\n  }\n}", "federal.m_nAge", "(line 3, column 16)"},
        {"{\"ontario\": {\"ON428\": {\"fld_6098\": 1e999}}}", "ontario.ON428.fld_6098",
         "not a finite number (line 1, column 36)"},
        {"{\n\"federal\": {\"m_firstName\": \"Zo\xc3\xab\", \"m_lastName\": tru}}", "federal.m_lastName",
         "(line 2, column 52)"},
        // Dates exactly as yyyy-MM-dd, of a day of the calendar.
        {R"({"dependants": [{"birthDate": "+202-01-01"}]})", "dependants[0].birthDate", "yyyy-MM-dd"},
        {R"({"dependants": [{"birthDate": "2015-1-01"}]})", "dependants[0].birthDate", "yyyy-MM-dd"},
        {R"({"dependants": [{"birthDate": " 2015-01-01"}]})", "dependants[0].birthDate", "yyyy-MM-dd"},
        {R"({"dependants": [{"birthDate": "2015-01-01T00:00"}]})", "dependants[0].birthDate", "yyyy-MM-dd"},
        {R"({"dependants": [{"birthDate": "2021-02-29"}]})", "dependants[0].birthDate", "yyyy-MM-dd"},
        {R"({"dependants": [{"birthDate": "2015-00-10"}]})", "dependants[0].birthDate", "yyyy-MM-dd"},
        {R"({"dependants": [{"birthDate": "0000-01-01"}]})", "dependants[0].birthDate", "yyyy-MM-dd"},
        // Nothing after the day, not even a newline.
        {R"({"dependants": [{"birthDate": "2015-01-01\n"}]})", "dependants[0].birthDate", "yyyy-MM-dd"},
        {R"j({"ontario": {"ON(S12)": {"fld_date_1": "2021-05-17\n"}}})j", "ontario.ON(S12).fld_date_1", "yyyy-MM-dd"},
        {R"({"federal": {"m_dateOfEntry": "2021-03-31\n"}})", "federal.m_dateOfEntry",
         "expected a date of 2021 as yyyy-MM-dd"},
        {R"({"federal": {"m_dateOfDeparture": "2021-08-27\r\n"}})", "federal.m_dateOfDeparture",
         "expected a date of 2021 as yyyy-MM-dd"},
        {R"({"spouse": {"federal": {"m_dateOfEntry": "2021-03-31 "}}})", "spouse.federal.m_dateOfEntry",
         "expected a date of 2021 as yyyy-MM-dd"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.json);
        Rejected rejected = rejectionOf(c.json);
        EXPECT_EQ(rejected.keyPath, QString::fromUtf8(c.keyPath));
        EXPECT_TRUE(rejected.message.contains(QString::fromUtf8(c.problem))) << rejected.message.toStdString();
    }
}

// A text of the bytes written, NUL bytes included.
template <size_t N>
QByteArray withNuls(const char (&text)[N]) {
    return QByteArray(text, static_cast<int>(N - 1));
}

// A NUL byte outside a string is not JSON, wherever it stands: it never ends the text
// early, and is told by its line and column. Inside a string it is a raw control character.
TEST(HostInputErrors, ANulByteIsRefusedWhereItStands) {
    ASSERT_NE(moduleFactory(), nullptr);
    struct Case {
        QByteArray json;
        const char* keyPath;
        const char* problem;
    };
    const Case cases[] = {
        {withNuls("{}\0junk [[["), "", "not valid JSON: a NUL byte outside a string (line 1, column 3)"},
        {withNuls("{\"federal\":{\"m_dLine10100\":1}}\0{\"federal\":{\"m_dLine10100\":\"x\"}}"), "",
         "a NUL byte outside a string (line 1, column 31)"},
        {withNuls("{\"federal\": {}\0}"), "federal", "a NUL byte outside a string (line 1, column 15)"},
        {withNuls("{\"ontario\": {\"ON-BEN\": {\"fld_6110\": 1\0}}}"), "ontario.ON-BEN.fld_6110",
         "a NUL byte outside a string"},
        {withNuls("{\"federal\": {\0\"m_nAge\": 4}}"), "federal", "a NUL byte outside a string"},
        {withNuls("\n\0"), "", "a NUL byte outside a string (line 2, column 1)"},
        {withNuls("{}\0"), "", "a NUL byte outside a string (line 1, column 3)"},
        {withNuls("{\"federal\": {\"m_firstName\": \"a\0b\"}}"), "federal.m_firstName",
         "control character U+0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json.toPercentEncoding().toStdString());
        Rejected rejected = rejectionOf(c.json);
        EXPECT_EQ(rejected.keyPath, QString::fromUtf8(c.keyPath));
        EXPECT_TRUE(rejected.message.contains(QString::fromUtf8(c.problem))) << rejected.message.toStdString();
    }
}

// A fault right after a whole value (what follows it is no comma and no end of its object
// or list) is named by that value's key path; after a comma, by the object or the list.
TEST(HostInputErrors, AFaultAfterAWholeValueIsNamedByThatValue) {
    ASSERT_NE(moduleFactory(), nullptr);
    const ErrorCase cases[] = {
        {R"({"ontario": {"ON-BEN": {"fld_6110": 01}}})", "ontario.ON-BEN.fld_6110", "not valid JSON"},
        {R"({"ontario": {"ON-BEN": {"fld_6110": 1 2}}})", "ontario.ON-BEN.fld_6110", "not valid JSON"},
        {R"({"ontario": {"ON-BEN": {"fld_6110": truex}}})", "ontario.ON-BEN.fld_6110", "not valid JSON"},
        {R"({"ontario": {"ON-BEN": {"fld_6110": 1.5.5}}})", "ontario.ON-BEN.fld_6110", "not valid JSON"},
        {R"({"ontario": {"ON-BEN": {"fld_6110": "a" "b"}}})", "ontario.ON-BEN.fld_6110", "not valid JSON"},
        {R"({"ontario": {"ON-BEN": {"fld_6110": "a,b" x}}})", "ontario.ON-BEN.fld_6110", "not valid JSON"},
        {R"({"ontario": {"ON-BEN": {"fld_6110": {} x}}})", "ontario.ON-BEN.fld_6110", "not valid JSON"},
        {R"({"ontario": {"ON-BEN": {"fld_6110": 1} x}})", "ontario.ON-BEN", "not valid JSON"},
        {R"({"federalForms": {"T2209_2036": [{} {}]}})", "federalForms.T2209_2036[0]", "not valid JSON"},
        // After a comma, the next key or item is at fault.
        {R"({"ontario": {"ON-BEN": {"fld_6110": 1, }}})", "ontario.ON-BEN", "not valid JSON"},
        {R"({"ontario": {"ON-BEN": {"fld_6110": 1 , 2}}})", "ontario.ON-BEN", "not valid JSON"},
        {R"({"ontario": {"ON-BEN": {"fld_6110": 12,}}})", "ontario.ON-BEN", "not valid JSON"},
        {R"({"federalForms": {"T2209_2036": [{},]}})", "federalForms.T2209_2036[1]", "not valid JSON"},
        {R"({"federalForms": {"T2209_2036": [{}, x]}})", "federalForms.T2209_2036[1]", "not valid JSON"},
        // An empty key is shown as "".
        {R"({"federal": {"": 1}})", "federal.\"\"", "unknown key"},
        {R"({"": 1})", "\"\"", "unknown key"},
        {R"({"ontario": {"ON428": {"": 1}}})", "ontario.ON428.\"\"", "no field of that name on ON428"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.json);
        Rejected rejected = rejectionOf(c.json);
        EXPECT_EQ(rejected.keyPath, QString::fromUtf8(c.keyPath));
        EXPECT_TRUE(rejected.message.contains(QString::fromUtf8(c.problem))) << rejected.message.toStdString();
    }
}

// A long file name is cut between two of its characters or escaped bytes, never inside an
// escape, and the note tells how many there are.
TEST(HostInputErrors, ALongFileNameIsCutBetweenCharacters) {
    struct Case {
        QByteArray name;
        QString shown;
    };
    const QString a399(399, 'a');
    const Case cases[] = {
        {QByteArray(399, 'a') + "\xff\xff", a399 + "\\xFF... (401 characters)"},
        {QByteArray(399, 'a') + "\n\n", a399 + "\\n... (401 characters)"},
        {QByteArray(399, 'a') + "\xc3\xa9\xc3\xa9", a399 + QString::fromUtf8("\xc3\xa9... (401 characters)")},
        {QByteArray(399, 'a') + "\xff", a399 + "\\xFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.right(8).toPercentEncoding().toStdString());
        EXPECT_EQ(host::shownFileName(c.name), c.shown) << host::shownFileName(c.name).right(30).toStdString();
    }
}

// Objects and lists nest 64 levels at most (a return needs five): deeper is refused at the
// list that goes past the limit, before anything is built of it.
TEST(HostInputErrors, NestingDeeperThanSixtyFourLevelsIsRefused) {
    ASSERT_NE(moduleFactory(), nullptr);
    auto nested = [](int lists) {
        return "{\"description\": " + QByteArray(lists, '[') + QByteArray(lists, ']') + "}";
    };
    QString deepest = "description";
    for (int i = 0; i < 63; ++i)
        deepest += "[0]";
    Rejected tooDeep = rejectionOf(nested(64));
    EXPECT_EQ(tooDeep.keyPath, deepest);
    EXPECT_TRUE(tooDeep.message.endsWith("nested deeper than 64 levels")) << tooDeep.message.toStdString();
    Rejected deepEnough = rejectionOf(nested(63));
    EXPECT_TRUE(deepEnough.message.contains("description: expected a text, got a list"))
        << deepEnough.message.toStdString();
}

TEST(HostInputErrors, EveryKindOfValueIsAcceptedInItsOwnForm) {
    ASSERT_NE(moduleFactory(), nullptr);
    Rejected rejected = rejectionOf(R"json({
        "description": "every kind once", "yearEndProvince": 9, "mainTaxProvince": 2,
        "federal": {"m_dLine26000": 52000.5, "m_nAge": 67, "m_bHasSpouse": true, "m_firstName": "Ada",
                    "m_dateOfEntry": "2021-03-31"},
        "dependants": [{"name": "Theo", "birthDate": "2016-09-02", "qualifying": true, "impaired": 0, "netIncome": 0}],
        "federalForms": {"Sch2": {"m_dField355": 1000}, "Sch11": {}, "T2209_2036": [{"m_dForeignTaxPaid": 40}]},
        "ontario": {"ON428": {"fld_6098": 250, "fld_bF6098Qualified": true}, "ON(S2)": {"fld_overwrite_5902": 1},
                    "ON428-A": {"fld_beInPrison": 1}, "ON479": {"fld_63270": "123456789", "fld_63265": 0},
                    "ON(S12)": {"fld_date_1": "2021-05-01"}, "ON-BEN": {"fld_6110": 12000.25}},
        "spouse": {"federal": {"m_nAge": 66}}})json");
    EXPECT_EQ(rejected.message, QString());
}

// An ON(S12) invoice date is a day of 2021, as on the page: another year is refused by its key
// path with the same reason, the two ends of the year are taken, and the program computes
// nothing and exits 1.
TEST(HostInputErrors, AnInvoiceDateOutsideTheTaxYearIsRefused) {
    ASSERT_NE(moduleFactory(), nullptr);
    struct Case {
        const char* date;
        const char* message;  // empty: taken
    };
    const Case cases[] = {
        {"2020-06-15", "ontario.ON(S12).fld_date_1: 2020-06-15 is not in 2021, the year of this return"},
        {"2020-12-31", "ontario.ON(S12).fld_date_1: 2020-12-31 is not in 2021, the year of this return"},
        {"2022-01-01", "ontario.ON(S12).fld_date_1: 2022-01-01 is not in 2021, the year of this return"},
        {"1900-01-01", "ontario.ON(S12).fld_date_1: 1900-01-01 is not in 2021, the year of this return"},
        {"2021-01-01", ""},
        {"2021-12-31", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        const QByteArray json = QByteArray(R"j({"ontario": {"ON(S12)": {"fld_date_1": ")j") + c.date + "\"}}}";
        EXPECT_EQ(rejectionOf(json).message, QString::fromUtf8(c.message));
    }
    const Rejected late = rejectionOf(R"j({"ontario": {"ON(S12)": {"fld_date_1": "2021-05-01", "fld_date_20": "2022-03-01"}}})j");
    EXPECT_EQ(late.keyPath, "ontario.ON(S12).fld_date_20");

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("invoice.json");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"j({"ontario": {"ON(S12)": {"fld_date_1": "2020-06-15", "fld_Amount_1": 5000}}})j");
    file.close();
    const HostRun run = runHost({"calc", path});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains("ontario.ON(S12).fld_date_1: 2020-06-15 is not in 2021, the year of this return"))
        << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
}

// What strict JSON allows is read as it stands: a number too small for a double is the
// nearest double (0, or the smallest one), escapes are decoded, and a string may hold any
// character escaped, NUL included.
TEST(HostInputErrors, StrictJsonIsReadAsItStands) {
    host::ReturnInput input = host::readReturnText(
        R"({"federal": {"m_dLine26000": 1e-400, "m_dLine23600": -4.9e-324, "m_dLine10100": 12E+3,
                        "m_firstName": "Zo\u00eb \"Z\" \ud83d\ude00", "m_lastName": "a\u0000b\/"}})");
    EXPECT_EQ(input.federal->m_dLine26000, 0.0);
    EXPECT_EQ(input.federal->m_dLine23600, -std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(input.federal->m_dLine10100, 12000.0);
    EXPECT_EQ(QString(input.federal->m_firstName), QString::fromUtf8("Zoë \"Z\" \xF0\x9F\x98\x80"));
    EXPECT_EQ(QString(input.federal->m_lastName), QString::fromUtf8("a\0b/", 4));
}

// The limits themselves are values a return can have.
TEST(HostInputErrors, TheLimitsOfAmountsAndDayCountsAreAccepted) {
    ASSERT_NE(moduleFactory(), nullptr);
    const char* const accepted[] = {
        R"({"federal": {"m_dLine26000": 1e12, "m_dLine21400": -1e12}})",
        R"({"federal": {"m_dDaysInYear": 366, "m_dProrateDaysBasic": 366, "m_dProrateDaysResult": 0}})",
        R"({"federal": {"m_dDaysInYear": 1, "m_dProrateDaysBasic": 1, "m_dProrateDaysResult": 1,
                        "m_dProrateDaysParam": 0}})",
        // A business number not entered, or partly: the form's own check asks for the rest.
        R"({"ontario": {"ON479": {"fld_63270": ""}}})",
        R"({"ontario": {"ON479": {"fld_63270": "1234"}}})",
        R"({"ontario": {"ON479": {"fld_63270": "000000009"}}})",
    };
    for (const char* json : accepted) {
        SCOPED_TRACE(json);
        EXPECT_EQ(rejectionOf(json).message, QString());
    }
}

// Whatever a key or a value holds, the error is one line: control characters (newlines,
// terminal escapes, C1 controls) are shown escaped, and a long key, value or path is cut.
TEST(HostInputErrors, AnErrorIsOneLineWhateverTheKeysAndValuesHold) {
    ASSERT_NE(moduleFactory(), nullptr);
    const QByteArray longText(1000 * 1000, 'x');
    struct Case {
        QByteArray json;
        const char* shows;
    };
    const Case cases[] = {
        {R"({"federal": {"a\nb": 1}})", "federal.a\\nb: unknown key"},
        {R"({"federal": {"\u001b[31mred": 1}})", "federal.\\u001B[31mred: unknown key"},
        {R"({"federal": {"m_nAge": "4\r\n2\u009b"}})", "got the text \"4\\r\\n2\\u009B\""},
        {R"({"federal": {"m_nAge": "\u2028"}})", "\"\\u2028\""},
        {"{\"federal\": {\"m_nAge\": 42,\n \"m_nBirthYear: 1950}}", "federal: not valid JSON"},
        {"{\"federal\": {\"m_nAge\": \"" + longText + "\"}}", "got the text \"xxxxxxxxxx"},
        {"{\"federal\": {\"" + longText + "\": 1}}", "(1000000 characters): unknown key"},
        {"{\"federal\": {\"m_nAge\": \"" + longText + "\\q\"}}", "forbidden character after backslash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json.left(80).toStdString());
        QString message = rejectionOf(c.json).message;
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.shows))) << message.toStdString();
        EXPECT_LE(message.size(), host::kShownMessageLength + 30) << message.toStdString();
        for (QChar ch : message)
            EXPECT_FALSE(ch.unicode() < 0x20 || (ch.unicode() >= 0x7F && ch.unicode() <= 0x9F))
                << message.toStdString();
    }
}

// A return file larger than 64 MB is refused before it is read, whatever kind of file it
// is (a device such as /dev/zero would never end); a file of exactly 64 MB is read.
TEST(HostInputErrors, AReturnFileLargerThan64MBIsRefusedBeforeItIsRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto sparseFile = [&](const char* name, off_t size) {
        QByteArray path = QFile::encodeName(dir.filePath(name));
        int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::ftruncate(fd, size), 0);
        ::close(fd);
        return path;
    };
    struct Case {
        QByteArray fileName;
        const char* problem;
    };
    const Case cases[] = {
        {sparseFile("big.json", host::kLargestReturnFile + 1), "the file is larger than 64 MB"},
        {"/dev/zero", "the file is larger than 64 MB"},
        {sparseFile("limit.json", host::kLargestReturnFile), "not valid JSON"},  // read, then parsed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName.toStdString());
        try {
            host::readReturnFile(c.fileName);
            ADD_FAILURE() << "accepted";
        } catch (const host::InputError& error) {
            EXPECT_TRUE(QString(error.what()).contains(c.problem)) << error.what();
        }
    }
}

// A file name is opened byte for byte: bytes that are not valid in the locale's encoding
// reach the file as given, and an error shows them escaped.
TEST(HostInputErrors, AFileNameIsOpenedByItsBytes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile example(examplePath("single-filer.json"));
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    const QByteArray text = example.readAll();
    const QByteArray name = QFile::encodeName(dir.path()) + "/r\xff\xfe.json";
    int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, text.constData(), static_cast<size_t>(text.size())), text.size());
    ::close(fd);

    EXPECT_NO_THROW(host::readReturnFile(name));
    // The program, given the name by a shell that writes those bytes.
    const QString command = "exec \"$0\" calc \"$1/r$(printf '\\377\\376')%1.json\"";
    HostRun found = runHostThroughShell(command.arg(""), dir.path());
    EXPECT_EQ(found.exitCode, 0) << found.err.toStdString();
    EXPECT_TRUE(found.out.startsWith("Ontario return 2021: filer")) << found.out.left(200).toStdString();
    HostRun missing = runHostThroughShell(command.arg("-missing"), dir.path());
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("/r\\xFF\\xFE-missing.json: cannot read the file")) << missing.err.toStdString();
}

// What the program itself does with a bad file: one line on the standard error, nothing
// on the standard output, a non-zero exit.
TEST(HostInputErrors, TheProgramPrintsOneErrorLineAndExitsNonZero) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString bad = dir.filePath("bad.json");
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"federal": {"m_dLine26000": 50000}, "ontario": {"ON-BEN": {"fld_6110": NaN}}})");
    file.close();
    QString strange = dir.filePath("bad\nname\x1b[2J.json");
    QFile strangeFile(strange);
    ASSERT_TRUE(strangeFile.open(QIODevice::WriteOnly));
    strangeFile.write("{\"federal\": {\"m_nAge\": 42,\n \"m_nBirthYear\n: 1950}}");
    strangeFile.close();

    struct Case {
        QStringList arguments;
        int exitCode;
        const char* mentions;
    };
    const Case cases[] = {
        {{"calc", bad}, 1, "ontario.ON-BEN.fld_6110: not a finite number"},
        {{"calc", "--json", bad}, 1, "ontario.ON-BEN.fld_6110"},
        {{"netfile", bad}, 1, "ontario.ON-BEN.fld_6110"},
        {{"calc", dir.filePath("missing.json")}, 1, "missing.json: cannot read the file"},
        {{"calc", dir.path()}, 1, "cannot read the file"},
        {{"calc", strange}, 1, "bad\\nname\\u001B[2J.json: federal: not valid JSON"},
        {{"netfile", "--spouse", examplePath("single-filer.json")}, 1, "spouse: the return has no spouse return"},
        {{"calc", "--module", dir.filePath("libnothing.so"), bad}, 3, "cannot load the Ontario module"},
        {{"calc"}, 2, "usage:"},
        {{"print", bad}, 2, "usage:"},
        {{"calc", "--yaml", bad}, 2, "usage:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        HostRun run = runHost(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_TRUE(run.err.contains(c.mentions)) << run.err.toStdString();
        if (c.exitCode != 2) {
            EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        }
    }
}

}  // namespace
