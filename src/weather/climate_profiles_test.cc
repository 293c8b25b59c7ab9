#include "weather/climate_profiles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ClimateProfilesTest, OffsetIsMinus45TimesTheRateInSinglePrecision) {
  for (int number = 1; number <= 12; ++number) {
    const ClimateProfile& profile = climate_profile(number);
    float offset = -45.0f * profile.temp_per_diagonal;
    EXPECT_EQ(profile.temp_offset, offset) << "profile " << number;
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
