/*
 * Checks the wording of the sun and moon lines, then how moons and sun are packed into lines of
 * limited width. The expected strings also show that the screen and transcript labels differ in
 * their capitals.
 */
#include "game/almanac_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

DayAlmanac almanac_of(std::vector<MoonTonight> moons, std::optional<SunToday> sun) {
  DayAlmanac almanac;
  almanac.moons = std::move(moons);
  almanac.sun = sun;
  return almanac;
}

TEST(AlmanacLines, TheSunIsItsRiseItsSetAndItsHours) {
  // Times are minutes after midnight, 6 * 60 + 13 being 06:13, and 11.583 hours round to 11.6.
  EXPECT_EQ(sun_text({11.583, 6 * 60 + 13, 17 * 60 + 47}), "06:13 to 17:47, 11.6 hours");
  EXPECT_EQ(sun_text({9.04, 7 * 60 + 29, 16 * 60 + 31}), "07:29 to 16:31, 9.0 hours");
  EXPECT_EQ(sun_text({24, std::nullopt, std::nullopt}), "does not set today");
  EXPECT_EQ(sun_text({0, std::nullopt, std::nullopt}), "does not rise today");
  // 12.25 * 10 is 122.5, which rounds to 122 and not 123.
  EXPECT_EQ(hours_text(12.25), "12.2");  // a half goes to the even neighbour
  EXPECT_EQ(hours_text(23.96), "24.0");
}

TEST(AlmanacLines, MoonsAndSunShareALineWhenTheyFitAndTakeTwoWhenNot) {
  SunToday sun{11.583, 6 * 60 + 13, 17 * 60 + 47};
  // The moons take 27 characters, the gap 3 and the sun 31, and these 61 fit. The next case would
  // need 49 + 3 + 31 = 83, so the sun gets its own line.
  EXPECT_EQ(sky_lines(almanac_of({{"Ember", "full", 14}, {"Wisp", "new", 0}}, sun),
                      kScreenAlmanacLabels),
            std::vector<std::string>{
                "MOONS: Ember full, Wisp new   SUN: 06:13 to 17:47, 11.6 hours"});
  EXPECT_EQ(sky_lines(almanac_of({{"Ember", "waxing crescent", 3}, {"Wisp", "waning gibbous", 7}},
                                 sun),
                      kTranscriptAlmanacLabels),
            (std::vector<std::string>{"Moons: Ember waxing crescent, Wisp waning gibbous",
                                      "Sun: 06:13 to 17:47, 11.6 hours"}));
  // With no moons there is no line to join, so the sun starts the first one.
  EXPECT_EQ(sky_lines(almanac_of({}, SunToday{24, std::nullopt, std::nullopt}), kScreenAlmanacLabels),
            std::vector<std::string>{"SUN: does not set today"});
  EXPECT_EQ(sky_lines(almanac_of({{"Ember", "full", 14}}, std::nullopt), kScreenAlmanacLabels),
            std::vector<std::string>{"MOONS: Ember full"});
  EXPECT_TRUE(sky_lines(DayAlmanac{}, kScreenAlmanacLabels).empty());
}

TEST(AlmanacLines, ManyMoonsWrapUnderTheFirstAndNoLinePassesColumn79) {
  std::vector<MoonTonight> moons;
  for (const char* name : {"Aaaaaaaaaa", "Bbbbbbbbbb", "Cccccccccc", "Dddddddddd"}) {
    moons.push_back({name, "waxing crescent", 3});
  }
  // The label takes 7 characters and each moon 26: two moons with a comma and space make 61, and a
  // third would reach 89, so it begins a new line under the first name.
  std::vector<std::string> lines = sky_lines(almanac_of(moons, std::nullopt), kScreenAlmanacLabels);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "MOONS: Aaaaaaaaaa waxing crescent, Bbbbbbbbbb waxing crescent,");
  EXPECT_EQ(lines[1], "       Cccccccccc waxing crescent, Dddddddddd waxing crescent");
  for (const std::string& line : lines) EXPECT_LE(line.size(), kWidestAlmanacLine) << line;
}

}  // namespace
