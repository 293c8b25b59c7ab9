/*
 * Checks the sky lines of a description through parse_world_description, not by calling the
 * functions of world_sky_lines.h, so the splitting into keys and values is tested with them. Good
 * lines must end up in description.sky, and bad ones must give a single problem with its line and
 * reason. Some faults show only when the sky is looked at as a whole, such as a tilt without a
 * latitude or too many moons, and these too must name a line.
 */
#include "world/world_sky_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/world_description.h"

namespace hexwend {

namespace {

TEST(WorldSkyLines, TheDescriptionGivesMoonsLatitudeMidsummerAndTilt) {
  // The lines vary on purpose: both line ends, doubled spaces in a moon's name, a cycle with and
  // without an age, a negative latitude and a tilt with a plus sign.
  WorldDescriptionRead read = parse_world_description(
      "name = Tern\n"
      "moon  Old  Ember = 29.53 4.5\r\n"
      "Moon Wisp = 11\n"
      "latitude = 58 -22.5\n"
      "midsummer = 180\n"
      "tilt = +30\n");
  ASSERT_TRUE(read.problems.empty()) << read.problems.front().text();
  const WorldSky& sky = read.description.sky;
  ASSERT_EQ(sky.moons.size(), 2u);
  EXPECT_EQ(sky.moons[0].name, "Old Ember") << "its case kept, its spaces made single";
  EXPECT_DOUBLE_EQ(sky.moons[0].cycle, 29.53);
  EXPECT_DOUBLE_EQ(sky.moons[0].age, 4.5);
  EXPECT_EQ(sky.moons[1].name, "Wisp");
  EXPECT_DOUBLE_EQ(sky.moons[1].age, 0) << "new on day 1 of year 1 when no age is given";
  ASSERT_TRUE(sky.latitude);
  EXPECT_DOUBLE_EQ(sky.latitude->north, 58);
  EXPECT_DOUBLE_EQ(sky.latitude->south, -22.5);
  EXPECT_EQ(sky.midsummer, 180);
  EXPECT_DOUBLE_EQ(sky.tilt, 30);
  // The key is kept in small letters even though the moon's name keeps its case, so gave() has to
  // be asked in small letters.
  EXPECT_TRUE(read.gave("moon old ember"));
}

TEST(WorldSkyLines, WithoutSkyLinesThereIsNoSkyAndTheSunKeepsItsDefaults) {
  WorldDescriptionRead read = parse_world_description("name = Tern\n");
  EXPECT_FALSE(read.description.sky.has_sky());
  // Zero is a real latitude, the equator. has_sky() asks whether a latitude was given, not whether
  // it differs from 0.
  WorldDescriptionRead sun = parse_world_description("latitude = 0 0\n");
  ASSERT_TRUE(sun.problems.empty());
  EXPECT_TRUE(sun.description.sky.has_sky());
  EXPECT_EQ(sun.description.sky.midsummer, 172);
  EXPECT_DOUBLE_EQ(sun.description.sky.tilt, 23.44);
}

TEST(WorldSkyLines, EveryBrokenSkyLineIsRefusedWithItsLineAndReason) {
  struct Case {
    std::string lines;
    std::string reason;
  } cases[] = {
      {"moon = 28", "unknown key 'moon'"},
      {"moon Ember = ", "moon ember has no value"},
      {"moon Ember = soon", "line 2: moon Ember = 'soon' needs its cycle in days"},
      {"moon Ember = 28 3 1", "needs its cycle in days"},
      {"moon Ember = 28,5", "needs its cycle in days"},
      {"moon Ember = inf", "needs its cycle in days"},
      {"moon Ember = 0.5", "moon Ember has a cycle of 0.5 days; a cycle is from 1 to 36525 days"},
      {"moon Ember = 28 28", "is 28 days old on day 1 of year 1; its age is from 0 to less"},
      {"moon Ember = 28 -1", "is -1 days old"},
      {"moon Ember, Wisp = 28", "a moon's name is printable characters without a comma"},
      {"moon " + std::string(21, 'M') + " = 28", "a moon's name holds at most 20"},
      {"moon Ember = 28\nMOON ember = 30", "line 3: moon ember is given twice, first at line 2"},
      {"latitude = 58", "line 2: latitude = '58' needs two numbers"},
      {"latitude = 58 north", "needs two numbers"},
      {"latitude = 91 0", "latitude 91 lies beyond a pole"},
      {"latitude = 10 -90.5", "latitude -90.5 lies beyond a pole"},
      {"midsummer = 0", "midsummer = '0' needs a day of the year, from 1 to 365"},
      {"midsummer = 172.5", "needs a day of the year"},
      {"tilt = 91", "tilt = '91' needs the degrees of the axis's lean, from 0 to 90"},
      {"tilt = -1", "needs the degrees"},
      {"tilt = 20", "line 2: midsummer and tilt set the sun's hours, which need a latitude line"},
      {"midsummer = 100\nname = Tern", "line 2: midsummer and tilt"},
      // Four moons with the longest phase and the sun could need a third line.
      {"latitude = 10 0\nmoon Aaaaaaaaaa = 28\nmoon Bbbbbbbbbb = 28\nmoon Cccccccccc = 28\n"
       "moon Dddddddddd = 28",
       "line 6: 4 moons with names of these lengths could need more than the report's 2 sky lines"},
  };
  for (const Case& c : cases) {
    WorldDescriptionRead read = parse_world_description("# sky\n" + c.lines + "\n");
    ASSERT_EQ(read.problems.size(), 1u) << c.lines;
    EXPECT_NE(read.problems[0].within_file().find(c.reason), std::string::npos)
        << read.problems[0].within_file();
  }
  // Without the sun, the four moons fill two lines and fit.
  EXPECT_TRUE(parse_world_description("moon Aaaaaaaaaa = 28\nmoon Bbbbbbbbbb = 28\n"
                                      "moon Cccccccccc = 28\nmoon Dddddddddd = 28\n")
                  .problems.empty());
}

}  // namespace

}  // namespace hexwend
