// The headless benchmark program: Google Benchmark by default, or with --summary the rows of the
// performance table, each beside its baseline measured in the same run.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchTiming.h"
#include "bench/SearchWorkerBench.h"
#include "bench/StartupBench.h"
#include "bench/TableViewBench.h"

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--summary") {
        benchtiming::PrintHeader();
        const int view = PrintTableViewSummary();
        const int startup = PrintStartupSummary();
        const int workers = PrintSearchWorkerSummary();
        return view != 0 ? view : startup != 0 ? startup : workers;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
