// The program's few options, run as a referee would run them.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
  int status;
  std::string out;
};

// A fresh folder for one run of the program, removed afterwards; with a
// world, the tiny fixture world is copied into it.
class RunFolder {
 public:
  explicit RunFolder(bool with_world = false) {
    std::string pattern = (fs::temp_directory_path() / "hexwend-run-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    path_ = pattern;
    if (with_world) {
      for (const char* name : {"MAP.DAT", "terrain.dat", "MODULES.DAT"}) {
        fs::copy_file(fs::path(HEXWEND_SOURCE_DIR) / "tests/worlds/tiny" / name, path_ / name);
      }
    }
  }
  ~RunFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Runs a shell command line in the folder, `hexwend` standing for the
// program, with `keys` on standard input; standard output and standard error
// are taken together unless the line redirects them.
ProgramRun run_in(const RunFolder& folder, const std::string& line, const std::string& keys = "") {
  std::string command = "cd \"" + folder.path().string() + "\" && hexwend() { \"" HEXWEND_BINARY_DIR
                        "/hexwend\" \"$@\"; } && printf '" + keys + "' | { " + line + " ; } 2>&1";
  ProgramRun run{-1, ""};
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, got);
  int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Runs hexwend with the arguments in an empty folder, with no input.
ProgramRun run_hexwend(const std::string& arguments) {
  RunFolder folder;
  return run_in(folder, "hexwend " + arguments);
}

TEST(CommandLineTest, HelpAndVersionPrintAndSucceed) {
  ProgramRun help = run_hexwend("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--seed N"), std::string::npos) << help.out;
  ProgramRun version = run_hexwend("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "hexwend 1.1\n");
}

TEST(CommandLineTest, BadOptionsAreUsageErrors) {
  for (std::string arguments :
       {"--fly", "--seed", "--seed x", "--seed -1", "--seed 4294967296", "--seed=", "extra"}) {
    ProgramRun run = run_hexwend(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_EQ(run.out.rfind("hexwend: ", 0), 0u) << arguments << ": " << run.out;
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << "one line: " << run.out;
  }
}

TEST(CommandLineTest, AMissingWorldEndsWithTheErrorOnStandardError) {
  ProgramRun run = run_hexwend("--seed 4");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("hexwend: File not found: terrain.dat"), std::string::npos) << run.out;
}

// A random entry (and a crossing by boat, should it start at sea): the seed
// decides where the party starts.
constexpr const char* kRandomEntry = "n\\nn\\nn\\ny\\ny\\n";

TEST(CommandLineTest, SeedEqualsNReplaysTheJourneyOfSeedN) {
  RunFolder folder(true);
  ProgramRun spaced = run_in(folder, "hexwend --seed 7", kRandomEntry);
  ProgramRun joined = run_in(folder, "hexwend --seed=7", kRandomEntry);
  ProgramRun other = run_in(folder, "hexwend --seed=8", kRandomEntry);
  EXPECT_EQ(spaced.status, 0) << spaced.out;
  EXPECT_NE(spaced.out.find("DIRECTION ?"), std::string::npos) << spaced.out;
  EXPECT_EQ(joined.status, 0);
  EXPECT_TRUE(joined.out == spaced.out) << "--seed=7 and --seed 7 play differently";
  EXPECT_FALSE(other.out == spaced.out) << "seed 8 entered where seed 7 did";
}

// The transcript is on disk before each question, so only what is printed
// after the last question can still fail at the run's last close: the
// "Direction: ?" line of a visit to the help menu that quits. A limit of 1024
// bytes a file, reached by a transcript that held just enough beforehand,
// makes that close fail; the failure is reported and ends the run with 1.
TEST(CommandLineTest, ATranscriptThatFailsToCloseAtTheEndIsReported) {
  RunFolder folder(true);
  const std::string setup = "y\\ntrip\\nn\\nn\\ny\\n";
  ASSERT_EQ(run_in(folder, "hexwend --seed 2 >/dev/null", setup).status, 0);
  fs::path transcript = folder.path() / "trip.txt";
  auto shown_before_the_direction = static_cast<long>(fs::file_size(transcript));
  ASSERT_LT(shown_before_the_direction, 1024);
  fs::remove(transcript);
  std::FILE* filler = std::fopen(transcript.c_str(), "wb");
  ASSERT_NE(filler, nullptr);
  for (long i = shown_before_the_direction; i < 1024; ++i) std::fputc('.', filler);
  std::fclose(filler);

  // The limit and the ignored signal pass on to the program.
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit small = before;
  small.rlim_cur = 1024;
  void (*old_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  ProgramRun run = run_in(folder, "hexwend --seed 2 >/dev/null", setup + "?\\n15\\n");
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(run.status, 1) << run.out;
  // (A build with coverage counters adds lines of its own: they too meet the limit.)
  EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1), "hexwend: Disk full: trip.txt\n") << run.out;
  EXPECT_EQ(fs::file_size(transcript), 1024u) << "the day up to its question is on disk";
}

}  // namespace
