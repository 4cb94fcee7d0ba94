// Time per Compute, for everyday inputs and for the inputs where a
// step-by-step search would be slowest, next to the step-by-step reference
// wherever that finishes in reasonable time.
//
//   cmake --preset release && cmake --build --preset release --target solve_bench
//   build/release/bench/solve_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "reference.h"
#include "solver/solve.h"

namespace {

struct Input {
    const char* name;
    std::u16string a, b, c;
    bool referenceFinishes;  // within a second or so
};

const std::vector<Input>& inputs() {
    static const std::vector<Input> table = {
        {"whole_roots(1,-3,2)", u"1", u"-3", u"2", true},
        {"fraction_roots(2,3,1)", u"2", u"3", u"1", true},
        {"radical_roots(2,-4,-1)", u"2", u"-4", u"-1", true},
        {"fractions_typed(1/2,-3/2,1)", u"1/2", u"-3/2", u"1", true},
        {"no_real_roots(1,0,1)", u"1", u"0", u"1", true},
        {"unreadable(2.5,-5,2)", u"2.5", u"-5", u"2", true},
        {"squarefree_radicand_1000001(1,1,-250000)", u"1", u"1", u"-250000", true},
        {"medium_fraction(1009,1,0)", u"1009", u"1", u"0", true},
        {"common_multiple_32767(1/32767,0,1)", u"1/32767", u"0", u"1", true},
        {"square_root_46340(1,-46340,0)", u"1", u"-46340", u"0", true},
        // Here the searches run to about 2^29 .. 2^31 steps.
        {"radicand_near_2^31(1,46340,-1)", u"1", u"46340", u"-1", false},
        {"prime_discriminant(1,1,-536870907)", u"1", u"1", u"-536870907", false},
        {"large_a_fraction_root(536870909,1,0)", u"536870909", u"1", u"0", false},
        {"megabyte_of_digits", u"1" + std::u16string(1 << 20, u'0'), u"1", u"1", false},
        {"megabyte_of_blanks", std::u16string(1 << 20, u' ') + u"1", u"-3", u"2", false},
        {"megabyte_of_fullwidth_blanks", std::u16string(1 << 20, u'\u3000') + u"１", u"－３", u"２",
         false},
        // Whole equations typed into box a, read, reduced and solved from
        // their shape; the reference reads coefficients only.
        {"typed_square((2x+1)^2=9)", u"(2x+1)^2=9", u"", u"", false},
        {"typed_common_factor(3x(x-1)=2(x-1))", u"3x(x-1)=2(x-1)", u"", u"", false},
        {"typed_fractions(x^2/2-x=3/4)", u"x^2/2-x=3/4", u"", u"", false},
        {"typed_unclosed_parentheses(20000)", std::u16string(20000, u'(') + u"x=1", u"", u"", false},
        {"typed_100000_factors", u"x²" + std::u16string(100000, u'x') + u"=1", u"", u"", false},
        {"typed_50000_terms", [] {
             std::u16string text = u"x²";
             for (int i = 0; i < 50000; ++i) text += u"+x";
             return text + u"=1";
         }(),
         u"", u"", false},
    };
    return table;
}

// One Compute; with Detail::WithSteps also its worked solution by every
// method, as the window asks for it.
void BM_Solve(benchmark::State& state, zelmora::Detail detail) {
    const Input& input = inputs()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(input.name);
    for (auto _ : state) {
        benchmark::DoNotOptimize(zelmora::solve(input.a, input.b, input.c, detail));
    }
}

// The reference, with the fast code's time and the ratio of the two as
// counters (both timed on the wall clock, in this one process).
void BM_Reference(benchmark::State& state) {
    const Input& input = inputs()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(input.name);
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(zelmora::reference::solve(input.a, input.b, input.c));
    }
    double referenceSeconds = std::chrono::duration<double>(Clock::now() - start).count() /
                              static_cast<double>(state.iterations());
    constexpr int kFastRuns = 20000;
    start = Clock::now();
    for (int i = 0; i < kFastRuns; ++i) {
        benchmark::DoNotOptimize(zelmora::solve(input.a, input.b, input.c));
    }
    double fastSeconds = std::chrono::duration<double>(Clock::now() - start).count() / kFastRuns;
    state.counters["fast_ns"] = fastSeconds * 1e9;
    state.counters["reference_over_fast"] = referenceSeconds / fastSeconds;
}

void registerAll() {
    for (std::size_t i = 0; i < inputs().size(); ++i) {
        benchmark::RegisterBenchmark("Solve", BM_Solve, zelmora::Detail::Answer)
            ->Arg(static_cast<int>(i));
    }
    for (std::size_t i = 0; i < inputs().size(); ++i) {
        benchmark::RegisterBenchmark("SolveWithSteps", BM_Solve, zelmora::Detail::WithSteps)
            ->Arg(static_cast<int>(i));
    }
    for (std::size_t i = 0; i < inputs().size(); ++i) {
        if (!inputs()[i].referenceFinishes) continue;
        benchmark::RegisterBenchmark("Reference", BM_Reference)->Arg(static_cast<int>(i));
    }
}

}  // namespace

int main(int argc, char** argv) {
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
