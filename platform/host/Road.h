#pragma once
// The host's road through a return: one Ontario manager per return with its forms
// attached, the passes in the order the data flow needs, the checks, the summary, the
// estimates and the return lines. A household is built once and recalculated on each
// edit, reusing its managers and forms.
#include "ReturnInput.h"

#include <brennick/CString.h>
#include <brennick/Netfile.h>
#include <corvale/CProvincialTaxManager.h>
#include <corvale/HostRecords.h>

#include <QByteArray>
#include <QString>

#include <list>
#include <map>
#include <memory>
#include <vector>

namespace host {

struct OntarioFormKind;

struct Message {
    QString source;  // the form key, or "manager"
    QString check;   // "Validate", "Warning", "CheckFormConsistency", ...
    QString text;
};

struct AttachedForm {
    ENUMTYPE_FORM id;
    const char* key;
    CTaxData_Form* form;
    QByteArray returnLines;  // exactly as the form's WriteNetfile wrote them
};

// How a settled calculation went: the runs of the road it took, and whether its last run
// changed no field.
struct Settling {
    int runs = 0;
    bool settled = false;
};

// The provincial summary as a fresh record holds it, kept in place for the next calculation.
void clearSummary(ProvSummaryRecord& summary);

// Where the return lines go: into text kept per form, or into a null stream (counted
// and recorded only, as when the host only needs the field-code map).
enum class LineOutput { Text, NullStream };

// One return and its Ontario manager. Owns the manager and the forms it had the manager
// create; detaches and deletes them through the manager when destroyed.
class Filer {
public:
    Filer(GetTaxManagerFn factory, ReturnInput& input, bool coupled);
    ~Filer();
    Filer(const Filer&) = delete;
    Filer& operator=(const Filer&) = delete;

    CProvincialTaxManager& manager() { return *m_manager; }
    ReturnInput& input() { return m_input; }
    TaxData_T1New& federal() { return *m_input.federal; }
    const std::vector<AttachedForm>& forms() const { return m_forms; }
    // The attached form of that id, or null.
    CTaxData_Form* form(ENUMTYPE_FORM id) const;

    // Steps of the road, each one call (or one group of calls) of the manager.
    void resetFederalTotals();
    void initialise();
    void prepare();
    void credits();
    void tax();
    void estimates();
    void summary();
    void formChecks();
    void managerChecks(Filer* spouse);
    void writeReturnLines(LineOutput output);

    std::vector<Message> messages;
    BenefitEstimateRecord estimateRecord;
    std::unique_ptr<ProvSummaryRecord> summaryRecord;
    int lineCount = 0;
    std::map<int, NetfileLineStru> lineMap;

private:
    void attachForms();
    void applyOntarioValues();
    void releaseForms();
    void describeReturn(CTaxData_Form& form) const;
    bool hasFederalForm(int federalFormId) const;
    bool wantsForm(const OntarioFormKind& kind) const;
    void addMessages(const char* source, const char* check, std::list<CString>& texts);

    class LineStream;

    ReturnInput& m_input;
    bool m_coupled;
    std::unique_ptr<CProvincialTaxManager> m_manager;
    std::vector<AttachedForm> m_forms;
    std::unique_ptr<LineStream> m_lineStream;  // made on the first calculation that keeps the text
};

// The filer and, for a couple, the spouse.
class Household {
public:
    // Builds the managers, attaches the forms and sets every Ontario value the input
    // states; throws InputError (before anything is calculated) for a value that does
    // not fit its field.
    Household(GetTaxManagerFn factory, ReturnInput& input);
    ~Household();

    // The full road, from the reset of the federal totals to the return lines.
    void calculate(LineOutput output = LineOutput::Text);
    // The road run again until a run changes no field of any attached form, at most
    // kMaxRoadRuns times: some lines take what another form held after the previous run
    // (Schedule ON(S11) line 3 takes ON428 line 31, Schedule ON(S2) the spouse's amounts).
    const Settling& calculateSettled(LineOutput output = LineOutput::Text);
    // How the last settled calculation went.
    const Settling& settling() const { return m_settling; }

    static constexpr int kMaxRoadRuns = 5;

    Filer& filer() { return *m_filer; }
    Filer* spouse() { return m_spouse.get(); }

private:
    std::vector<double> fieldValues() const;

    std::unique_ptr<Filer> m_filer;
    std::unique_ptr<Filer> m_spouse;
    Settling m_settling;
};

}  // namespace host
