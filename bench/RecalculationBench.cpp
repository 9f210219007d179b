// The full road for one return (all passes, checks, summary, estimates, return lines into
// a null stream), repeated on the same managers and forms as a host does on each edit.
#include <host/ModuleLoader.h>
#include <host/ReturnInput.h>
#include <host/Road.h>

#include <corvale/TaxData_T1New.h>

#include <benchmark/benchmark.h>

#include <QDate>

namespace {

// The single filer with that many more dependants, born one a month back from December of
// the tax year: children and older dependants alike.
void addDependants(host::ReturnInput& input, int count) {
    for (int i = 0; i < count; ++i)
        input.dependants.records.push_back(
            {QString("Dependant %1").arg(i + 1), QDate(2021, 12, 15).addMonths(-i % 300), 1, i % 7 == 0 ? 1 : 0, 0.0});
}

void recalculate(benchmark::State& state, const char* sample, host::LineOutput output, int moreDependants = 0) {
    host::ReturnInput input =
        host::readReturnFile(QString::fromUtf8(ONTARIO_EXAMPLES_DIR) + "/" + QString::fromUtf8(sample));
    addDependants(input, moreDependants);
    host::Household household(host::loadTaxManagerFactory(host::modulePath()), input);
    for (auto _ : state) {
        household.calculate(output);
        benchmark::DoNotOptimize(household.filer().federal().m_dProvincialTax);
    }
    state.counters["lines"] = household.filer().lineCount;
}

void SingleFiler(benchmark::State& state) { recalculate(state, "single-filer.json", host::LineOutput::NullStream); }
void Senior(benchmark::State& state) { recalculate(state, "senior.json", host::LineOutput::NullStream); }
void Couple(benchmark::State& state) { recalculate(state, "couple.json", host::LineOutput::NullStream); }
// The road grows with the dependants: the single filer with 1,000 of them.
void SingleFilerThousandDependants(benchmark::State& state) {
    recalculate(state, "single-filer.json", host::LineOutput::NullStream, 1000);
}
// The same with the return lines printed into text, as the netfile command keeps them.
void SingleFilerLinesAsText(benchmark::State& state) {
    recalculate(state, "single-filer.json", host::LineOutput::Text);
}

}  // namespace

BENCHMARK(SingleFiler)->Unit(benchmark::kMicrosecond);
BENCHMARK(Senior)->Unit(benchmark::kMicrosecond);
BENCHMARK(Couple)->Unit(benchmark::kMicrosecond);
BENCHMARK(SingleFilerThousandDependants)->Unit(benchmark::kMicrosecond);
BENCHMARK(SingleFilerLinesAsText)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
