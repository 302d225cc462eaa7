// Gets and sets per second on a real store file in a temporary folder.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/storage/prefs_store.h"

namespace {

// One store file per benchmark run, removed with its folder afterwards.
class StoreFile {
 public:
  StoreFile() {
    // mkdtemp overwrites the six X characters in place, so the pattern must be a writable string;
    // it becomes the folder's path on success.
    std::string pattern = (std::filesystem::temp_directory_path() / "prefs_bench_XXXXXX").string();
    if (mkdtemp(pattern.data())) _dir = pattern;
    store = PrefsStore::Open(_dir + "/prefs.sqlite3");
    // Every key the benchmarks use is stored up front, so gets look up existing entries and sets
    // replace them.
    for (int k = 0; k < kKeys; ++k) {
      store->SetInt(Key(k), k);
      store->SetString(TextKey(k), R"({"level":12,"stars":3,"best":27})");
    }
  }
  ~StoreFile() {
    // The store is let go before its folder is deleted; left to the member's own destruction, that
    // would come after this body.
    store.reset();
    std::error_code ec;
    // The error_code overload reports a failed removal through ec rather than by throwing, which
    // would end the program from a destructor.
    if (!_dir.empty()) std::filesystem::remove_all(_dir, ec);
  }

  static constexpr int kKeys = 64;
  static std::string Key(int k) { return "int_key_" + std::to_string(k); }
  static std::string TextKey(int k) { return "text_key_" + std::to_string(k); }

  std::unique_ptr<PrefsStore> store;

 private:
  std::string _dir;
};

void BM_GetInt(benchmark::State& state) {
  StoreFile file;
  int k = 0;
  for (auto _ : state) {
    // k wraps over the 64 keys, so call 64 asks for int_key_0 again. Building the key string is
    // part of the timed work.
    benchmark::DoNotOptimize(file.store->GetInt(StoreFile::Key(k++ % StoreFile::kKeys)));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetInt);

void BM_GetString(benchmark::State& state) {
  StoreFile file;
  int k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(file.store->GetString(StoreFile::TextKey(k++ % StoreFile::kKeys)));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetString);

void BM_SetInt(benchmark::State& state) {
  StoreFile file;
  int k = 0;
  for (auto _ : state) {
    // The value keeps rising while the key wraps: the first 64 sets repeat the stored numbers,
    // then set 64 writes 64 over the 0 in int_key_0.
    file.store->SetInt(StoreFile::Key(k % StoreFile::kKeys), k);
    ++k;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetInt);

void BM_SetString(benchmark::State& state) {
  StoreFile file;
  int k = 0;
  const std::string value = R"({"levels":[{"id":1,"stars":3},{"id":2,"stars":2}]})";
  for (auto _ : state) {
    file.store->SetString(StoreFile::TextKey(k++ % StoreFile::kKeys), value);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetString);

}  // namespace
