#include "referee/autosave_copies.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "referee/saved_games.h"
#include "testing/test_world.h"

namespace hexwend {

namespace {

const std::string kDayTen =
    "10,6,585,10,\"Northern Zone\",\"\",13,0,\"N\",0,\"\",13,0,13,\"AT DIRECTION\",0,0,0,"
    "\"Calm\"\r\n";
const std::string kDayEleven =
    "12,7,585,11,\"Northern Zone\",\"\",12,0,\"N\",0,\"\",12,0,12,\"AT DIRECTION\",0,0,0,"
    "\"Calm\"\r\n\"ROAD\",\"FORCED\",2,10,0,0,0,12,7\r\n";

TEST(AutosaveCopiesTest, ACheckedTextIsWholeAndAPlainSavedGameUnchecked) {
  EXPECT_EQ(check_copy(with_check_line(kDayTen)), CopyCheck::kWhole);
  EXPECT_EQ(check_copy(with_check_line(kDayEleven)), CopyCheck::kWhole);
  EXPECT_EQ(check_copy(kDayTen), CopyCheck::kUnchecked);
  EXPECT_EQ(check_copy(""), CopyCheck::kUnchecked);
  EXPECT_EQ(check_copy(kDayTen + std::string(40, '\0')), CopyCheck::kTorn);
  // Spaces pad a shorter day to the length of the one it is written over.
  EXPECT_EQ(check_copy(with_check_line(kDayTen, 5)), CopyCheck::kWhole);
  EXPECT_EQ(with_check_line(kDayTen, 5).size(), checked_size(kDayTen.size()) + 5);
  EXPECT_EQ(with_check_line(kDayEleven).size(), checked_size(kDayEleven.size()));
  EXPECT_EQ(check_copy(with_check_line(kDayTen, 5).substr(0, with_check_line(kDayTen).size())),
            CopyCheck::kTorn);
  // A crash between the write and the cut leaves an earlier, longer tail.
  EXPECT_EQ(check_copy(with_check_line(kDayTen) + "7,\"Calm\"\r\n"), CopyCheck::kWhole);
}

TEST(AutosaveCopiesTest, AnyChangedByteOrMissingEndShowsTheCopyTorn) {
  const std::string whole = with_check_line(kDayEleven);
  for (size_t at = 0; at < whole.size(); ++at) {
    std::string changed = whole;
    changed[at] = static_cast<char>(changed[at] ^ 0x10);
    // Breaking the check line's own mark makes a text without one, which is
    // only read as it stands: its items decide.
    if (check_copy(changed) == CopyCheck::kUnchecked) {
      EXPECT_NE(changed.find("\"CHECK\""), 0u);
      continue;
    }
    EXPECT_EQ(check_copy(changed), CopyCheck::kTorn) << "byte " << at;
  }
  for (size_t cut = kDayEleven.size() + 1; cut < whole.size(); ++cut) {
    EXPECT_EQ(check_copy(whole.substr(0, cut)), CopyCheck::kTorn) << "cut at " << cut;
  }
}

TEST(AutosaveCopiesTest, ANewTextHalfWrittenOverAnOldOneIsTorn) {
  const std::string old_text = with_check_line(kDayEleven);
  const std::string new_text = with_check_line(kDayTen);
  for (size_t written = 1; written < new_text.size(); ++written) {
    std::string mixed =
        new_text.substr(0, written) + old_text.substr(std::min(written, old_text.size()));
    // Where the old bytes left are the new ones, the copy is whole after all.
    bool same = mixed == old_text || mixed.compare(0, new_text.size(), new_text) == 0;
    EXPECT_EQ(check_copy(mixed), same ? CopyCheck::kWhole : CopyCheck::kTorn)
        << written << " bytes written";
  }
}

TEST(AutosaveCopiesTest, TheSecondCopyLiesBesideTheFileWithADot) {
  EXPECT_EQ(second_copy_name("AUTOSAVE.GAM"), ".AUTOSAVE.GAM");
  EXPECT_EQ(second_copy_name("saves/AUTOSAVE.GAM"), "saves/.AUTOSAVE.GAM");
}

TEST(AutosaveCopiesTest, ATornAutosaveIsReadFromItsWholeSecondCopy) {
  const std::string torn =
      with_check_line(kDayEleven).substr(0, 60) + with_check_line(kDayTen).substr(60);
  struct Case {
    const char* what;
    std::string first;
    std::optional<std::string> second;
    std::string read;
  } cases[] = {
      {"whole first", with_check_line(kDayEleven), with_check_line(kDayTen),
       with_check_line(kDayEleven)},
      {"torn first", torn, with_check_line(kDayTen), with_check_line(kDayTen)},
      {"both torn", torn, torn, torn},
      {"no second copy", torn, std::nullopt, torn},
      {"a saved game without checks", kDayTen, with_check_line(kDayEleven), kDayTen},
  };
  for (const Case& c : cases) {
    MemoryFiles files;
    files.contents["w/AUTOSAVE.GAM"] = c.first;
    if (c.second) files.contents["w/.AUTOSAVE.GAM"] = *c.second;
    EXPECT_EQ(last_whole_text(files, "w/AUTOSAVE.GAM", c.first, kLargestSavedGame), c.read)
        << c.what;
  }
}

TEST(AutosaveCopiesTest, LoadingATornAutosavePlacesThePartyWhereItsCopySays) {
  TestWorld world({TerrainRecord::make("Open PLAINS")});
  // Day 11's first bytes written over day 12's, and the rest never.
  const std::string day_twelve = with_check_line(
      "13,7,585,12,\"Northern Zone\",\"\",11,0,\"N\",0,\"\",11,0,11,\"NEXT DAY\",4,1,2,"
      "\"Calm\"\r\n");
  world.files.contents["AUTOSAVE.GAM"] =
      with_check_line(kDayEleven).substr(0, 30) + day_twelve.substr(30);
  world.files.contents[".AUTOSAVE.GAM"] = with_check_line(kDayTen);
  world.type({"AUTOSAVE"});
  EXPECT_TRUE(load_game(world.game));
  EXPECT_EQ(world.game.state.position.column, 10);
  EXPECT_EQ(world.game.state.position.diagonal, 6);
  EXPECT_EQ(world.game.state.julian_day, 10);
  ASSERT_TRUE(world.game.resume.has_value());
  EXPECT_TRUE(world.game.resume->at_direction);
}


// The check line is added to the day's text in place, in a string or in a
// buffer, with the same bytes as with_check_line; its length is known
// before it is made, for texts whose length gains a digit too.
TEST(AutosaveCopiesTest, TheCheckLineAddedInPlaceIsTheSame) {
  // Texts of 2 to 12347 bytes, each a record line with its line end, whose
  // lengths gain a digit on the way.
  for (size_t size : {0, 6, 7, 8, 96, 97, 98, 996, 997, 998, 12345}) {
    std::string text = std::string(size, 'x') + "\r\n";
    for (size_t padding : {0, 3}) {
      std::string expected = with_check_line(text, padding);
      EXPECT_EQ(expected.size(), checked_size(text.size()) + padding) << size;
      std::string in_string = text;
      add_check_line(in_string, padding);
      EXPECT_EQ(in_string, expected);
      TextBuffer in_buffer;
      in_buffer += text;
      add_check_line(in_buffer, padding);
      EXPECT_EQ(in_buffer.view(), expected);
      EXPECT_EQ(check_copy(expected), CopyCheck::kWhole);
    }
  }
}

// The check line's sum is 64-bit FNV-1a over the bytes before it, a value
// every autosave on disk holds: the published values of the hash, and a plain
// byte-by-byte sum over texts of every length the sum's loop treats apart.
TEST(AutosaveCopiesTest, TheCheckLinesSumIsFnv1aOfTheBytesBefore) {
  auto sum_in_check_line = [](const std::string& text) {
    std::string checked = with_check_line(text);
    size_t quote = checked.rfind('"');
    return checked.substr(quote - 16, 16);
  };
  EXPECT_EQ(sum_in_check_line(""), "cbf29ce484222325");
  EXPECT_EQ(sum_in_check_line("a"), "af63dc4c8601ec8c");
  EXPECT_EQ(sum_in_check_line("foobar"), "85944171f73967e8");
  auto plain_fnv1a = [](const std::string& text) {
    uint64_t hash = 14695981039346656037ULL;
    for (unsigned char byte : text) hash = (hash ^ byte) * 1099511628211ULL;
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return std::string(digits);
  };
  std::mt19937 random(5);
  for (size_t size = 0; size < 70; ++size) {
    std::string text(size, ' ');
    for (char& c : text) c = static_cast<char>(random());
    EXPECT_EQ(sum_in_check_line(text), plain_fnv1a(text)) << size;
  }
}

}  // namespace

}  // namespace hexwend
