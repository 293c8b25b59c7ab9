#include "run/state_copy.h"

#include <gtest/gtest.h>

#include <string>

namespace hexwend {

namespace {

// Every text of the state, for the cases below.
std::string GameState::* const kTexts[] = {
    &GameState::column_label,      &GameState::month_name,     &GameState::season,
    &GameState::climate_zone,      &GameState::wind,           &GameState::day_weather,
    &GameState::night_weather,     &GameState::direction_answer, &GameState::mounts_answer,
    &GameState::over_water_answer, &GameState::transcript_answer, &GameState::transcript_name,
    &GameState::legacy_text,
};

// A text for each field and round, whose length depends on `length` only.
std::string text_for(size_t field, int round, size_t length) {
  std::string text(length, static_cast<char>('a' + (field + static_cast<size_t>(round)) % 26));
  if (length > 0) text[length / 2] = static_cast<char>('A' + round % 26);
  return text;
}

// A slot keeps texts from its earlier copies: a text as long as the one it
// replaces, shorter, longer, empty or outside the string's own room comes out
// the same as the one copied.
TEST(StateCopy, EveryTextComesOutAsCopiedWhateverTheSlotHeldBefore) {
  const size_t lengths[] = {0, 1, 3, 4, 7, 8, 15, 16, 17, 40};
  GameState slot;
  for (int round = 0; round < 60; ++round) {
    GameState state;
    for (size_t field = 0; field < std::size(kTexts); ++field) {
      // Lengths repeat from round to round, so that most are as long as before.
      size_t length = lengths[(field + static_cast<size_t>(round / 3)) % std::size(lengths)];
      state.*kTexts[field] = text_for(field, round, length);
    }
    state.last_scan.description = text_for(0, round, lengths[round % std::size(lengths)]);
    copy_state(state, slot);
    for (size_t field = 0; field < std::size(kTexts); ++field) {
      ASSERT_EQ(slot.*kTexts[field], state.*kTexts[field]) << "round " << round << " text " << field;
    }
    ASSERT_EQ(slot.last_scan.description, state.last_scan.description) << round;
  }
}

TEST(StateCopy, TheFieldsBesideTheTextsAreCopiedToo) {
  GameState state;
  state.position = {12, 7};
  state.julian_day = 200;
  state.water_days = 3.5f;
  state.mounted.set(true);
  state.road.fatigue = 2;
  state.tomorrow.dice = {{6, 2}, {20, 13}};
  state.today.met.push_back({"FOREST", 7, "a bear"});
  state.last_scan.words = {"FORE", "RIVE"};
  GameState slot;
  slot.today.met.push_back({"OLD", 1, "from another day"});
  copy_state(state, slot);
  EXPECT_EQ(slot.position, state.position);
  EXPECT_EQ(slot.julian_day, 200);
  EXPECT_EQ(slot.water_days, 3.5f);
  EXPECT_TRUE(slot.mounted.is_on());
  EXPECT_EQ(slot.road, state.road);
  ASSERT_EQ(slot.tomorrow.dice.size(), 2u);
  EXPECT_EQ(slot.tomorrow.dice[1].result, 13);
  ASSERT_EQ(slot.today.met.size(), 1u);
  EXPECT_EQ(slot.today.met[0].text, "a bear");
  EXPECT_EQ(slot.last_scan.words, state.last_scan.words);
}

}  // namespace

}  // namespace hexwend
