#ifndef HEXWEND_WORLD_TERRAIN_RECORD_H_
#define HEXWEND_WORLD_TERRAIN_RECORD_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace hexwend {

// One 152-byte record of the terrain file: a 70-character description, an
// 80-character second text (all spaces when there is none), and the number of
// the continuation record (little-endian 16 bits; 0 when there is none).
struct TerrainRecord {
  static constexpr size_t kDescriptionLength = 70;
  static constexpr size_t kNotesLength = 80;
  static constexpr size_t kSize = 152;

  std::string description = std::string(kDescriptionLength, ' ');
  std::string notes = std::string(kNotesLength, ' ');
  int16_t next_record = 0;

  // The record held in exactly kSize bytes.
  static TerrainRecord decode(std::string_view bytes);
  std::string encode() const;
  // The continuation record's number alone, from a record's kSize bytes.
  static int16_t link_in(std::string_view bytes);
  // A record from texts no longer than their fields, padded with spaces.
  static TerrainRecord make(std::string_view description, std::string_view notes = "",
                            int16_t next_record = 0);

  bool has_notes() const;
};

// The text without its trailing spaces.
std::string trim_right(std::string_view text);
// The same, as a view of the text.
std::string_view trimmed_right(std::string_view text);

}  // namespace hexwend

#endif  // HEXWEND_WORLD_TERRAIN_RECORD_H_
