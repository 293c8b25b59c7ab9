// The program's few options, run as a referee would run them.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct ProgramRun {
  int status;
  std::string out;
};

// Runs a shell command, standard error joined to standard output.
ProgramRun run_shell(const std::string& command) {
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
  return run_shell("cd \"$(mktemp -d)\" && \"" HEXWEND_BINARY_DIR "/hexwend\" " + arguments +
                   " </dev/null 2>&1");
}

// What a referee types to make a world and play it: new, then the game in
// the new folder. A second new into the same folder is refused.
TEST(CommandLineTest, ANewWorldPlaysAtOnceInItsFolder) {
  const std::string tool = "\"" HEXWEND_BINARY_DIR "/hexwend-world\"";
  ProgramRun run = run_shell(
      "cd \"$(mktemp -d)\" && " + tool + " new tern >/dev/null && " + tool +
      " new tern 2>&1; echo \"again: $?\"; cd tern && printf 'n\\nn\\nn\\nn\\nD4\\n85\\nH\\n' | \"" HEXWEND_BINARY_DIR
      "/hexwend\" --seed 2 2>&1");
  EXPECT_NE(run.out.find("Folder not empty: tern (a new world needs a new or empty folder)\n"
                         "again: 1\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("\n                              World of Tern\n"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("(e.g. TERN: COL D4, DIAG 85)\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("TERRAIN:  Harbour town"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("JOB OFFER"), std::string::npos) << "the day after a stay: " << run.out;
  EXPECT_EQ(run.status, 0) << run.out;
}

TEST(CommandLineTest, HelpAndVersionPrintAndSucceed) {
  ProgramRun help = run_hexwend("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--seed N"), std::string::npos) << help.out;
  // How to go on after a run cut short, and how to do without it.
  EXPECT_NE(help.out.find("load AUTOSAVE"), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("--no-autosave"), std::string::npos) << help.out;
  ProgramRun version = run_hexwend("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "hexwend 1.1\n");
}

TEST(CommandLineTest, BadOptionsAreUsageErrors) {
  for (std::string arguments : {"--fly", "--seed", "--seed x", "--seed -1", "--seed 4294967296", "extra"}) {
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

}  // namespace
