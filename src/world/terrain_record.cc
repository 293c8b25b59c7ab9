/*
 * Turns a terrain record into its 152 bytes and back, and takes the space padding off its texts.
 * The description lies at bytes 0 to 69, the notes at 70 to 149 and the link at 150 and 151, low
 * byte first. A full decode gets its link through link_in too, so both ways of reading it agree.
 */
#include "world/terrain_record.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace hexwend {

TerrainRecord TerrainRecord::decode(std::string_view bytes) {
  if (bytes.size() != kSize) throw std::invalid_argument("terrain record must be 152 bytes");
  TerrainRecord record;
  // Both texts keep their padding at full width; trimming is left to the caller.
  record.description = std::string(bytes.substr(0, kDescriptionLength));
  record.notes = std::string(bytes.substr(kDescriptionLength, kNotesLength));
  record.next_record = link_in(bytes);
  return record;
}

int16_t TerrainRecord::link_in(std::string_view bytes) {
  if (bytes.size() != kSize) throw std::invalid_argument("terrain record must be 152 bytes");
  // char may be signed, so each byte goes through uint8_t first: otherwise a low byte of 0x80 or
  // more would spill ones into the high byte.
  auto low = static_cast<uint8_t>(bytes[150]);
  auto high = static_cast<uint8_t>(bytes[151]);
  return static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
}

// Texts are cut or padded to their fields, so the result is 152 bytes whatever the strings hold.
std::string TerrainRecord::encode() const {
  std::string bytes = description.substr(0, kDescriptionLength);
  bytes.resize(kDescriptionLength, ' ');
  std::string second = notes.substr(0, kNotesLength);
  second.resize(kNotesLength, ' ');
  bytes += second;
  auto link = static_cast<uint16_t>(next_record);
  bytes += static_cast<char>(link & 0xFF);
  bytes += static_cast<char>(link >> 8);
  return bytes;
}

TerrainRecord TerrainRecord::make(std::string_view description, std::string_view notes,
                                  int16_t next_record) {
  if (description.size() > kDescriptionLength || notes.size() > kNotesLength) {
    throw std::invalid_argument("terrain text longer than its field");
  }
  TerrainRecord record;
  record.description.replace(0, description.size(), description);
  record.notes.replace(0, notes.size(), notes);
  record.next_record = next_record;
  return record;
}

bool TerrainRecord::has_notes() const {
  // Nearly every record has no second text: its field is all spaces, which
  // one comparison of the whole field tells.
  static const std::string kNoNotes(kNotesLength, ' ');
  // memcmp reads 80 bytes, so only notes of exactly that length may go this way.
  if (notes.size() == kNotesLength) {
    return std::memcmp(notes.data(), kNoNotes.data(), kNotesLength) != 0;
  }
  return notes.find_first_not_of(' ') != std::string::npos;
}

std::string_view trimmed_right(std::string_view text) {
  // A description is mostly padded out to the width of its field: the
  // padding is passed over eight spaces at a time, then by the byte.
  constexpr uint64_t kEightSpaces = 0x2020202020202020;
  size_t end = text.size();
  // For "a" and nine spaces, end goes from 10 to 2 in one step, and the byte loop takes it to 1.
  while (end >= sizeof kEightSpaces) {
    uint64_t word;
    std::memcpy(&word, text.data() + end - sizeof word, sizeof word);
    if (word != kEightSpaces) break;
    end -= sizeof word;
  }
  while (end > 0 && text[end - 1] == ' ') --end;
  return end == 0 ? std::string_view() : text.substr(0, end);
}

std::string trim_right(std::string_view text) { return std::string(trimmed_right(text)); }

}  // namespace hexwend
