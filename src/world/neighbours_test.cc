#include "world/neighbours.h"

#include <gtest/gtest.h>

#include "world/hex_map.h"

namespace hexwend {

namespace {

// A whole hex steps the same way whichever form of position holds it.
TEST(NeighbourTest, AWholeHexStepsAlikeInBothForms) {
  for (int column : {1, 2, 3, 4, 146, 147}) {
    for (const Direction& direction : kDirections) {
      HexPosition hex{column, 40};
      EXPECT_EQ(party_position(neighbour_of(hex, direction)),
                neighbour_of(party_position(hex), direction))
          << direction.answer << " from column " << column;
    }
  }
}

// A hand-edited game may put the party between hexes: a step keeps the
// fraction, and a column that is no whole even number steps as an odd one.
// A column far off the map is a whole even number, as every large single is.
TEST(NeighbourTest, APartyBetweenHexesStepsOnBetweenHexes) {
  const struct {
    float column, diagonal;
    const char* answer;
    float column_after, diagonal_after;
  } cases[] = {
      {82.5f, 45.25f, "N", 82.5f, 44.25f},  {82.5f, 45.25f, "NE", 81.5f, 44.25f},
      {82.5f, 45.25f, "SE", 81.5f, 45.25f}, {82.0f, 45.25f, "SE", 81.0f, 46.25f},
      {-3.0f, 200.0f, "SW", -2.0f, 200.0f}, {3e38f, 1.0f, "NW", 3e38f, 1.0f},
  };
  for (const auto& c : cases) {
    PartyPosition after =
        neighbour_of(PartyPosition{c.column, c.diagonal}, *direction_for_answer(c.answer));
    EXPECT_EQ(after, (PartyPosition{c.column_after, c.diagonal_after}))
        << c.answer << " from " << c.column << ", " << c.diagonal;
  }
}

TEST(HeadingTest, AStayADirectionAndANumberThatIsNeither) {
  EXPECT_TRUE(Heading().is_stay());
  EXPECT_EQ(Heading().direction(), nullptr);
  const Direction& north_east = *direction_for_answer("NE");
  EXPECT_EQ(Heading::toward(north_east).direction(), &north_east);
  EXPECT_EQ(Heading::toward(north_east).code(), 2);
  // A typed map diagonal left in the heading: no stay, and no step.
  Heading typed = Heading::from_code(86);
  EXPECT_FALSE(typed.is_stay());
  EXPECT_EQ(typed.direction(), nullptr);
}

}  // namespace

}  // namespace hexwend
