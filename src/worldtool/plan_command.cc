/*
 * Turns the options of the plan command into a checked request, plays it through the planner and
 * writes the result as text or JSON. The options, start and route are read before a world file is
 * opened, since the test for leaving the map needs only a hex's numbers. The request carries two
 * kinds of problem, which become the two failing statuses. The planner gives back one result per
 * run, and the summary of those results is all that the two reports see of them. Progress goes
 * straight to standard error, apart from the report, which is added to the caller's string.
 */
#include "worldtool/plan_command.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "console/capitals.h"
#include "console/file_error.h"
#include "rules/travel/pace.h"
#include "world/coordinates.h"
#include "world/hex_map.h"
#include "world/world_check.h"
#include "world/world_description.h"
#include "worldtool/planner.h"
#include "worldtool/world_commands.h"
#include "worldtool/world_survey.h"

namespace hexwend {

namespace {

// This also bounds memory, as play_plan sets aside a result for each run before the first is
// played.
constexpr long kMostRuns = 1000000;
constexpr unsigned kMostJobs = 1024;

// A whole number from `lowest` to `highest`, or nothing.
std::optional<long long> whole_number(const std::string& text, long long lowest, long long highest) {
  // Digits alone pass, so a sign, a space or a decimal point is refused. Twelve digits at most
  // keep std::stoll from overflowing, and leading zeros count towards the twelve.
  if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  long long value = std::stoll(text);
  if (value < lowest || value > highest) return std::nullopt;
  return value;
}

// The hex of a start typed as at the game's entry: a column label (a letter
// and a cycle digit from 1 to 6, the letter alone for the first cycle) and a
// map diagonal. Nothing when it names no hex on the map.
std::optional<HexPosition> typed_start(const std::string& text) {
  std::istringstream words(text);
  std::string label, diagonal_text, more;
  // A label and a diagonal, and no third word. A successful read holds at least one character, so
  // label[0] below exists.
  if (!(words >> label >> diagonal_text) || (words >> more)) return std::nullopt;
  label = capitals(label);
  if (label.size() > 2 || label[0] < 'A' || label[0] > 'Z') return std::nullopt;
  if (label.size() == 2 && (label[1] < '1' || label[1] > '6')) return std::nullopt;
  // Each cycle is 26 columns: D and D1 are both column 4, and D4 is 4 + 26 * 3 = 82.
  int column = label[0] - 'A' + 1 + (label.size() == 2 ? 26 * (label[1] - '1') : 0);
  std::optional<long long> map_diagonal = whole_number(diagonal_text, 1, 170);
  if (!map_diagonal) return std::nullopt;
  // The typed diagonal counts along the map's edge, the stored one is shifted by half the column,
  // rounded down: 'D4 86' is column 82, diagonal 86 - 41 = 45. The result can fall to zero or
  // below, so the map test has to come after the shift.
  HexPosition start{column, static_cast<int>(*map_diagonal) - column / 2};
  if (is_off_map(start)) return std::nullopt;
  return start;
}

// While `problem` is empty, `hexes` holds one more entry than `headings`: headings[i] leads from
// hexes[i] to hexes[i + 1]. The planner uses one index for both lists and relies on this. With a
// problem set, the lists stop where the reading stopped.
struct RouteRead {
  std::vector<HexPosition> hexes;
  std::vector<std::string> headings;
  std::string problem;
};

// The hexes of a route from its start, one direction per hex to cross.
RouteRead read_route(HexPosition start, const std::string& text) {
  RouteRead route;
  route.hexes.push_back(start);
  // Commas count as spaces, so 'N,NE SE' is three directions.
  std::string spaced = text;
  for (char& c : spaced) {
    if (c == ',') c = ' ';
  }
  std::istringstream words(spaced);
  std::string word;
  while (words >> word) {
    std::string answer = capitals(word);
    const Direction* direction = direction_for_answer(answer);
    if (direction == nullptr) {
      route.problem = "unknown direction '" + printable(word) +
                      "' in the route: each is one of N NE SE S SW NW";
      return route;
    }
    HexPosition next = neighbour_of(route.hexes.back(), *direction);
    if (is_off_map(next)) {
      // The failing direction is not yet in `headings`, so the size plus one is its place counted
      // from 1.
      route.problem = "the route leaves the map at its direction " +
                      std::to_string(route.headings.size() + 1) + " (" + answer + " from " +
                      typed_coordinates(route.hexes.back()) + ")";
      return route;
    }
    route.hexes.push_back(next);
    route.headings.push_back(answer);
  }
  // An empty text, or one of commas and spaces alone, ends here. The planner takes headings.back()
  // and needs at least one.
  if (route.headings.empty()) route.problem = "the route names no direction to go";
  return route;
}

// A usage problem ends the command with kUsageError and is looked at first; `problem` ends it with
// kRefused.
struct Request {
  PlanRequest plan;
  bool json = false;
  std::string usage_problem;  // a usage error
  std::string problem;        // a start or route the map cannot take
};

// An option not given and a switch both yield "", so whether an option was given has to be asked
// of the map itself.
std::string value_of(const std::map<std::string, std::string>& options, const std::string& name) {
  auto found = options.find(name);
  return found == options.end() ? "" : found->second;
}

// Options not given leave the defaults of PlanRequest standing. A bad value does not stop the
// reading, but the first one found is the one reported, in the order of the tests here and not of
// the command line.
Request read_request(const std::map<std::string, std::string>& options) {
  Request request;
  PlanRequest& plan = request.plan;
  auto given = [&](const char* name) { return options.count(name) != 0; };
  auto usage = [&](std::string problem) {
    if (request.usage_problem.empty()) request.usage_problem = std::move(problem);
  };
  if (!given("--from") || !given("--route")) {
    usage("plan needs --from 'COLUMN DIAGONAL' and --route 'DIRECTIONS'");
    return request;
  }
  if (given("--runs")) {
    if (auto runs = whole_number(value_of(options, "--runs"), 1, kMostRuns)) {
      plan.runs = static_cast<long>(*runs);
    } else {
      usage("--runs takes a whole number from 1 to " + std::to_string(kMostRuns));
    }
  }
  if (given("--seed")) {
    if (auto seed = whole_number(value_of(options, "--seed"), 0, std::numeric_limits<uint32_t>::max())) {
      plan.seed = static_cast<uint32_t>(*seed);
    } else {
      usage("--seed takes a whole number from 0 to 4294967295");
    }
  }
  if (given("--date")) {
    std::string date = value_of(options, "--date");
    size_t slash = date.find('/');
    std::optional<long long> year, day;
    // Without this test a date with no slash would be read whole as the day, because npos + 1
    // wraps to 0. A second slash stays in the day's text and is refused there as no digit.
    if (slash != std::string::npos) {
      year = whole_number(date.substr(0, slash), 1, 32767);
      day = whole_number(date.substr(slash + 1), 1, 365);
    }
    if (year && day) {
      // The upper limits above keep both numbers within int16_t.
      plan.year = static_cast<int16_t>(*year);
      plan.julian_day = static_cast<int16_t>(*day);
    } else {
      usage("--date takes YEAR/DAY, a year from 1 to 32767 and a day of the year from 1 to 365");
    }
  }
  if (given("--pace")) {
    if (std::optional<Pace> pace = pace_for_answer(value_of(options, "--pace"))) {
      plan.pace = *pace;
    } else {
      usage("--pace takes slow, normal, fast or forced");
    }
  }
  plan.mounted = given("--mounted");
  if (given("--water")) {
    if (auto water = whole_number(value_of(options, "--water"), 0, 32767)) {
      plan.water_days = static_cast<float>(*water);
    } else {
      usage("--water takes a whole number of days from 0 to 32767");
    }
  }
  if (given("--food")) {
    if (auto food = whole_number(value_of(options, "--food"), 0, 32767)) {
      plan.food_days = static_cast<int16_t>(*food);
    } else {
      usage("--food takes a whole number of days from 0 to 32767");
    }
  }
  if (given("--over-water")) {
    std::string answer = capitals(value_of(options, "--over-water"));
    if (answer == "Y" || answer == "N") {
      plan.over_water = answer;
    } else {
      usage("--over-water takes Y (a boat) or N (under water)");
    }
  }
  // hardware_concurrency may return 0 when the number is not known, hence the floor of one. The
  // job count does not touch the dice: a run's seed comes from --seed and the run's own number,
  // whichever thread plays it.
  plan.jobs = std::max(1u, std::thread::hardware_concurrency());
  if (given("--jobs")) {
    if (auto jobs = whole_number(value_of(options, "--jobs"), 1, kMostJobs)) {
      plan.jobs = static_cast<unsigned>(*jobs);
    } else {
      usage("--jobs takes a whole number from 1 to " + std::to_string(kMostJobs));
    }
  }
  request.json = given("--json");
  // The start and route are read only once the options are good, so a usage error wins over a bad
  // route.
  if (!request.usage_problem.empty()) return request;

  std::string from = value_of(options, "--from");
  std::optional<HexPosition> start = typed_start(from);
  if (!start) {
    request.problem = "the start '" + printable(from) +
                      "' is no hex on the map: give a column label and a map diagonal, as 'D4 86'";
    return request;
  }
  RouteRead route = read_route(*start, value_of(options, "--route"));
  if (!route.problem.empty()) {
    request.problem = route.problem;
    return request;
  }
  plan.route = std::move(route.hexes);
  plan.headings = std::move(route.headings);
  return request;
}

// A mean as the report shows it, to two places.
double two_places(double value) { return std::round(value * 100) / 100; }

std::string fixed(double value, int places) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", places, value);
  return text;
}

// The ordered type writes the keys in the order they are set here. The same keys appear whether or
// not a run arrived; with no arrival the three that depend on it are null. summarise fills those
// three together, so the one test of `days` covers them all.
std::string json_report(const PlanSummary& summary) {
  nlohmann::ordered_json json;
  json["runs"] = summary.runs;
  json["arrived"] = summary.arrived;
  if (summary.days) {
    const Spread& days = *summary.days;
    json["days"] = {{"min", days.min},   {"p10", days.p10},
                    {"median", days.median}, {"mean", two_places(days.mean)},
                    {"p90", days.p90},   {"max", days.max}};
    json["water_to_carry"] = *summary.water_to_carry;
    json["food_to_carry"] = *summary.food_to_carry;
  } else {
    json["days"] = nullptr;
    json["water_to_carry"] = nullptr;
    json["food_to_carry"] = nullptr;
  }
  json["encounters"] = {{"mean", two_places(summary.encounters.mean)},
                        {"p90", summary.encounters.p90}};
  json["days_lost"] = {{"mean", two_places(summary.days_lost.mean)}, {"p90", summary.days_lost.p90}};
  return json.dump() + "\n";
}

// `whole` must not be zero; --runs is at least 1, which ensures it. For example, 1 of 8 gives
// "12.5%".
std::string percent_of(long part, long whole) {
  return fixed(100.0 * static_cast<double>(part) / static_cast<double>(whole), 1) + "%";
}

std::string text_report(const PlanRequest& plan, const PlanSummary& summary) {
  std::string text;
  HexPosition start = plan.route.front();
  // The number of headings counts the hexes entered, so the start is not among them.
  text += "Route: " + std::to_string(plan.headings.size()) + " hexes from " +
          typed_coordinates(start) + " to " + typed_coordinates(plan.route.back()) + "\n";
  text += "Runs: " + std::to_string(summary.runs) + " (seed " + std::to_string(plan.seed) + ")\n";
  text += "Arrived: " + std::to_string(summary.arrived) + " (" +
          percent_of(summary.arrived, summary.runs) + "; a run not there after " +
          std::to_string(kMostDays) + " days has not arrived)\n";
  if (summary.days) {
    const Spread& days = *summary.days;
    text += "Days to arrive: min " + std::to_string(days.min) + ", 10th percentile " +
            std::to_string(days.p10) + ", median " + std::to_string(days.median) + ", mean " +
            fixed(days.mean, 2) + ", 90th percentile " + std::to_string(days.p90) + ", max " +
            std::to_string(days.max) + "\n";
    // A run's need is what it set out with less its lowest point, rounded up: 7 days falling to
    // 2.5 needs 5. The figure is the 95th percentile of these over the arriving runs; of 20 it is
    // the 19th smallest.
    text += "Water to carry: " + std::to_string(*summary.water_to_carry) +
            " days (95 of 100 arriving runs never run out; water found fills up to the " +
            fixed(plan.water_days, 0) + " days set out with)\n";
    text += "Food to carry: " + std::to_string(*summary.food_to_carry) +
            " days (95 of 100 arriving runs never run out)\n";
  } else {
    text += "Days to arrive: no run arrived\n";
  }
  // From here on the figures cover all runs, also those that did not arrive.
  text += "Encounters: mean " + fixed(summary.encounters.mean, 2) + ", 90th percentile " +
          std::to_string(summary.encounters.p90) + "\n";
  text += "Days lost: mean " + fixed(summary.days_lost.mean, 2) + ", 90th percentile " +
          std::to_string(summary.days_lost.p90) + "\n";
  // The mean spreads the days over all runs: gales on 1 and 3 days in two of four runs give 1.00
  // days a run, met in 50.0%.
  text += "Gales: " + fixed(summary.gales_mean, 2) + " days a run, met in " +
          percent_of(summary.runs_with_gales, summary.runs) + " of the runs\n";
  text += "Storms: " + fixed(summary.storms_mean, 2) + " days a run, met in " +
          percent_of(summary.runs_with_storms, summary.runs) + " of the runs\n";
  return text;
}

// Plays the plan; on a terminal a line on standard error counts the runs.
std::vector<RunResult> play_with_progress(const PlanRequest& plan, World world) {
  // With standard error sent elsewhere, the plan is played on this thread and no count is kept.
  if (isatty(STDERR_FILENO) == 0) return play_plan(plan, world);
  std::atomic<long> done{0};
  std::vector<RunResult> results;
  // The player writes `results` while this thread reads only the atomic count, so `results` must
  // not be touched before the join.
  std::thread player([&] { results = play_plan(plan, world, &done); });
  // No count equals -1, so the first pass prints a line even at 0 runs.
  long shown = -1;
  while (true) {
    long now = done.load();
    if (now != shown) {
      std::fprintf(stderr, "\rplanning: %ld of %ld runs", now, plan.runs);
      std::fflush(stderr);
      shown = now;
    }
    // Tested after the printing, so the full count is shown before the loop ends. The count
    // reaches exactly plan.runs, as the planner cuts its last batch to fit.
    if (now >= plan.runs) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  // The count can be full before play_plan has returned and `results` is assigned; the join waits
  // for that.
  player.join();
  // Goes back to the line's start and erases it, so the report does not begin behind the count.
  std::fputs("\r\033[K", stderr);
  std::fflush(stderr);
  return results;
}

}  // namespace

int run_plan_command(const std::string& folder, const std::map<std::string, std::string>& options,
                     Files& files, std::string* out, std::string* err) {
  Request request = read_request(options);
  if (!request.usage_problem.empty()) {
    *err += "hexwend-world: " + request.usage_problem +
            " (usage: hexwend-world COMMAND ARGUMENTS; --help lists the commands)\n";
    return kUsageError;
  }
  if (!request.problem.empty()) {
    *err += request.problem + "\n";
    return kRefused;
  }
  std::string map_name = path_in(folder, kMapFileName);
  HexMap map = parse_map(files.read_text(map_name).or_end_run(), map_name).or_end_run();
  TerrainFile terrain = TerrainFile::open(files, path_in(folder, kTerrainFileName)).or_end_run();
  // Comes before the play, which looks up a terrain record for the code of each hex on the map.
  check_map_against_terrain(map, terrain);
  WorldDescriptionRead description = read_world_description(files, path_in(folder, kWorldFileName));
  World world{map, terrain, description.description};
  std::vector<RunResult> results = play_with_progress(request.plan, world);
  PlanSummary summary = summarise(results);
  *out += request.json ? json_report(summary) : text_report(request.plan, summary);
  return kDone;
}

}  // namespace hexwend
