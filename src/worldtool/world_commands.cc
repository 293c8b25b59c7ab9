#include "worldtool/world_commands.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <new>
#include <optional>

#include "console/file_error.h"
#include "console/version.h"
#include "world/world_description.h"
#include "world/hex_map.h"
#include "world/terrain_file.h"
#include "world/terrain_record.h"
#include "referee/saved_games.h"
#include "run/journey_record.h"
#include "worldtool/map_source.h"
#include "worldtool/new_world.h"
#include "worldtool/plan_command.h"
#include "draw/recap_page.h"
#include "run/route.h"
#include "draw/svg_map.h"
#include "worldtool/terrain_source.h"
#include "worldtool/world_survey.h"

namespace hexwend {

namespace {

// The most of a transcript a route is drawn from: some hundred thousand days.
constexpr size_t kLargestTranscript = size_t{256} << 20;

struct Context {
  std::vector<std::string> arguments;         // the command's own, options taken out
  std::map<std::string, std::string> options;  // each option given, with its file ("" for a switch)
  Files& files;
  std::string* out;
  std::string* err;

  bool has(const std::string& option) const { return options.count(option) != 0; }
};

// An option a command takes: its name, and whether a file name follows it.
struct Option {
  const char* name;
  bool takes_file;
  const char* value = "a file";  // what follows it, for the usage error
};

struct Command {
  const char* name;
  const char* arguments;
  const char* summary;
  int (*run)(Context&);
  size_t fixed_arguments;  // the arguments besides the options
  std::vector<Option> options;
  const char* required_option = nullptr;
};

// The name of standard output where a command takes a file to write.
constexpr std::string_view kStandardOutput = "-";

// The most problems told one by one: a file given in place of another (a
// transcript for a journey log, say) would otherwise fill the screen.
constexpr size_t kMostProblemsTold = 20;

int refuse(Context& context, const SourceErrors& errors) {
  for (size_t i = 0; i < errors.size() && i < kMostProblemsTold; ++i) {
    *context.err += errors[i].text() + "\n";
  }
  if (errors.size() > kMostProblemsTold) {
    *context.err += "... and " + std::to_string(errors.size() - kMostProblemsTold) +
                    " more problems\n";
  }
  *context.err += "nothing written\n";
  return kRefused;
}

// Lines left out of what is drawn, told one by one as refusals are; the
// command goes on.
void warn(Context& context, const SourceErrors& warnings) {
  for (size_t i = 0; i < warnings.size() && i < kMostProblemsTold; ++i) {
    *context.err += "warning: " + warnings[i].text() + "\n";
  }
  if (warnings.size() > kMostProblemsTold) {
    *context.err += "warning: ... and " + std::to_string(warnings.size() - kMostProblemsTold) +
                    " more lines left out\n";
  }
}

int run_check(Context& context) {
  const std::string& folder = context.arguments[0];
  WorldSurvey survey = survey_world(context.files, folder);
  *context.out += survey_report(survey, folder);
  return survey.playable() ? kDone : kRefused;
}

// What compile says of a file the game reads, which is no source: the
// command that reads it back as one.
std::string compiled_file_kind(std::string_view text) {
  if (looks_like_map_source(text)) return "";
  if (looks_like_map_file(text)) return "a compiled map file";
  // Terrain records end in a two-byte link, mostly zeros; a source is text.
  bool has_nul = text.find('\0') != std::string_view::npos;
  if (has_nul || (!text.empty() && text.size() % TerrainRecord::kSize == 0 &&
                  text.find("record") == std::string_view::npos)) {
    return "a compiled terrain file";
  }
  return "";
}

std::string placement_text(const GridPlacement& grid) {
  if (!grid.filled) return "";
  return " (a grid of " + std::to_string(grid.columns) + " x " + std::to_string(grid.rows) +
         " from column " + std::to_string(grid.west_column) + ", diagonal " +
         std::to_string(grid.north_diagonal) + "; the fill elsewhere)";
}

int refuse(Context& context, const std::string& complaint) {
  *context.err += "hexwend-world: " + printable(complaint) + "\n";
  *context.err += "nothing written\n";
  return kRefused;
}

// What kind of compiled file a file already there is, so that a compile
// never writes a terrain file over a map file or a map over a terrain file by
// a slip of the hand: "" when it is neither (or is missing).
std::string existing_file_kind(Files& files, const std::string& name) {
  if (!files.identity(name)) return "";
  FileResult<std::string> text = files.read_text(name);
  return text ? compiled_file_kind(text.value()) : "";
}

int run_compile(Context& context) {
  const std::string& source_name = context.arguments[0];
  const std::string& output_name = context.arguments[1];
  bool forced = context.options.count("--force") != 0;
  // By identity, not by name: "./map.src", a link and a second name of the
  // same file are the source all the same.
  std::optional<FileIdentity> source_file = context.files.identity(source_name);
  if (source_file && source_file == context.files.identity(output_name)) {
    return refuse(context, output_name + " is the source " + source_name +
                               " itself; give another name to write to");
  }
  std::string source = context.files.read_text(source_name).or_end_run();
  std::string kind = compiled_file_kind(source);
  if (!kind.empty()) {
    *context.err += source_name + " is " + kind +
                    ", not a source; 'hexwend-world dump " + source_name +
                    "' writes its source\nnothing written\n";
    return kRefused;
  }
  std::string bytes;
  std::string what;
  bool map = looks_like_map_source(source);
  std::string kind_there = forced ? "" : existing_file_kind(context.files, output_name);
  std::string made = map ? "map file" : "terrain file";
  if (!kind_there.empty() && kind_there != "a compiled " + made) {
    return refuse(context, output_name + " is " + kind_there + ", and " + source_name +
                               " makes a " + made + "; give --force to write over it");
  }
  if (map) {
    MapCompile compiled = compile_map_source(source, source_name);
    if (!compiled.errors.empty()) return refuse(context, compiled.errors);
    bytes = map_file_text(compiled.map);
    what = "a map of 147 x 98 codes" + placement_text(compiled.grid);
  } else {
    TerrainCompile compiled = compile_terrain_source(source, source_name);
    if (!compiled.errors.empty()) return refuse(context, compiled.errors);
    bytes = terrain_file_bytes(compiled.records);
    what = std::to_string(compiled.records.size()) + " terrain records";
  }
  if (output_name == "-") {
    // The compiled file is all that goes to standard output.
    *context.out += bytes;
    return kDone;
  }
  context.files.replace_text(output_name, bytes).or_end_run();
  *context.out += "wrote " + printable(output_name) + ": " + what + "\n";
  return kDone;
}

int run_dump(Context& context) {
  const std::string& name = context.arguments[0];
  std::string text = context.files.read_text(name).or_end_run();
  if (looks_like_map_file(text)) {
    std::optional<std::string> source = dump_map_source(parse_map(text, name).or_end_run());
    if (!source) {
      *context.err += name + " uses more terrain codes than a map source has symbols\n";
      return kRefused;
    }
    *context.out += *source;
    return kDone;
  }
  TerrainFile terrain = TerrainFile::open(context.files, name).or_end_run();
  *context.out += dump_terrain_source(read_all_records(terrain));
  return kDone;
}

// The world's own name: the one its WORLD.DAT gives ("map: Skerry"), else
// the heading of its README's first line ("# Vastmoor, the sample world":
// "map: Vastmoor, the sample world"), else the folder's name, found on the
// disk for "." or "..".
std::string world_title(Files& files, std::string folder, const std::string& kind) {
  // Without a description, the README or the folder names the world.
  std::string description_name = path_in(folder, kWorldFileName);
  if (FileResult<std::string> text = files.read_text(description_name, kWorldFileLimit)) {
    WorldDescriptionRead read = parse_world_description(text.value());
    if (read.gave("name") && !read.description.name.empty()) {
      return kind + ": " + read.description.name;
    }
  }
  // Without a README, the folder's name will do.
  if (FileResult<std::string> readme = files.read_text(path_in(folder, "README.md"))) {
    std::string first = readme.value().substr(0, readme.value().find_first_of("\r\n"));
    if (first.rfind("# ", 0) == 0 && first.size() > 2) return kind + ": " + first.substr(2);
  }
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  std::string name = std::filesystem::path(folder).filename().string();
  if (name.empty() || name == "." || name == "..") {
    std::error_code error;
    std::filesystem::path real = std::filesystem::weakly_canonical(folder, error);
    name = error ? "" : real.filename().string();
  }
  if (name.empty()) name = "the current folder";
  return kind + " of " + name;
}

// The map of the world in the folder, with its terrain records.
struct MapWithRecords {
  HexMap map;
  std::vector<TerrainRecord> records;
};

MapWithRecords read_world(Files& files, const std::string& folder) {
  std::string map_name = path_in(folder, kMapFileName);
  MapWithRecords world{parse_map(files.read_text(map_name).or_end_run(), map_name).or_end_run(),
                       {}};
  TerrainFile terrain = TerrainFile::open(files, path_in(folder, kTerrainFileName)).or_end_run();
  world.records = read_all_records(terrain);
  return world;
}

void add_errors(SourceErrors& errors, const SourceErrors& more) {
  errors.insert(errors.end(), more.begin(), more.end());
}

int run_draw(Context& context) {
  auto start = std::chrono::steady_clock::now();
  const std::string& folder = context.arguments[0];
  const std::string& output_name = context.arguments[1];
  MapWithRecords world = read_world(context.files, folder);
  MapOverlay overlay;
  JourneyRecord journey;
  SourceErrors errors;
  SourceErrors warnings;
  if (context.has("--route")) {
    const std::string& file = context.options["--route"];
    RouteRead route =
        read_transcript_route(context.files.read_text(file, kLargestTranscript).or_end_run(), file);
    add_errors(errors, route.errors);
    add_errors(warnings, route.warnings);
    overlay.route = std::move(route.positions);
  }
  if (context.has("--log")) {
    const std::string& file = context.options["--log"];
    journey = read_journey_log(context.files, file);
    add_errors(errors, journey.errors);
    add_errors(warnings, journey.warnings);
    overlay.journey = &journey;
  }
  if (context.has("--game")) {
    const std::string& file = context.options["--game"];
    SavedPosition saved =
        read_saved_position(context.files.read_text(file, kLargestSavedGame).or_end_run(), file);
    add_errors(errors, saved.errors);
    overlay.party = saved.position;
  }
  overlay.explored_only = context.has("--explored");
  overlay.whole_map = context.has("--whole-map");
  if (!errors.empty()) return refuse(context, errors);
  warn(context, warnings);
  std::string title = world_title(context.files, folder,
                                  overlay.explored_only ? "Explored map" : "World map");
  if (output_name == kStandardOutput) {
    // The picture is all that goes to standard output.
    *context.out += draw_map_svg(world.map, world.records, overlay, title);
    return kDone;
  }
  // Written as it is drawn, beside any older picture, which it replaces
  // only once it is whole.
  std::unique_ptr<OutputChannel> out = context.files.open_replacement(output_name).or_end_run();
  std::unique_ptr<ScratchFile> scratch = context.files.open_scratch().or_end_run();
  draw_map_svg(world.map, world.records, overlay, title, *out, *scratch);
  out->close().or_end_run();
  auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  *context.out +=
      "wrote " + printable(output_name) + " in " + std::to_string(elapsed.count()) + " ms\n";
  return kDone;
}

int run_recap(Context& context) {
  const std::string& folder = context.arguments[0];
  const std::string& output_name = context.arguments[1];
  MapWithRecords world = read_world(context.files, folder);
  const std::string& file = context.options["--log"];
  JourneyRecord journey = read_journey_log(context.files, file);
  if (!journey.errors.empty()) return refuse(context, journey.errors);
  warn(context, journey.warnings);
  RecapPage page;
  page.full = context.has("--full");
  page.title = world_title(context.files, folder, "Journey");
  MapOverlay overlay;
  overlay.journey = &journey;
  overlay.explored_only = !page.full;
  std::string map_title =
      world_title(context.files, folder, page.full ? "World map" : "Explored map");
  page.draw_map = [&](OutputChannel& out) {
    std::unique_ptr<ScratchFile> scratch = context.files.open_scratch().or_end_run();
    draw_map_svg(world.map, world.records, overlay, map_title, out, *scratch);
  };
  if (output_name == kStandardOutput) {
    // The page is all that goes to standard output.
    *context.out += recap_html(page, journey);
    return kDone;
  }
  // Written a row at a time, beside any older page, which it replaces only
  // once it is whole.
  std::unique_ptr<OutputChannel> out = context.files.open_replacement(output_name).or_end_run();
  write_recap_html(page, journey, *out);
  out->close().or_end_run();
  *context.out += "wrote " + printable(output_name) + ": " + std::to_string(journey.days.size()) + " days" +
                  (page.full ? ", the referee's full version" : ", for the players") + "\n";
  return kDone;
}

// The files a command has written so far, taken away again unless the
// command is done: a failure halfway (a full disk) leaves the folder as it
// was, so the same command can simply be run again.
class WrittenFiles {
 public:
  WrittenFiles(Files& files, std::string folder) : files_(files), folder_(std::move(folder)) {
    folder_was_there_ = files_.identity(folder_).has_value();
  }
  WrittenFiles(const WrittenFiles&) = delete;
  WrittenFiles& operator=(const WrittenFiles&) = delete;
  ~WrittenFiles() {
    if (done_) return;
    for (auto name = written_.rbegin(); name != written_.rend(); ++name) forget(*name);
    if (!folder_was_there_) forget(folder_);
  }

  // Each ends the command when its file fails.
  void make_folder() { files_.make_folder(folder_).or_end_run(); }
  void replace_text(const std::string& name, std::string_view text) {
    std::string path = path_in(folder_, name);
    // Noted first: a write that fails may have left part of itself behind.
    written_.push_back(path);
    files_.replace_text(path, text).or_end_run();
  }
  void keep() { done_ = true; }

 private:
  // What cannot be taken away stays; the failure that started the undo is
  // the one reported.
  void forget(const std::string& name) { static_cast<void>(files_.remove(name)); }

  Files& files_;
  std::string folder_;
  bool folder_was_there_ = false;
  std::vector<std::string> written_;
  bool done_ = false;
};

// Writes a starting world into a new or empty folder, compiles its two
// sources, and checks it as the game would read it.
int run_new(Context& context) {
  const std::string& folder = context.arguments[0];
  WrittenFiles world(context.files, folder);
  world.make_folder();
  std::vector<NewWorldFile> files = new_world_files(world_name_for_folder(folder));
  std::string written;
  for (const NewWorldFile& file : files) {
    world.replace_text(file.name, file.text);
    written += (written.empty() ? "" : ", ") + file.name;
  }
  // Compiled from the texts just written, as the referee would from the files.
  MapCompile map = compile_map_source(files[0].text, path_in(folder, files[0].name));
  TerrainCompile terrain = compile_terrain_source(files[1].text, path_in(folder, files[1].name));
  SourceErrors errors = map.errors;
  errors.insert(errors.end(), terrain.errors.begin(), terrain.errors.end());
  if (!errors.empty()) return refuse(context, errors);
  world.replace_text(kMapFileName, map_file_text(map.map));
  world.replace_text(kTerrainFileName, terrain_file_bytes(terrain.records));
  WorldSurvey survey = survey_world(context.files, folder);
  if (!survey.playable()) {
    *context.err += survey_report(survey, folder);
    return refuse(context, std::string("the new world does not play"));
  }
  world.keep();
  *context.out += "wrote " + folder + ": " + written + ", " + kMapFileName + ", " +
                  kTerrainFileName + "\n";
  *context.out += survey_report(survey, folder);
  *context.out += "Play it: hexwend --world " + folder + "\n";
  return kDone;
}

int run_plan(Context& context) {
  return run_plan_command(context.arguments[0], context.options, context.files, context.out,
                          context.err);
}

const Command kCommands[] = {
    {"check", "DIR", "check that the world in DIR is playable and summarise it", run_check, 1, {}},
    {"compile", "SOURCE OUT [--force]",
     "compile a terrain source into a terrain file, or a map source into a map\n"
     "      file; OUT - writes the file to standard output; --force writes over a file\n"
     "      of the other kind",
     run_compile, 2, {{"--force", false}}},
    {"new", "DIR", "write a small starting world into the new or empty folder DIR", run_new, 1, {}},
    {"dump", "FILE", "print the source of a terrain file or a map file", run_dump, 1, {}},
    {"draw",
     "DIR OUT.svg [--route TRANSCRIPT] [--log JOURNEY.jsonl] [--game FILE.GAM] [--explored] "
     "[--whole-map]",
     "draw the world in DIR as an SVG picture (OUT.svg - writes it to standard\n"
     "      output), with a party's route and position, framed to the land and the\n"
     "      journey; --log marks its days, stays, job offers, encounters, teleports\n"
     "      and loads; --explored draws only what the party has seen, for the\n"
     "      players; --whole-map draws the whole map, open sea included",
     run_draw, 2,
     {{"--route", true}, {"--log", true}, {"--game", true}, {"--explored", false},
      {"--whole-map", false}}},
    {"recap", "DIR --log JOURNEY.jsonl OUT.html [--full]",
     "write one HTML page of the journey for the players: the explored map and a\n"
     "      table of the days; --full writes the referee's version, with the\n"
     "      referee's map and the notes",
     run_recap, 2, {{"--log", true}, {"--full", false}}, "--log"},
    {"plan",
     "WORLD --from 'COLUMN DIAGONAL' --route 'DIRECTIONS' [--runs N] [--seed S] [--date YEAR/DAY] "
     "[--pace PACE] [--mounted] [--water DAYS] [--food DAYS] [--over-water Y|N] [--jobs J] [--json]",
     "play a route many times with the game's rules and say what to expect: the\n"
     "      days, the water and food to carry, the encounters, the days lost",
     run_plan, 1,
     {{"--from", true, "a start"}, {"--route", true, "the directions"}, {"--runs", true, "a number"},
      {"--seed", true, "a number"}, {"--date", true, "YEAR/DAY"}, {"--pace", true, "a pace"},
      {"--mounted", false}, {"--water", true, "a number of days"},
      {"--food", true, "a number of days"}, {"--over-water", true, "Y or N"},
      {"--jobs", true, "a number"}, {"--json", false}}},
};

// Breaks a command's line of arguments at spaces so that the help fits an
// 80-column terminal, each further line indented under the first argument.
std::string fold_to_screen(const std::string& line, const std::string& indent) {
  constexpr size_t kScreenWidth = 80;
  std::string folded;
  std::string rest = line;
  while (rest.size() > kScreenWidth) {
    size_t cut = rest.rfind(' ', kScreenWidth);
    if (cut == std::string::npos || cut <= indent.size()) break;
    folded += rest.substr(0, cut) + "\n";
    rest = indent + rest.substr(cut + 1);
  }
  return folded + rest;
}

// After a usage error, one line: the rest is in --help.
const std::string kShortUsage = "usage: hexwend-world COMMAND ARGUMENTS; --help lists the commands";

std::string usage() {
  std::string text = "usage: hexwend-world COMMAND ARGUMENTS\n\n";
  for (const Command& command : kCommands) {
    std::string line = std::string("  ") + command.name + " " + command.arguments;
    const std::string indent(std::strlen(command.name) + 3, ' ');
    text += fold_to_screen(line, indent) + "\n      " + command.summary + "\n";
  }
  text += "  --help\n      print this help\n";
  text += "  --version\n      print the version\n";
  text += "\nExit status: 0 done, 1 the input was refused or a file failed (nothing\n"
          "written), 2 a usage error.\n";
  return text;
}

// Sorts the arguments of the command into its own and its options, or says
// what is wrong with them. Each option may come anywhere, at most once.
std::string read_arguments(const Command& command, const std::vector<std::string>& arguments,
                           Context& context) {
  std::string takes = std::string(command.name) + " takes " + command.arguments;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument.rfind("--", 0) != 0) {
      context.arguments.push_back(argument);
      continue;
    }
    const Option* option = nullptr;
    for (const Option& known : command.options) {
      if (argument == known.name) option = &known;
    }
    if (option == nullptr) return "unknown option " + printable(argument);
    if (context.has(argument)) return argument + " given twice";
    if (option->takes_file && i + 1 >= arguments.size()) return argument + " needs " + option->value;
    context.options[argument] = option->takes_file ? arguments[++i] : "";
  }
  if (context.arguments.size() != command.fixed_arguments) return takes;
  if (command.required_option != nullptr && !context.has(command.required_option)) return takes;
  if (context.has("--explored") && !context.has("--log") && !context.has("--route")) {
    return "--explored needs the journey: --log or --route";
  }
  return "";
}

}  // namespace

int run_world_command(const std::vector<std::string>& arguments, Files& files, std::string* out,
                      std::string* err) {
  if (arguments.empty()) {
    *err += "hexwend-world: a command is needed (" + kShortUsage + ")\n";
    return kUsageError;
  }
  if (arguments[0] == "--help" || arguments[0] == "-h" || arguments[0] == "help") {
    *out += usage();
    return kDone;
  }
  if (arguments[0] == "--version") {
    *out += std::string("hexwend-world ") + kVersion + "\n";
    return kDone;
  }
  for (const Command& command : kCommands) {
    if (arguments[0] != command.name) continue;
    std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    Context context{{}, {}, files, out, err};
    std::string reason = read_arguments(command, rest, context);
    if (!reason.empty()) {
      *err += "hexwend-world: " + reason + " (" + kShortUsage + ")\n";
      return kUsageError;
    }
    try {
      return command.run(context);
    } catch (const FileError& error) {
      *err += error.message() + "\n";
      return kRefused;
    } catch (const std::bad_alloc&) {
      *err += std::string(kOutOfMemory) + "\n";
      return kRefused;
    }
  }
  *err += "hexwend-world: unknown command " + printable(arguments[0]) + " (" + kShortUsage + ")\n";
  return kUsageError;
}

}  // namespace hexwend
