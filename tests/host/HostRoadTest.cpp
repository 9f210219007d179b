// The host's road against a recording manager: which operations it calls, in which order,
// for one filer and for a couple, and that every form and manager is released whether the
// return is computed or rejected.
#include <host/InputError.h>
#include <host/Report.h>
#include <host/ReturnInput.h>
#include <host/Road.h>

#include <corvale/FederalReturn.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A recording manager and its forms stand in for the real Ontario module, and each call the host
// makes on them is appended to one shared log as "owner:call", such as "A:PrepareProvTax" or
// "B:Validate(24)". The tests build a household from a short JSON text, run its calculation and
// compare the log with the order the data flow requires. Counters of managers and living forms
// show whether everything made was also released. The globals are shared by all tests, so the
// fixture resets them before each one, and tests that loop over cases reset again what they depend
// on.
std::vector<std::string> g_log;
// Also gives the next manager its letter, so it must be 0 before a household is built if its filer
// is to be "A" and the spouse "B".
int g_managersMade = 0;
// Raised by the form's constructor and lowered by its destructor: anything but 0 after a household
// is gone means a leaked form or one deleted twice.
int g_formsAlive = 0;
// How many more runs of the tax pass change the amount of a manager's first form (each
// adds 1 to it), and of which manager ("A", "B"; empty: of any).
int g_changingRuns = 0;
std::string g_changingManager;

// A form of the given id with one registered amount, "fld_x", that logs the host's calls.
class RecordingForm : public CTaxData_Form {
public:
    // "fld_x" is the one name a return can set on this form; a return that names "fld_y" is
    // rejected, which the rejection test relies on.
    RecordingForm(ENUMTYPE_FORM id, std::string owner) : CTaxData_Form(id), m_owner(std::move(owner)) {
        registerField(x, "fld_x");
        ++g_formsAlive;
    }
    ~RecordingForm() override { --g_formsAlive; }

    // Adds exactly one message per form, so the number of messages tells how many forms were
    // checked.
    int Validate(unsigned char, std::list<CString>& messages) override {
        log("Validate");
        messages.push_back("checked");
        return 1;
    }
    void Warning(std::list<CString>&) override { log("Warning"); }
    // The line count goes up by one whether or not there is a file to write to, so after one
    // calculation it equals the number of forms filed.
    void WriteNetfile(unsigned char, NetfileGenObjParamStru& p) override {
        log("WriteNetfile");
        if (p.pFile)
            std::fprintf(p.pFile, "<comm:ReturnLine>\n<comm:FieldCode>%d</comm:FieldCode>\n"
                                  "<comm:FieldValue>1</comm:FieldValue>\n</comm:ReturnLine>\n", m_nFormId);
        ++*p.pLineCount;
    }

    CFloatField x{0.0, 0};

private:
    void log(const char* what) { g_log.push_back(m_owner + ":" + what + "(" + std::to_string(m_nFormId) + ")"); }
    std::string m_owner;
};

// Answers like an Ontario manager where the road depends on it (forms, counterparts) and
// logs every other call with the name of the manager: A for the first made, B for the second.
class RecordingManager : public CProvincialTaxManager {
public:
    RecordingManager() : CProvincialTaxManager(PROV_ON), name(1, char('A' + g_managersMade++)) {}
    ~RecordingManager() override { log("deleted"); }

    // The host gets a raw pointer and hands it back through DeleteFormData. `made` only remembers
    // the order of creation and is not updated on deletion, so its pointers may be used only while
    // the forms are attached.
    CTaxData_Form* CreateFormData(int id, bool attach) override {
        log("CreateFormData(" + std::to_string(id) + (attach ? ",attach)" : ")"));
        made.push_back(new RecordingForm(id, name));
        return made.back();
    }
    // Logs before deleting, since the entry needs the form's id. The deletion runs the recording
    // form's own destructor, which lowers g_formsAlive.
    int DeleteFormData(CTaxData_Form* form, bool detach) override {
        log(std::string("DeleteFormData(") + std::to_string(form->formId()) + (detach ? ",detach)" : ")"));
        delete form;
        return 1;
    }
    // The three federal forms that bring an Ontario form with them; 0 means that a form has no
    // counterpart.
    int GetCounterpartFormId(int id) override {
        switch (id) {
        case FORM_SCH2: return FORM_ON_SCH2;
        case FORM_SCH11: return FORM_ON_SCH11;
        case FORM_T778: return FORM_ON479_A;
        default: return 0;
        }
    }
    void InitTaxBrackets() override { log("InitTaxBrackets"); }
    void InitProvFormData(TaxData_T1New*, TaxData_Sch5* sch5) override {
        log(sch5 ? "InitProvFormData(Sch5)" : "InitProvFormData");
    }
    void SyncDisabilityClaim(bool skip, int formId, CTaxData_Form*) override {
        log("SyncDisabilityClaim(" + std::to_string(skip) + "," + std::to_string(formId) + ")");
    }
    // Keeps the federal totals as they stand before the later passes add to them, which shows
    // whether the host cleared the amounts typed into the return.
    void PrepareProvTax(TaxData_T1New* r, TaxData_Sch2*, void*, TaxData_Dividend*, TaxData_Sch5*, TaxData_Sch9*,
                        TaxData_Sch11*, void*, void*, void*, void*) override {
        totalsAtPreparation = {r->m_dProvincialTax, r->m_dProvincialCredits};
        log("PrepareProvTax");
    }
    // Adds to the total instead of setting it, as CalcProvTax does too: a second calculation that
    // did not start from zero would show 10 here and 20 for the tax.
    void CalcProvCredits(TaxData_T1New* r, void*, void*, void*) override {
        r->m_dProvincialCredits += 5;
        log("CalcProvCredits");
    }
    void CalcProvTax(TaxData_T1New* r, TaxData_T2203*, void*, void*, void*, TaxData_T1206New*,
                     std::list<TaxData_T2209_2036*>& foreign, TaxData_T691*, void*, void*) override {
        r->m_dProvincialTax += 10;
        // A run is used up only when it belongs to the chosen manager, so with "B" chosen the
        // filer's passes leave the counter alone. The form changed is the first one created, so at
        // least one must exist by now.
        if (g_changingRuns > 0 && (g_changingManager.empty() || g_changingManager == name)) {
            --g_changingRuns;
            made.front()->x.m_value += 1;
        }
        log("CalcProvTax(" + std::to_string(foreign.size()) + ")");
    }
    void CalcBenefitEstimates(void*, TaxData_T1New*, BenefitEstimateRecord* e) override {
        log(e ? "CalcBenefitEstimates" : "CalcBenefitEstimates(null)");
    }
    void SyncSpouseIncomes(CProvincialTaxManager* s) override { log("SyncSpouseIncomes(" + nameOf(s) + ")"); }
    void ImportSpouseAmountsForS2(CProvincialTaxManager* s) override {
        log("ImportSpouseAmountsForS2(" + nameOf(s) + ")");
    }
    void ImportSpouseOEPTCFlag(CProvincialTaxManager* s) override { log("ImportSpouseOEPTCFlag(" + nameOf(s) + ")"); }
    // Returns 0 although it adds a message; the message must still reach the filer's list.
    int CheckFormConsistency(std::list<CString>& m, TaxData_T1New*, TaxData_Sch2*, void*, TaxData_Sch9*,
                             TaxData_Sch11*, void*, void*) override {
        m.push_back("consistency");
        log("CheckFormConsistency");
        return 0;
    }
    int CheckCoupleConsistency(std::list<CString>&, CProvincialTaxManager* s) override {
        log("CheckCoupleConsistency(" + nameOf(s) + ")");
        return 0;
    }
    // The reverse of CheckFormConsistency: it returns 1 but adds no message, so the message count
    // does not include it.
    int WarnOEPTCNotClaimed(TaxData_T1New*, void*, std::list<CString>&) override {
        log("WarnOEPTCNotClaimed");
        return 1;
    }
    void FillProvSummary(ProvSummaryRecord* s, void*, void*, void*) override {
        log(s ? "FillProvSummary" : "FillProvSummary(null)");
    }

    std::string name;
    std::pair<double, double> totalsAtPreparation{-1, -1};
    std::vector<RecordingForm*> made;

private:
    // The cast is unchecked and holds because every manager in these tests comes from
    // makeRecordingManager.
    static std::string nameOf(CProvincialTaxManager* m) { return static_cast<RecordingManager*>(m)->name; }
    void log(const std::string& what) { g_log.push_back(name + ":" + what); }
};

CProvincialTaxManager* makeRecordingManager() { return new RecordingManager(); }

class HostRoad : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        g_managersMade = 0;
        g_formsAlive = 0;
        g_changingRuns = 0;
        g_changingManager.clear();
    }

    // Position of the first entry equal to what, or -1.
    static long at(const std::string& what) {
        auto it = std::find(g_log.begin(), g_log.end(), what);
        return it == g_log.end() ? -1 : it - g_log.begin();
    }

    // The forms log under their manager's letter, so their three calls are filtered out by name
    // and the "A:" prefix is cut off. "WarnOEPTCNotClaimed" stays, because it does not contain
    // "Warning".
    static std::vector<std::string> managerCalls(const std::string& name) {
        std::vector<std::string> calls;
        for (const std::string& entry : g_log)
            if (entry.rfind(name + ":", 0) == 0 && entry.find("Validate") == std::string::npos &&
                entry.find("Warning") == std::string::npos && entry.find("WriteNetfile") == std::string::npos)
                calls.push_back(entry.substr(name.size() + 1));
        return calls;
    }
};

TEST_F(HostRoad, OneFilerGoesThroughEveryPassInTheOrderTheDataFlowNeeds) {
    host::ReturnInput input = host::readReturnText(R"({"federal": {"m_dProvincialTax": 999, "m_dProvincialCredits": 99},
        "federalForms": {"Sch5": {}, "T2209_2036": [{}, {}]}})");
    {
        // The household lives in an inner block so that its releases are in the log before the
        // whole log is compared.
        host::Household household(&makeRecordingManager, input);
        household.calculate();
        auto& manager = static_cast<RecordingManager&>(household.filer().manager());
        // The return gave 999 and 99; both must be cleared before the first pass sees them.
        EXPECT_EQ(manager.totalsAtPreparation, std::make_pair(0.0, 0.0));
        EXPECT_EQ(household.filer().federal().m_dProvincialTax, 10.0);

        household.calculate();  // a recalculation starts the federal totals again
        EXPECT_EQ(household.filer().federal().m_dProvincialTax, 10.0);
        EXPECT_EQ(household.filer().federal().m_dProvincialCredits, 5.0);
    }
    const std::vector<std::string> creation = {
        "CreateFormData(24,attach)",  "CreateFormData(169,attach)", "CreateFormData(58,attach)",
        "CreateFormData(25,attach)",  "CreateFormData(142,attach)", "CreateFormData(106,attach)",
        "CreateFormData(140,attach)", "InitTaxBrackets",
    };
    // The 2 in CalcProvTax(2) is the two empty T2209_2036 entries of the return, and "(Sch5)"
    // shows that the schedule was passed on rather than null.
    const std::vector<std::string> road = {
        "InitProvFormData(Sch5)", "SyncDisabilityClaim(0,1)", "PrepareProvTax", "CalcProvCredits", "CalcProvTax(2)",
        "CalcBenefitEstimates",   "FillProvSummary",          "CheckFormConsistency", "WarnOEPTCNotClaimed",
    };
    // Forms are released in the order they were created, and the manager goes last because it is
    // what deletes them.
    const std::vector<std::string> release = {
        "DeleteFormData(24,detach)",  "DeleteFormData(169,detach)", "DeleteFormData(58,detach)",
        "DeleteFormData(25,detach)",  "DeleteFormData(142,detach)", "DeleteFormData(106,detach)",
        "DeleteFormData(140,detach)", "deleted",
    };
    std::vector<std::string> expected = creation;
    // The road is there twice for the two calculations, while creation and release are there once:
    // a recalculation reuses the same forms.
    expected.insert(expected.end(), road.begin(), road.end());
    expected.insert(expected.end(), road.begin(), road.end());
    expected.insert(expected.end(), release.begin(), release.end());
    EXPECT_EQ(managerCalls("A"), expected);
    EXPECT_EQ(g_formsAlive, 0);
}

TEST_F(HostRoad, EveryAttachedFormIsCheckedAndFiledAfterThePasses) {
    host::ReturnInput input = host::readReturnText("{}");
    host::Household household(&makeRecordingManager, input);
    household.calculate();
    for (int id : {24, 169, 58, 25, 142, 106, 140}) {
        std::string suffix = "(" + std::to_string(id) + ")";
        EXPECT_LT(at("A:WarnOEPTCNotClaimed"), at("A:WriteNetfile" + suffix)) << id;
        EXPECT_LT(at("A:FillProvSummary"), at("A:Validate" + suffix)) << id;
        EXPECT_LT(at("A:Validate" + suffix), at("A:Warning" + suffix)) << id;
    }
    // One message per form from Validate, then the manager's.
    const std::vector<host::Message>& messages = household.filer().messages;
    // Seven forms with one message each, plus the one from CheckFormConsistency.
    ASSERT_EQ(messages.size(), 8u);
    EXPECT_EQ(messages.front().source, "ON428");
    EXPECT_EQ(messages.back().source, "manager");
    EXPECT_EQ(messages.back().check, "CheckFormConsistency");
    EXPECT_EQ(household.filer().lineCount, 7);
}

TEST_F(HostRoad, TheSchedulesWithAFederalCounterpartComeWithIt) {
    struct Case {
        const char* json;
        std::vector<int> extraForms;
    };
    const Case cases[] = {
        {R"({"federalForms": {"Sch2": {}}})", {FORM_ON_SCH2}},
        {R"({"federalForms": {"Sch11": {}}})", {FORM_ON_SCH11}},
        {R"({"federal": {"m_dLine21400": 3000}})", {FORM_ON479_A}},
        {R"({"federal": {"m_dLine21400": 0.005}})", {}},
        {R"json({"ontario": {"ON(S2)": {}, "ON479-A": {}}})json", {FORM_ON_SCH2, FORM_ON479_A}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        host::ReturnInput input = host::readReturnText(c.json);
        host::Household household(&makeRecordingManager, input);
        std::vector<int> ids;
        for (const host::AttachedForm& form : household.filer().forms())
            ids.push_back(form.id);
        std::vector<int> expected = {24, 169, 58, 25, 142, 106, 140};
        expected.insert(expected.end(), c.extraForms.begin(), c.extraForms.end());
        // Both lists are sorted because only the set of forms matters here, not the order of
        // attachment.
        std::sort(ids.begin(), ids.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(ids, expected);
    }
}

TEST_F(HostRoad, ACoupleExchangesWithTheSpouseBetweenThePasses) {
    host::ReturnInput input = host::readReturnText(R"({"spouse": {}})");
    {
        host::Household household(&makeRecordingManager, input);
        household.calculate();
    }
    for (const char* self : {"A", "B"}) {
        // Each spouse is checked in both roles, so an exchange made in one direction only would
        // fail.
        std::string me = self, other = me == "A" ? "B" : "A";
        SCOPED_TRACE(me);
        // Incomes before both passes of either return.
        for (const char* pass : {":CalcProvCredits", ":CalcProvTax(0)"}) {
            EXPECT_LT(at(me + ":SyncSpouseIncomes(" + other + ")"), at(me + pass));
            EXPECT_LT(at(me + ":SyncSpouseIncomes(" + other + ")"), at(other + pass));
        }
        // The spouse's Ontario amounts after the spouse's first pass, before the own second pass.
        EXPECT_GT(at(me + ":ImportSpouseAmountsForS2(" + other + ")"), at(other + ":PrepareProvTax"));
        EXPECT_LT(at(me + ":ImportSpouseAmountsForS2(" + other + ")"), at(me + ":CalcProvTax(0)"));
        // The spouse's trillium application once the spouse's ON-BEN is filled.
        EXPECT_GT(at(me + ":ImportSpouseOEPTCFlag(" + other + ")"), at(other + ":CalcProvCredits"));
        EXPECT_GT(at(me + ":CheckCoupleConsistency(" + other + ")"), at(other + ":CalcProvTax(0)"));
        EXPECT_GT(at(me + ":CheckCoupleConsistency(" + other + ")"), at(me + ":FillProvSummary"));
        EXPECT_GE(at(me + ":deleted"), 0);
    }
    EXPECT_EQ(g_formsAlive, 0);
}

TEST_F(HostRoad, AValueThatFitsNoFieldStopsBeforeAnyPassAndReleasesEverything) {
    // An unregistered field, a text for an amount, and a boolean for an amount in the spouse's
    // return.
    const char* cases[] = {
        R"({"ontario": {"ON428": {"fld_y": 1}}})",
        R"({"ontario": {"ON-BEN": {"fld_x": "text"}}})",
        R"({"spouse": {"ontario": {"ON479": {"fld_x": true}}}})",
    };
    for (const char* json : cases) {
        SCOPED_TRACE(json);
        g_log.clear();
        g_managersMade = 0;
        host::ReturnInput input = host::readReturnText(json);
        // The text itself is read without error; the constructor throws. The household's
        // destructor then never runs, so construction has to release what it had already made.
        EXPECT_THROW(host::Household(&makeRecordingManager, input), host::InputError);
        EXPECT_EQ(g_formsAlive, 0);
        EXPECT_EQ(std::count_if(g_log.begin(), g_log.end(),
                                [](const std::string& e) { return e.find(":deleted") != std::string::npos; }),
                  g_managersMade);
        // "Prov" occurs in the names of the tax passes but not in InitTaxBrackets, which belongs
        // to creation and may be logged.
        for (const std::string& entry : g_log) {
            EXPECT_EQ(entry.find("Prov"), std::string::npos) << entry;
            EXPECT_EQ(entry.find("Validate"), std::string::npos) << entry;
        }
    }
}

// The road runs again until a run changes no field: the first run is the base, each later
// one is compared with the run before; after five runs the report says it did not settle.
TEST_F(HostRoad, TheRoadRunsUntilARunChangesNoField) {
    struct Case {
        int changingRuns;  // runs of the tax pass that change an amount
        int runs;
        bool settled;
    };
    // With 2 changing runs the amount goes 1, 2, 2: run 3 equals run 2, so three runs settle it.
    // With 4, run 5 is the first to repeat and still counts as settled; with 5, run 5 differs from
    // run 4 and the limit is reached.
    const Case cases[] = {{0, 2, true}, {1, 2, true}, {2, 3, true}, {4, 5, true}, {5, 5, false}, {50, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.changingRuns);
        g_log.clear();
        g_managersMade = 0;
        host::ReturnInput input = host::readReturnText("{}");
        host::Household household(&makeRecordingManager, input);
        g_changingRuns = c.changingRuns;
        const host::Settling& settling = household.calculateSettled();
        EXPECT_EQ(settling.runs, c.runs);
        EXPECT_EQ(settling.settled, c.settled);
        // Counts the passes really made, so the reported number of runs is not taken on its word.
        EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "A:CalcProvTax(0)"), c.runs);
        const QString report = QString::fromUtf8(host::textReport(household));
        EXPECT_EQ(report.startsWith("The calculation did not settle: fields still changed on run 5 of the road"),
                  !c.settled)
            << report.left(200).toStdString();
    }
}

// A spouse's field counts as much as the filer's.
TEST_F(HostRoad, ASpouseFieldThatStillChangesKeepsTheRoadRunning) {
    host::ReturnInput input = host::readReturnText(R"({"spouse": {}})");
    host::Household household(&makeRecordingManager, input);
    // Only the spouse's amount changes, on the first two runs.
    g_changingManager = "B";
    // The spouse's amount goes 1, 2, 2, which takes three runs. If only the filer's fields were
    // compared, run 2 would look unchanged and end it there.
    g_changingRuns = 2;
    const host::Settling& settling = household.calculateSettled();
    EXPECT_EQ(settling.runs, 3);
    EXPECT_TRUE(settling.settled);
}

}  // namespace
