// The program's few options, run as a referee would run them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
  int status;
  std::string out;
};

constexpr const char* kProgram = "\"" HEXWEND_BINARY_DIR "/hexwend\"";
constexpr const char* kTinyWorld = "\"" HEXWEND_SOURCE_DIR "/tests/worlds/tiny\"";

// Runs the shell script in a new empty folder, removed afterwards; the status
// is the script's (its last command's) and the output both streams of it.
ProgramRun run_script(const std::string& script) {
  std::string pattern = (fs::temp_directory_path() / "hexwend-run-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return {-1, "no temporary folder"};
  std::string command = "cd \"" + pattern + "\" && { " + script + "; } 2>&1";
  ProgramRun run{-1, ""};
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, got);
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::error_code ignored;
  fs::permissions(pattern, fs::perms::owner_all, fs::perm_options::add, ignored);
  for (const auto& entry : fs::recursive_directory_iterator(pattern, ignored)) {
    if (entry.is_directory(ignored)) {
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
  }
  fs::remove_all(pattern, ignored);
  return run;
}

// Runs hexwend with the arguments in an empty folder, with no input.
ProgramRun run_hexwend(const std::string& arguments) {
  return run_script(std::string(kProgram) + " " + arguments + " </dev/null");
}

// What a referee types to make a world and play it: new, then the game on
// the new folder. A second new into the same folder is refused.
TEST(CommandLineTest, ANewWorldPlaysAtOnceInItsFolder) {
  const std::string tool = "\"" HEXWEND_BINARY_DIR "/hexwend-world\"";
  ProgramRun run = run_script(tool + " new tern >/dev/null && " + tool +
                              " new tern; echo \"again: $?\"; printf "
                              "'n\\nn\\nn\\nn\\nD4\\n85\\nH\\n' | " + kProgram +
                              " --world tern --seed 2");
  EXPECT_NE(run.out.find("Folder not empty: tern (a new world needs a new or empty folder)\n"
                         "again: 1\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("\n                              World of Tern\n"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("(e.g. TERN: COL D4, DIAG 85)\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("TERRAIN:  Saltby, a harbour town"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("JOB OFFER"), std::string::npos) << "the day after a stay: " << run.out;
  EXPECT_EQ(run.status, 0) << run.out;
}

TEST(CommandLineTest, HelpAndVersionPrintAndSucceed) {
  ProgramRun help = run_hexwend("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--seed N"), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("--explain"), std::string::npos) << help.out;
  // How to go on after a run cut short, and how to do without it.
  EXPECT_NE(help.out.find("load AUTOSAVE"), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("--no-autosave"), std::string::npos) << help.out;
  ProgramRun version = run_hexwend("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "hexwend 1.1\n");
}

// The help is read in the referee's 80-column terminal: no line of it may
// wrap there, the usage line and each command's arguments included.
TEST(CommandLineTest, HelpFitsAnEightyColumnTerminal) {
  const std::string tool = "\"" HEXWEND_BINARY_DIR "/hexwend-world\"";
  for (const std::string& command : {std::string(kProgram) + " --help", tool + " --help"}) {
    ProgramRun help = run_script(command);
    EXPECT_EQ(help.status, 0) << command;
    EXPECT_NE(help.out.find("--version"), std::string::npos) << command << ": " << help.out;
    size_t start = 0;
    while (start < help.out.size()) {
      size_t end = help.out.find('\n', start);
      if (end == std::string::npos) end = help.out.size();
      EXPECT_LE(end - start, 80u) << command << ": " << help.out.substr(start, end - start);
      start = end + 1;
    }
  }
}

TEST(CommandLineTest, BadOptionsAreUsageErrors) {
  for (std::string arguments : {"--fly", "--explain=yes", "--seed", "--seed x", "--seed -1",
                                "--seed 4294967296", "--seed=", "extra"}) {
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

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEXWEND_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define HEXWEND_ADDRESS_SANITIZER 1
#endif

// Memory that runs out ends the run with one plain line, not an abort. The
// address space is limited to 12 MB and the map holds 15 MiB of spaces after
// its codes, so reading it cannot be done.
TEST(CommandLineTest, RunningOutOfMemoryEndsWithAClearMessage) {
#ifdef HEXWEND_ADDRESS_SANITIZER
  GTEST_SKIP() << "the address sanitizer needs far more address space";
#else
  std::string command =
      "cd \"$(mktemp -d)\" && cp \"" HEXWEND_SOURCE_DIR "/world/terrain.dat\" . && "
      "{ cat \"" HEXWEND_SOURCE_DIR "/world/MAP.DAT\"; head -c 15728640 /dev/zero | tr '\\0' ' '; } "
      ">MAP.DAT && ulimit -v 12000 && \"" HEXWEND_BINARY_DIR "/hexwend\" --seed 1 </dev/null "
      "2>&1 >/dev/null";
  std::FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[4096];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
  int status = pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_EQ(out, "hexwend: Out of memory\n");
#endif
}

TEST(CommandLineTest, AFolderThatHoldsNoWorldIsRefusedInOneLine) {
  struct Case {
    std::string setup;
    std::string arguments;
    std::string message;
  };
  const Case cases[] = {
      {"true", "--world nowhere", "hexwend: no world folder nowhere"},
      {"touch file", "--world file", "hexwend: file is not a folder"},
      {"mkdir empty", "-C empty", "hexwend: empty holds no world to play: MAP.DAT is missing"},
      {"mkdir half && cp " + std::string(kTinyWorld) + "/MAP.DAT half", "--world=half",
       "hexwend: half holds no world to play: terrain.dat is missing"},
      {"mkdir locked && cp " + std::string(kTinyWorld) + "/* locked && chmod 0 locked",
       "-C locked", "hexwend: cannot enter locked: Permission denied"},
      {"true", "--new-game campaign --from nowhere",
       "hexwend: no world to copy in nowhere: MAP.DAT is missing"},
      {"mkdir campaign && touch campaign/notes", "--new-game campaign --from " + std::string(kTinyWorld),
       "hexwend: campaign is not empty; play the world in it with --world campaign"},
  };
  for (const Case& c : cases) {
    // Root enters any folder: the locked one then proves nothing.
    if (c.arguments == "-C locked" && geteuid() == 0) continue;
    ProgramRun run = run_script(c.setup + " && " + kProgram + " " + c.arguments + " </dev/null");
    EXPECT_EQ(run.status, 1) << c.arguments;
    EXPECT_EQ(run.out, c.message + "\n") << c.arguments;
  }
}

TEST(CommandLineTest, FolderOptionsOutOfPlaceAreUsageErrors) {
  for (std::string arguments : {"--world", "--world=", "-C", "--from w", "--world a --new-game b",
                                "--world a -C b", "--new-game a --from b --from c"}) {
    ProgramRun run = run_hexwend(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_EQ(run.out.rfind("hexwend: ", 0), 0u) << arguments << ": " << run.out;
  }
}

// The set-up questions answered (a transcript named trip, a random entry),
// then the help menu's quit at the first direction.
constexpr const char* kOneDay = "printf 'y\\ntrip\\nn\\nn\\ny\\n?\\n15\\n' | ";

TEST(CommandLineTest, AWorldElsewhereIsPlayedInItsOwnFolder) {
  ProgramRun run = run_script(std::string("mkdir -p far/w && cp ") + kTinyWorld + "/* far/w && " +
                              kOneDay + kProgram + " --seed 2 --world far/w >/dev/null; echo status $?; ls . far/w");
  EXPECT_NE(run.out.find("status 0\n"), std::string::npos) << run.out;
  // The transcript and the autosave are written beside the world, nothing in
  // the folder started from.
  EXPECT_NE(run.out.find("far/w:\nAUTOSAVE.GAM\nMAP.DAT\nMODULES.DAT\nterrain.dat\ntrip.jsonl\ntrip.txt\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find(".:\nfar\n\n"), std::string::npos) << run.out;
}

TEST(CommandLineTest, ANewGameCopiesTheWorldAndPlaysTheCopy) {
  ProgramRun run = run_script(std::string("mkdir source && cp ") + kTinyWorld + "/* source && " +
                              kOneDay + kProgram + " --seed 2 --new-game games/first --from source" +
                              " >/dev/null; echo status $?; ls source games/first; cmp source/MAP.DAT games/first/MAP.DAT && echo same");
  EXPECT_NE(run.out.find("status 0\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("games/first:\nAUTOSAVE.GAM\nMAP.DAT\nMODULES.DAT\nterrain.dat\ntrip.jsonl\ntrip.txt\n"),
            std::string::npos) << run.out;
  // The world copied from is left as it was.
  EXPECT_NE(run.out.find("source:\nMAP.DAT\nMODULES.DAT\nterrain.dat\nsame\n"), std::string::npos)
      << run.out;
}

// A random entry (and a crossing by boat, should it start at sea): the seed
// decides where the party starts.
ProgramRun random_entry(const std::string& seed_option) {
  return run_script(std::string("cp ") + kTinyWorld + "/* . && printf 'n\\nn\\nn\\ny\\ny\\n' | " +
                    kProgram + " " + seed_option);
}

TEST(CommandLineTest, SeedEqualsNReplaysTheJourneyOfSeedN) {
  ProgramRun spaced = random_entry("--seed 7");
  ProgramRun joined = random_entry("--seed=7");
  ProgramRun other = random_entry("--seed=8");
  EXPECT_EQ(spaced.status, 0) << spaced.out;
  EXPECT_NE(spaced.out.find("DIRECTION ?"), std::string::npos) << spaced.out;
  EXPECT_EQ(joined.status, 0);
  EXPECT_TRUE(joined.out == spaced.out) << "--seed=7 and --seed 7 play differently";
  EXPECT_FALSE(other.out == spaced.out) << "seed 8 entered where seed 7 did";
}

}  // namespace
