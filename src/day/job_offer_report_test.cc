#include "day/job_offer_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/hooks_file.h"
#include "testing/test_world.h"

namespace hexwend {

namespace {

class JobOfferReportTest : public ::testing::Test {
 protected:
  JobOfferReportTest() : world({TerrainRecord::make("Open PLAINS")}) {
    // The party's terrain block left a record that links on: a special hex.
    world.game.record_buffer = TerrainRecord::make("Ruined TOWER", "", 2);
  }

  TestWorld world;
  MemoryFiles& files = world.files;
};

TEST_F(JobOfferReportTest, ShowsThePickedHookUnderABlinkingTitle) {
  files.contents[kHooksFileName] =
      "Guard the caravan\r\nFind the lost ring\r\nSlay the wyrm\r\n999\r\n";
  const std::string hooks[] = {"Guard the caravan", "Find the lost ring", "Slay the wyrm"};
  for (int pick = 1; pick <= 3; ++pick) {
    TestWorld fresh({TerrainRecord::make("Open PLAINS")});
    fresh.game.record_buffer = world.game.record_buffer;
    fresh.files.contents = files.contents;
    fresh.dice_results({static_cast<float>(pick)});
    offer_job(fresh.game);
    EXPECT_EQ(fresh.dice.dice_asked(), std::vector<float>{3}) << "one roll of the hook count";
    EXPECT_EQ(fresh.terminal.screen(),
              (std::vector<std::string>{"JOB OFFER", hooks[pick - 1], ""}))
        << pick;
    EXPECT_EQ(fresh.terminal.colour_at(0, 1), kBlinking) << pick;
    EXPECT_EQ(fresh.terminal.colour_at(1, 1), kReverse) << pick;
  }
}

TEST_F(JobOfferReportTest, NormalColoursFollowTheOffer) {
  files.contents[kHooksFileName] = "Guard the caravan\r\n999\r\n";
  world.dice_results({1});
  offer_job(world.game);
  world.console.print("NORTH", Ending::kEndOfLine);
  EXPECT_EQ(world.terminal.colour_at(2, 1), kNormal);
}

TEST_F(JobOfferReportTest, AFileThatCannotServeCostsOnlyTheOffer) {
  struct Case {
    std::string file;  // empty: no file
    std::string line;
  } cases[] = {
      {"", "No job offer: File not found: MODULES.DAT"},
      {"Guard the caravan\r\nSlay the wyrm\r\n",
       "No job offer: Input past end of file: MODULES.DAT (no end marker 999)"},
      // A line no hook could fill: a megabyte of NUL bytes, say.
      {"Guard the caravan\r\n" + std::string(kLongestHookLine + 1, '\0') + "\r\n999\r\n",
       "No job offer: String too long: MODULES.DAT (a line of more than 1 MiB)"},
  };
  for (const Case& c : cases) {
    TestWorld fresh({TerrainRecord::make("Open PLAINS")});
    fresh.game.record_buffer = world.game.record_buffer;
    if (!c.file.empty()) fresh.files.contents[kHooksFileName] = c.file;
    offer_job(fresh.game);
    EXPECT_EQ(fresh.terminal.screen(), (std::vector<std::string>{c.line, ""})) << c.file;
    EXPECT_TRUE(fresh.dice.dice_asked().empty()) << c.file;
  }
}

TEST_F(JobOfferReportTest, AnOrdinaryHexShowsNothing) {
  world.game.record_buffer = TerrainRecord::make("Open PLAINS");
  offer_job(world.game);
  EXPECT_EQ(world.terminal.screen_text(), "");
}

TEST_F(JobOfferReportTest, TheTranscriptGetsNothingOfIt) {
  files.contents[kHooksFileName] = "Guard the caravan\r\n999\r\n";
  world.game.transcript.open(files, "trip.txt");
  world.dice_results({1});
  offer_job(world.game);
  world.game.transcript.close();
  EXPECT_EQ(files.contents["trip.txt"], "");
  EXPECT_EQ(world.terminal.screen()[1], "Guard the caravan");
}

}  // namespace

}  // namespace hexwend
