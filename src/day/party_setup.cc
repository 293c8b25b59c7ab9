/*
 * Puts the opening questions to the referee in a fixed order and keeps the answers in the game
 * state. A game loaded in the help menu bypasses mounts and entry. Either way the position is set
 * before the hex lookup that ends the set-up.
 */
#include "day/party_setup.h"

#include <cctype>
#include <string>

#include "console/capitals.h"
#include "console/file_names.h"
#include "day/journey_entries.h"
#include "day/random_entry.h"
#include "rules/movement/hex_lookup.h"
#include "referee/position_question.h"
#include "rules/movement/position_entry.h"
#include "referee/help_menu.h"

namespace hexwend {

namespace {

void ask_transcript(Game& game) {
  GameState& s = game.state;
  s.transcript_answer = capitals(game.console.ask_text("WRITE SCREEN OUTPUT TO A FILE (Y/N) "));
  if (!s.transcript_on()) return;
  s.transcript_name = ask_for_file(game.console, "SAVE OUTPUT FILE AS:", ".txt");
  // A transcript of that name from an earlier session is kept: the new
  // session's first line and days follow on after it.
  game.transcript.begin(game.files, s.transcript_name,
                        "This is the beginning of file " + s.transcript_name);
  // A failed first write is only reported; the transcript answer stays on and the set-up
  // continues.
  game.tell_transcript_failure();
  start_journey_log_beside_transcript(game);
}

// Returns true when a saved game was loaded and play starts at once.
bool help_menu_loop(Game& game) {
  GameState& s = game.state;
  while (true) {
    game.console.print("HELP MENU (Y/N) ", Ending::kJoin);
    std::string answer = game.console.ask_text("");
    if (answer == "Y" || answer == "y") run_help_menu(game);
    // Clearing the flag marks this load as dealt with. The saved position is copied here because
    // ask_entry, which would set one, is skipped.
    if (s.game_loaded) {
      s.game_loaded = false;
      s.position = s.saved_position;
      return true;
    }
    // Any other answer, even an empty one, brings the question back, as does leaving the menu
    // without a load.
    if (answer == "N" || answer == "n") return false;
  }
}

void ask_mounts(Game& game) {
  GameState& s = game.state;
  game.console.print("DO YOU WANT MOUNTS (Y/N) ", Ending::kJoin);
  s.mounts_answer = game.console.ask_text("");
  s.mounted.set(false);
  s.mounts_answer = capitals(s.mounts_answer);
  // Only a bare Y mounts the party: "yes" is stored as "YES" and leaves it on foot.
  if (s.mounts_answer == "Y") s.mounted.set(true);
}

void ask_entry(Game& game) {
  game.console.print("RANDOM ENTRY (Y/N) ", Ending::kJoin);
  std::string answer = game.console.ask_text("");
  // "no" or an empty answer is not N, so it goes on to the random draw.
  if (answer == "N" || answer == "n") {
    enter_position(game);
    return;
  }
  draw_random_entry(game);
}

}  // namespace

void run_party_setup(Game& game) {
  ask_transcript(game);
  if (!help_menu_loop(game)) {
    ask_mounts(game);
    ask_entry(game);
  }
  look_up_party_hex(game);
}

}  // namespace hexwend
