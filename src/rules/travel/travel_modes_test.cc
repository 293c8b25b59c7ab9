/*
 * Checks how the travel modes are read from a game state and how a change between two sets of
 * modes is worded for the party. One test fills a state by hand and compares the flags read back;
 * the other sends pairs of modes through mode_change_line and compares the whole sentence, which
 * is empty when nothing changed.
 */
#include "rules/travel/travel_modes.h"

#include <gtest/gtest.h>

namespace hexwend {

namespace {

// The tables below lean on this order of flags: modes(1, 0, 0, 1) is a mounted party with a water
// craft.
TravelModes modes(bool mounted, bool flying, bool underwater, bool water_craft) {
  return {mounted, flying, underwater, water_craft};
}

TEST(TravelModesTest, TheFieldsAtOneAreTheModesOn) {
  GameState state;
  state.mounted.set(true);
  state.underwater = true;
  state.flying = KeptSwitch<int16_t>::from_number(2);  // a hand-edited save: only 1 is flight
  EXPECT_EQ(travel_modes(state), modes(true, false, true, false));
}

TEST(TravelModesTest, EachChangeIsToldOnOneLine) {
  struct Case {
    TravelModes before, after;
    std::string line;
  } cases[] = {
      {modes(0, 0, 0, 0), modes(0, 0, 0, 0), ""},
      {modes(1, 0, 0, 1), modes(1, 0, 0, 1), ""},
      {modes(0, 0, 0, 0), modes(0, 0, 0, 1), "The party takes to the water by craft"},
      {modes(1, 0, 0, 0), modes(0, 0, 0, 1),
       "The party takes to the water by craft and leaves its mounts behind"},
      {modes(0, 0, 0, 0), modes(0, 0, 1, 0), "The party goes under water"},
      {modes(0, 0, 0, 1), modes(0, 0, 0, 0), "The party leaves its craft on the shore"},
      {modes(0, 0, 1, 1), modes(0, 0, 1, 0), "The party leaves its craft"},
      {modes(0, 1, 0, 1), modes(0, 1, 0, 0), "The party leaves its craft"},
      {modes(0, 0, 1, 0), modes(0, 0, 0, 0), "The party comes up from under water"},
      {modes(1, 0, 1, 0), modes(0, 0, 0, 1),
       "The party comes up from under water, takes to the water by craft and leaves its mounts "
       "behind"},
      {modes(0, 0, 0, 0), modes(1, 1, 0, 0), "The party takes to the air and mounts up"},
      {modes(0, 1, 0, 0), modes(0, 0, 0, 0), "The party comes down from the air"},
  };
  for (const Case& c : cases) {
    // The craft is left "on the shore" only when the party is then neither flying nor under water.
    EXPECT_EQ(mode_change_line(c.before, c.after), c.line) << c.line;
  }
}

}  // namespace

}  // namespace hexwend
