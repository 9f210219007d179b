#include "Road.h"

#include "InputError.h"
#include "OntarioForms.h"

#include <corvale/FederalReturn.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace host {

// One stream for every form and every calculation of a return: the bytes a form prints go
// into that form's text, handed over when the form is done.
class Filer::LineStream {
public:
    LineStream() {
        cookie_io_functions_t io{};
        io.write = &LineStream::write;
        m_file = fopencookie(this, "w", io);
        if (!m_file)
            throw std::bad_alloc();
    }
    ~LineStream() { std::fclose(m_file); }
    LineStream(const LineStream&) = delete;
    LineStream& operator=(const LineStream&) = delete;

    // The form's return lines, printed into text. What a form that failed midway left in
    // the stream is dropped, so that it never reaches the next form's text.
    void writeForm(CTaxData_Form& form, NetfileGenObjParamStru& param, QByteArray& text) {
        m_text = &text;
        param.pFile = m_file;
        bool failed = false;
        try {
            form.WriteNetfile(0, param);
            failed = std::fflush(m_file) != 0 || m_failed;
        } catch (...) {
            drop();
            throw;
        }
        if (failed) {
            drop();
            throw std::bad_alloc();
        }
        m_text = nullptr;
    }

private:
    void drop() {
        m_text = nullptr;
        std::fflush(m_file);
        std::clearerr(m_file);
        m_failed = false;
    }

    // Bytes with no form's text to go to are dropped. A text that cannot grow is a failed
    // write (0 bytes taken), reported once the form is done.
    static ssize_t write(void* cookie, const char* data, size_t size) {
        auto* self = static_cast<LineStream*>(cookie);
        if (!self->m_text)
            return static_cast<ssize_t>(size);
        try {
            self->m_text->append(data, static_cast<int>(size));
        } catch (...) {
            self->m_failed = true;
            return 0;
        }
        return static_cast<ssize_t>(size);
    }

    FILE* m_file = nullptr;
    QByteArray* m_text = nullptr;
    bool m_failed = false;
};

Filer::Filer(GetTaxManagerFn factory, ReturnInput& input, bool coupled)
    : summaryRecord(std::make_unique<ProvSummaryRecord>()), m_input(input), m_coupled(coupled),
      m_manager(factory()) {
    m_manager->m_pReturn = m_input.federal.get();
    m_manager->m_pDepInfo = &m_input.dependants;
    describeReturn(*m_input.federal);
    for (CSettableRecord* record : m_input.forms.all())
        if (auto* federalForm = dynamic_cast<CTaxData_Form*>(record))
            describeReturn(*federalForm);
    try {
        attachForms();
        m_manager->InitTaxBrackets();
        applyOntarioValues();
    } catch (...) {
        releaseForms();
        throw;
    }
}

Filer::~Filer() { releaseForms(); }

// What every form of the return knows of it: the provinces, whether the couple's returns
// are prepared together, and the dependants.
void Filer::describeReturn(CTaxData_Form& form) const {
    form.m_nYearEndProvince = m_input.yearEndProvince;
    form.m_nMainTaxProvince = m_input.mainTaxProvince;
    form.m_bCoupledReturn = m_coupled;
    form.SetDepInfo(&m_input.dependants);
}

// Detaches each form before destroying it, so that no member of the manager keeps
// pointing to a form that is gone.
void Filer::releaseForms() {
    for (AttachedForm& attached : m_forms)
        m_manager->DeleteFormData(attached.form, true);
    m_forms.clear();
}

// The federal forms that have an Ontario counterpart: Schedule 2, Schedule 11 and the child
// care expenses form (the return holds it when it claims child care expenses, line 21400).
constexpr int kFederalFormsWithCounterparts[] = {FORM_SCH2, FORM_SCH11, FORM_T778};

bool Filer::hasFederalForm(int federalFormId) const {
    switch (federalFormId) {
    case FORM_SCH2: return m_input.forms.sch2 != nullptr;
    case FORM_SCH11: return m_input.forms.sch11 != nullptr;
    case FORM_T778: return std::fabs(m_input.federal->m_dLine21400) >= 0.009;
    default: return false;
    }
}

// An Ontario form that is the counterpart of a federal form (ON(S2) of Schedule 2, ON(S11)
// of Schedule 11, ON479-A of the child care expenses form) goes with it: it is attached when
// the return has that federal form or states values for the Ontario form. Every other
// Ontario form is attached to every return.
bool Filer::wantsForm(const OntarioFormKind& kind) const {
    if (m_input.ontario.contains(kind.key))
        return true;
    bool paired = false;
    for (int federalFormId : kFederalFormsWithCounterparts) {
        if (m_manager->GetCounterpartFormId(federalFormId) != kind.id)
            continue;
        if (hasFederalForm(federalFormId))
            return true;
        paired = true;
    }
    return !paired;
}

void Filer::attachForms() {
    for (const OntarioFormKind& kind : kOntarioForms) {
        if (!wantsForm(kind))
            continue;
        CTaxData_Form* form = m_manager->CreateFormData(kind.id, true);
        if (!form)
            continue;
        m_forms.push_back({kind.id, kind.key, form, QByteArray()});
        describeReturn(*form);
    }
}

void Filer::applyOntarioValues() {
    QString ontarioPath = childPath(m_input.path, "ontario");
    for (auto formIt = m_input.ontario.begin(); formIt != m_input.ontario.end(); ++formIt) {
        const QString formKey = keyText(formIt.key());
        const OntarioFormKind* kind = ontarioFormByKey(formKey);
        QString formPath = childPath(ontarioPath, formKey);
        CTaxData_Form* target = kind ? form(kind->id) : nullptr;
        if (!target)
            throw InputError(formPath, "the module has no such form");
        const Json& values = formIt.value();
        for (auto it = values.begin(); it != values.end(); ++it) {
            const QString fieldName = keyText(it.key());
            QString fieldPath = childPath(formPath, fieldName);
            CField* field = target->findField(fieldName);
            if (!field)
                throw InputError(fieldPath, QString("no field of that name on %1").arg(formKey));
            setFieldFromJson(*field, it.value(), fieldPath);
        }
    }
}

CTaxData_Form* Filer::form(ENUMTYPE_FORM id) const {
    for (const AttachedForm& attached : m_forms)
        if (attached.id == id)
            return attached.form;
    return nullptr;
}

// The pass adds to the federal provincial tax and credits totals; a new calculation
// starts them from 0.
void Filer::resetFederalTotals() {
    federal().m_dProvincialTax = 0.0;
    federal().m_dProvincialCredits = 0.0;
}

// The federal Schedule 5 claim into ON428, the trillium application of a single filer,
// and the disability claim from the federal return into ON428.
void Filer::initialise() {
    FederalForms& f = m_input.forms;
    m_manager->InitProvFormData(&federal(), f.sch5.get());
    m_manager->SyncDisabilityClaim(false, FORM_T1, &federal());
}

void Filer::prepare() {
    FederalForms& f = m_input.forms;
    m_manager->PrepareProvTax(&federal(), f.sch2.get(), nullptr, f.dividend.get(), f.sch5.get(), f.sch9.get(),
                              f.sch11.get(), nullptr, nullptr, nullptr, nullptr);
}

void Filer::credits() { m_manager->CalcProvCredits(&federal(), nullptr, nullptr, nullptr); }

void Filer::tax() {
    FederalForms& f = m_input.forms;
    m_manager->CalcProvTax(&federal(), f.t2203.get(), nullptr, nullptr, nullptr, f.t1206.get(),
                           f.foreignTaxCreditList, f.t691.get(), nullptr, nullptr);
}

void Filer::estimates() { m_manager->CalcBenefitEstimates(nullptr, &federal(), &estimateRecord); }

// Every entry back to the value of a fresh record: amounts 0, the separate-residence
// entry 0, the partnership answer unanswered (-1) and its text empty.
void clearSummary(ProvSummaryRecord& summary) {
    summary.m_tuitionCarryForward = 0.0;
    for (SummaryAmount& entry : summary.m_runA)
        entry = 0.0;
    summary.m_nSeparateResidence = 0;
    for (SummaryAmount& entry : summary.m_runC)
        entry = 0.0;
    summary.m_nPartnership = -1;
    summary.m_partnershipText.clear();
    for (SummaryAmount& entry : summary.m_runD)
        entry = 0.0;
}

void Filer::summary() {
    // Each calculation starts from a cleared record: the manager writes only the Ontario entries.
    clearSummary(*summaryRecord);
    m_manager->FillProvSummary(summaryRecord.get(), nullptr, nullptr, nullptr);
}

// The source and check are made text only for a check that said something.
void Filer::addMessages(const char* source, const char* check, std::list<CString>& texts) {
    if (texts.empty())
        return;
    const QString sourceText = QString::fromUtf8(source);
    const QString checkText = QString::fromLatin1(check);
    for (const CString& text : texts)
        messages.push_back({sourceText, checkText, text});
    texts.clear();
}

void Filer::formChecks() {
    messages.clear();
    std::list<CString> texts;
    for (AttachedForm& attached : m_forms) {
        attached.form->Validate(0, texts);
        addMessages(attached.key, "Validate", texts);
        attached.form->Warning(texts);
        addMessages(attached.key, "Warning", texts);
    }
}

void Filer::managerChecks(Filer* spouse) {
    FederalForms& f = m_input.forms;
    std::list<CString> texts;
    m_manager->CheckFormConsistency(texts, &federal(), f.sch2.get(), nullptr, f.sch9.get(), f.sch11.get(), nullptr,
                                    nullptr);
    addMessages("manager", "CheckFormConsistency", texts);
    if (spouse) {
        m_manager->CheckCoupleConsistency(texts, &spouse->manager());
        addMessages("manager", "CheckCoupleConsistency", texts);
    }
    m_manager->WarnOEPTCNotClaimed(&federal(), nullptr, texts);
    addMessages("manager", "WarnOEPTCNotClaimed", texts);
}

void Filer::writeReturnLines(LineOutput output) {
    lineCount = 0;
    lineMap.clear();
    NetfileGenObjParamStru param;
    param.pLineCount = &lineCount;
    param.pLineMap = &lineMap;
    if (output == LineOutput::Text && !m_lineStream)
        m_lineStream = std::make_unique<LineStream>();
    for (AttachedForm& attached : m_forms) {
        attached.returnLines.clear();
        if (output == LineOutput::Text) {
            m_lineStream->writeForm(*attached.form, param, attached.returnLines);
            continue;
        }
        param.pFile = nullptr;
        attached.form->WriteNetfile(0, param);
    }
}

Household::Household(GetTaxManagerFn factory, ReturnInput& input) {
    bool couple = input.spouse != nullptr;
    m_filer = std::make_unique<Filer>(factory, input, couple);
    if (couple)
        m_spouse = std::make_unique<Filer>(factory, *input.spouse, couple);
}

Household::~Household() = default;

// The order the data flow needs. For a couple the spouse exchange sits between the
// passes: the incomes before the credits and the tax, the spouse's Ontario amounts for
// Schedule ON(S2) once the spouse's first pass is done and before the own second pass,
// and the spouse's trillium application once the spouse's ON-BEN is filled.
void Household::calculate(LineOutput output) {
    std::vector<Filer*> filers{m_filer.get()};
    if (m_spouse)
        filers.push_back(m_spouse.get());
    auto other = [this](Filer* f) { return f == m_filer.get() ? m_spouse.get() : m_filer.get(); };
    auto exchange = [&](void (CProvincialTaxManager::*step)(CProvincialTaxManager*)) {
        if (!m_spouse)
            return;
        (m_filer->manager().*step)(&m_spouse->manager());
        (m_spouse->manager().*step)(&m_filer->manager());
    };

    for (Filer* f : filers) {
        f->resetFederalTotals();
        f->initialise();
    }
    exchange(&CProvincialTaxManager::SyncSpouseIncomes);
    for (Filer* f : filers)
        f->prepare();
    exchange(&CProvincialTaxManager::ImportSpouseAmountsForS2);
    for (Filer* f : filers)
        f->credits();
    exchange(&CProvincialTaxManager::ImportSpouseOEPTCFlag);
    for (Filer* f : filers) {
        f->tax();
        f->estimates();
        f->summary();
    }
    for (Filer* f : filers) {
        f->formChecks();
        f->managerChecks(other(f));
    }
    for (Filer* f : filers)
        f->writeReturnLines(output);
}

// Every amount, answer and box of every attached form of both returns, in form and field
// order: what a run of the road may change (the texts are entered or copied, never
// computed from another form's previous state).
std::vector<double> Household::fieldValues() const {
    std::vector<double> values;
    for (const Filer* f : {m_filer.get(), m_spouse.get()}) {
        if (!f)
            continue;
        for (const AttachedForm& attached : f->forms())
            for (const CField* field : attached.form->m_fieldList)
                switch (field->kind()) {
                case CField::Kind::Float:
                case CField::Kind::Percent:
                    values.push_back(static_cast<const CFloatField*>(field)->m_value);
                    break;
                case CField::Kind::Int:
                    values.push_back(static_cast<const CIntField*>(field)->m_value);
                    break;
                case CField::Kind::Bool:
                    values.push_back(static_cast<const CBoolField*>(field)->m_value);
                    break;
                case CField::Kind::String:
                case CField::Kind::Date:
                    break;
                }
    }
    return values;
}

const Settling& Household::calculateSettled(LineOutput output) {
    calculate(output);
    m_settling = Settling{1, false};
    std::vector<double> before = fieldValues();
    while (m_settling.runs < kMaxRoadRuns) {
        calculate(output);
        ++m_settling.runs;
        std::vector<double> after = fieldValues();
        if (after == before) {
            m_settling.settled = true;
            break;
        }
        before = std::move(after);
    }
    return m_settling;
}

}  // namespace host
