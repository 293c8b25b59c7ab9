#include "worldtool/new_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "console/file_error.h"
#include "testing/memory_files.h"
#include "world/hex_map.h"
#include "world/events_file.h"
#include "world/world_description.h"
#include "world/world_words.h"
#include "worldtool/world_commands.h"

namespace hexwend {

namespace {

TEST(NewWorld, TheFoldersNameNamesTheWorld) {
  const std::pair<std::string, std::string> cases[] = {
      {"tern", "Tern"},
      {"worlds/isle_of-tern/", "Isle of tern"},
      {".", "Newland"},
      {"/", "Newland"},
      {std::string(50, 'x'), "X" + std::string(kLongestWorldName - 1, 'x')},
      {"caf\xC3\xA9", "Caf"},
  };
  for (const auto& [folder, name] : cases) EXPECT_EQ(world_name_for_folder(folder), name) << folder;
}

// A write that fails (a full disk) at any file takes away every file written
// before it, so the same command can be run again.
TEST(NewWorld, AFailedWriteLeavesNothingBehind) {
  for (const char* failing : {"tern/map.src", "tern/README.md", "tern/MAP.DAT", "tern/terrain.dat"}) {
    MemoryFiles files;
    files.failures[failing] = kDiskFull;
    std::string out;
    std::string err;
    EXPECT_EQ(run_world_command({"new", "tern"}, files, &out, &err), kRefused) << failing;
    EXPECT_EQ(err, std::string("Disk full: ") + failing + "\n");
    EXPECT_TRUE(files.contents.empty()) << failing << " left " << files.contents.begin()->first;
    files.failures.clear();
    EXPECT_EQ(run_world_command({"new", "tern"}, files, &out, &err), kDone) << "tried again";
  }
}

// The lost and forage lines stand as notes, and read well once uncommented.
TEST(NewWorld, TheDescriptionShowsLostAndForageLinesThatRead) {
  std::string text;
  for (const NewWorldFile& file : new_world_files("Tern")) {
    if (file.name == std::string(kWorldFileName)) text = file.text;
  }
  std::string uncommented;
  int road_lines = 0;
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = text.substr(start, end - start);
    if (line.rfind("# lost ", 0) == 0 || line.rfind("# forage ", 0) == 0) {
      line = line.substr(2);
      ++road_lines;
    }
    uncommented += line + "\n";
  }
  EXPECT_GE(road_lines, 4);
  EXPECT_FALSE(parse_world_description(text).description.road.sets_lost());
  WorldDescriptionRead read = parse_world_description(uncommented);
  ASSERT_TRUE(read.problems.empty()) << read.problems.front().text();
  EXPECT_TRUE(read.description.road.sets_lost());
  EXPECT_TRUE(read.description.road.sets_forage());
}

TEST(NewWorld, RefusesAFolderItCannotMake) {
  // The disk's own folders are tested with the disk; here a failing write
  // stands for any of them and leaves nothing compiled behind.
  MemoryFiles files;
  files.failures["tern/map.src"] = kPermissionDenied;
  std::string out;
  std::string err;
  EXPECT_EQ(run_world_command({"new", "tern"}, files, &out, &err), kRefused);
  EXPECT_EQ(err, "Permission denied: tern/map.src\n");
  EXPECT_FALSE(files.exists("tern/MAP.DAT"));
}

// The lines that are left as notes: "# moon Silver = 29.53 4" gives
// "moon Silver = 29.53 4".
std::string uncommented(const std::string& text, const std::vector<std::string>& starts) {
  std::string lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = text.substr(start, end - start);
    for (const std::string& word : starts) {
      if (line.rfind("# " + word, 0) == 0) line = line.substr(2);
    }
    lines += line + "\n";
  }
  return lines;
}

TEST(NewWorld, TheSkyAndEventExamplesAreGoodLinesOnceTaken) {
  std::map<std::string, std::string> made;
  for (const NewWorldFile& file : new_world_files("Tern")) made[file.name] = file.text;
  ASSERT_TRUE(made.count("EVENTS.DAT"));
  WorldDescriptionRead description = parse_world_description(
      uncommented(made["WORLD.DAT"], {"moon ", "latitude", "midsummer", "tilt"}));
  EXPECT_TRUE(description.problems.empty()) << description.problems.front().text();
  EXPECT_EQ(description.description.sky.moons.size(), 2u);
  EXPECT_TRUE(description.description.sky.latitude);
  EXPECT_TRUE(parse_world_description(made["WORLD.DAT"]).description.sky.moons.empty())
      << "left as notes, the world has no sky";

  EventsRead events = parse_events(uncommented(made["EVENTS.DAT"], {"1", "5", "9"}));
  EXPECT_TRUE(events.problems.empty()) << events.problems.front().text();
  EXPECT_EQ(events.events.all().size(), 3u);
  EXPECT_TRUE(parse_events(made["EVENTS.DAT"]).events.all().empty());
}

// The referee's map of a new world is the island with a little sea around
// it, not the whole map of open sea with the island a speck in it.
TEST(NewWorld, ItsMapIsDrawnAroundTheIsland) {
  MemoryFiles files;
  std::string out;
  std::string err;
  ASSERT_EQ(run_world_command({"new", "tern"}, files, &out, &err), kDone) << err;
  std::string framed;
  ASSERT_EQ(run_world_command({"draw", "tern", "-"}, files, &framed, &err), kDone) << err;
  std::string whole;
  ASSERT_EQ(run_world_command({"draw", "tern", "-", "--whole-map"}, files, &whole, &err), kDone)
      << err;
  auto view_of = [](const std::string& svg) {
    std::smatch found;
    std::regex view(R"re(viewBox="0.0 0.0 ([0-9.]+) ([0-9.]+)")re");
    if (!std::regex_search(svg, found, view)) return std::make_pair(0.0, 0.0);
    return std::make_pair(std::stod(found[1]), std::stod(found[2]));
  };
  auto [framed_wide, framed_high] = view_of(framed);
  auto [whole_wide, whole_high] = view_of(whole);
  ASSERT_GT(framed_wide, 0);
  EXPECT_LT(framed_wide, whole_wide / 3);
  EXPECT_LT(framed_high, whole_high / 2);
  // Every hex of land is drawn, and no hex more than two from the land's
  // bounds: the map's codes give the land (1 is the deep sea).
  HexMap map = parse_map(files.contents["tern/MAP.DAT"]).value();
  int east = kMapColumns, west = 1, north = kMapDiagonals, south = 1;
  std::set<std::pair<int, int>> land;
  for (int column = 1; column <= kMapColumns; ++column) {
    for (int diagonal = 1; diagonal <= kMapDiagonals; ++diagonal) {
      if (is_off_map(column, diagonal) || map.cell(column, diagonal) == 1) continue;
      land.insert({column, diagonal});
      east = std::min(east, column);
      west = std::max(west, column);
      north = std::min(north, diagonal);
      south = std::max(south, diagonal);
    }
  }
  ASSERT_GT(land.size(), 40u);
  std::set<std::pair<int, int>> drawn;
  std::regex title(R"re(<use [^>]*><title>[^<(]*\(column ([0-9]+), diagonal ([0-9]+)\))re");
  for (auto it = std::sregex_iterator(framed.begin(), framed.end(), title);
       it != std::sregex_iterator(); ++it) {
    std::pair<int, int> hex{std::stoi((*it)[1]), std::stoi((*it)[2])};
    drawn.insert(hex);
    EXPECT_TRUE(hex.first >= east - 2 && hex.first <= west + 2 && hex.second >= north - 2 &&
                hex.second <= south + 2)
        << hex.first << "," << hex.second;
  }
  for (const auto& hex : land) EXPECT_EQ(drawn.count(hex), 1u) << hex.first << "," << hex.second;
  EXPECT_EQ(drawn.size(), static_cast<size_t>((west - east + 5) * (south - north + 5)));
  // The edges name the island's columns, the town's among them, and no other.
  std::string labels = framed.substr(framed.find("<g id=\"column-labels\""));
  labels = labels.substr(0, labels.find("</g>"));
  EXPECT_NE(labels.find(">D4</text>"), std::string::npos);
  EXPECT_EQ(labels.find(">A1</text>"), std::string::npos);
  EXPECT_EQ(static_cast<int>(std::count(labels.begin(), labels.end(), '\n')) - 1,
            2 * (west - east + 5));
}

}  // namespace

}  // namespace hexwend
