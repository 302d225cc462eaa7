// Our reader and writer against the other runtime's BinaryFormatter.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "games/physics/game_data.h"
#include "mono_peer.h"
#include "platform/storage/nrbf_list.h"
#include "platform/storage/nrbf_reader.h"
#include "platform/storage/nrbf_writer.h"

namespace GameBrainPhysics {
namespace {

// One size to test: how many items and pages the record holds. The two capacities go together:
// only itemCapacity is checked before both are passed to the peer, so a case sets both or neither.
struct PeerCase {
  const char* name;
  int items;
  int pages;
  int itemCapacity = -1;  // -1: grown by adding one by one
  int pageCapacity = -1;
};

// Stars run past 0..3 on purpose: the file keeps what is stored.
GameData MakeRecord(int items, int pages) {
  GameData data;
  // The expression cycles through -1, 0, 1, 2, 3, 4: item 0 gets 0 % 6 - 1 = -1 and item 5 gets 35
  // % 6 - 1 = 4.
  for (int i = 0; i < items; ++i) data.levelItems.push_back({i, (i * 7) % 6 - 1});
  for (int p = 0; p < pages; ++p) data.levelPages.push_back({p % 2 == 0, p * 25 + 1});
  return data;
}

// Gives the text form shared with the C# peer, both as its command-line argument and as its
// printed output. Items {0,-1} and {1,0} become "0:-1,1:0". An empty list becomes "-", because an
// empty string would vanish between the spaces of the command and shift the arguments after it.
std::string ItemsText(const GameData& data) {
  std::string text;
  for (const LevelItem& item : data.levelItems) {
    text +=
        (text.empty() ? "" : ",") + std::to_string(item.Index) + ":" + std::to_string(item.stars);
  }
  return text.empty() ? "-" : text;
}

std::string PagesText(const GameData& data) {
  std::string text;
  for (const LevelPage& page : data.levelPages) {
    text += (text.empty() ? "" : ",") + std::string(page.IsUnlocked ? "1" : "0") + ":" +
            std::to_string(page.RequireStars);
  }
  return text.empty() ? "-" : text;
}

// A file that cannot be opened gives an empty vector rather than an error, so a missing file shows
// up only when the bytes are parsed.
std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class GameDataPeerTest : public ::testing::TestWithParam<PeerCase> {
 protected:
  void SetUp() override {
    // Skipping returns from SetUp before folder is set, and the test body does not run. TearDown
    // still does, which is why it checks for an empty folder before removing anything.
    if (!MonoPeer::Available()) GTEST_SKIP() << "mcs and mono are not installed (scripts/setup)";
    ASSERT_FALSE(MonoPeer::Program().empty()) << "the C# peer did not compile";
    // The case name and process id keep test processes running in parallel out of each other's
    // files. Both tests of a case share the name within one process, so TearDown has to clear the
    // folder between them.
    folder = std::filesystem::path(PT_BINARY_DIR) / "peer_files" /
             (std::string(GetParam().name) + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    if (!folder.empty()) std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
};

TEST_P(GameDataPeerTest, FormatterFileLoadsWithTheSameValues) {
  const PeerCase& c = GetParam();
  GameData expected = MakeRecord(c.items, c.pages);
  std::string file = (folder / "mono.dat").string();
  std::string out;
  std::string args = "write " + file + " " + ItemsText(expected) + " " + PagesText(expected);
  // Preset capacities are optional trailing arguments; without them the peer's lists grow as
  // elements are added.
  if (c.itemCapacity >= 0) {
    args += " " + std::to_string(c.itemCapacity) + " " + std::to_string(c.pageCapacity);
  }
  ASSERT_EQ(MonoPeer::Run(args, &out), 0);

  std::vector<uint8_t> bytes = ReadBytes(file);
  NrbfReadResult graph = NrbfReader::Read(bytes);
  ASSERT_TRUE(graph.ok()) << graph.error;
  std::string error;
  std::optional<GameData> loaded = GameData::FromNrbf(graph.root, &error);
  ASSERT_TRUE(loaded) << error;
  EXPECT_EQ(ItemsText(*loaded), ItemsText(expected));
  EXPECT_EQ(PagesText(*loaded), PagesText(expected));

  // With the peer's library name our writer gives the formatter's very bytes, as long as the
  // lists grew by adding (we do not keep a capacity of our own).
  if (c.itemCapacity < 0) {
    std::vector<uint8_t> ours;
    ASSERT_TRUE(
        NrbfWriter::Write(expected.ToNrbf(graph.root.Object()->type->library), &ours, &error))
        << error;
    // Comparing whole files is stricter than comparing values: a different record order or null
    // run fails here even when both sides load the same data.
    EXPECT_EQ(ours, bytes);
  }
}

TEST_P(GameDataPeerTest, OurFileLoadsInTheFormatterWithTheSameValues) {
  const PeerCase& c = GetParam();
  GameData record = MakeRecord(c.items, c.pages);
  std::string file = (folder / "ours.dat").string();
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(NrbfWriter::Write(record.ToNrbf(), &bytes, &error)) << error;
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the peer opens the file.
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));

  std::string out;
  ASSERT_EQ(MonoPeer::Run("read " + file, &out), 0) << "the formatter refused our file";
  std::istringstream lines(out);
  std::string items, pages, itemCapacity, pageCapacity;
  // The peer prints four words separated by whitespace. The "-" for an empty list matters here
  // too: with nothing printed, the next word would be read in its place.
  lines >> items >> pages >> itemCapacity >> pageCapacity;
  EXPECT_EQ(items, ItemsText(record));
  EXPECT_EQ(pages, PagesText(record));
  // The capacity the formatter sees is the length of the array we wrote, so this pins the writer's
  // padding to CapacityFor. The case's own preset capacities play no part in this direction.
  EXPECT_EQ(itemCapacity, std::to_string(NrbfList::CapacityFor(record.levelItems.size())));
  EXPECT_EQ(pageCapacity, std::to_string(NrbfList::CapacityFor(record.levelPages.size())));
}

// List capacity grows 4, 8, 16, so "full" leaves no spare slot, while "spare" leaves three after
// 13 items and two after 2 pages. Each name also becomes a test name and a folder name, so it must
// be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sizes, GameDataPeerTest,
                         ::testing::Values(PeerCase{"empty", 0, 0}, PeerCase{"one", 1, 1},
                                           PeerCase{"full", 4, 4}, PeerCase{"spare", 13, 2},
                                           PeerCase{"catalogue", 120, 10},
                                           // 300 spare slots: a null run too long for one byte.
                                           PeerCase{"preset_capacity", 5, 3, 305, 40},
                                           PeerCase{"empty_with_capacity", 0, 0, 7, 1}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace GameBrainPhysics
