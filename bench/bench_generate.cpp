// Whole generation jobs on the built database, without a window.
//
//   build/bench/bench_generate        (needs build/bin/data/namedata.db)
// The high-score job three ways: BM_HighScoreJob without any filter of 用字设置, its names of
// equal score in the order of their likeness (the program's order); BM_HighScoreJobAllFilters
// with every filter on as well (excluded characters, elders' names and their sounds, common
// characters only, unfortunate ones kept out, names with sound warnings left out), which stays
// within 10% of the first; BM_HighScoreJobFormationOrder with nothing at all, equal scores in
// the order they were formed, as the lists were before 用字设置.
// Peak memory of the super-auspicious job: /usr/bin/time -v build/bench/bench_generate
//   --benchmark_filter=Super
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

#include "generate/generation_job.hpp"
#include "generate/recorded_window.hpp"
#include "store/database_loader.hpp"
#include "store/gbk_text.hpp"

namespace {

using namespace qinghe;

NameDatabase& database() {
    static NameDatabase* db = [] {
        auto* d = new NameDatabase;
        if (!loadNameDatabase(*d, QINGHE_BUILT_DATABASE, nullptr)) {
            std::cerr << "cannot load " << QINGHE_BUILT_DATABASE << '\n';
            std::exit(1);
        }
        return d;
    }();
    return *db;
}

CharacterSettings noFilters() {
    CharacterSettings settings = CharacterSettings::none();
    settings.orderByLikeness = true;
    return settings;
}

CharacterSettings allFilters() {
    CharacterSettings settings;
    settings.excluded = gbk("伟强");
    settings.elderNames = gbk("李建国 王秀英");
    settings.avoidElderSound = true;
    settings.commonOnly = true;
    settings.dropPoorSound = true;
    return settings;
}

void runJob(benchmark::State& state, GenerationMode mode, ResultList list,
            const CharacterSettings& settings = CharacterSettings::none()) {
    // The same seeds in every benchmark, so that they draw the same pools and compare.
    unsigned seed = 0;
    for (auto _ : state) {
        RecordedWindow window;
        window.inputs.surname = gbk("李");
        window.inputs.sex = gbk("男");
        window.inputs.nameLength = 2;
        window.inputs.filters.master[2] = true;
        window.inputs.filters.element[2] = {true, true, true, true, true};
        window.inputs.characterSettings = settings;
        JobControl control;
        GenerationJob job(database(), window, control);
        job.setSeed(++seed);
        job.run(mode, {});
        state.counters["names"] = static_cast<double>(window.rows(list).size());
        state.counters["candidates"] = static_cast<double>(job.candidates().size());
    }
}

void BM_HighScoreJob(benchmark::State& state) {
    runJob(state, GenerationMode::HighScore, ResultList::HighScore, noFilters());
}
BENCHMARK(BM_HighScoreJob)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_HighScoreJobFormationOrder(benchmark::State& state) {
    runJob(state, GenerationMode::HighScore, ResultList::HighScore);
}
BENCHMARK(BM_HighScoreJobFormationOrder)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_HighScoreJobAllFilters(benchmark::State& state) {
    runJob(state, GenerationMode::HighScore, ResultList::HighScore, allFilters());
}
BENCHMARK(BM_HighScoreJobAllFilters)->Unit(benchmark::kMillisecond)->Iterations(20);

// With the program's own settings: unfortunate characters kept out, likeness order.
void BM_SuperAuspiciousJob(benchmark::State& state) {
    runJob(state, GenerationMode::SuperAuspicious, ResultList::SuperAuspicious, CharacterSettings{});
}
BENCHMARK(BM_SuperAuspiciousJob)->Unit(benchmark::kMillisecond)->Iterations(2);

// The English search for 张 (key zh), feminine: a walk over QH_EName's rows of one key.
void BM_EnglishJob(benchmark::State& state) {
    for (auto _ : state) {
        RecordedWindow window;
        window.inputs.surname = gbk("李");
        window.inputs.english = {gbk("张"), EnglishStyle::Feminine, {}};
        JobControl control;
        GenerationJob job(database(), window, control);
        job.run(GenerationMode::English, {});
        state.counters["names"] = static_cast<double>(window.englishNames.size());
    }
}
BENCHMARK(BM_EnglishJob)->Unit(benchmark::kMicrosecond);

}  // namespace
