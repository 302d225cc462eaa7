// Unpacking archives whose names come from outside: nothing may land outside the folder.

#include "platform/archive/zip_extract.h"

#include <gtest/gtest.h>
#include <zip.h>

#include "promotion_fixture.h"

namespace {

// Feeds ZipExtract::ExtractAll archives from the zip command and archives written by hand with
// libzip, and checks what lands on disk, what is listed as refused and what is logged. HandMade
// supplies names that point out of the target folder, and StrayFiles then searches the test's
// whole folder for them. A refused entry leaves the result ok and the other entries unpacked,
// while an oversized or unreadable archive fails as a whole. The name rules are also tested
// directly, without engine or files.
class ZipExtractTest : public PromotionTest {
 protected:
  // An archive written entry by entry, with names no zip command would write.
  fs::path HandMade(const std::vector<std::pair<std::string, std::string>>& entries,
                    const std::string& linkName = "") {
    fs::path path = Work("hand-" + std::to_string(++made_) + ".zip");
    int error = 0;
    zip_t* archive = zip_open(path.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    for (const auto& [name, body] : entries) {
      // The source refers to the body without copying or freeing it, so entries must stay alive
      // until zip_close has read them.
      zip_source_t* source = zip_source_buffer(archive, body.data(), body.size(), 0);
      zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_RAW);
      EXPECT_GE(index, 0) << name;
      if (name == linkName) {
        // The upper 16 bits of the attributes hold the Unix mode: 0120000 marks a symbolic link,
        // 0777 its permissions. The entry's body is then the link's target.
        zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0,
                                         ZIP_OPSYS_UNIX, (0120777u) << 16);
      }
    }
    EXPECT_EQ(zip_close(archive), 0);
    return path;
  }

  // Every file under the work folder's parent that is not in a place we put it.
  std::vector<std::string> StrayFiles() const {
    std::vector<std::string> stray;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      std::string path = entry.path().string();
      // The whole path is searched, and folder carries the test's name, so a test that calls this
      // cannot have "evil" in its own name.
      if (path.find("evil") != std::string::npos) stray.push_back(path);
    }
    return stray;
  }

  int made_ = 0;
};

TEST_F(ZipExtractTest, UnpacksWhatTheZipCommandMade) {
  fs::path dir = Work("src");
  fs::create_directories(dir / "sub");
  WriteText(dir / "icon.png", "picture");
  WriteText(dir / "sub/readme.txt", "hello");
  fs::path archive = ZipFiles(dir, {"icon.png", "sub"}, "-r");
  fs::path target = Data("out");
  ZipExtractResult result = ZipExtract::ExtractAll(archive.string(), target.string());
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_TRUE(result.refused.empty());
  EXPECT_EQ(ReadText(target / "icon.png"), "picture");
  EXPECT_EQ(ReadText(target / "sub/readme.txt"), "hello");
}

TEST_F(ZipExtractTest, RefusesEntriesOutsideTheFolderAndUnpacksTheRest) {
  fs::create_directories(Data("out"));
  // Names leave the folder by a leading "..", by climbing further than they descend (sub/../../
  // goes down one and up two), by an absolute path, a drive letter or a backslash. The seven
  // refused are evil1 to evil6 and the bare "..".
  fs::path archive = HandMade({{"good.txt", "good"},
                               {"../evil1.txt", "x"},
                               {"sub/../../evil2.txt", "x"},
                               {"/tmp/evil3.txt", "x"},
                               {"C:/evil4.txt", "x"},
                               {"..\\evil5.txt", "x"},
                               {"..", "x"},
                               {"link-evil6", "/etc/passwd"},
                               {"deep/ok.txt", "deep"}},
                              "link-evil6");
  ZipExtractResult result = ZipExtract::ExtractAll(archive.string(), Data("out").string());
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.extracted, (std::vector<std::string>{"good.txt", "deep/ok.txt"}));
  EXPECT_EQ(result.refused.size(), 7u);
  EXPECT_EQ(StrayFiles(), std::vector<std::string>{}) << "written outside the folder";
  // This absolute path lies outside the test's folder, where StrayFiles does not look.
  EXPECT_FALSE(fs::exists("/tmp/evil3.txt"));
  EXPECT_EQ(ReadText(Data("out/good.txt")), "good");
  EXPECT_EQ(ReadText(Data("out/deep/ok.txt")), "deep");
  EXPECT_TRUE(Logged(LogLevel::Error, "Zip entry refused (outside the folder): ../evil1.txt"));
  EXPECT_TRUE(Logged(LogLevel::Error, "Zip entry refused (a link or special file): link-evil6"));
}

TEST_F(ZipExtractTest, LinksMadeByTheZipCommandAndLinkedFoldersAreNotFollowed) {
  fs::path dir = Work("links");
  fs::create_directories(dir);
  fs::create_directories(Work("outside"));
  WriteText(dir / "icon.png", "picture");
  fs::create_symlink(Work("outside"), dir / "escape");
  // With --symlinks zip stores the link itself; without it the link would be followed.
  fs::path archive = ZipFiles(dir, {"icon.png", "escape"}, "--symlinks");
  fs::path target = Data("out");
  ZipExtractResult result = ZipExtract::ExtractAll(archive.string(), target.string());
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.refused, std::vector<std::string>{"escape"});
  EXPECT_FALSE(fs::is_symlink(target / "escape"));

  // a link already standing in the folder does not lead an entry out of it
  fs::create_symlink(Work("outside"), target / "planted");
  // The name by itself stays inside the folder; only the link on disk turns it outward, so
  // checking names is not enough to refuse it.
  fs::path planted = HandMade({{"planted/evil.txt", "x"}});
  result = ZipExtract::ExtractAll(planted.string(), target.string());
  EXPECT_EQ(result.refused, std::vector<std::string>{"planted/evil.txt"});
  EXPECT_FALSE(fs::exists(Work("outside/evil.txt")));
}

TEST_F(ZipExtractTest, RefusesAnArchiveThatUnpacksTooLargeAndWhatIsNoArchive) {
  // Each file is 614400 bytes and fits the limit of 1048576 set below, but together they are
  // 1228800.
  fs::path big = HandMade(
      {{"a.bin", std::string(600 * 1024, '\0')}, {"b.bin", std::string(600 * 1024, '\0')}});
  ZipExtractLimits limits;
  limits.maxUnpackedBytes = 1 << 20;
  ZipExtractResult result = ZipExtract::ExtractAll(big.string(), Data("big").string(), limits);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("unpacks to more than"), std::string::npos) << result.error;
  // Even a.bin, which fits by itself, must not be left behind.
  EXPECT_FALSE(fs::exists(Data("big/a.bin")));

  WriteText(Work("not.zip"), "plain text");
  result = ZipExtract::ExtractAll(Work("not.zip").string(), Data("none").string());
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.empty());
}

TEST(ZipEntryNames, OnlyRelativeNamesInsideTheFolderAreSafe) {
  // Two dots count only as a whole path part, so ..a and a..b are ordinary names.
  for (const char* safe : {"icon.png", "a/b/c.txt", "dir/", "a/./b", "..a", "a..b/c"}) {
    EXPECT_TRUE(ZipExtract::IsSafeEntryName(safe)) << safe;
  }
  // Here a/.. and ./ name the folder itself, a backslash counts as a separator and a letter with a
  // colon as a drive; the empty name and a control character are refused too.
  for (const char* unsafe : {"", "/abs", "../x", "a/../../x", "a/..", "..", "C:x", "c:\\x",
                             "a\\..\\x", "\\x", "./", "a\x01"}) {
    EXPECT_FALSE(ZipExtract::IsSafeEntryName(unsafe)) << unsafe;
  }
}

}  // namespace
