#include <gtest/gtest.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "console/file_error.h"
#include "console/files.h"

namespace hexwend {

namespace {

namespace fs = std::filesystem;

// Files of the process may not grow past a limit while it stands; a write
// past it fails with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    old_signal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_signal_);
  }

 private:
  rlimit old_{};
  void (*old_signal_)(int) = nullptr;
};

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
  // The names in the folder, sorted.
  std::vector<std::string> names_in_folder() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  // The problem's message, or "" when the operation went through.
  template <typename Operation>
  static std::string message_of(Operation operation) {
    auto result = operation();
    return result.has_value() ? "" : result.problem().message();
  }
  // The problem's name, or "" when the operation went through.
  template <typename Operation>
  static std::string error_of(Operation operation) {
    auto result = operation();
    return result.has_value() ? "" : result.problem().name();
  }

  fs::path folder_;
  DiskFiles files;
};

TEST_F(DiskFilesTest, ReplaceTextWritesTheWholeFileAndLeavesNoHelperBehind) {
  write_file("trip.GAM", "old\r\n");
  EXPECT_TRUE(files.replace_text(path("trip.GAM"), "new\r\n"));
  EXPECT_EQ(file_text("trip.GAM"), "new\r\n");
  EXPECT_EQ(names_in_folder(), std::vector<std::string>{"trip.GAM"});
}

// A write that fails halfway: the file size limit of the process makes
// write(2) fail with EFBIG once the limit is reached, as a full disk would.
TEST_F(DiskFilesTest, ReplaceTextKeepsTheOldFileWhenAWriteFails) {
  static const struct {
    rlim_t limit;
    size_t size;
  } cases[] = {{0, 20}, {10, 100}, {5000, 300000}};
  for (const auto& c : cases) {
    write_file("trip.GAM", "old\r\n");
    std::string error;
    {
      FileSizeLimit limit(c.limit);
      error =
          error_of([&] { return files.replace_text(path("trip.GAM"), std::string(c.size, 'n')); });
    }
    EXPECT_EQ(error, kDiskFull) << c.limit;
    EXPECT_EQ(file_text("trip.GAM"), "old\r\n") << c.limit;
    EXPECT_EQ(names_in_folder(), std::vector<std::string>{"trip.GAM"}) << c.limit;
  }
}

// A helper name chosen beforehand could be a link or a pipe planted there:
// the new file is written under a name of its own, and nothing planted is
// touched, followed or left behind.
TEST_F(DiskFilesTest, ReplaceTextFollowsNoLinkPlantedBesideTheFile) {
  write_file("elsewhere", "keep me");
  write_file("trip.GAM", "old\r\n");
  fs::create_symlink(path("elsewhere"), path("trip.GAM.new"));
  fs::create_symlink(path("elsewhere"), path("trip.GAM.tmp"));
  ASSERT_EQ(mkfifo(path("trip.GAM~").c_str(), 0600), 0);
  EXPECT_TRUE(files.replace_text(path("trip.GAM"), "new\r\n"));
  EXPECT_EQ(file_text("trip.GAM"), "new\r\n");
  EXPECT_EQ(file_text("elsewhere"), "keep me");
  EXPECT_EQ(names_in_folder(),
            (std::vector<std::string>{"elsewhere", "trip.GAM", "trip.GAM.new", "trip.GAM.tmp",
                                      "trip.GAM~"}));
}

TEST_F(DiskFilesTest, ReplaceTextWritesNamesAsLongAsTheFileSystemAllows) {
  std::string longest = std::string(251, 'a') + ".GAM";  // 255 bytes
  EXPECT_TRUE(files.replace_text(path(longest), "new\r\n"));
  EXPECT_EQ(file_text(longest), "new\r\n");
  std::string too_long = std::string(252, 'a') + ".GAM";
  if (auto result = files.replace_text(path(too_long), "new\r\n"); result) {
    FAIL() << "a name of 256 bytes was written";
  } else {
    const FileError& error = result.problem();
    EXPECT_EQ(error.name(), kBadFileName);
    EXPECT_EQ(error.file(), path(too_long));
  }
  EXPECT_EQ(names_in_folder(), std::vector<std::string>{longest});
}

TEST_F(DiskFilesTest, ReplacingAFolderNamesTheFolder) {
  fs::create_directory(path("trip.GAM"));
  if (auto result = files.replace_text(path("trip.GAM"), "new\r\n"); result) {
    FAIL() << "a folder was replaced";
  } else {
    const FileError& error = result.problem();
    EXPECT_EQ(error.message(), "Bad file name: " + path("trip.GAM") + " (a folder, not a file)");
  }
  EXPECT_TRUE(fs::is_directory(path("trip.GAM")));
  EXPECT_EQ(names_in_folder(), std::vector<std::string>{"trip.GAM"});
}

TEST_F(DiskFilesTest, ReplaceTextGivesTheUsualPermissions) {
  mode_t mask = umask(022);
  EXPECT_TRUE(files.replace_text(path("trip.GAM"), "new\r\n"));
  umask(mask);
  EXPECT_EQ(fs::status(path("trip.GAM")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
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
      error_of([&] { return files.replace_text(path("trip.GAM"), std::string(1 << 16, 'x')); });
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(error, kDiskFull);
  EXPECT_EQ(file_text("trip.GAM"), "old\r\n");
  EXPECT_EQ(names_in_folder(), std::vector<std::string>{"trip.GAM"})
      << "the part written is removed";
}

// A replacement is written beside the old file as it comes and takes its
// place only at the close: until then, and whenever it fails, the old file
// stands whole and no helper is left.
TEST_F(DiskFilesTest, AReplacementTakesThePlaceOfTheOldFileOnlyWhenClosed) {
  std::string old_text = "old picture\n";
  std::string new_text(300000, 'n');  // more than is held before it goes to disk
  write_file("map.svg", old_text);
  {
    std::unique_ptr<OutputChannel> out = files.open_replacement(path("map.svg")).value();
    EXPECT_TRUE(out->write(new_text.substr(0, 200000)));
    EXPECT_EQ(file_text("map.svg"), old_text) << "replaced before the close";
    EXPECT_TRUE(out->write(new_text.substr(200000)));
    EXPECT_TRUE(out->close());
  }
  EXPECT_EQ(file_text("map.svg"), new_text);
  EXPECT_EQ(names_in_folder(), std::vector<std::string>{"map.svg"});

  // Let go unclosed, as a failure on the way lets it go.
  write_file("map.svg", old_text);
  {
    std::unique_ptr<OutputChannel> out = files.open_replacement(path("map.svg")).value();
    EXPECT_TRUE(out->write(new_text));
    EXPECT_EQ(names_in_folder().size(), 2u) << "the helper is beside the file";
  }
  EXPECT_EQ(file_text("map.svg"), old_text);
  EXPECT_EQ(names_in_folder(), std::vector<std::string>{"map.svg"});
}

TEST_F(DiskFilesTest, AReplacementThatFailsKeepsTheOldFileAndTakesItsHelperAway) {
  std::string old_text = "old page\n";
  // A write that fails while it is written, and one that fails at the close.
  for (size_t size : {size_t{300000}, size_t{5000}}) {
    write_file("page.html", old_text);
    std::string error;
    {
      FileSizeLimit limit(1024);
      error = error_of([&] {
        FileResult<std::unique_ptr<OutputChannel>> out = files.open_replacement(path("page.html"));
        if (!out) return status_of(out);
        FileStatus written = out.value()->write(std::string(size, 'x'));
        return written ? out.value()->close() : std::move(written);
      });
    }
    EXPECT_EQ(error, kDiskFull) << size;
    EXPECT_EQ(file_text("page.html"), old_text) << size;
    EXPECT_EQ(names_in_folder(), std::vector<std::string>{"page.html"}) << size;
  }
  // A folder of that name appears while the file is written.
  std::unique_ptr<OutputChannel> out = files.open_replacement(path("late")).value();
  EXPECT_TRUE(out->write("text"));
  fs::create_directory(path("late"));
  EXPECT_EQ(error_of([&] { return out->close(); }), kBadFileName);
  EXPECT_EQ(names_in_folder(), (std::vector<std::string>{"late", "page.html"}));
}

// A failure throws nothing, so a caller may write on after one: the
// replacement keeps refusing, and no later write or close passes the lost
// text off as saved.
TEST_F(DiskFilesTest, AReplacementThatFailedStaysFailed) {
  write_file("page.html", "old page\n");
  std::unique_ptr<OutputChannel> out = files.open_replacement(path("page.html")).value();
  {
    FileSizeLimit limit(1024);
    EXPECT_EQ(error_of([&] { return out->write(std::string(300000, 'x')); }), kDiskFull);
  }
  EXPECT_EQ(error_of([&] { return out->write("the rest"); }), kDiskFull);
  EXPECT_EQ(error_of([&] { return out->close(); }), kDiskFull);
  EXPECT_EQ(error_of([&] { return out->close(); }), kDiskFull) << "closed twice";
  EXPECT_EQ(file_text("page.html"), "old page\n");
  EXPECT_EQ(names_in_folder(), std::vector<std::string>{"page.html"});
}

// The scratch file: what is added reads back from where it was put, across
// the blocks it is gathered and read in, and a cut end is the end.
TEST_F(DiskFilesTest, AScratchFileReadsBackWhatWasAddedAndLeavesNoName) {
  const char* before = std::getenv("TMPDIR");
  std::string kept_tmpdir = before != nullptr ? before : "";
  setenv("TMPDIR", folder_.c_str(), 1);
  std::unique_ptr<ScratchFile> scratch = files.open_scratch().value();
  if (before != nullptr) {
    setenv("TMPDIR", kept_tmpdir.c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
  EXPECT_TRUE(names_in_folder().empty()) << "the scratch file has a name";
  std::vector<std::pair<uint64_t, std::string>> pieces;
  for (int i = 0; i < 3000; ++i) {
    std::string piece = std::to_string(i) + std::string(static_cast<size_t>(i % 97), 'a' + i % 26);
    pieces.push_back({scratch->append(piece).value(), piece});
  }
  std::string big(200000, 'B');
  uint64_t big_at = scratch->append(big).value();
  std::string bytes;
  // Out of order, as a map's titles read the days.
  for (size_t i = 0; i < pieces.size(); i += 7) {
    size_t at = (i * 1237) % pieces.size();
    EXPECT_TRUE(scratch->read_at(pieces[at].first, pieces[at].second.size(), &bytes));
    ASSERT_EQ(bytes, pieces[at].second) << at;
  }
  EXPECT_TRUE(scratch->read_at(big_at, big.size(), &bytes));
  EXPECT_EQ(bytes, big);
  // Cut back to the 2000th piece: what follows is gone, and what is added
  // next takes its place.
  uint64_t cut = pieces[2000].first;
  scratch->cut_to(cut);
  EXPECT_TRUE(scratch->read_at(big_at, 10, &bytes));
  EXPECT_EQ(bytes, "");
  EXPECT_EQ(scratch->append("fresh").value(), cut);
  EXPECT_TRUE(scratch->read_at(cut, 100, &bytes));
  EXPECT_EQ(bytes, "fresh");
  EXPECT_TRUE(scratch->read_at(pieces[1999].first, pieces[1999].second.size(), &bytes));
  EXPECT_EQ(bytes, pieces[1999].second);
}

TEST_F(DiskFilesTest, ANameInAMissingFolderIsAPathNotFound) {
  std::string name = path("missing/trip.GAM");
  if (auto result = files.replace_text(name, "new\r\n"); result) {
    FAIL() << "replace_text wrote " << name;
  } else {
    const FileError& error = result.problem();
    EXPECT_EQ(error.name(), kPathNotFound);
    EXPECT_EQ(error.file(), name);
  }
  EXPECT_EQ(error_of([&] { return files.open_write(name); }), kPathNotFound);
  EXPECT_EQ(error_of([&] { return files.open_append(name); }), kPathNotFound);
  EXPECT_EQ(error_of([&] { return files.read_text(name); }), kPathNotFound);
  EXPECT_EQ(error_of([&] { return files.open_records(name, 152, 10); }), kPathNotFound);
}

// A pipe with no writer, an endless device and a folder are each refused at
// once with one line naming them, by every way of reading.
TEST_F(DiskFilesTest, OnlyARegularFileIsRead) {
  fs::create_directory(path("MAP.DAT"));
  ASSERT_EQ(mkfifo(path("MODULES.DAT").c_str(), 0600), 0);
  const struct {
    std::string name;
    std::string what;
  } cases[] = {{path("MAP.DAT"), "a folder, not a file"},
               {path("MODULES.DAT"), "a pipe, not a file"},
               {"/dev/zero", "a device, not a file"}};
  for (const auto& c : cases) {
    std::string expected = "Bad file name: " + c.name + " (" + c.what + ")";
    EXPECT_EQ(message_of([&] { return files.read_text(c.name); }), expected);
    EXPECT_EQ(message_of([&] { return files.open_lines(c.name); }), expected);
    EXPECT_EQ(message_of([&] { return files.open_records(c.name, 152, 10); }), expected);
  }
}

TEST_F(DiskFilesTest, AFolderInThePlaceOfAFileToWriteIsNamedAsOne) {
  fs::create_directory(path("trip.txt"));
  std::string expected = "Bad file name: " + path("trip.txt") + " (a folder, not a file)";
  EXPECT_EQ(message_of([&] { return files.open_append(path("trip.txt")); }), expected);
  EXPECT_EQ(message_of([&] { return files.open_write(path("trip.txt")); }), expected);
}

TEST_F(DiskFilesTest, APipeWithNoReaderIsRefusedAtOnceAndOneWithAReaderIsWritten) {
  ASSERT_EQ(mkfifo(path("trip.txt").c_str(), 0600), 0);
  std::string expected = "Bad file name: " + path("trip.txt") + " (a pipe with no reader)";
  EXPECT_EQ(message_of([&] { return files.open_append(path("trip.txt")); }), expected);
  EXPECT_EQ(message_of([&] { return files.open_write(path("trip.txt")); }), expected);

  // A reader at the other end (another program following the transcript).
  int reader = ::open(path("trip.txt").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  std::unique_ptr<OutputChannel> channel = files.open_append(path("trip.txt")).value();
  EXPECT_TRUE(channel->write("Day one\r\n"));
  EXPECT_TRUE(channel->close());
  char got[16] = {};
  EXPECT_EQ(::read(reader, got, sizeof got), 9);
  EXPECT_STREQ(got, "Day one\r\n");
  ::close(reader);
}

TEST_F(DiskFilesTest, APipeWhoseReaderIsBehindIsWaitedFor) {
  ASSERT_EQ(mkfifo(path("trip.txt").c_str(), 0600), 0);
  int reader = ::open(path("trip.txt").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  std::unique_ptr<OutputChannel> channel = files.open_append(path("trip.txt")).value();
  // More than a pipe holds, so the writer must wait for the reader to catch up.
  const std::string days(300000, 'x');
  std::thread following([&] {
    std::string got;
    char buffer[4096];
    while (true) {
      ssize_t n = ::read(reader, buffer, sizeof buffer);
      if (n > 0) {
        got.append(buffer, static_cast<size_t>(n));
      } else if (n == 0) {
        break;
      } else if (errno == EAGAIN || errno == EINTR) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      } else {
        break;
      }
    }
    EXPECT_EQ(got.size(), days.size());
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the reader starts behind
  EXPECT_TRUE(channel->write(days));
  EXPECT_TRUE(channel->close());
  channel.reset();  // closes the pipe if the close above failed, so the reader ends
  following.join();
  ::close(reader);
}

// A sparse file of 2 GiB costs no more than what is read of it.
TEST_F(DiskFilesTest, AHugeFileIsRefusedOrReadOnlyAsFarAsNeeded) {
  write_file("MAP.DAT", std::string(101, '1'));
  EXPECT_EQ(message_of([&] { return files.read_text(path("MAP.DAT"), 100); }),
            "File too large: " + path("MAP.DAT") + " (more than 100 bytes)");
  EXPECT_EQ(files.read_text(path("MAP.DAT"), 101).value(), std::string(101, '1'));

  write_file("terrain.dat", std::string(152, 'a') + std::string(152, 'b'));
  fs::resize_file(path("terrain.dat"), 1ull << 31);
  EXPECT_EQ(message_of([&] { return files.read_text(path("terrain.dat")); }),
            "File too large: " + path("terrain.dat") + " (more than 16 MiB)");
  std::unique_ptr<RecordChannel> records = files.open_records(path("terrain.dat"), 152, 2).value();
  EXPECT_EQ(records->size_in_bytes(), 1l << 31);
  EXPECT_EQ(records->read(2), std::string(152, 'b'));
  EXPECT_EQ(records->read(3), std::nullopt);
}

TEST_F(DiskFilesTest, OpenLinesReadsLineByLineWithTheirEnds) {
  // Lines that straddle the reader's 64 KiB buffer, and a last line without
  // its line end.
  std::string long_line = std::string(70000, 'x') + "\r\n";
  write_file("MODULES.DAT", "one\n" + long_line + "\n" + long_line + "999");
  std::unique_ptr<LineChannel> lines = files.open_lines(path("MODULES.DAT")).value();
  std::vector<std::string> got;
  std::string line;
  while (lines->next_line(&line, 80000).value()) got.push_back(line);
  EXPECT_EQ(got, (std::vector<std::string>{"one\n", long_line, "\n", long_line, "999"}));

  lines = files.open_lines(path("MODULES.DAT")).value();
  ASSERT_TRUE(lines->next_line(&line, 69999).value());
  EXPECT_EQ(message_of([&] { return lines->next_line(&line, 69999); }),
            "String too long: " + path("MODULES.DAT") + " (a line of more than 69999 bytes)");
}

TEST_F(DiskFilesTest, AWriteThatFindsNoRoomIsADiskFull) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  std::unique_ptr<OutputChannel> channel = files.open_write("/dev/full").value();
  EXPECT_EQ(error_of([&] {
              FileStatus written = channel->write("a day of travel\r\n");
              return written ? channel->close() : std::move(written);
            }),
            kDiskFull);
}

TEST_F(DiskFilesTest, FlushPutsTheLinesOnDiskWhileTheFileStaysOpen) {
  std::unique_ptr<OutputChannel> channel = files.open_append(path("trip.jsonl")).value();
  EXPECT_TRUE(channel->write("{\"day\":1}\n"));
  EXPECT_TRUE(channel->flush());
  EXPECT_EQ(file_text("trip.jsonl"), "{\"day\":1}\n");
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  std::unique_ptr<OutputChannel> full = files.open_append("/dev/full").value();
  EXPECT_EQ(error_of([&] {
              FileStatus written = full->write("a day of travel\n");
              return written ? full->flush() : std::move(written);
            }),
            kDiskFull);
}

TEST_F(DiskFilesTest, AppendCreatesTheFileThenWritesAtItsEnd) {
  for (const char* line : {"day 1\r\n", "day 2\r\n"}) {
    std::unique_ptr<OutputChannel> channel = files.open_append(path("trip.txt")).value();
    EXPECT_TRUE(channel->write(line));
    EXPECT_TRUE(channel->close());
  }
  EXPECT_EQ(file_text("trip.txt"), "day 1\r\nday 2\r\n");
  std::unique_ptr<OutputChannel> channel = files.open_write(path("trip.txt")).value();
  EXPECT_TRUE(channel->write("fresh"));
  EXPECT_TRUE(channel->close());
  EXPECT_EQ(file_text("trip.txt"), "fresh");
}

TEST_F(DiskFilesTest, ReadTextTakesTheWholeFileOrReportsItMissing) {
  std::string bytes = "1,2\r\n" + std::string(200000, '7');
  write_file("MAP.DAT", bytes);
  EXPECT_EQ(files.read_text(path("MAP.DAT")).value(), bytes);
  EXPECT_EQ(error_of([&] { return files.read_text(path("nothing.DAT")); }), kFileNotFound);
  EXPECT_EQ(error_of([&] { return files.open_records(path("nothing.dat"), 152, 10); }),
            kFileNotFound);
  EXPECT_EQ(error_of([&] { return files.read_text(""); }), kBadFileName);
  EXPECT_EQ(error_of([&] { return files.replace_text("", "x"); }), kBadFileName);
}

// Files of /proc tell no size in advance; they are read whole all the same,
// well past the first chunk (the stack is listed near the end).
TEST_F(DiskFilesTest, AFileThatTellsNoSizeIsStillReadWhole) {
  if (!fs::exists("/proc/self/smaps")) GTEST_SKIP() << "no /proc here";
  std::string text = files.read_text("/proc/self/smaps").value();
  EXPECT_GT(text.size(), 4096u);
  EXPECT_NE(text.find("[stack]"), std::string::npos);
  EXPECT_EQ(text.back(), '\n');
}

TEST_F(DiskFilesTest, OpenRecordsServesRecordsByNumber) {
  write_file("terrain.dat", std::string(152, 'a') + std::string(152, 'b') + "tail");
  std::unique_ptr<RecordChannel> records = files.open_records(path("terrain.dat"), 152, 10).value();
  EXPECT_EQ(records->size_in_bytes(), 308);
  static const struct {
    long n;
    std::optional<std::string> bytes;
  } cases[] = {{1, std::string(152, 'a')}, {2, std::string(152, 'b')}, {1, std::string(152, 'a')},
               {3, std::nullopt},          {0, std::nullopt},          {-1, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(records->read(c.n), c.bytes) << c.n;
}

}  // namespace

TEST_F(DiskFilesTest, ReadTextTakesAPlainFileUpToItsLimitAndRefusesTheRest) {
  write_file("WORLD.DAT", "name = Tern\n");
  EXPECT_EQ(files.read_text(path("WORLD.DAT"), 12).value(), "name = Tern\n");
  EXPECT_EQ(error_of([&] { return files.read_text(path("WORLD.DAT"), 11); }), kFileTooLarge);
  EXPECT_EQ(error_of([&] { return files.read_text(path("nothing.DAT"), 100); }), kFileNotFound);
  EXPECT_EQ(error_of([&] { return files.read_text(path("missing/WORLD.DAT"), 100); }),
            kPathNotFound);
  EXPECT_EQ(error_of([&] { return files.read_text(folder_.string(), 100); }), kBadFileName);
  // A pipe nobody writes to would block an ordinary read for ever.
  ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
  EXPECT_EQ(error_of([&] { return files.read_text(path("pipe"), 100); }), kBadFileName);
  // A device that never ends is refused before a byte of it is kept.
  if (fs::exists("/dev/zero")) {
    EXPECT_EQ(error_of([&] { return files.read_text("/dev/zero", 100); }), kBadFileName);
  }
}

TEST_F(DiskFilesTest, MakeFolderTakesANewOrEmptyFolderOnly) {
  EXPECT_EQ(error_of([&] { return files.make_folder(path("tern")); }), "");
  EXPECT_TRUE(fs::is_directory(path("tern")));
  EXPECT_EQ(error_of([&] { return files.make_folder(path("tern")); }), "")
      << "empty, so still fine";
  write_file("tern/MAP.DAT", "1\r\n");
  EXPECT_EQ(error_of([&] { return files.make_folder(path("tern")); }), kFolderNotEmpty);
  EXPECT_EQ(error_of([&] { return files.make_folder(path("tern/MAP.DAT")); }), kNotAFile);
  EXPECT_EQ(error_of([&] { return files.make_folder(path("no/such/tern")); }), kPathNotFound);
}

namespace {

// A process number no process has: a child that has ended and been waited for.
pid_t gone_process() {
  pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}

// The helpers a killed save left are removed at the next start: those whose
// process is gone, and those of the old naming once they are an hour old.
// A live process's helper, and anything not named as a helper, stays.
TEST_F(DiskFilesTest, StaleHelpersOfDeadProcessesAreRemoved) {
  const std::string digits = "0123456789abcdef";
  std::string dead = ".hexwend-" + std::to_string(gone_process()) + "-" + digits;
  std::string alive = ".hexwend-" + std::to_string(getppid()) + "-" + digits;
  std::string old_recent = ".hexwend-" + digits;
  std::string old_aged = ".hexwend-fedcba9876543210";
  for (const std::string& name :
       {dead, alive, old_recent, old_aged, std::string(".hexwend-12-short"),
        std::string("trip.GAM"), std::string(".hexwend-notes")}) {
    write_file(name, "half a save");
  }
  auto aged = fs::file_time_type::clock::now() - std::chrono::hours(2);
  fs::last_write_time(path(old_aged), aged);
  EXPECT_EQ(files.remove_stale_helpers(folder_.string()), 2);
  std::vector<std::string> left = names_in_folder();
  std::vector<std::string> expected = {".hexwend-12-short", alive, old_recent, ".hexwend-notes",
                                       "trip.GAM"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
}

TEST_F(DiskFilesTest, TheSavedGamesOfAFolderAreListed) {
  write_file("trip.GAM", "x");
  write_file(".hexwend-1-0123456789abcdef", "x");
  fs::create_directory(path("folder.GAM"));
  std::vector<std::string> names = files.names_in_folder(folder_.string());
  EXPECT_EQ(names, std::vector<std::string>{"trip.GAM"}) << "regular files, not hidden";
}

// A folder held by one game is refused to another process; a folder that
// is free is taken.
TEST_F(DiskFilesTest, ASecondRunInTheFolderIsRefused) {
  std::string problem;
  pid_t child = fork();
  if (child == 0) {
    std::string child_problem;
    _exit(lock_folder_for_run(folder_.string(), &child_problem) ? 0 : 3);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "free before";
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  child = fork();
  if (child == 0) {
    std::string child_problem;
    bool locked = lock_folder_for_run(folder_.string(), &child_problem);
    char byte = locked ? 'y' : 'n';
    if (write(fds[1], &byte, 1) != 1) _exit(4);
    pause();
    _exit(0);
  }
  char byte = 0;
  ASSERT_EQ(read(fds[0], &byte, 1), 1);
  EXPECT_EQ(byte, 'y');
  EXPECT_FALSE(lock_folder_for_run(folder_.string(), &problem));
  EXPECT_NE(problem.find("another game"), std::string::npos) << problem;
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  close(fds[0]);
  close(fds[1]);
}

}  // namespace

}  // namespace hexwend
