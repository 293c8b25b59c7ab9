#ifndef HEXWEND_RUN_JOURNEY_FIELDS_H_
#define HEXWEND_RUN_JOURNEY_FIELDS_H_

// The names the journey log gives its lines, their fields and the help
// menu's actions: the one list that the game writing the log and the tools
// reading it back both spell them from, so that a name changed on one side
// is changed on the other. docs/journey_log.md tells the referee what each
// one means.

namespace hexwend {

// The kinds of line, the value of each line's `type`.
namespace journey_line {
inline constexpr char kSessionStart[] = "session_start";
inline constexpr char kSessionEnd[] = "session_end";
inline constexpr char kTranscript[] = "transcript";
inline constexpr char kDay[] = "day";
inline constexpr char kNote[] = "note";
inline constexpr char kMenu[] = "menu";
inline constexpr char kWeatherTomorrow[] = "weather_tomorrow";
inline constexpr char kUndo[] = "undo";
inline constexpr char kBearings[] = "bearings";
inline constexpr char kWater[] = "water";
inline constexpr char kOverWater[] = "over_water";
}  // namespace journey_line

namespace journey_field {

// Every line leads with these three.
inline constexpr char kVersion[] = "version";
inline constexpr char kType[] = "type";
inline constexpr char kSessionDay[] = "session_day";

// A hex, in the referee's map coordinates and in the game's own.
inline constexpr char kMapColumn[] = "map_column";
inline constexpr char kMapDiagonal[] = "map_diagonal";
inline constexpr char kColumn[] = "column";
inline constexpr char kDiagonal[] = "diagonal";

// The session's first and last lines, and a transcript begun.
inline constexpr char kProgram[] = "program";
inline constexpr char kLog[] = "log";
inline constexpr char kSeed[] = "seed";
inline constexpr char kTranscript[] = "transcript";
inline constexpr char kReason[] = "reason";
inline constexpr char kMessage[] = "message";

// A day's date, on day, note and undo lines.
inline constexpr char kYear[] = "year";
inline constexpr char kJulianDay[] = "julian_day";
inline constexpr char kDayOfMonth[] = "day_of_month";
inline constexpr char kMonth[] = "month";

// The day's line.
inline constexpr char kSeason[] = "season";
inline constexpr char kZone[] = "zone";
inline constexpr char kTerrainCode[] = "terrain_code";
inline constexpr char kTerrain[] = "terrain";
inline constexpr char kNotes[] = "notes";
inline constexpr char kTerrainMore[] = "terrain_more";
inline constexpr char kNotesMore[] = "notes_more";
inline constexpr char kDayWeather[] = "day_weather";
inline constexpr char kNightWeather[] = "night_weather";
inline constexpr char kDayTemperature[] = "day_temperature";
inline constexpr char kNightTemperature[] = "night_temperature";
inline constexpr char kWind[] = "wind";
inline constexpr char kWeatherSet[] = "weather_set";
inline constexpr char kMiles[] = "miles";
inline constexpr char kHexMiles[] = "hex_miles";
inline constexpr char kNextHexTomorrow[] = "next_hex_tomorrow";
inline constexpr char kTravel[] = "travel";
inline constexpr char kStay[] = "stay";
inline constexpr char kWaterDays[] = "water_days";
inline constexpr char kFoodDays[] = "food_days";
inline constexpr char kEncounters[] = "encounters";
inline constexpr char kMet[] = "met";
inline constexpr char kJobOffer[] = "job_offer";
inline constexpr char kModes[] = "modes";

// Each encounter of `met`.
inline constexpr char kTable[] = "table";
inline constexpr char kRoll[] = "roll";
inline constexpr char kText[] = "text";  // also a note's text

// The sky of the day.
inline constexpr char kMoons[] = "moons";
inline constexpr char kName[] = "name";
inline constexpr char kPhase[] = "phase";
inline constexpr char kAge[] = "age";
inline constexpr char kDaylight[] = "daylight";
inline constexpr char kSunrise[] = "sunrise";
inline constexpr char kSunset[] = "sunset";
inline constexpr char kEvents[] = "events";

// The road: the pace, fatigue, and where a lost party believes it is.
inline constexpr char kPace[] = "pace";
inline constexpr char kFatigue[] = "fatigue";
inline constexpr char kLost[] = "lost";
inline constexpr char kBelievedMapColumn[] = "believed_map_column";
inline constexpr char kBelievedMapDiagonal[] = "believed_map_diagonal";
inline constexpr char kBelievedColumn[] = "believed_column";
inline constexpr char kBelievedDiagonal[] = "believed_diagonal";
inline constexpr char kForaged[] = "foraged";
inline constexpr char kNavigationBonus[] = "navigation_bonus";
inline constexpr char kForagingBonus[] = "foraging_bonus";

// A help-menu option, and the fields it changed, each from old to new.
inline constexpr char kOption[] = "option";
inline constexpr char kAction[] = "action";
inline constexpr char kChoice[] = "choice";
inline constexpr char kFile[] = "file";
inline constexpr char kChanges[] = "changes";
inline constexpr char kFailure[] = "failure";
inline constexpr char kPosition[] = "position";
inline constexpr char kOld[] = "old";
inline constexpr char kNew[] = "new";
inline constexpr char kUnderwater[] = "underwater";
inline constexpr char kMounted[] = "mounted";
inline constexpr char kFlying[] = "flying";
inline constexpr char kDayLog[] = "day_log";
inline constexpr char kClimateZone[] = "climate_zone";
inline constexpr char kMountsAnswer[] = "mounts_answer";
inline constexpr char kOverWaterAnswer[] = "over_water_answer";

// A note of the day.
inline constexpr char kRefereeOnly[] = "referee_only";

// Tomorrow's weather, looked at or set by hand.
inline constexpr char kSetByHand[] = "set_by_hand";

// A day undone.
inline constexpr char kUndoneDay[] = "undone_day";
inline constexpr char kUndoneDate[] = "undone_date";
inline constexpr char kBackToDay[] = "back_to_day";
inline constexpr char kBackToDate[] = "back_to_date";

// Bearings found, water gained, the over-water question answered.
inline constexpr char kHow[] = "how";
inline constexpr char kBelieved[] = "believed";
inline constexpr char kSource[] = "source";
inline constexpr char kGained[] = "gained";
inline constexpr char kAnswer[] = "answer";

}  // namespace journey_field

// The travel modes a day's `modes` lists.
namespace journey_mode {
inline constexpr char kMounted[] = "mounted";
inline constexpr char kFlying[] = "flying";
inline constexpr char kUnderwater[] = "underwater";
inline constexpr char kBoat[] = "boat";
}  // namespace journey_mode

// The help menu's options as a menu line's `action` names them.
namespace menu_action {
inline constexpr char kChangeDay[] = "change_day";
inline constexpr char kChangeYear[] = "change_year";
inline constexpr char kChangeWater[] = "change_water";
inline constexpr char kChangeFood[] = "change_food";
inline constexpr char kTeleport[] = "teleport";
inline constexpr char kRandomTeleport[] = "random_teleport";
inline constexpr char kNextHex[] = "next_hex";
inline constexpr char kSave[] = "save";
inline constexpr char kLoad[] = "load";
inline constexpr char kLoadFirstVersion[] = "load_first_version";
inline constexpr char kUnderwaterToggle[] = "underwater_toggle";
inline constexpr char kHorseToggle[] = "horse_toggle";
inline constexpr char kFlightToggle[] = "flight_toggle";
inline constexpr char kReturn[] = "return";
inline constexpr char kQuit[] = "quit";
inline constexpr char kPace[] = "pace";
inline constexpr char kPartySkills[] = "party_skills";
inline constexpr char kFindBearings[] = "find_bearings";
inline constexpr char kWeatherTomorrow[] = "weather_tomorrow";
inline constexpr char kUndo[] = "undo";
inline constexpr char kNote[] = "note";
}  // namespace menu_action

}  // namespace hexwend

#endif  // HEXWEND_RUN_JOURNEY_FIELDS_H_
