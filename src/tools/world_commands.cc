#include "tools/world_commands.h"

#include <chrono>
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

struct Context {
  const std::vector<std::string>& arguments;  // after the command's name
  Files& files;
  std::string* out;
  std::string* err;
};

struct Command {
  const char* name;
  const char* arguments;
  const char* summary;
  int (*run)(Context&);
  size_t fixed_arguments;  // the arguments before any option
};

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

int run_compile(Context& context) {
  const std::string& source_name = context.arguments[0];
  const std::string& output_name = context.arguments[1];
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
  if (looks_like_map_source(source)) {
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
  *context.out += "wrote " + output_name + ": " + what + "\n";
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
  for (size_t i = 2; i + 1 < context.arguments.size(); i += 2) {
    const std::string& option = context.arguments[i];
    const std::string& file = context.arguments[i + 1];
    std::string text = context.files.read_text(file);
    if (option == "--route") {
      RouteRead route = read_transcript_route(text, file);
      errors.insert(errors.end(), route.errors.begin(), route.errors.end());
      overlay.route = std::move(route.positions);
    } else {
      SavedPosition saved = read_saved_position(text, file);
      errors.insert(errors.end(), saved.errors.begin(), saved.errors.end());
      overlay.party = saved.position;
    }
  }
  if (!errors.empty()) return refuse(context, errors);
  context.files.replace_text(output_name,
                             draw_map_svg(map, records, overlay, world_title(context.files, folder)));
  auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  *context.out += "wrote " + output_name + " in " + std::to_string(elapsed.count()) + " ms\n";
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
    {"check", "DIR", "check that the world in DIR is playable and summarise it", run_check, 1},
    {"compile", "SOURCE OUT",
     "compile a terrain source into a terrain file, or a map source into a map file;\n"
     "      OUT - writes the file to standard output",
     run_compile, 2},
    {"new", "DIR", "write a small starting world into the new or empty folder DIR", run_new, 1},
    {"dump", "FILE", "print the source of a terrain file or a map file", run_dump, 1},
    {"draw", "DIR OUT.svg [--route TRANSCRIPT] [--game FILE.GAM]",
     "draw the world in DIR as an SVG picture, with a party's route and position", run_draw, 2},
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

// What is wrong with the arguments of the command, or nothing. The options
// of draw come in pairs after its two fixed arguments, each at most once.
std::string usage_problem(const Command& command, const std::vector<std::string>& arguments) {
  std::string takes = std::string(command.name) + " takes " + command.arguments;
  if (arguments.size() < command.fixed_arguments) return takes;
  bool takes_options = std::string_view(command.name) == "draw";
  if (!takes_options && arguments.size() != command.fixed_arguments) return takes;
  std::vector<std::string> seen;
  for (size_t i = command.fixed_arguments; i < arguments.size(); i += 2) {
    const std::string& option = arguments[i];
    if (option != "--route" && option != "--game") return "unknown option " + option;
    if (i + 1 >= arguments.size()) return option + " needs a file";
    for (const std::string& earlier : seen) {
      if (earlier == option) return option + " given twice";
    }
    seen.push_back(option);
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
    std::string reason = usage_problem(command, rest);
    if (!reason.empty()) {
      *err += "hexwend-world: " + reason + " (" + kShortUsage + ")\n";
      return kUsageError;
    }
    Context context{rest, files, out, err};
    try {
      return command.run(context);
    } catch (const FileError& error) {
      *err += error.message() + "\n";
      return kRefused;
    }
  }
  *err += "hexwend-world: unknown command " + arguments[0] + " (" + kShortUsage + ")\n";
  return kUsageError;
}
