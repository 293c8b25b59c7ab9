/*
 * Checks the command line through tables of arguments and the reading expected of them.
 * expect_read runs parse_options on each case and compares the one-line text that described makes
 * of the result, so a field set by mistake shows up as an extra word. A last test holds the help
 * text against kUsage and against the width of the screen.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hexwend {

namespace {

// Every field of what was read, in one line, so that a table of cases checks
// that an option sets its own field and leaves the others alone.
std::string described(const Options& options) {
  // Help, version and a refusal return at once, so fields read before them do not appear: "--seed
  // 3 --version" gives just "version".
  switch (options.action) {
    case Options::Action::kHelp:
      return "help";
    case Options::Action::kVersion:
      return "version";
    case Options::Action::kUsageError:
      return "refused: " + options.usage_problem;
    case Options::Action::kPlay:
      break;
  }
  std::string text = "play";
  // Tests whether a seed is present, not its value, so seed 0 is shown too.
  if (options.seed) text += " seed=" + std::to_string(*options.seed);
  if (options.explain) text += " explain";
  // Autosave is on by default and is named only when off, which keeps the text for no arguments at
  // plain "play".
  if (!options.autosave) text += " no-autosave";
  if (!options.log.empty()) text += " log=" + options.log;
  if (!options.world.empty()) text += " world=" + options.world;
  if (!options.new_game.empty()) text += " new-game=" + options.new_game;
  if (!options.from.empty()) text += " from=" + options.from;
  return text;
}

// The brackets make an empty argument visible in a failure message: one empty string gives "[]",
// no arguments at all "(none)".
std::string joined(const std::vector<std::string>& arguments) {
  std::string text;
  for (const std::string& argument : arguments) text += "[" + argument + "]";
  return text.empty() ? "(none)" : text;
}

// One command line and the text described should give for it.
struct Case {
  std::vector<std::string> arguments;
  std::string read;
};

void expect_read(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // EXPECT_EQ rather than ASSERT_EQ, so one wrong case does not hide those after it.
    EXPECT_EQ(described(parse_options(c.arguments)), c.read) << joined(c.arguments);
  }
}

// Covers both spellings of a value and both ends of the seed's range. "--from" is accepted before
// "--new-game" as well as after it.
TEST(ParseOptions, EachOptionSetsItsOwnField) {
  expect_read({
      {{}, "play"},
      {{"--seed", "7"}, "play seed=7"},
      {{"--seed=7"}, "play seed=7"},
      {{"--seed", "0"}, "play seed=0"},
      {{"--seed=4294967295"}, "play seed=4294967295"},
      {{"--seed", "0007"}, "play seed=7"},
      {{"--explain"}, "play explain"},
      {{"--no-autosave"}, "play no-autosave"},
      {{"--log", "trip.jsonl"}, "play log=trip.jsonl"},
      {{"--log=two words.jsonl"}, "play log=two words.jsonl"},
      {{"--world", "campaign"}, "play world=campaign"},
      {{"--world=campaign"}, "play world=campaign"},
      {{"-C", "campaign"}, "play world=campaign"},
      {{"-C=campaign"}, "play world=campaign"},
      {{"--new-game", "fresh"}, "play new-game=fresh"},
      {{"--new-game=fresh", "--from", "elsewhere"}, "play new-game=fresh from=elsewhere"},
      {{"--from=elsewhere", "--new-game", "fresh"}, "play new-game=fresh from=elsewhere"},
      {{"--explain", "--seed", "3", "--no-autosave", "--log=a.jsonl", "-C", "w"},
       "play seed=3 explain no-autosave log=a.jsonl world=w"},
      // A value is taken as it stands, even one that looks like an option.
      {{"--world", "--help"}, "play world=--help"},
      {{"--log", "--seed"}, "play log=--seed"},
  });
}

// A refusal names the later spelling: "--world a -C b" complains of -C. A repeated flag such as
// --explain changes nothing and is accepted.
TEST(ParseOptions, RepeatsOfASeedKeepTheLastButOtherValuesAreRefused) {
  expect_read({
      {{"--seed", "1", "--seed=2"}, "play seed=2"},
      {{"--explain", "--explain"}, "play explain"},
      {{"--log", "a", "--log=b"}, "refused: --log given twice"},
      {{"--world", "a", "--world", "b"}, "refused: --world given twice, or with its other name"},
      {{"--world", "a", "-C", "b"}, "refused: -C given twice, or with its other name"},
      {{"-C=a", "--world=b"}, "refused: --world given twice, or with its other name"},
      {{"--new-game", "a", "--new-game=b"},
       "refused: --new-game given twice, or with its other name"},
      {{"--new-game", "n", "--from", "a", "--from", "b"},
       "refused: --from given twice, or with its other name"},
  });
}

// A missing seed and an empty one get different messages. 4294967296 has ten digits and fails on
// its value, while 99999999999 has eleven and fails on its length.
TEST(ParseOptions, AMissingOrBadValueIsRefusedWithItsReason) {
  const std::string seed_range = "refused: --seed takes a whole number from 0 to 4294967295, not ";
  expect_read({
      {{"--seed"}, "refused: --seed needs a number"},
      {{"--seed="}, seed_range + "''"},
      {{"--seed", "4294967296"}, seed_range + "'4294967296'"},
      {{"--seed", "99999999999"}, seed_range + "'99999999999'"},
      {{"--seed", "-1"}, seed_range + "'-1'"},
      {{"--seed", "+1"}, seed_range + "'+1'"},
      {{"--seed", " 1"}, seed_range + "' 1'"},
      {{"--seed=12x"}, seed_range + "'12x'"},
      {{"--log"}, "refused: --log needs a file name"},
      {{"--log="}, "refused: --log needs a file name"},
      {{"--world"}, "refused: --world needs a folder"},
      {{"--world="}, "refused: --world needs a folder"},
      {{"-C"}, "refused: -C needs a folder"},
      {{"--new-game="}, "refused: --new-game needs a folder"},
      {{"--new-game", "n", "--from"}, "refused: --from needs a folder"},
  });
}

// "--worlds" guards the whole-name match, and "--help=yes" shows that an option without a value
// takes no '='. The pairs that exclude each other are tried in both orders.
TEST(ParseOptions, UnknownOptionsAndFolderOptionsOutOfPlaceAreRefused) {
  expect_read({
      {{"--bogus"}, "refused: unknown option '--bogus'"},
      {{"-x"}, "refused: unknown option '-x'"},
      {{"campaign"}, "refused: unknown option 'campaign'"},
      {{""}, "refused: unknown option ''"},
      {{"--help=yes"}, "refused: unknown option '--help=yes'"},
      {{"--explain=yes"}, "refused: unknown option '--explain=yes'"},
      {{"--worlds", "a"}, "refused: unknown option '--worlds'"},
      {{"--world", "a", "--new-game", "b"}, "refused: --world and --new-game exclude each other"},
      {{"--new-game=b", "-C=a"}, "refused: --world and --new-game exclude each other"},
      {{"--from", "elsewhere"}, "refused: --from goes with --new-game"},
      {{"--world", "a", "--from", "elsewhere"}, "refused: --from goes with --new-game"},
  });
}

// In the case with two "--seed", the last one lacks its number but is never reached, because
// --version has already ended the reading.
TEST(ParseOptions, TheFirstOfHelpAndVersionEndsTheReading) {
  expect_read({
      {{"--help"}, "help"},
      {{"-h"}, "help"},
      {{"--version"}, "version"},
      {{"--help", "--bogus"}, "help"},
      {{"--version", "--help"}, "version"},
      {{"--help", "--version"}, "help"},
      {{"--seed", "3", "--version", "--seed"}, "version"},
      // Whatever is wrong before them is told first.
      {{"--bogus", "--help"}, "refused: unknown option '--bogus'"},
      {{"--seed", "x", "--version"},
       "refused: --seed takes a whole number from 0 to 4294967295, not 'x'"},
  });
}

TEST(HelpText, OpensWithTheUsageLineAndExplainsEveryOptionOfIt) {
  std::string help = help_text();
  // The usage line, folded in three to fit the screen, then a blank line.
  std::string usage = kUsage;
  std::string folded = usage;
  // Each text found begins with a space, which follows the 14 added ones, so a folded line is
  // indented by 15 columns and its '[' lines up under the first one after "usage: hexwend".
  for (const char* fold_before : {" [--players-screen", " [--explain]"}) {
    size_t fold = folded.find(fold_before);
    // Must stop the test here: substr at npos would throw.
    ASSERT_NE(fold, std::string::npos) << fold_before;
    folded = folded.substr(0, fold) + "\n" + std::string(14, ' ') + folded.substr(fold);
  }
  // Searching backwards from position 0 can match only at the very start, so this tests that help
  // begins with the folded line.
  ASSERT_EQ(help.rfind(folded + "\n\n", 0), 0u) << help;
  size_t line_start = 0;
  for (size_t end; (end = help.find('\n', line_start)) != std::string::npos; line_start = end + 1) {
    // The length leaves out the newline itself, and exactly 80 columns still pass.
    EXPECT_LE(end - line_start, 80u) << help.substr(line_start, end - line_start);
  }
  for (const char* option : {"--seed N", "--world DIR, -C DIR", "--new-game DIR", "--from WORLD",
                             "--explain", "--no-autosave", "--log FILE", "--players-screen [ADDRESS:]PORT",
                             "--help", "--version"}) {
    // The first word alone is looked up in kUsage, so "--world DIR, -C DIR" is checked there as
    // "--world".
    std::string name = std::string(option).substr(0, std::string(option).find(' '));
    EXPECT_NE(std::string(kUsage).find(name), std::string::npos) << option;
    // The option stands at the start of its own line, its meaning after it.
    size_t at = help.find("\n  " + std::string(option));
    ASSERT_NE(at, std::string::npos) << option;
    // The 3 is the length of the newline and two spaces searched for above. The character after
    // the option must end it, so a longer name or value does not pass for it.
    char after = help[at + 3 + std::string(option).size()];
    EXPECT_TRUE(after == ' ' || after == '\n') << option;
  }
  // The loop above measures only lines closed by a newline; this makes sure that none is left
  // over.
  EXPECT_EQ(help.back(), '\n');
}

}  // namespace

}  // namespace hexwend
