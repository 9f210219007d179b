// Random returns and random uses of the manager, driven through the real module as the
// host drives it: nothing crashes (the sanitizer build also catches leaks and undefined
// behaviour), every return line is well-formed XML, a value that is not a finite number is
// rejected before anything is computed, and the same input always gives the same output.
#include "ModuleSupport.h"
#include "ReturnLinesSupport.h"

#include <host/InputError.h>
#include <host/JsonValues.h>
#include <host/OntarioForms.h>
#include <host/Report.h>
#include <host/ReturnInput.h>
#include <host/Road.h>
#include <support/TableTaxManager.h>

#include <corvale/FederalReturn.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstring>
#include <optional>
#include <random>

using namespace hosttest;

namespace {

// Amounts around the rules that decide results: the 0.009 tolerance on both sides, the
// first bracket threshold, the 64-bit cents switch, and the very large.
const double kAmounts[] = {0.0,    0.005,   0.0089,  0.009,     0.0091,   -0.009,   0.01,     0.5,
                           -0.3,   12.5,    1504.0,  1504.01,   45142.0,  45142.0089, 45142.009, 13274.009,
                           -5000., 23665.0, 99999.5, 2.1e7 - 0.01, 2.1e7, -2.1e7,  1e9,       -1e12};
// These serve as int members, int fields and, half the time, as the value of a bool field. The
// list therefore holds -1 and large counts as well as 0 and 1, to see how a number that is not a
// plain yes or no is taken.
const int kWholeNumbers[] = {-1, 0, 1, 2, 3, 5, 6, 12, 14, 15, 16, 17, 18, 19, 64, 65, 66, 100};
// The texts cover empty, blanks only, characters that XML must escape, digits only, and UTF-8
// beyond ASCII. A line that writes one of them unescaped would break the well-formedness that the
// return line checks look for.
const char* const kTexts[] = {"", "   ", "A", "Smith & Sons <Ltd>", "123456789012", "Montréal-Nord", "日本語テキスト"};
// For a line of digits (the business number), which the file refuses any other character.
const char* const kDigitTexts[] = {"", "0", "1234", "123456789012"};
// The empty text parses to an invalid QDate, so drawing it stands for a date that was not entered.
const char* const kDates[] = {"", "2021-06-01", "2005-06-02", "1950-01-01", "2021-12-31"};
// Keys of the forms that a file holds at most once. T2209_2036 is left out because it is written
// as an array of records, which federalForms builds separately.
const char* const kFederalForms[] = {"Sch5", "Sch2", "Sch9", "Sch11", "Dividend", "T2203", "T691", "T1206"};

// Every choice draws from one engine, so the seed and the order of the calls decide the whole
// result. Adding, removing or moving a single draw changes everything drawn after it for that
// seed.
class Generator {
public:
    explicit Generator(unsigned seed) : m_random(seed) {}

    // The draw lies in [0, 1), so a p of 0 never succeeds and a p of 1 always does. A number is
    // consumed in either case.
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }
    // The result refers to an element of the caller's array, so it must not outlive that array.
    // The size is deduced, which keeps the upper index right when a table grows.
    template <typename T, size_t N>
    const T& pick(const T (&values)[N]) {
        return values[std::uniform_int_distribution<size_t>(0, N - 1)(m_random)];
    }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    // Seven draws in ten come from the table of edge amounts. The others are whole cents from 0.00
    // to 250000.00, for example 1234567 becomes 12345.67.
    double amount() { return chance(0.7) ? pick(kAmounts) : std::round(between(0, 25000000)) / 100.0; }
    // A day count for a member of that name, or none for any other member.
    std::optional<double> dayCount(const QString& name) {
        if (name == "m_dDaysInYear")
            return chance(0.5) ? 365.0 : 366.0;
        // The match is on the prefix, so a new proration member with the same start of name stays
        // within its range without a change here.
        if (name.startsWith("m_dProrateDays"))
            return double(between(0, 365));
        return std::nullopt;
    }

    // A record's members, each set with a chance; the days of the year stay 365 or 366 and
    // each proration count 0 to 365, as a return's day counts always are.
    QJsonObject record(CSettableRecord& kinds, double p) {
        // The visitor uses only the member names and ignores the references it is given, so the
        // visited record keeps its values and merely tells which members exist. The drawn values
        // go to the JSON object.
        struct Filler : RecordVisitor {
            Generator& g;
            double p;
            QJsonObject out;
            Filler(Generator& generator, double probability) : g(generator), p(probability) {}
            void amount(const char* name, double&) override {
                if (g.chance(p)) {
                    // The name is asked first, because a random amount such as -5000 in a day
                    // count would be a return that cannot occur. Only members without a day count
                    // fall back to amount().
                    std::optional<double> days = g.dayCount(name);
                    out.insert(name, days ? *days : g.amount());
                }
            }
            void integer(const char* name, int&) override {
                if (g.chance(p))
                    out.insert(name, g.pick(kWholeNumbers));
            }
            void flag(const char* name, bool&) override {
                if (g.chance(p))
                    out.insert(name, g.chance(0.5));
            }
            // A residence date is one of the tax year, and no entry comes after a departure.
            void text(const char* name, CString&) override {
                // The two dates are picked independently, and the tables keep them in order: the
                // latest entry, 2021-06-01, equals the earliest departure. A later entry or an
                // earlier departure added here would break that.
                static const char* const kEntries[] = {"", "2021-01-01", "2021-03-31", "2021-06-01"};
                static const char* const kDepartures[] = {"", "2021-06-01", "2021-08-27", "2021-12-31"};
                if (!g.chance(p))
                    return;
                if (std::strcmp(name, "m_dateOfEntry") == 0)
                    out.insert(name, g.pick(kEntries));
                else if (std::strcmp(name, "m_dateOfDeparture") == 0)
                    out.insert(name, g.pick(kDepartures));
                else
                    out.insert(name, g.pick(kTexts));
            }
        } filler(*this, p);
        kinds.visitMembers(filler);
        return filler.out;
    }

    // Draws a value that the reader accepts for this particular field. The kind decides which
    // class the field is cast to, so each cast is valid only under its own case.
    QJsonValue fieldValue(const CField& field) {
        switch (field.kind()) {
        case CField::Kind::Float:
        case CField::Kind::Percent: {
            // A line that cannot be negative takes the amount's magnitude (the file refuses a
            // negative one).
            const double value = amount();
            // With the drawn amount -0.3, a line that may be negative gets -0.3 and any other gets
            // 0.3.
            return static_cast<const CFloatField&>(field).entryMayBeNegative() ? value : std::fabs(value);
        }
        case CField::Kind::Int: return pick(kWholeNumbers);
        // Half the values are true or false and half are whole numbers, so both ways of writing a
        // flag in the file are used.
        case CField::Kind::Bool: return chance(0.5) ? QJsonValue(chance(0.5)) : QJsonValue(pick(kWholeNumbers));
        case CField::Kind::String: {
            // A text as long as the line holds, at most (the file refuses a longer one).
            const auto& line = static_cast<const CStringField&>(field);
            const QString text = QString::fromUtf8(line.m_bDigitsOnly ? pick(kDigitTexts) : pick(kTexts));
            // A length of 0 or less is treated as no limit. With room for 5 characters "Smith &
            // Sons <Ltd>" becomes "Smith", and with no limit it stays whole.
            const int room = line.m_nMaxLength;
            return room > 0 ? text.left(room) : text;
        }
        case CField::Kind::Date: {
            // A date the line takes, or none (the file refuses another).
            const char* date = pick(kDates);
            return static_cast<const CDateField&>(field).takes(QDate::fromString(date, "yyyy-MM-dd")) ? date : "";
        }
        }
        // Reached only for a kind that no case handles; the field then gets a JSON null.
        return QJsonValue();
    }

    // Each single form is present with a chance of 0.4, and three in ten of those present are left
    // empty.
    QJsonObject federalForms() {
        QJsonObject forms;
        for (const char* key : kFederalForms) {
            if (!chance(0.4))
                continue;
            // An empty object is a form that is present with nothing entered.
            host::ReturnInput kinds = host::readReturnText(QByteArray("{\"federalForms\": {\"") + key + "\": {}}}");
            // The record that the host just built for the empty form serves as the list of member
            // names, so this test needs no table from form key to record class. The form must have
            // been accepted by the reader, since front() needs a non-empty list.
            forms.insert(key, chance(0.3) ? QJsonObject() : record(*kinds.forms.all().front(), 0.6));
        }
        QJsonArray foreign;
        for (int i = between(0, 3); i > 0; --i) {
            TaxData_T2209_2036 kinds;
            foreign.append(record(kinds, 0.7));
        }
        // When no record was drawn, one file in five still carries an empty array, so both a
        // missing key and an empty list are read.
        if (!foreign.isEmpty() || chance(0.2))
            forms.insert("T2209_2036", foreign);
        return forms;
    }

    QJsonObject ontario() {
        QJsonObject forms;
        // This manager calculates nothing. It creates sample forms whose field lists give the
        // names and kinds to draw for.
        ManagerPtr manager = newManager();
        for (const host::OntarioFormKind& kind : host::kOntarioForms) {
            if (!chance(0.5))
                continue;
            // The sample is created unattached and deleted unattached, so the manager never refers
            // to it. The values are JSON copies and stay usable after the form is gone.
            CTaxData_Form* form = manager->CreateFormData(kind.id, false);
            QJsonObject values;
            for (CField* field : form->m_fieldList)
                if (chance(0.3))
                    values.insert(field->m_name, fieldValue(*field));
            manager->DeleteFormData(form, false);
            forms.insert(kind.key, values);
        }
        return forms;
    }

    // Builds one filer. The same shape serves the root of the file and the spouse, which is why
    // household can nest it.
    QJsonObject oneReturn() {
        QJsonObject r;
        // The value 9 fills four of the eight places, so it is drawn half the time. The two
        // provinces are picked separately and agree in about 31 percent of returns (1/4 + 4/64),
        // which leaves many returns where they differ.
        const int provinces[] = {9, 9, 9, 9, 2, 11, 14, 0};
        r.insert("yearEndProvince", pick(provinces));
        r.insert("mainTaxProvince", pick(provinces));
        TaxData_T1New kinds;
        r.insert("federal", record(kinds, 0.5));
        QJsonArray dependants;
        // The entries of a braced list are evaluated from left to right, so the draws for a
        // dependant happen in a fixed order.
        for (int i = between(0, 4); i > 0; --i)
            dependants.append(QJsonObject{{"name", pick(kTexts)},
                                          {"birthDate", pick(kDates)},
                                          {"qualifying", chance(0.5)},
                                          {"impaired", chance(0.3)},
                                          {"netIncome", amount()}});
        r.insert("dependants", dependants);
        r.insert("federalForms", federalForms());
        r.insert("ontario", ontario());
        return r;
    }

    // The text is compact on purpose: withNonFiniteNumber finds a number by the digit or minus
    // sign directly after a colon, and an indented text would put a space between them.
    QByteArray household() {
        QJsonObject r = oneReturn();
        if (chance(0.3))
            r.insert("spouse", oneReturn());
        return QJsonDocument(r).toJson(QJsonDocument::Compact);
    }

    // Lets code outside the class draw from the same sequence. Such a draw advances the generator
    // like any other.
    std::mt19937& engine() { return m_random; }

private:
    // The engine's sequence is fixed by the C++ standard but the distributions are not, so a seed
    // reproduces the same return only with the same standard library. The tests compare two runs
    // within one process and do not depend on particular values.
    std::mt19937 m_random;
};

// A value built with Qt's JSON classes, as the host's strict reader gives it.
host::Json strictValue(const QJsonValue& value) {
    // The value is wrapped in an object because a QJsonDocument takes only an object or an array
    // as its root. It is then written out and parsed again, so it passes through the same reader
    // as a file.
    return host::parseDocument(QJsonDocument(QJsonObject{{"v", value}}).toJson())["v"];
}

// The full road for a return file's text, as JSON text, with the return lines checked.
QByteArray computeReturn(const QByteArray& json) {
    host::ReturnInput input = host::readReturnText(json);
    // The input is declared before the household and therefore destroyed after it.
    host::Household household(moduleFactory(), input);
    household.calculate();
    // The spouse pointer is null for a return without one, hence the check in the loop.
    for (host::Filer* filer : {&household.filer(), household.spouse()}) {
        if (!filer)
            continue;
        // The number of lines found in the text must equal the count kept while writing, so a line
        // that is lost or counted twice is noticed.
        QByteArray lines = host::returnLinesText(*filer);
        EXPECT_EQ(countReturnLines(lines), filer->lineCount) << lines.toStdString();
    }
    QByteArray first = QJsonDocument(host::jsonReport(household)).toJson();
    // Schedule ON(S11) line 8 takes the adoption amount that the previous calculation left on
    // ON428, so recalculations agree from the second on.
    household.calculate();
    QByteArray second = QJsonDocument(host::jsonReport(household)).toJson();
    // The third calculation is compared with the second, not with the first. The first report is
    // what the caller compares between two fresh households.
    household.calculate();
    EXPECT_EQ(QJsonDocument(host::jsonReport(household)).toJson(), second);
    return first;
}

// Each return is computed twice from the same text with a new household each time, so a difference
// means that a result depends on something other than the input, such as uninitialised memory or
// state left by the first run.
TEST(HostRobustness, RandomReturnsGoThroughTheFullRoadAndAlwaysGiveTheSameResult) {
    ASSERT_NE(moduleFactory(), nullptr);
    for (unsigned seed = 1; seed <= 60; ++seed) {
        Generator generator(seed);
        QByteArray json = generator.household();
        // On a failure the whole return is printed, so it can be run again by itself without the
        // generator.
        SCOPED_TRACE(json.toStdString());
        QByteArray once, again;
        // An InputError also fails here, so the generator may only produce values that the reader
        // accepts. A stricter rule in the reader needs a matching restriction in the generator.
        ASSERT_NO_THROW(once = computeReturn(json));
        ASSERT_NO_THROW(again = computeReturn(json));
        EXPECT_EQ(once, again);
    }
}

// Replaces one number of a return file by a token that is not a finite number.
QByteArray withNonFiniteNumber(const QByteArray& json, std::mt19937& random, const char* token) {
    // Collects the positions where a member's number starts. In {"a":1.5,"b":"0"} only position 5
    // qualifies, because the quoted 0 has a quote after its colon.
    std::vector<int> numbers;
    for (int i = 1; i < json.size(); ++i)
        if (json[i - 1] == ':' && (json[i] == '-' || (json[i] >= '0' && json[i] <= '9')))
            numbers.push_back(i);
    // An empty result tells the caller that there was nothing to replace. It also keeps size() - 1
    // below from wrapping around.
    if (numbers.empty())
        return QByteArray();
    int start = numbers[std::uniform_int_distribution<size_t>(0, numbers.size() - 1)(random)];
    int end = start + 1;
    // The whole number is replaced up to the next separator, including decimals and exponent: 1.5
    // in {"a":1.5,"b":"0"} gives {"a":NaN,"b":"0"}.
    while (end < json.size() && json[end] != ',' && json[end] != '}' && json[end] != ']')
        ++end;
    return json.left(start) + token + json.mid(end);
}

TEST(HostRobustness, ANumberThatIsNotFiniteIsRejectedWherePutAndNothingIsComputed) {
    ASSERT_NE(moduleFactory(), nullptr);
    // The first four are not JSON numbers at all. The last two are well-formed but too large for a
    // double, so they would turn into infinity if the reader did not check the converted value.
    const char* const tokens[] = {"NaN", "-NaN", "Infinity", "-Infinity", "1e999", "-1e999"};
    int rejected = 0;
    for (unsigned seed = 100; seed < 140; ++seed) {
        Generator generator(seed);
        QByteArray json = withNonFiniteNumber(generator.household(), generator.engine(), generator.pick(tokens));
        if (json.isEmpty())
            continue;
        SCOPED_TRACE(json.toStdString());
        // The error may come from reading or from building the household, and both are before
        // calculate(), which is never called here. An exception of another type is not caught and
        // fails the test.
        try {
            host::ReturnInput input = host::readReturnText(json);
            host::Household household(moduleFactory(), input);
            ADD_FAILURE() << "accepted";
        } catch (const host::InputError& error) {
            EXPECT_TRUE(QString(error.what()).contains("not a finite number")) << error.what();
            // The error must also say where the number stands, not only that there is one.
            EXPECT_FALSE(error.keyPath().isEmpty());
            ++rejected;
        }
    }
    // Returns without a number are skipped, so this bound keeps the test from passing with hardly
    // anything checked. Of the 40 seeds at least 31 must end in a rejection.
    EXPECT_GT(rejected, 30);
}

// Random uses of one manager with the forms ON428, ON479 and ON-BEN always attached when a
// pass runs: forms created and deleted (attached or not, with or without detach, of a
// foreign class), the passes, queries and checks in any order, and every form's return
// lines. Returns a trace of what the module answered.
class ManagerSession {
public:
    // Prepares two managers with their own federal return and a shared list of dependants. The
    // managers hold plain pointers to members of this session, so the session must stay in place
    // while they are in use.
    explicit ManagerSession(unsigned seed) : g(seed), manager(newManager()), spouse(newManager()) {
        // Set before the random fill, so that a day count drawn there replaces it.
        federal.m_dDaysInYear = 365;
        fillFederal(federal);
        fillFederal(spouseFederal);
        manager->m_pReturn = &federal;
        manager->m_pDepInfo = &dependants;
        spouse->m_pReturn = &spouseFederal;
        spouse->m_pDepInfo = &dependants;
        other.m_pReturn = &spouseFederal;
        federal.SetDepInfo(&dependants);
        dependants.records.resize(static_cast<size_t>(g.between(0, 3)));
        for (DependantRecord& d : dependants.records)
            d.birthDate = QDate::fromString(g.pick(kDates), "yyyy-MM-dd");
        manager->InitTaxBrackets();
        spouse->InitTaxBrackets();
        for (int id : kRequired) {
            attach(*manager, id, attached);
            attach(*spouse, id, spouseAttached);
        }
        // The vector owns the records and the list holds the plain pointers that CalcProvTax
        // takes. The records are separate allocations, so growth of the vector does not move them.
        for (int i = g.between(0, 3); i > 0; --i)
            foreignForms.push_back(std::make_unique<TaxData_T2209_2036>());
        for (auto& form : foreignForms)
            foreignList.push_back(form.get());
    }

    // Each form goes back to the manager that created it. This runs before the members are
    // destroyed, so both managers still exist. A form missing from these lists would show up as a
    // leak in the sanitizer build.
    ~ManagerSession() {
        for (CTaxData_Form* form : owned)
            manager->DeleteFormData(form, true);
        for (CTaxData_Form* form : spouseOwned)
            spouse->DeleteFormData(form, true);
        if (hasWizard)
            manager->DeleteWizData();
    }

    QByteArray run(int steps) {
        for (int i = 0; i < steps; ++i)
            step();
        return trace;
    }

private:
    static constexpr int kDisabilityClaimForms[] = {FORM_T1, FORM_ON428, FORM_SCH5};
    static constexpr int kRequired[] = {FORM_ON428, FORM_ON479, FORM_ON_BEN};
    static constexpr int kIds[] = {FORM_ON428,    FORM_ON479,    FORM_ON_SCH2, FORM_ON_SCH11, FORM_T1219ON, FORM_T1221,
                                   FORM_ON_BEN,   FORM_ON_SCH12, FORM_ON428_A, FORM_ON479_A,  57,           0};

    // Carries an id that the manager knows but is not one of its own form classes. It lives on the
    // stack in deleteForeignForm, so a manager that tried to free it would be caught by the
    // sanitizer.
    class ForeignForm : public CTaxData_Form {
    public:
        explicit ForeignForm(ENUMTYPE_FORM id) : CTaxData_Form(id) {}
    };

    // The random members pass through JSON and the host's own reader, so a record is filled the
    // same way as from a file.
    void fillFederal(TaxData_T1New& r) {
        host::readRecord(r, strictValue(g.record(r, 0.5)), "federal");
        r.SetDepInfo(&dependants);
    }

    // Records the form twice: in the list for its manager, which decides who deletes it, and in
    // the map of attached forms by id. The manager is recognised by its address.
    void attach(CProvincialTaxManager& m, int id, std::map<int, CTaxData_Form*>& current) {
        CTaxData_Form* form = m.CreateFormData(id, true);
        (&m == manager.get() ? owned : spouseOwned).push_back(form);
        current[id] = form;
    }

    // The trace is compared between two sessions, so it may hold only values that repeat. An
    // address would differ from run to run, which is why createForm notes whether a form came back
    // and not the pointer.
    void note(const QString& what) { trace += what.toUtf8() + "\n"; }

    void randomiseSomeFields(CTaxData_Form& form) {
        for (CField* field : form.m_fieldList)
            if (g.chance(0.2))
                host::setFieldFromJson(*field, strictValue(g.fieldValue(*field)), field->m_name);
    }

    void createForm() {
        int id = g.pick(kIds);
        bool attachIt = g.chance(0.6);
        CTaxData_Form* form = manager->CreateFormData(id, attachIt);
        note(QString("create %1 %2 -> %3").arg(id).arg(attachIt).arg(form != nullptr));
        if (!form)
            return;
        owned.push_back(form);
        // A second form with the same id takes over the entry. The earlier one stays in owned as
        // an unattached form and is deleted later like the rest.
        if (attachIt)
            attached[id] = form;
        form->m_nYearEndProvince = g.chance(0.8) ? PROV_ON : PROV_BC;
        randomiseSomeFields(*form);
    }

    void deleteForm() {
        // Without this check size() - 1 would wrap around to a huge index.
        if (owned.empty())
            return;
        size_t index = std::uniform_int_distribution<size_t>(0, owned.size() - 1)(g.engine());
        CTaxData_Form* form = owned[index];
        // Read now because the form no longer exists once the trace line needs its id.
        int id = form->formId();
        // count() comes first because operator[] would insert a null entry, and a required form
        // would then look attached when it is not.
        bool isAttached = attached.count(id) && attached[id] == form;
        // An attached form is always detached first, so that no member points to a deleted form.
        bool detach = isAttached || g.chance(0.5);
        // Removed from the list before the deletion, so that the destructor does not delete it a
        // second time.
        owned.erase(owned.begin() + static_cast<long>(index));
        note(QString("delete %1 %2 -> %3").arg(id).arg(detach).arg(manager->DeleteFormData(form, detach)));
        // The entry goes by id, even if another form holds it. If an older ON428 is deleted with
        // detach while a newer one is attached, the newer one loses its entry but stays in owned.
        if (detach)
            attached.erase(id);
        // The passes need the required forms, so a missing one is replaced at once, before the
        // next step can run a pass.
        for (int required : kRequired)
            if (!attached.count(required))
                attach(*manager, required, attached);
    }

    void deleteForeignForm() {
        ForeignForm foreign(g.pick(kIds));
        bool detach = g.chance(0.5);
        note(QString("delete foreign %1 %2 -> %3")
                 .arg(foreign.formId())
                 .arg(detach)
                 .arg(manager->DeleteFormData(&foreign, detach)));
        // Detaching works by id here too: the real form with that id loses its entry, remains in
        // owned, and is replaced below if it was a required one.
        if (detach)
            attached.erase(foreign.formId());
        for (int required : kRequired)
            if (!attached.count(required))
                attach(*manager, required, attached);
    }

    void query() {
        const int amountCodes[] = {5804, 5808, 5824, 5824269, 5828, 5829, 5832, 5833, 5836,
                                   5844, 5856, 583301, 583306, 63105, 11001, 4, 0};
        const int flagCodes[] = {61020, 61080, 60890, 61040, 0};
        // Starting from 0 gives the trace a defined value when the manager does not answer a code
        // and leaves the variable alone.
        double amount = 0;
        int flag = 0;
        int code = g.pick(amountCodes);
        int answer = manager->GetProvAmount(code, &amount);
        // Seventeen significant digits are enough to tell any two doubles apart, so even a
        // difference in the last bit shows up in the trace.
        note(QString("amount %1 -> %2 %3").arg(code).arg(answer).arg(amount, 0, 'g', 17));
        code = g.pick(flagCodes);
        answer = manager->GetProvFlag(code, &flag);
        note(QString("flag %1 -> %2 %3").arg(code).arg(answer).arg(flag));
        note(QString("payable %1").arg(manager->HasProvTaxPayable()));
        if (g.chance(0.2))
            note(QString("set 11001 -> %1").arg(manager->SetProvAmount(g.chance(0.8) ? 11001 : 5804, g.amount())));
    }

    // The list is emptied after it is noted, so the next group of messages does not repeat this
    // one.
    void messages(const char* what, std::list<CString>& texts) {
        for (const CString& text : texts)
            note(QString("%1: %2").arg(what, text));
        texts.clear();
    }

    void checks() {
        std::list<CString> texts;
        // Forms that are not attached are checked as well, since owned holds both sorts.
        for (CTaxData_Form* form : owned) {
            form->Validate(0, texts);
            form->Warning(texts);
        }
        messages("forms", texts);
        manager->CheckFormConsistency(texts, &federal, g.chance(0.5) ? &sch2 : nullptr, nullptr,
                                      g.chance(0.5) ? &sch9 : nullptr, g.chance(0.5) ? &sch11 : nullptr, nullptr,
                                      nullptr);
        manager->WarnOEPTCNotClaimed(&federal, nullptr, texts);
        // The partner is either a second manager of the module or one of a different class, and
        // the checks have to cope with both. The cast gives the two branches a common pointer
        // type.
        manager->CheckCoupleConsistency(texts, g.chance(0.5) ? spouse.get() : static_cast<CProvincialTaxManager*>(&other));
        messages("manager", texts);
    }

    void returnLines() {
        // One counter and one map serve all forms, so the count compared below is the total over
        // every form in owned.
        int count = 0;
        std::map<int, NetfileLineStru> map;
        NetfileGenObjParamStru param;
        param.pLineCount = &count;
        param.pLineMap = &map;
        char* buffer = nullptr;
        size_t size = 0;
        // The stream writes to memory that it allocates itself. Buffer and size are only
        // dependable after the stream is flushed or closed, so the file is closed before the text
        // is copied, and the buffer is then released with free.
        param.pFile = open_memstream(&buffer, &size);
        for (CTaxData_Form* form : owned)
            form->WriteNetfile(0, param);
        std::fclose(param.pFile);
        QByteArray text(buffer, static_cast<int>(size));
        std::free(buffer);
        EXPECT_EQ(countReturnLines(text), count) << text.toStdString();
        trace += text;
    }

    void interview() {
        // The flag follows whether wizard data exists, so that it is created before any copy and
        // deleted exactly once, here or in the destructor. After a deletion the next interview
        // step starts with new data.
        if (!hasWizard) {
            manager->CreateWizData();
            hasWizard = true;
        }
        switch (g.between(0, 2)) {
        case 0: manager->CopyFormsToWizData(); break;
        case 1: manager->CopyWizDataToForms(); break;
        default:
            manager->DeleteWizData();
            hasWizard = false;
        }
    }

    void step() {
        // Eighteen equally likely values: 0 to 16 have a case and 17 falls to the default, which
        // changes fields of a random form. A new case needs a higher upper bound, or it would
        // never be drawn or would take the default's place.
        switch (g.between(0, 17)) {
        case 0: createForm(); break;
        case 1: deleteForm(); break;
        case 2: deleteForeignForm(); break;
        case 3: manager->InitProvFormData(&federal, g.chance(0.5) ? &sch5 : nullptr); break;
        case 4:
            manager->PrepareProvTax(&federal, g.chance(0.5) ? &sch2 : nullptr, nullptr,
                                    g.chance(0.5) ? &dividend : nullptr, g.chance(0.5) ? &sch5 : nullptr,
                                    g.chance(0.5) ? &sch9 : nullptr, g.chance(0.5) ? &sch11 : nullptr, nullptr,
                                    nullptr, nullptr, nullptr);
            break;
        case 5: manager->CalcProvCredits(&federal, nullptr, nullptr, nullptr); break;
        case 6:
            manager->CalcProvTax(&federal, g.chance(0.5) ? &t2203 : nullptr, nullptr, nullptr, nullptr,
                                 g.chance(0.5) ? &t1206 : nullptr, foreignList, g.chance(0.5) ? &t691 : nullptr,
                                 nullptr, nullptr);
            break;
        case 7: manager->CalcBenefitEstimates(nullptr, &federal, &estimates); break;
        case 8: {
            // A new record for each call, so the noted summary shows nothing left from an earlier
            // one.
            ProvSummaryRecord summary;
            manager->FillProvSummary(&summary, nullptr, nullptr, nullptr);
            note(QJsonDocument(host::recordToJson(summary)).toJson(QJsonDocument::Compact));
            break;
        }
        case 9: manager->SyncDisabilityClaim(g.chance(0.2), g.pick(kDisabilityClaimForms), &federal); break;
        case 10: query(); break;
        case 11: checks(); break;
        case 12: returnLines(); break;
        case 13: manager->SyncSpouseIncomes(g.chance(0.5) ? spouse.get() : static_cast<CProvincialTaxManager*>(&other)); break;
        case 14:
            manager->ImportSpouseAmountsForS2(g.chance(0.5) ? spouse.get() : static_cast<CProvincialTaxManager*>(&other));
            break;
        case 15: manager->ImportSpouseOEPTCFlag(g.chance(0.5) ? spouse.get() : static_cast<CProvincialTaxManager*>(&other)); break;
        case 16: interview(); break;
        default:
            if (!owned.empty())
                randomiseSomeFields(*owned[std::uniform_int_distribution<size_t>(0, owned.size() - 1)(g.engine())]);
        }
        // Noted after every step, whatever it was, so that a pass without an answer of its own
        // still leaves a mark and the first differing line shows where two runs part.
        note(QString("totals %1 %2 estimates %3 %4")
                 .arg(federal.m_dProvincialTax, 0, 'g', 17)
                 .arg(federal.m_dProvincialCredits, 0, 'g', 17)
                 .arg(estimates.m_trilliumEstimate.m_value, 0, 'g', 17)
                 .arg(estimates.m_childBenefitEstimate.m_value, 0, 'g', 17));
    }

    // Declared first because members are initialised in order of declaration.
    Generator g;
    QByteArray trace;
    DependantInfoStruct dependants;
    TaxData_T1New federal;
    TaxData_T1New spouseFederal;
    TaxData_Sch5 sch5;
    TaxData_Sch2 sch2;
    TaxData_Sch9 sch9;
    TaxData_Sch11 sch11;
    TaxData_Dividend dividend;
    TaxData_T2203 t2203;
    TaxData_T691 t691;
    TaxData_T1206New t1206;
    std::vector<std::unique_ptr<TaxData_T2209_2036>> foreignForms;
    std::list<TaxData_T2209_2036*> foreignList;
    BenefitEstimateRecord estimates;
    // The managers come after the records they point to, so they are destroyed before them.
    ManagerPtr manager;
    ManagerPtr spouse;
    TableTaxManager other;
    // Holds every form created by the manager and not yet deleted. The maps of attached forms
    // below only refer to forms in these lists and own nothing.
    std::vector<CTaxData_Form*> owned;
    std::vector<CTaxData_Form*> spouseOwned;
    std::map<int, CTaxData_Form*> attached;
    std::map<int, CTaxData_Form*> spouseAttached;
    bool hasWizard = false;
};

TEST(HostRobustness, RandomSequencesOfFormsAndPassesNeverBreakTheManager) {
    ASSERT_NE(moduleFactory(), nullptr);
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        // The session is a temporary that is destroyed at the end of this statement, so the second
        // run starts after the first has released its forms. The trace is returned by value and
        // survives it.
        QByteArray once = ManagerSession(seed).run(200);
        QByteArray again = ManagerSession(seed).run(200);
        EXPECT_EQ(once, again);
    }
}

}  // namespace
