#ifndef HEXWEND_RUN_GAME_H_
#define HEXWEND_RUN_GAME_H_

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "console/console.h"
#include "console/files.h"
#include "world/encounter_tables.h"
#include "run/day_history.h"
#include "run/dice.h"
#include "run/game_state.h"
#include "run/journey_log.h"
#include "run/tomorrows_weather.h"
#include "run/transcript.h"
#include "world/world_words.h"
#include "world/events_file.h"
#include "world/hex_map.h"
#include "world/terrain_file.h"
#include "world/terrain_record.h"

namespace hexwend {


// How a journey taken up from its autosave goes on: the autosave keeps, beside
// the saved game, what the next day needs to follow on from the day shown.
struct JourneyResume {
  bool at_direction = false;  // the day was shown, its direction not yet given
  int16_t hex_miles = 15;
  bool advance = false;
  Heading direction;
  std::string wind;           // the day's wind, tomorrow's previous wind
};

// A run of the game: the one GameState, the hex map and the record buffer
// beside it, the terrain file kept open, the transcript channel, and the
// outside world (screen and keyboard, files, die). Every rule takes it by
// reference.
struct Game {
  Game(Console& console_in, Dice& dice_in, Files& files_in)
      : console(console_in), dice(dice_in), files(files_in) {
    console.set_before_question([this] { before_question(); });
  }
  ~Game() { console.set_before_question(nullptr); }
  // The console's hook points at this game.
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Before the game waits for an answer: what was shown is put on disk, and a
  // transcript failure is told. The line waits for a question that begins a
  // line of its own, so that it never splits a prompt from its "? ".
  //
  // The autosave taken when a day was last shown is written only here, after
  // the screen and the transcript were handed over, so that it never holds a
  // day nobody saw. Where a person waits at a terminal, everything is also
  // synced to the disk, so that it outlasts a power cut.
  void before_question() {
    if (console.column() == 1 && !first_question_notice.empty()) {
      console.print(first_question_notice, Ending::kEndOfLine);
      first_question_notice.clear();
    }
    put_shown_on_disk();
    if (console.column() == 1) {
      tell_transcript_failure();
      tell_journey_log_failure();
      tell_autosave_failure();
    }
  }
  // The screen and the transcript handed over, synced where a person waits,
  // then the autosave of what they show.
  void put_shown_on_disk() {
    transcript.flush();
    console.flush();
    if (sync_before_waiting) {
      transcript.sync();
      journey_log.sync();
    }
    if (write_kept_autosave) write_kept_autosave(*this);
  }
  // Shows the line of an autosave failure not yet told, if there is one.
  void tell_autosave_failure() {
    if (autosave_notice.empty()) return;
    if (console.column() > 1) console.end_line();
    console.print(std::exchange(autosave_notice, ""), Ending::kEndOfLine);
  }
  // Shows the line that says why the journey log stopped, once.
  void tell_journey_log_failure() {
    std::string line = journey_log.take_notice();
    if (!line.empty()) console.print(line, Ending::kEndOfLine);
  }
  // Shows the line of a transcript failure not yet told, if there is one.
  void tell_transcript_failure() {
    if (std::optional<std::string> line = transcript.take_failure()) {
      if (console.column() > 1) console.end_line();
      console.print(*line, Ending::kEndOfLine);
    }
  }

  GameState state;
  WorldDescription world;               // its name, example hex and calendar words
  HexMap map;
  TerrainRecord record_buffer;          // the one record read last
  std::unique_ptr<TerrainFile> terrain;  // channel 4, open all run
  Transcript transcript;                 // channel 1, open during a day's report
  std::optional<EncounterTables> encounter_tables;  // the world's, when it has them
  std::optional<DatedEvents> events;     // the world's dated events, when it has them
  bool explain_travel = false;           // show how the day's miles came about
  std::string autosave_name;             // saved after each day's report unless empty
  bool earlier_autosave_kept = false;    // an earlier run's autosave copied aside
  // The journey as it stood when a day was last shown, and where in the
  // day, not yet written: the text is made only for the one that is.
  GameState kept_state;
  JourneyResume kept_resume;
  bool autosave_kept = false;
  void (*write_kept_autosave)(Game&) = nullptr;  // writes kept_autosave
  std::string autosave_notice;           // an autosave failure not yet told
  // The autosave and its second copy, kept open to be rewritten in place
  // where nobody waits; none until the first day of the run made them.
  std::unique_ptr<InPlaceFile> autosave_in_place[2];
  // The day the second copy has not been given yet, and the days it has
  // fallen behind the autosave.
  TextBuffer autosave_second_text;
  int autosave_second_days_behind = 0;
  // The days the autosave was rewritten in place since it was last seen to
  // still have its name.
  int autosave_days_name_unseen = 0;
  std::optional<JourneyResume> resume;   // read from an autosave, not yet taken up
  bool sync_before_waiting = false;      // a person answers at a terminal
  bool autosave_tried = false;           // a day of this run has been autosaved, or tried
  bool autosave_written = false;         // the last day's autosave is on the disk
  JourneyLog journey_log;                // beside the transcript or named with --log
  DayHistory history;                    // the direction questions an undo goes back to
  DayReport day_report;                  // what today's rules found, for today's report
  // Tomorrow's weather where the party stands, its dice drawn the first time
  // it is asked; set by the day's cycle, which knows the rules of the morning.
  std::optional<WeatherReport> (*forecast_tomorrow)(Game&) = nullptr;
  std::string first_question_notice;     // shown once, on a line before the first question
  std::function<void(Game&)> day_reported;  // told once each day's report is made, if set

  Console& console;
  Dice& dice;
  Files& files;
};

// Quitting from the help menu: the screen is cleared and the run ends.
struct QuitGame {};

}  // namespace hexwend

#endif  // HEXWEND_RUN_GAME_H_
