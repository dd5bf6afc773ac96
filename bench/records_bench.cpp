// How long a save takes on the frame it is asked in while another program holds the store's write
// lock: the save must give up at once and be tried again on a later frame, never wait in this one.

#include "platform/records/sqlite_records.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct NoLog : qv::Log {
    void line(const std::string&) override {}
};

void BM_SaveWhileAnotherProgramHoldsTheWriteLock(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "quorvelle-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string file = folder + "/records.sqlite";
    NoLog log;
    {
        qv::SqliteRecords records(file, log);
        sqlite3* other = nullptr;
        sqlite3_open(file.c_str(), &other);
        sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        int visit = 0;
        for (auto _ : state) {
            records.set("myAnimalCount", "gameinfo", std::to_string(++visit));
            records.commit();
        }
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveWhileAnotherProgramHoldsTheWriteLock)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
