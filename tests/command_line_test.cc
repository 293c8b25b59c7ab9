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

// Runs hexwend with the arguments in an empty folder, with no input.
ProgramRun run_hexwend(const std::string& arguments) {
  std::string command = "cd \"$(mktemp -d)\" && \"" HEXWEND_BINARY_DIR "/hexwend\" " + arguments +
                        " </dev/null 2>&1";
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

TEST(CommandLineTest, BadOptionsAreUsageErrors) {
  for (std::string arguments : {"--fly", "--explain=yes", "--seed", "--seed x", "--seed -1", "--seed 4294967296", "extra"}) {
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
