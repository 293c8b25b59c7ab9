#include "rules/weather/climate_profiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace hexwend {

namespace {

// Every cell of the twelve profiles, as the world's almanac lists them: the
// rates as the singles nearest to their two decimals, the offsets to the
// digits that name their singles.
TEST(ClimateProfilesTest, EveryCellOfTheTable) {
  static const struct {
    float reference, rate, offset;
    int partly_cloudy, cloudy, precipitation, day_die, day_bonus, night_die, night_bonus;
  } rows[] = {
      {32, 0.83f, -37.349998f, 24, 51, 46, 10, 0, 10, 0},
      {34, 0.8f, -36.0f, 26, 51, 40, 6, 4, 10, 4},
      {42, 0.77f, -34.649998f, 28, 55, 44, 8, 4, 10, 4},
      {52, 0.74f, -33.299999f, 21, 56, 42, 10, 6, 8, 4},
      {63, 0.71f, -31.949999f, 21, 54, 42, 10, 6, 10, 6},
      {71, 0.68f, -30.6f, 31, 61, 36, 8, 8, 6, 6},
      {77, 0.65f, -29.249998f, 33, 63, 33, 6, 4, 6, 6},
      {75, 0.68f, -30.6f, 36, 61, 33, 4, 6, 6, 6},
      {68, 0.71f, -31.949999f, 39, 55, 33, 8, 6, 8, 6},
      {57, 0.74f, -33.299999f, 30, 55, 36, 10, 5, 10, 5},
      {46, 0.77f, -34.649998f, 21, 51, 40, 10, 6, 10, 4},
      {33, 0.8f, -36.0f, 26, 51, 43, 8, 5, 20, 0},
  };
  for (int number = 1; number <= 12; ++number) {
    const ClimateProfile& p = climate_profile(number);
    const auto& row = rows[number - 1];
    EXPECT_EQ(std::vector<float>({p.reference_temp, p.temp_per_diagonal, p.temp_offset}),
              std::vector<float>({row.reference, row.rate, row.offset}))
        << "profile " << number;
    EXPECT_EQ(std::vector<int>({p.partly_cloudy_above, p.cloudy_above, p.precipitation_above,
                                p.day_die, p.day_bonus, p.night_die, p.night_bonus}),
              std::vector<int>({row.partly_cloudy, row.cloudy, row.precipitation, row.day_die,
                                row.day_bonus, row.night_die, row.night_bonus}))
        << "profile " << number;
  }
}

// Three offsets sit one single step nearer zero than the two-decimal numbers.
TEST(ClimateProfilesTest, ThreeOffsetsAreNotTheNearestSinglesToTheirDecimals) {
  static const struct {
    int profile;
    double decimal;
  } cases[] = {{3, -34.65}, {11, -34.65}, {5, -31.95}, {9, -31.95}, {7, -29.25}};
  for (const auto& c : cases) {
    float nearest = static_cast<float>(c.decimal);
    EXPECT_NE(climate_profile(c.profile).temp_offset, nearest) << "profile " << c.profile;
    EXPECT_EQ(climate_profile(c.profile).temp_offset, std::nextafter(nearest, 0.0f))
        << "profile " << c.profile;
  }
}

TEST(BaseTemperatureTest, AtDiagonal45ItIsTheReferenceInEveryProfile) {
  const int reference[12] = {32, 34, 42, 52, 63, 71, 77, 75, 68, 57, 46, 33};
  for (int number = 1; number <= 12; ++number) {
    EXPECT_EQ(base_temperature(climate_profile(number), 45), reference[number - 1])
        << "profile " << number;
  }
}

// Several of these lie within a millionth of a half degree; evaluated with the
// exact decimals, or in single precision throughout, they round the other way.
TEST(BaseTemperatureTest, SinglePrecisionConstantsDecideNearHalves) {
  static const struct {
    int profile;
    float diagonal;
    int expected;
  } cases[] = {
      {1, 1, 69},  {1, 95, -9}, {1, 98, -12}, {7, 1, 106},  {7, 35, 83}, {7, 75, 57},
      {7, 95, 45}, {7, 98, 43}, {4, 70, 33},  {10, 20, 75}, {9, 95, 33},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(base_temperature(climate_profile(c.profile), c.diagonal), c.expected)
        << "profile " << c.profile << ", diagonal " << c.diagonal;
  }
}

}  // namespace

}  // namespace hexwend
