// The rules benchmark program: Google Benchmark by default, or one of its own modes.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/rules/RulesHunt.h"
#include "bench/rules/RulesSummary.h"
#include "rules/RulesSignature.h"

// The program's own modes return before Google Benchmark is initialized, so it never parses their
// arguments.
int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--signature") {
        std::printf("%s\n", rulessignature::Format(rulessignature::Compute()).c_str());
        return 0;
    }
    if (mode == "--summary")
        return PrintRulesSummary();
    // Without a number the hunt gets 2000; text that isn't a number becomes 0 through atoi.
    if (mode == "--hunt")
        return HuntHardDeals(argc > 2 ? std::atoi(argv[2]) : 2000);
    benchmark::Initialize(&argc, argv);
    // A mistyped mode ends here with 1 instead of starting the full benchmark run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
