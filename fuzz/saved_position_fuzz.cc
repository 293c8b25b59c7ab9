// The saved-position reader of hexwend-world draw: any bytes as a saved game.
// It gives a position on the map or one refusal, never both; and a position
// it gives is the one the game itself would load from the same file.
#include <cmath>

#include "console/file_error.h"
#include "fuzz_support.h"
#include "world/hex_map.h"
#include "referee/saved_games.h"
#include "run/route.h"

using namespace hexwend;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = fuzz_text(data, size);
  SavedPosition saved = read_saved_position(text, "trip.GAM");
  FUZZ_REQUIRE(saved.position.has_value() != !saved.errors.empty());
  FUZZ_REQUIRE(saved.errors.size() <= 1);
  for (const SourceError& error : saved.errors) {
    FUZZ_REQUIRE(error.file == "trip.GAM" && error.line >= 1);
  }
  if (!saved.position) return 0;
  FUZZ_REQUIRE(!is_off_map(saved.position->column, saved.position->diagonal));

  FuzzWorld world;
  world.files.contents["f.GAM"] = std::string(text);
  world.type({"f"});
  // A failure is a later item the drawing never reads.
  if (!load_game(world.game)) return 0;
  FUZZ_REQUIRE(world.game.state.position.column == static_cast<float>(saved.position->column));
  FUZZ_REQUIRE(world.game.state.position.diagonal == static_cast<float>(saved.position->diagonal));
  return 0;
}
