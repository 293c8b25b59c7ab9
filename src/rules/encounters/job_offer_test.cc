#include "rules/encounters/job_offer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "run/dice.h"
#include "testing/fixed_dice.h"
#include "testing/memory_files.h"
#include "world/hooks_file.h"

namespace hexwend {

namespace {

// The hooks file held in memory, opened by name as the game opens it.
class JobOfferTest : public ::testing::Test {
 protected:
  std::optional<JobOffer> offer(const TerrainRecord& record, Dice& dice) {
    return pick_job_offer(record, [this] { return files.open_lines(kHooksFileName); }, dice);
  }
  std::optional<JobOffer> offer(Dice& dice) { return offer(special, dice); }

  // The party's terrain block left a record that links on: a special hex.
  const TerrainRecord special = TerrainRecord::make("Ruined TOWER", "", 2);
  MemoryFiles files;
};

TEST_F(JobOfferTest, AnOrdinaryHexOpensNoFileAndRollsNoDie) {
  FixedDice dice;
  EXPECT_FALSE(offer(TerrainRecord::make("Open PLAINS"), dice));
  EXPECT_EQ(files.opens, 0);
  EXPECT_TRUE(dice.dice_asked().empty());
}

TEST_F(JobOfferTest, HowTheFileIsReadDecidesTheHooks) {
  struct Case {
    std::string file;
    float count;  // the die asked for
    float pick;
    std::string hook;
  } cases[] = {
      {"Guard the caravan\r\nFind the lost ring\r\nSlay the wyrm\r\n999\r\n", 3, 1, "Guard the caravan"},
      {"Guard the caravan\r\nFind the lost ring\r\nSlay the wyrm\r\n999\r\n", 3, 3, "Slay the wyrm"},
      {"999\r\n", 0, 1, "999"},  // only the marker: roll(0) picks it
      {"\"Find the lost ring, then return\"\r\n999\r\n", 1, 1, "Find the lost ring, then return"},
      {"Find the lost ring, then return\r\n999\r\n", 2, 1, "Find the lost ring"},
      {"Find the lost ring, then return\r\n999\r\n", 2, 2, "then return"},
      {"  Guard the caravan  \r\n\r\n  999  \r\nnever read\r\n", 2, 2, ""},  // an empty hook
      {"999x\r\n0999\r\n999\r\n", 2, 2, "0999"},
      {"Guard the caravan\r\n999\t\r\n999\r\n", 2, 2, "999\t"},  // a tab keeps it a hook
  };
  for (const Case& c : cases) {
    files.contents[kHooksFileName] = c.file;
    FixedDice dice{c.pick};
    std::optional<JobOffer> made = offer(dice);
    ASSERT_TRUE(made) << c.file;
    EXPECT_EQ(made->hook, c.hook) << c.file;
    EXPECT_EQ(made->no_offer, "") << c.file;
    EXPECT_EQ(dice.dice_asked(), std::vector<float>{c.count}) << c.file;
  }
}

TEST_F(JobOfferTest, AFileThatCannotServeSaysWhyAndRollsNoDie) {
  struct Case {
    std::optional<std::string> file;
    std::string why;
  } cases[] = {
      {std::nullopt, "File not found: MODULES.DAT"},
      {"Guard the caravan\r\nSlay the wyrm\r\n",
       "Input past end of file: MODULES.DAT (no end marker 999)"},
      // A line no hook could fill: a megabyte of NUL bytes, say.
      {"Guard the caravan\r\n" + std::string(kLongestHookLine + 1, '\0') + "\r\n999\r\n",
       "String too long: MODULES.DAT (a line of more than 1 MiB)"},
  };
  for (const Case& c : cases) {
    files.contents.erase(kHooksFileName);
    if (c.file) files.contents[kHooksFileName] = *c.file;
    FixedDice dice;
    std::optional<JobOffer> made = offer(dice);
    ASSERT_TRUE(made) << c.why;
    EXPECT_EQ(made->no_offer, c.why);
    EXPECT_EQ(made->hook, "") << c.why;
    EXPECT_TRUE(dice.dice_asked().empty()) << c.why;
  }
}

TEST_F(JobOfferTest, ManyOffersGiveEveryHookAndNeverTheMarker) {
  files.contents[kHooksFileName] =
      "Guard the caravan\r\nFind the lost ring\r\nSlay the wyrm\r\n999\r\n";
  RandomDice dice(12345);
  std::map<std::string, int> picked;
  for (int day = 0; day < 600; ++day) picked[offer(dice)->hook]++;
  EXPECT_EQ(picked.size(), 3u);
  EXPECT_EQ(picked.count("999"), 0u);
  for (const auto& [hook, times] : picked) {
    EXPECT_GT(times, 140) << hook;  // about 200 each
  }
}

// A file of 100,000 hooks: every pick, the first and the last included, gives
// its own hook, read afresh from the file.
TEST_F(JobOfferTest, AnyHookOfALargeFileCanBePicked) {
  std::string file;
  for (int i = 1; i <= 100000; ++i) file += "Hook " + std::to_string(i) + "\r\n";
  files.contents[kHooksFileName] = file + "999\r\n";
  FixedDice dice;
  for (float pick : {1.0f, 2.0f, 54321.0f, 100000.0f}) {
    dice.push(pick);
    EXPECT_EQ(offer(dice)->hook, "Hook " + std::to_string(static_cast<int>(pick)));
  }
  EXPECT_EQ(dice.dice_asked(), std::vector<float>(4, 100000.0f));
}

}  // namespace

}  // namespace hexwend
