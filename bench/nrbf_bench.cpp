// Reading and writing the progress file's stream for a catalogue of 1,000 levels.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "games/physics/game_data.h"
#include "platform/storage/nrbf_reader.h"
#include "platform/storage/nrbf_writer.h"

namespace {

using GameBrainPhysics::GameData;

// Builds the fixed data that both benchmarks encode: 1,000 level items and 84 pages. Item 6
// becomes {6, 2}, as its second value cycles through 0 to 3; page 12 becomes {false, 300}, as the
// flag is true just for pages 0 to 9.
GameData Catalogue() {
  GameData data;
  for (int i = 0; i < 1000; ++i) data.levelItems.push_back({i, i % 4});
  for (int p = 0; p < 84; ++p) data.levelPages.push_back({p < 10, p * 25});
  return data;
}

void BM_WriteGameData(benchmark::State& state) {
  GameData data = Catalogue();
  std::vector<uint8_t> bytes;
  std::string error;
  for (auto _ : state) {
    // The conversion by ToNrbf is inside the loop, so it is timed together with the encoding.
    NrbfWriter::Write(data.ToNrbf(), &bytes, &error);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_WriteGameData);

void BM_ReadGameData(benchmark::State& state) {
  std::vector<uint8_t> bytes;
  std::string error;
  // Encoded once before the loop, so that just decoding and the rebuilding of GameData are timed.
  NrbfWriter::Write(Catalogue().ToNrbf(), &bytes, &error);
  for (auto _ : state) {
    NrbfReadResult read = NrbfReader::Read(bytes);
    auto data = GameData::FromNrbf(read.root, &error);
    benchmark::DoNotOptimize(data);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadGameData);

}  // namespace
