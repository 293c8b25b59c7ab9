/*
 * Turns the game's state after a report into one finished edition and hands it to the board. The
 * route, terrain records and edition number carry over from day to day.
 */
#include "players_screen/players_publisher.h"

#include <algorithm>
#include <utility>

#include "players_screen/players_day.h"
#include "players_screen/state_json.h"
#include "draw/svg_map.h"
#include "world/terrain_file.h"

namespace hexwend {

void PlayersPublisher::add_to_route(HexPosition hex) {
  // The size is tested first, so the search through the route runs only once it is full.
  if (route_.size() >= kMostRouteDays && std::find(route_.begin(), route_.end(), hex) != route_.end()) {
    return;
  }
  route_.push_back(hex);
}

void PlayersPublisher::publish(Game& game) {
  PlayersDay day = players_day_of(game.state);
  add_to_route({day.column, day.diagonal});
  if (records_.empty() && game.terrain) records_ = read_all_records(*game.terrain);
  MapOverlay overlay;
  overlay.route = route_;
  overlay.party = route_.back();
  overlay.explored_only = true;
  DayBoard::Edition edition;
  // Counted up before use: the first day is 1, as 0 marks the waiting board.
  edition.number = ++edition_;
  edition.state_json = state_json(day, edition.number);
  edition.map_svg = draw_map_svg(game.map, records_, overlay, "Explored map: " + game.world.name);
  board_.publish(std::move(edition));
}

}  // namespace hexwend
