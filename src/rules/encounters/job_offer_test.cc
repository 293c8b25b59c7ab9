#include "rules/encounters/job_offer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "world/hooks_file.h"
#include "testing/test_world.h"

namespace hexwend {

namespace {

JobOffer offer_for(Game& game) {
  return offer_job(game.record_buffer, game.files, game.dice, game.journey_log);
}

constexpr JobOffer::Outcome kOffered = JobOffer::Outcome::kOffered;

class JobOfferTest : public ::testing::Test {
 protected:
  JobOfferTest() : world({TerrainRecord::make("Open PLAINS")}) {
    // The party's terrain block left a record that links on: a special hex.
    world.game.record_buffer = TerrainRecord::make("Ruined TOWER", "", 2);
  }

  TestWorld world;
  MemoryFiles& files = world.files;
};

TEST_F(JobOfferTest, PicksAHookByTheDie) {
  files.contents[kHooksFileName] =
      "Guard the caravan\r\nFind the lost ring\r\nSlay the wyrm\r\n999\r\n";
  const std::string hooks[] = {"Guard the caravan", "Find the lost ring", "Slay the wyrm"};
  for (int pick = 1; pick <= 3; ++pick) {
    TestWorld fresh({TerrainRecord::make("Open PLAINS")});
    fresh.game.record_buffer = world.game.record_buffer;
    fresh.files.contents = files.contents;
    fresh.dice_results({static_cast<float>(pick)});
    JobOffer offer = offer_for(fresh.game);
    EXPECT_EQ(fresh.dice.dice_asked(), std::vector<float>{3}) << "one roll of the hook count";
    EXPECT_EQ(offer.outcome, kOffered) << pick;
    EXPECT_EQ(offer.text, hooks[pick - 1]) << pick;
    EXPECT_EQ(fresh.terminal.screen_text(), "") << "the report shows it";
  }
}

TEST_F(JobOfferTest, ManyOffersShowEveryHookAndNeverTheMarker) {
  files.contents[kHooksFileName] =
      "Guard the caravan\r\nFind the lost ring\r\nSlay the wyrm\r\n999\r\n";
  RandomDice dice(12345);
  Game game(world.console, dice, files);
  game.record_buffer = world.game.record_buffer;
  std::map<std::string, int> shown;
  for (int day = 0; day < 600; ++day) shown[offer_for(game).text]++;
  EXPECT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown.count("999"), 0u);
  for (const auto& [hook, times] : shown) {
    EXPECT_GT(times, 140) << hook;  // about 200 each
  }
}

TEST_F(JobOfferTest, HowTheFileIsReadDecidesTheHooks) {
  struct Case {
    std::string file;
    float count;  // the die asked for
    float pick;
    std::string shown;
  } cases[] = {
      {"999\r\n", 0, 1, "999"},  // only the marker: roll(0) picks it
      {"\"Find the lost ring, then return\"\r\n999\r\n", 1, 1, "Find the lost ring, then return"},
      {"Find the lost ring, then return\r\n999\r\n", 2, 1, "Find the lost ring"},
      {"Find the lost ring, then return\r\n999\r\n", 2, 2, "then return"},
      {"  Guard the caravan  \r\n\r\n  999  \r\nnever read\r\n", 2, 2, ""},  // an empty hook
      {"999x\r\n0999\r\n999\r\n", 2, 2, "0999"},
      {"Guard the caravan\r\n999\t\r\n999\r\n", 2, 2, "999\t"},  // a tab keeps it a hook
  };
  for (const Case& c : cases) {
    TestWorld fresh({TerrainRecord::make("Open PLAINS")});
    fresh.game.record_buffer = world.game.record_buffer;
    fresh.files.contents[kHooksFileName] = c.file;
    fresh.dice_results({c.pick});
    JobOffer offer = offer_for(fresh.game);
    EXPECT_EQ(fresh.dice.dice_asked(), std::vector<float>{c.count}) << c.file;
    EXPECT_EQ(offer.outcome, kOffered) << c.file;
    EXPECT_EQ(offer.text, c.shown) << c.file;
  }
}

TEST_F(JobOfferTest, AnOrdinaryHexOpensNoFile) {
  world.game.record_buffer = TerrainRecord::make("Open PLAINS");
  int opens_before = files.opens;  // the terrain file
  EXPECT_EQ(offer_for(world.game).outcome, JobOffer::Outcome::kNone);
  EXPECT_EQ(files.opens, opens_before);
  EXPECT_TRUE(world.dice.dice_asked().empty());
}

TEST_F(JobOfferTest, AFileThatCannotServeCostsOnlyTheOffer) {
  struct Case {
    std::string file;  // empty: no file
    std::string why;
  } cases[] = {
      {"", "File not found: MODULES.DAT"},
      {"Guard the caravan\r\nSlay the wyrm\r\n",
       "Input past end of file: MODULES.DAT (no end marker 999)"},
      // A line no hook could fill: a megabyte of NUL bytes, say.
      {"Guard the caravan\r\n" + std::string(kLongestHookLine + 1, '\0') + "\r\n999\r\n",
       "String too long: MODULES.DAT (a line of more than 1 MiB)"},
  };
  for (const Case& c : cases) {
    TestWorld fresh({TerrainRecord::make("Open PLAINS")});
    fresh.game.record_buffer = world.game.record_buffer;
    if (!c.file.empty()) fresh.files.contents[kHooksFileName] = c.file;
    JobOffer offer = offer_for(fresh.game);
    EXPECT_EQ(offer.outcome, JobOffer::Outcome::kNoOffer) << c.file;
    EXPECT_EQ(offer.text, c.why) << c.file;
    EXPECT_TRUE(fresh.dice.dice_asked().empty()) << c.file;
  }
}

// A file of 100,000 hooks: every pick, the first and the last included, shows
// its own hook, read afresh from the file.
TEST_F(JobOfferTest, AnyHookOfALargeFileCanBePicked) {
  std::string file;
  for (int i = 1; i <= 100000; ++i) file += "Hook " + std::to_string(i) + "\r\n";
  files.contents[kHooksFileName] = file + "999\r\n";
  for (float pick : {1.0f, 2.0f, 54321.0f, 100000.0f}) {
    world.dice_results({pick});
    EXPECT_EQ(offer_for(world.game).text, "Hook " + std::to_string(static_cast<int>(pick)));
  }
  EXPECT_EQ(world.dice.dice_asked(), std::vector<float>(4, 100000.0f));
}

}  // namespace

}  // namespace hexwend
