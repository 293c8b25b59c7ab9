/*
 * Tests the byte layout of a terrain record, the refusal of texts and records of the wrong size,
 * and the trimming of trailing spaces. The trimming is checked against a plain search over many
 * lengths, since it works in steps of eight bytes.
 */
#include "world/terrain_record.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace hexwend {

namespace {

TEST(TerrainRecord, EncodesIntoTheFieldsOfA152ByteRecord) {
  std::string bytes = TerrainRecord::make("Open PLAINS", "Tall grass", 258).encode();
  ASSERT_EQ(bytes.size(), TerrainRecord::kSize);
  // The offsets are plain numbers rather than the record's constants, so moving a field makes this
  // fail.
  EXPECT_EQ(bytes.substr(0, 70), "Open PLAINS" + std::string(59, ' '));
  EXPECT_EQ(bytes.substr(70, 80), "Tall grass" + std::string(70, ' '));
  // next_record little-endian: 258 is 0x0102.
  EXPECT_EQ(static_cast<unsigned char>(bytes[150]), 0x02);
  EXPECT_EQ(static_cast<unsigned char>(bytes[151]), 0x01);
}

TEST(TerrainRecord, DecodeReadsBackWhatEncodeWrote) {
  // The links cover the turn from one byte to two and both signed ends: 255 is stored as FF 00,
  // 256 as 00 01, -1 as FF FF and -32768 as 00 80.
  static const int16_t links[] = {0, 1, 255, 256, 32767, -1, -32768};
  for (int16_t link : links) {
    TerrainRecord record =
        TerrainRecord::decode(TerrainRecord::make(std::string(70, 'D'), "n", link).encode());
    EXPECT_EQ(record.next_record, link) << link;
    EXPECT_EQ(record.description, std::string(70, 'D')) << link;
    EXPECT_EQ(record.notes, "n" + std::string(79, ' ')) << link;
  }
}

TEST(TerrainRecord, RefusesTextsLongerThanTheirFieldsAndRecordsOfAnotherSize) {
  // One character too many for each field, then a record one byte short and one a byte too long.
  EXPECT_THROW(TerrainRecord::make(std::string(71, 'x')), std::invalid_argument);
  EXPECT_THROW(TerrainRecord::make("x", std::string(81, 'y')), std::invalid_argument);
  EXPECT_THROW(TerrainRecord::decode(std::string(151, ' ')), std::invalid_argument);
  EXPECT_THROW(TerrainRecord::decode(std::string(153, ' ')), std::invalid_argument);
}

TEST(TerrainRecord, NotesCountOnlyWhenTheyHoldMoreThanSpaces) {
  EXPECT_FALSE(TerrainRecord::make("Plains").has_notes());
  // Notes given as spaces cannot be told from the padding, so they count as none.
  EXPECT_FALSE(TerrainRecord::make("Plains", "     ").has_notes());
  EXPECT_TRUE(TerrainRecord::make("Plains", "    .").has_notes());
}

TEST(TrimRight, DropsOnlyTrailingSpaces) {
  static const struct {
    const char* text;
    const char* trimmed;
  } cases[] = {{"", ""}, {"   ", ""}, {"a  ", "a"}, {"  a b  ", "  a b"}, {"a\t", "a\t"}};
  for (const auto& c : cases) EXPECT_EQ(trim_right(c.text), c.trimmed) << "[" << c.text << "]";
}

// The padding is passed over a word at a time: whatever the lengths of the
// text and of its padding, and a space or another byte at every place, the
// text ends where its last byte that is not a space ends.
TEST(TrimRight, EndsAfterTheLastByteThatIsNotASpace) {
  // Up to 60 bytes in all: texts shorter than one eight-byte step, texts of several steps, and
  // every remainder between.
  for (size_t length = 0; length <= 40; ++length) {
    for (size_t spaces = 0; spaces <= 20; ++spaces) {
      std::string text(length, 'x');
      // Every third byte is a space, so the text itself can end in one: length 4 gives " xx ",
      // which must end after byte 3.
      for (size_t i = 0; i < length; i += 3) text[i] = ' ';
      text += std::string(spaces, ' ');
      size_t last = text.find_last_not_of(' ');
      std::string_view expected =
          last == std::string::npos ? "" : std::string_view(text).substr(0, last + 1);
      EXPECT_EQ(trimmed_right(text), expected) << "[" << text << "]";
      if (!expected.empty()) {
        // The view must point into the caller's text and not at a copy. An empty result is left
        // out, as it may be a view with no data.
        EXPECT_EQ(trimmed_right(text).data(), text.data());
      }
    }
  }
}

}  // namespace

}  // namespace hexwend
