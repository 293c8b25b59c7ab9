/*
 * Maps hexes to picture coordinates and turns numbers and text into a form the SVG can carry.
 * Columns count from 1 in the east and diagonals from 1 in the north, and the window's bounds use
 * the same numbers. xml_escape() relies on utf8_length() to tell whole UTF-8 characters from
 * single bytes.
 */
#include "draw/svg_layout.h"

#include <cstdio>

#include "console/numbers.h"
#include "world/hex_map.h"

namespace hexwend {

// The highest column lies leftmost, so x falls as the column number rises.
double centre_x(int column) { return kMapLeft + kHexRadius + (kMapColumns - column) * kColumnStep; }

double centre_y(int column, int diagonal) {
  double shift = is_even_column(column) ? kHexHeight / 2 : 0;
  return kMapTop + kHexHeight / 2 + (diagonal - 1) * kHexHeight + shift;
}

bool MapWindow::holds(HexPosition hex) const {
  return hex.column >= east_column && hex.column <= west_column &&
         hex.diagonal >= north_diagonal && hex.diagonal <= south_diagonal &&
         !is_off_map(hex.column, hex.diagonal);
}

bool MapWindow::whole() const {
  return east_column == 1 && west_column == kMapColumns && north_diagonal == 1 &&
         south_diagonal == kMapDiagonals;
}

// With k = 10, columns 1 to 4 give diagonals 10, 9, 9 and 8. Walking from east to west, the first
// hex held is the south-east end and the last the north-west one; both stay {0, 0} if the window
// holds none.
std::pair<HexPosition, HexPosition> diagonal_ends(int k, const MapWindow& window) {
  HexPosition north_west{0, 0};
  HexPosition south_east{0, 0};
  for (int column = window.east_column; column <= window.west_column; ++column) {
    int diagonal = k - static_cast<int>(int_floor(column / 2.0));
    if (!window.holds({column, diagonal})) continue;
    if (south_east.column == 0) south_east = {column, diagonal};
    north_west = {column, diagonal};
  }
  return {north_west, south_east};
}

std::string svg_number(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", value);
  return buffer;
}

// Rounds before trimming, so 2.04 becomes "2" while 2.6 stays "2.6".
std::string short_number(double value) {
  std::string text = svg_number(value);
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  return text;
}

// An estimate from the byte count: six bytes at size 7 give about 26.
double text_width(std::string_view text, double font_size) {
  return static_cast<double>(text.size()) * font_size * 0.62;
}

namespace {

// The length of the UTF-8 sequence that starts text, or 0 when it starts
// with no whole, shortest-form sequence of a character XML allows.
size_t utf8_length(std::string_view text) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(0);
  size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || text.size() < length) return 0;
  // Strips the length bits from the lead: C3 A9 leaves 3, and the loop makes it 0xE9.
  char32_t code = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  // Indexed by length, the least code that needs that many bytes; E0 80 80 decodes to 0 and is
  // refused.
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  bool not_a_character = code == 0xFFFE || code == 0xFFFF || code > 0x10FFFF;
  if (code < kLeast[length] || surrogate || not_a_character) return 0;
  return length;
}

}  // namespace

std::string xml_escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    auto byte = static_cast<unsigned char>(c);
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '"') {
      out += "&quot;";
    } else if (c == '\n') {
      out += "&#10;";  // a line break within a hover title
    } else if (byte >= 128) {
      // UTF-8 (the journey log's texts) as it stands; any other byte (a
      // terrain file of the old code page) as the Latin-1 character it most
      // likely is.
      size_t length = utf8_length(text.substr(i));
      if (length > 0) {
        out += text.substr(i, length);
        // The loop's own step adds the last byte.
        i += length - 1;
      } else {
        // A lone byte E9 becomes &#233;.
        out += "&#" + std::to_string(byte) + ";";
      }
    } else if (byte < 32 || byte == 127) {
      out += '?';
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace hexwend
