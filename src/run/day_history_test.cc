#include "run/day_history.h"

#include <gtest/gtest.h>

#include <string>

namespace hexwend {

namespace {

// A question kept on the given session day, its texts long enough to live
// outside the strings themselves.
GameState state_of_day(int day) {
  GameState state;
  state.julian_day = static_cast<int16_t>(day);
  state.month_name = "Month of the day number " + std::to_string(day);
  state.direction_answer = day % 2 == 0 ? "N" : "";
  return state;
}

void keep_day(DayHistory& history, int day) {
  TerrainRecord record;
  record.description = "Record of day " + std::to_string(day);
  history.keep(state_of_day(day), record, day);
}

void expect_current_day(const DayHistory& history, int day) {
  const DaySnapshot& current = history.current();
  EXPECT_EQ(current.session_day, day);
  EXPECT_EQ(current.state.julian_day, day);
  EXPECT_EQ(current.state.month_name, state_of_day(day).month_name);
  EXPECT_EQ(current.state.direction_answer, state_of_day(day).direction_answer);
  EXPECT_EQ(current.record_buffer.description, "Record of day " + std::to_string(day));
}

TEST(DayHistory, KeepsTheLastThirtyDaysBeforeTheQuestionInTheirOrder) {
  DayHistory history;
  EXPECT_FALSE(history.can_undo());
  for (int day = 1; day <= 100; ++day) keep_day(history, day);
  EXPECT_EQ(history.size(), DayHistory::kDaysKept + 1);
  // Each undo goes back one question, to the thirtieth before the last.
  for (int day = 100; day > 70; --day) {
    ASSERT_TRUE(history.can_undo()) << day;
    expect_current_day(history, day);
    history.drop_current();
  }
  expect_current_day(history, 70);
  EXPECT_FALSE(history.can_undo());
}

TEST(DayHistory, DaysPlayedAgainAfterAnUndoFollowTheOneGoneBackTo) {
  DayHistory history;
  for (int day = 1; day <= 40; ++day) keep_day(history, day);
  for (int undone = 0; undone < 5; ++undone) history.drop_current();
  expect_current_day(history, 35);
  // The days played again take the undone days' places, and the earliest
  // kept go first once there are more than thirty before the question.
  for (int day = 136; day <= 145; ++day) keep_day(history, day);
  EXPECT_EQ(history.size(), DayHistory::kDaysKept + 1);
  for (int day = 145; day >= 136; --day) {
    expect_current_day(history, day);
    history.drop_current();
  }
  for (int day = 35; day > 14; --day) {
    expect_current_day(history, day);
    history.drop_current();
  }
  EXPECT_EQ(history.size(), 0u);
}

TEST(DayHistory, AnUndoAtTheStartLeavesOneQuestionToGrowFrom) {
  DayHistory history;
  keep_day(history, 1);
  keep_day(history, 2);
  history.drop_current();
  expect_current_day(history, 1);
  keep_day(history, 3);
  keep_day(history, 4);
  EXPECT_EQ(history.size(), 3u);
  expect_current_day(history, 4);
  history.drop_current();
  expect_current_day(history, 3);
  history.drop_current();
  expect_current_day(history, 1);
}

}  // namespace

}  // namespace hexwend
