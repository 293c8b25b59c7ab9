/*
 * Holds the sky lines and hour texts to three measures. The first tests compare wording and line
 * breaks with literal text, using almanacs made by almanac_of. The buffer test takes sky_lines as
 * its measure for both forms of put_sky_lines, so it proves agreement and leans on the literals
 * for what is right. The last test holds hours_text to std::to_chars.
 */
#include "world/almanac_lines.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "console/numbers.h"

namespace hexwend {

namespace {

DayAlmanac almanac_of(std::vector<MoonTonight> moons, std::optional<SunToday> sun) {
  DayAlmanac almanac;
  almanac.moons = std::move(moons);
  almanac.sun = sun;
  return almanac;
}

TEST(AlmanacLines, TheSunIsItsRiseItsSetAndItsHours) {
  EXPECT_EQ(sun_text({11.583, 6 * 60 + 13, 17 * 60 + 47}), "06:13 to 17:47, 11.6 hours");
  EXPECT_EQ(sun_text({9.04, 7 * 60 + 29, 16 * 60 + 31}), "07:29 to 16:31, 9.0 hours");
  // Without a rise and set time the hours decide the wording: 24 or more is a sun that stays up,
  // less is one that stays down.
  EXPECT_EQ(sun_text({24, std::nullopt, std::nullopt}), "does not set today");
  EXPECT_EQ(sun_text({0, std::nullopt, std::nullopt}), "does not rise today");
  EXPECT_EQ(hours_text(12.25), "12.2");  // a half goes to the even neighbour
  EXPECT_EQ(hours_text(23.96), "24.0");
}

TEST(AlmanacLines, MoonsAndSunShareALineWhenTheyFitAndTakeTwoWhenNot) {
  SunToday sun{11.583, 6 * 60 + 13, 17 * 60 + 47};
  // The moons' 27 columns, a gap of 3 and the sun's 31 make 61, within the 79.
  EXPECT_EQ(sky_lines(almanac_of({{"Ember", "full", 14}, {"Wisp", "new", 0}}, sun),
                      kScreenAlmanacLabels),
            std::vector<std::string>{
                "MOONS: Ember full, Wisp new   SUN: 06:13 to 17:47, 11.6 hours"});
  // Here the moons take 49 columns, and 49 + 3 + 31 is 83, so the sun begins a line of its own.
  EXPECT_EQ(sky_lines(almanac_of({{"Ember", "waxing crescent", 3}, {"Wisp", "waning gibbous", 7}},
                                 sun),
                      kTranscriptAlmanacLabels),
            (std::vector<std::string>{"Moons: Ember waxing crescent, Wisp waning gibbous",
                                      "Sun: 06:13 to 17:47, 11.6 hours"}));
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
  // Each item is 26 columns wide: the label and two items make 7 + 26 + 2 + 26 = 61, and a third
  // would need 89. The comma stays behind on the full line.
  std::vector<std::string> lines = sky_lines(almanac_of(moons, std::nullopt), kScreenAlmanacLabels);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "MOONS: Aaaaaaaaaa waxing crescent, Bbbbbbbbbb waxing crescent,");
  EXPECT_EQ(lines[1], "       Cccccccccc waxing crescent, Dddddddddd waxing crescent");
  for (const std::string& line : lines) EXPECT_LE(line.size(), kWidestAlmanacLine) << line;
}


// The report makes the lines in one buffer each day: the same lines, each
// ended by a line feed, whatever the sky.
TEST(AlmanacLines, TheLinesPutInABufferAreTheLinesMade) {
  SunToday sun{11.583, 6 * 60 + 13, 17 * 60 + 47};
  std::vector<MoonTonight> many;
  // With the 7-column labels the one-letter moon is a close case: the second line stands at 61,
  // and 2 + 17 more make 80, so it starts a third line.
  for (const char* name : {"Aaaaaaaaaa", "Bbbbbbbbbb", "Cccccccccc", "Dddddddddd", "E"}) {
    many.push_back({name, "waxing crescent", 3});
  }
  // The empty sky must give an empty buffer, and the overlong name must still be written, since
  // the first item of a line is put there whatever its width.
  const DayAlmanac skies[] = {
      DayAlmanac{},
      almanac_of({{"Ember", "full", 14}, {"Wisp", "new", 0}}, sun),
      almanac_of({{"Ember", "waxing crescent", 3}, {"Wisp", "waning gibbous", 7}}, sun),
      almanac_of(many, sun),
      almanac_of(many, std::nullopt),
      almanac_of({}, SunToday{0, std::nullopt, std::nullopt}),
      almanac_of({{std::string_view("A name far longer than any line of the screen could ever "
                                    "hold on its own, past column 79"),
                   "full", 14}},
                 sun),
  };
  TextBuffer buffer;
  for (const DayAlmanac& sky : skies) {
    for (const AlmanacLabels* labels : {&kScreenAlmanacLabels, &kTranscriptAlmanacLabels}) {
      std::string expected;
      for (const std::string& line : sky_lines(sky, *labels)) expected += line + "\n";
      buffer.clear();
      put_sky_lines(sky, *labels, buffer);
      EXPECT_EQ(buffer.view(), expected);
    }
    // Both forms made at once are each the lines made on their own, whether
    // the labels are of the same lengths or not.
    constexpr AlmanacLabels kLonger = {"Moons tonight: ", "The sun: ", "Today: "};
    // The transcript's labels have the screen's lengths, 7 and 5, so the twin is a copy with its
    // labels written over. The longer ones have 15 and 9, so the lines are packed a second time
    // and may break elsewhere.
    for (const AlmanacLabels* twin_labels : {&kTranscriptAlmanacLabels, &kLonger}) {
      TextBuffer first;
      TextBuffer twin;
      put_sky_lines(sky, kScreenAlmanacLabels, first, *twin_labels, twin);
      std::string expected;
      for (const std::string& line : sky_lines(sky, kScreenAlmanacLabels)) expected += line + "\n";
      EXPECT_EQ(first.view(), expected);
      expected.clear();
      for (const std::string& line : sky_lines(sky, *twin_labels)) expected += line + "\n";
      EXPECT_EQ(twin.view(), expected);
    }
  }
}

// The hours are counted in tenths and written as one decimal writes them.
TEST(AlmanacLines, HoursAreWhatAFixedDecimalWrites) {
  // The negative values near zero check the sign, and 1e14 and 1e16 reach the size, 1e15 tenths,
  // where hours_text stops writing the digits from a whole count and calls std::to_chars.
  std::vector<double> hours = {0, -0.0, -0.04, -0.06, 0.05, 0.15, 0.25, 9.95, 23.96, 24, 1e14,
                               1e16, -3.25};
  for (int k = 0; k <= 24000; ++k) hours.push_back(k / 1000.0);
  for (double value : hours) {
    char digits[400];
    auto result = std::to_chars(digits, digits + sizeof digits, round_half_even(value * 10) / 10,
                                std::chars_format::fixed, 1);
    EXPECT_EQ(hours_text(value), std::string(digits, result.ptr)) << value;
  }
}

}  // namespace

}  // namespace hexwend
