#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "console/file_error.h"
#include "console/files.h"

namespace {

namespace fs = std::filesystem;

// Each test works in a fresh folder of its own, removed afterwards.
class DiskFilesTest : public ::testing::Test {
 protected:
  DiskFilesTest() {
    std::string pattern = (fs::temp_directory_path() / "hexwend-disk-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    folder_ = pattern;
  }
  ~DiskFilesTest() override { fs::remove_all(folder_); }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }
  void write_file(const std::string& name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  std::string file_text(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The error's name, or "" when the operation went through.
  template <typename Operation>
  static std::string error_of(Operation operation) {
    try {
      operation();
    } catch (const FileError& error) {
      return error.name();
    }
    return "";
  }

  fs::path folder_;
  DiskFiles files;
};

TEST_F(DiskFilesTest, ReplaceTextWritesTheWholeFileAndLeavesNoHelperBehind) {
  write_file("trip.GAM", "old\r\n");
  files.replace_text(path("trip.GAM"), "new\r\n");
  EXPECT_EQ(file_text("trip.GAM"), "new\r\n");
  EXPECT_FALSE(fs::exists(path("trip.GAM.new")));
}

TEST_F(DiskFilesTest, ReplaceTextKeepsTheOldFileWhenTheWriteFails) {
  write_file("trip.GAM", "old\r\n");
  // A folder where the new copy would be written makes the write fail.
  fs::create_directory(path("trip.GAM.new"));
  std::string error = error_of([&] { files.replace_text(path("trip.GAM"), "new\r\n"); });
  EXPECT_NE(error, "");
  EXPECT_EQ(file_text("trip.GAM"), "old\r\n");
}

// The new copy opens, and its writing fails part of the way: a limit on the
// size of the files this process writes stands for a disk that fills up.
TEST_F(DiskFilesTest, ReplaceTextKeepsTheOldFileWhenAWriteAfterTheOpenFails) {
  write_file("trip.GAM", "old\r\n");
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  if (before.rlim_max != RLIM_INFINITY && before.rlim_max < 1024) GTEST_SKIP() << "limit too low";
  void (*old_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  small.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error =
      error_of([&] { files.replace_text(path("trip.GAM"), std::string(1 << 16, 'x')); });
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(error, kDiskFull);
  EXPECT_EQ(file_text("trip.GAM"), "old\r\n");
  EXPECT_FALSE(fs::exists(path("trip.GAM.new"))) << "the part written is removed";
}

TEST_F(DiskFilesTest, ANameInAMissingFolderIsAPathNotFound) {
  std::string name = path("missing/trip.GAM");
  try {
    files.replace_text(name, "new\r\n");
    FAIL() << "replace_text wrote " << name;
  } catch (const FileError& error) {
    EXPECT_EQ(error.name(), kPathNotFound);
    EXPECT_EQ(error.file(), name);
  }
  EXPECT_EQ(error_of([&] { files.open_write(name); }), kPathNotFound);
  EXPECT_EQ(error_of([&] { files.open_append(name); }), kPathNotFound);
  EXPECT_EQ(error_of([&] { files.read_text(name); }), kPathNotFound);
  EXPECT_EQ(error_of([&] { files.open_records(name, 152); }), kPathNotFound);
}

TEST_F(DiskFilesTest, AFolderIsNoFileToRead) {
  EXPECT_EQ(error_of([&] { files.read_text(folder_.string()); }), kBadFileName);
  EXPECT_EQ(error_of([&] { files.open_records(folder_.string(), 152); }), kBadFileName);
}

TEST_F(DiskFilesTest, AWriteThatFindsNoRoomIsADiskFull) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  std::unique_ptr<OutputChannel> channel = files.open_write("/dev/full");
  EXPECT_EQ(error_of([&] {
              channel->write("a day of travel\r\n");
              channel->close();
            }),
            kDiskFull);
}

TEST_F(DiskFilesTest, FlushPutsTheLinesOnDiskWhileTheFileStaysOpen) {
  std::unique_ptr<OutputChannel> channel = files.open_append(path("trip.jsonl"));
  channel->write("{\"day\":1}\n");
  channel->flush();
  EXPECT_EQ(file_text("trip.jsonl"), "{\"day\":1}\n");
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  std::unique_ptr<OutputChannel> full = files.open_append("/dev/full");
  EXPECT_EQ(error_of([&] {
              full->write("a day of travel\n");
              full->flush();
            }),
            kDiskFull);
}

TEST_F(DiskFilesTest, AppendCreatesTheFileThenWritesAtItsEnd) {
  for (const char* line : {"day 1\r\n", "day 2\r\n"}) {
    std::unique_ptr<OutputChannel> channel = files.open_append(path("trip.txt"));
    channel->write(line);
    channel->close();
  }
  EXPECT_EQ(file_text("trip.txt"), "day 1\r\nday 2\r\n");
  std::unique_ptr<OutputChannel> channel = files.open_write(path("trip.txt"));
  channel->write("fresh");
  channel->close();
  EXPECT_EQ(file_text("trip.txt"), "fresh");
}

TEST_F(DiskFilesTest, ReadTextTakesTheWholeFileOrReportsItMissing) {
  std::string bytes = "1,2\r\n" + std::string(200000, '7');
  write_file("MAP.DAT", bytes);
  EXPECT_EQ(files.read_text(path("MAP.DAT")), bytes);
  EXPECT_EQ(error_of([&] { files.read_text(path("nothing.DAT")); }), kFileNotFound);
  EXPECT_EQ(error_of([&] { files.open_records(path("nothing.dat"), 152); }), kFileNotFound);
  EXPECT_EQ(error_of([&] { files.read_text(""); }), kBadFileName);
  EXPECT_EQ(error_of([&] { files.replace_text("", "x"); }), kBadFileName);
}

// Files of /proc tell no size in advance; they are read whole all the same,
// well past the first chunk (the stack is listed near the end).
TEST_F(DiskFilesTest, AFileThatTellsNoSizeIsStillReadWhole) {
  if (!fs::exists("/proc/self/smaps")) GTEST_SKIP() << "no /proc here";
  std::string text = files.read_text("/proc/self/smaps");
  EXPECT_GT(text.size(), 4096u);
  EXPECT_NE(text.find("[stack]"), std::string::npos);
  EXPECT_EQ(text.back(), '\n');
}

TEST_F(DiskFilesTest, OpenRecordsServesRecordsByNumber) {
  write_file("terrain.dat", std::string(152, 'a') + std::string(152, 'b') + "tail");
  std::unique_ptr<RecordChannel> records = files.open_records(path("terrain.dat"), 152);
  EXPECT_EQ(records->size_in_bytes(), 308);
  static const struct {
    long n;
    std::optional<std::string> bytes;
  } cases[] = {{1, std::string(152, 'a')}, {2, std::string(152, 'b')}, {1, std::string(152, 'a')},
               {3, std::nullopt},          {0, std::nullopt},          {-1, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(records->read(c.n), c.bytes) << c.n;
}

}  // namespace

TEST_F(DiskFilesTest, ReadSmallTextTakesAPlainFileUpToItsLimitAndRefusesTheRest) {
  write_file("WORLD.DAT", "name = Tern\n");
  EXPECT_EQ(files.read_small_text(path("WORLD.DAT"), 12), "name = Tern\n");
  EXPECT_EQ(error_of([&] { files.read_small_text(path("WORLD.DAT"), 11); }), kFileTooLarge);
  EXPECT_EQ(error_of([&] { files.read_small_text(path("nothing.DAT"), 100); }), kFileNotFound);
  EXPECT_EQ(error_of([&] { files.read_small_text(path("missing/WORLD.DAT"), 100); }),
            kPathNotFound);
  EXPECT_EQ(error_of([&] { files.read_small_text(folder_.string(), 100); }), kNotAFile);
  // A pipe nobody writes to would block an ordinary read for ever.
  ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
  EXPECT_EQ(error_of([&] { files.read_small_text(path("pipe"), 100); }), kNotAFile);
  // A device that never ends is refused before a byte of it is kept.
  if (fs::exists("/dev/zero")) {
    EXPECT_EQ(error_of([&] { files.read_small_text("/dev/zero", 100); }), kNotAFile);
  }
}

TEST_F(DiskFilesTest, MakeFolderTakesANewOrEmptyFolderOnly) {
  EXPECT_EQ(error_of([&] { files.make_folder(path("tern")); }), "");
  EXPECT_TRUE(fs::is_directory(path("tern")));
  EXPECT_EQ(error_of([&] { files.make_folder(path("tern")); }), "") << "empty, so still fine";
  write_file("tern/MAP.DAT", "1\r\n");
  EXPECT_EQ(error_of([&] { files.make_folder(path("tern")); }), kFolderNotEmpty);
  EXPECT_EQ(error_of([&] { files.make_folder(path("tern/MAP.DAT")); }), kNotAFile);
  EXPECT_EQ(error_of([&] { files.make_folder(path("no/such/tern")); }), kPathNotFound);
}
