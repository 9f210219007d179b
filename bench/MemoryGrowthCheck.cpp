// Recalculates one return many times on the same managers and forms and checks that the
// resident memory does not grow: ontario_bench_memory [RUNS] (a million by default).
#include <host/ModuleLoader.h>
#include <host/ReturnInput.h>
#include <host/Road.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

// Resident set size in kilobytes.
long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Allowed growth after the warm-up: the allocator may still settle by a few pages.
constexpr long kAllowedGrowthKilobytes = 256;

}  // namespace

int main(int argc, char** argv) {
    long runs = argc > 1 ? std::atol(argv[1]) : 1000000;
    if (runs < 1000) {
        std::fprintf(stderr, "usage: ontario_bench_memory [RUNS of at least 1000]\n");
        return 2;
    }
    try {
        host::ReturnInput input =
            host::readReturnFile(QString::fromUtf8(ONTARIO_EXAMPLES_DIR) + "/couple.json");
        host::Household household(host::loadTaxManagerFactory(host::modulePath()), input);
        long warmUp = runs / 10;
        for (long i = 0; i < warmUp; ++i)
            household.calculate(host::LineOutput::NullStream);
        long before = residentKilobytes();
        for (long i = warmUp; i < runs; ++i)
            household.calculate(host::LineOutput::NullStream);
        long after = residentKilobytes();
        std::printf("%ld recalculations of a couple: resident memory %ld kB after the warm-up, %ld kB at the end "
                    "(growth %ld kB)\n",
                    runs, before, after, after - before);
        return after - before > kAllowedGrowthKilobytes ? 1 : 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ontario_bench_memory: %s\n", error.what());
        return 1;
    }
}
