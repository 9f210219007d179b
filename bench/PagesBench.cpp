// The pages of a return with every page-bearing form attached: each form's pages built
// through getUIPages, bound and filled (per form), all pages built alone and built, bound
// and filled at once, and the refresh of every page after a recalculation, as the host does
// after each edit. The posted events are delivered once the pages are made and again once
// they are gone, as a host's event loop does between showing the pages and closing them.
#include <host/ExportedPages.h>
#include <host/ModuleLoader.h>
#include <host/Pages.h>
#include <host/ReturnInput.h>
#include <host/Road.h>

#include <brennick/BaseTaxPage.h>

#include <QApplication>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <list>
#include <memory>
#include <string>

namespace {

const char kAllForms[] = R"json({"federal": {"m_dLine23600": 52000, "m_dLine26000": 52000, "m_bHasSpouse": true},
    "ontario": {"ON(S11)": {"fld_1": 500}, "ON(S12)": {}, "ON479-A": {}, "ON(S2)": {}, "ON428-A": {}, "T1221": {}}})json";

// The household is built from input, and members initialise in declaration order, so input must
// stay above household. The constructor calculates once, so the pages are filled from calculated
// amounts.
struct Return {
    host::ReturnInput input = host::readReturnText(kAllForms);
    host::Household household{host::loadTaxManagerFactory(host::modulePath()), input};
    Return() { household.calculate(); }
};

// Built on the first call and shared by the benchmarks. Main makes that call after creating the
// QApplication and before any benchmark runs, so loading the module stays out of the timings.
Return& sampleReturn() {
    static Return instance;
    return instance;
}

// What a host's event loop does between two steps.
void deliverPostedEvents() { QCoreApplication::sendPostedEvents(); }

void BuildBindFillForm(benchmark::State& state, ENUMTYPE_FORM formId) {
    CTaxData_Form* form = sampleReturn().household.filer().form(formId);
    size_t pages = 0;
    for (auto _ : state) {
        std::list<BaseTaxPage*> made;
        form->getUIPages(made, nullptr);
        for (BaseTaxPage* page : made) {
            page->associate();
            page->GetDataFromDoc();
        }
        pages = made.size();
        deliverPostedEvents();
        for (BaseTaxPage* page : made)
            delete page;
        deliverPostedEvents();
    }
    state.counters["pages"] = static_cast<double>(pages);
}

// Every page of the return built as the host's page set builds them (each form's pages,
// then Form ON428's health premium page), neither bound nor filled.
void BuildAll(benchmark::State& state) {
    const QString modulePath = host::modulePath();
    size_t pages = 0;
    for (auto _ : state) {
        std::list<BaseTaxPage*> made;
        for (const host::AttachedForm& attached : sampleReturn().household.filer().forms()) {
            attached.form->getUIPages(made, nullptr);
            if (attached.id == FORM_ON428)
                made.push_back(host::buildExportedPage(modulePath, host::kON428HealthPremiumPage,
                                                       host::kON428HealthPremiumPageNumber, attached.form, nullptr));
        }
        pages = made.size();
        deliverPostedEvents();
        for (BaseTaxPage* page : made)
            delete page;
        deliverPostedEvents();
    }
    state.counters["pages"] = static_cast<double>(pages);
}

void BuildBindFillAll(benchmark::State& state) {
    size_t pages = 0;
    for (auto _ : state) {
        {
            host::PageSet set(sampleReturn().household, host::modulePath());
            pages = set.pages().size();
            deliverPostedEvents();
        }
        deliverPostedEvents();
    }
    state.counters["pages"] = static_cast<double>(pages);
}

void RefreshAllAfterRecalculation(benchmark::State& state) {
    host::PageSet set(sampleReturn().household, host::modulePath());
    for (auto _ : state) {
        state.PauseTiming();
        sampleReturn().household.calculate();
        state.ResumeTiming();
        set.refresh();
        deliverPostedEvents();
    }
    state.counters["pages"] = static_cast<double>(set.pages().size());
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const host::AttachedForm& attached : sampleReturn().household.filer().forms()) {
        const std::string name = std::string("BuildBindFill/") + attached.key;
        benchmark::RegisterBenchmark(name.c_str(), BuildBindFillForm, attached.id)->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("Build/AllPages", BuildAll)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BuildBindFill/AllPages", BuildBindFillAll)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RefreshAllPages", RefreshAllAfterRecalculation)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
