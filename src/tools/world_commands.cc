#include "tools/world_commands.h"

#include <chrono>
#include <map>
#include <new>
#include <optional>

#include "console/file_error.h"
#include "game/version.h"
#include "map/hex_map.h"
#include "map/terrain_file.h"
#include "map/terrain_record.h"
#include "tools/map_source.h"
#include "tools/new_world.h"
#include "tools/route.h"
#include "tools/svg_map.h"
#include "tools/terrain_source.h"
#include "tools/world_survey.h"

namespace {

// The most of a transcript a route is drawn from: some hundred thousand days.
constexpr size_t kLargestTranscript = size_t{256} << 20;
// A saved game is one short line.
constexpr size_t kLargestSavedGame = size_t{1} << 20;

struct Context {
  const std::vector<std::string>& arguments;  // after the command's name
  Files& files;
  std::string* out;
  std::string* err;
  // The options given: each name with its file, or "" for a switch.
  std::map<std::string, std::string> options;
};

// An option after a command's fixed arguments: a switch, or one that takes
// a file.
struct Option {
  const char* name;
  bool takes_file;
};

struct Command {
  const char* name;
  const char* arguments;
  const char* summary;
  int (*run)(Context&);
  size_t fixed_arguments;  // the arguments before any option
  std::vector<Option> options;
};

// The file given after an option, or nothing when the option was not given.
const std::string* option_file(const Context& context, const std::string& name) {
  auto found = context.options.find(name);
  return found == context.options.end() ? nullptr : &found->second;
}

// The name of standard output where a command takes a file to write.
constexpr std::string_view kStandardOutput = "-";

int refuse(Context& context, const SourceErrors& errors) {
  for (const SourceError& error : errors) *context.err += error.text() + "\n";
  *context.err += "nothing written\n";
  return kRefused;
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
  try {
    return compiled_file_kind(files.read_text(name));
  } catch (const FileError&) {
    return "";
  }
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
  std::string source = context.files.read_text(source_name);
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
  context.files.replace_text(output_name, bytes);
  *context.out += "wrote " + printable(output_name) + ": " + what + "\n";
  return kDone;
}

int run_dump(Context& context) {
  const std::string& name = context.arguments[0];
  std::string text = context.files.read_text(name);
  if (looks_like_map_file(text)) {
    std::optional<std::string> source = dump_map_source(parse_map(text, name));
    if (!source) {
      *context.err += name + " uses more terrain codes than a map source has symbols\n";
      return kRefused;
    }
    *context.out += *source;
    return kDone;
  }
  TerrainFile terrain(context.files, name);
  *context.out += dump_terrain_source(read_all_records(terrain));
  return kDone;
}

// The world's own name when its folder has a README whose first line is a
// heading ("# Vastmoor, the sample world"), else the folder's name.
std::string world_title(Files& files, std::string folder) {
  try {
    std::string readme = files.read_text(path_in(folder, "README.md"));
    std::string first = readme.substr(0, readme.find_first_of("\r\n"));
    if (first.rfind("# ", 0) == 0 && first.size() > 2) return "World map: " + first.substr(2);
  } catch (const FileError&) {
    // No README: the folder's name will do.
  }
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  size_t slash = folder.find_last_of('/');
  std::string name = slash == std::string::npos ? folder : folder.substr(slash + 1);
  if (name.empty() || name == ".") name = "the current folder";
  return "World map of " + name;
}

int run_draw(Context& context) {
  auto start = std::chrono::steady_clock::now();
  const std::string& folder = context.arguments[0];
  const std::string& output_name = context.arguments[1];
  std::string map_name = path_in(folder, kMapFileName);
  HexMap map = parse_map(context.files.read_text(map_name), map_name);
  TerrainFile terrain(context.files, path_in(folder, kTerrainFileName));
  std::vector<TerrainRecord> records = read_all_records(terrain);
  MapOverlay overlay;
  SourceErrors errors;
  if (const std::string* file = option_file(context, "--route")) {
    RouteRead route = read_transcript_route(context.files.read_text(*file, kLargestTranscript), *file);
    errors.insert(errors.end(), route.errors.begin(), route.errors.end());
    overlay.route = std::move(route.positions);
  }
  if (const std::string* file = option_file(context, "--game")) {
    SavedPosition saved = read_saved_position(context.files.read_text(*file, kLargestSavedGame), *file);
    errors.insert(errors.end(), saved.errors.begin(), saved.errors.end());
    overlay.party = saved.position;
  }
  if (!errors.empty()) return refuse(context, errors);
  std::string svg = draw_map_svg(map, records, overlay, world_title(context.files, folder));
  if (output_name == kStandardOutput) {
    // The picture is all that goes to standard output.
    *context.out += svg;
    return kDone;
  }
  context.files.replace_text(output_name, svg);
  auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  *context.out +=
      "wrote " + printable(output_name) + " in " + std::to_string(elapsed.count()) + " ms\n";
  return kDone;
}

// Writes a starting world into a new or empty folder, compiles its two
// sources, and checks it as the game would read it.
int run_new(Context& context) {
  const std::string& folder = context.arguments[0];
  context.files.make_folder(folder);
  std::vector<NewWorldFile> files = new_world_files(world_name_for_folder(folder));
  std::string written;
  for (const NewWorldFile& file : files) {
    context.files.replace_text(path_in(folder, file.name), file.text);
    written += (written.empty() ? "" : ", ") + file.name;
  }
  // Compiled from the texts just written, as the referee would from the files.
  MapCompile map = compile_map_source(files[0].text, path_in(folder, files[0].name));
  TerrainCompile terrain = compile_terrain_source(files[1].text, path_in(folder, files[1].name));
  SourceErrors errors = map.errors;
  errors.insert(errors.end(), terrain.errors.begin(), terrain.errors.end());
  if (!errors.empty()) return refuse(context, errors);
  context.files.replace_text(path_in(folder, kMapFileName), map_file_text(map.map));
  context.files.replace_text(path_in(folder, kTerrainFileName), terrain_file_bytes(terrain.records));
  *context.out += "wrote " + folder + ": " + written + ", " + kMapFileName + ", " +
                  kTerrainFileName + "\n";
  WorldSurvey survey = survey_world(context.files, folder);
  *context.out += survey_report(survey, folder);
  if (!survey.playable()) return kRefused;
  *context.out += "Play it: hexwend --world " + folder + "\n";
  return kDone;
}

const Command kCommands[] = {
    {"check", "DIR", "check that the world in DIR is playable and summarise it", run_check, 1, {}},
    {"compile", "SOURCE OUT [--force]",
     "compile a terrain source into a terrain file, or a map source into a map file;\n"
     "      OUT - writes the file to standard output; --force writes over a file of\n"
     "      the other kind",
     run_compile, 2, {{"--force", false}}},
    {"new", "DIR", "write a small starting world into the new or empty folder DIR", run_new, 1, {}},
    {"dump", "FILE", "print the source of a terrain file or a map file", run_dump, 1, {}},
    {"draw", "DIR OUT.svg [--route TRANSCRIPT] [--game FILE.GAM]",
     "draw the world in DIR as an SVG picture, with a party's route and position;\n"
     "      OUT.svg - writes the picture to standard output",
     run_draw, 2, {{"--route", true}, {"--game", true}}},
};

// After a usage error, one line: the rest is in --help.
const std::string kShortUsage = "usage: hexwend-world COMMAND ARGUMENTS; --help lists the commands";

std::string usage() {
  std::string text = "usage: hexwend-world COMMAND ARGUMENTS\n\n";
  for (const Command& command : kCommands) {
    std::string line = std::string("  ") + command.name + " " + command.arguments;
    text += line + "\n      " + command.summary + "\n";
  }
  text += "  --help\n      print this help\n";
  text += "  --version\n      print the version\n";
  text += "\nExit status: 0 done, 1 the input was refused or a file failed (nothing\n"
          "written), 2 a usage error.\n";
  return text;
}

// What is wrong with the arguments of the command, or nothing. Options come
// after the fixed arguments, each at most once, a file after those that take
// one; they are gathered into *options.
std::string usage_problem(const Command& command, const std::vector<std::string>& arguments,
                          std::map<std::string, std::string>* options) {
  std::string takes = std::string(command.name) + " takes " + command.arguments;
  if (arguments.size() < command.fixed_arguments) return takes;
  if (command.options.empty() && arguments.size() != command.fixed_arguments) return takes;
  for (size_t i = command.fixed_arguments; i < arguments.size(); ++i) {
    const std::string& given = arguments[i];
    const Option* option = nullptr;
    for (const Option& known : command.options) {
      if (given == known.name) option = &known;
    }
    if (option == nullptr) return "unknown option " + printable(given);
    if (option->takes_file && ++i >= arguments.size()) return given + " needs a file";
    if (options->count(given) != 0) return given + " given twice";
    (*options)[given] = option->takes_file ? arguments[i] : "";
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
    std::map<std::string, std::string> options;
    std::string reason = usage_problem(command, rest, &options);
    if (!reason.empty()) {
      *err += "hexwend-world: " + reason + " (" + kShortUsage + ")\n";
      return kUsageError;
    }
    Context context{rest, files, out, err, std::move(options)};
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
