#include "referee/day_note.h"

#include "run/logged_hex.h"
#include "run/journey_fields.h"

namespace hexwend {

namespace {

// The note as it is kept: without the blanks at its ends, and without the
// control bytes a terminal can send, which would break a transcript line.
std::string kept_text(std::string_view typed) {
  std::string text;
  for (char c : typed) {
    auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte != 127) text += c;
  }
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The transcript is open during a day; from the set-up, before the first
// day, the note is appended on its own.
bool write_to_transcript(Game& game, const std::string& note) {
  GameState& s = game.state;
  if (!s.transcript_on()) return false;
  bool opened_here = !game.transcript.is_open();
  if (opened_here) game.transcript.open(game.files, s.transcript_name);
  game.transcript.print("Note: ", Ending::kJoin);
  game.transcript.print(note, Ending::kEndOfLine);
  bool written = game.transcript.is_open();
  if (opened_here) game.transcript.close();
  return written;
}

// The note's date is the day's line's: the day just reported, or during the
// set-up the first day to come.
void write_to_log(Game& game, const std::string& note) {
  const GameState& s = game.state;
  JourneyLog& log = game.journey_log;
  bool in_day = log.session_day() > 0;
  JourneyLine line = JourneyLine::object();
  add_field(line, journey_field::kYear, static_cast<long>(s.year));
  add_field(line, journey_field::kJulianDay,
            in_day ? s.julian_day - 1L : static_cast<long>(s.julian_day));
  if (in_day) {
    add_field(line, journey_field::kDayOfMonth, static_cast<long>(s.day_of_month));
    add_field(line, journey_field::kMonth, s.month_name);
  }
  add_hex_fields(line, s.position);
  add_field(line, journey_field::kText, note);
  add_field(line, journey_field::kRefereeOnly, is_referee_only_note(note));
  log.write(journey_line::kNote, line);
}

}  // namespace

std::string write_day_note(Game& game) {
  std::string note =
      kept_text(game.console.ask_line("NOTE FOR TODAY (BEGIN WITH ! FOR THE REFEREE ALONE) ",
                                      kLongestNote));
  if (note.empty()) return "No note written";
  bool in_transcript = write_to_transcript(game, note);
  bool in_log = game.journey_log.is_on();
  write_to_log(game, note);
  if (!in_transcript && !in_log) return "Note not kept: no transcript and no journey log";
  return std::string("Note written to the ") +
         (in_transcript && in_log ? "transcript and the journey log"
          : in_transcript         ? "transcript"
                                  : "journey log");
}

}  // namespace hexwend
