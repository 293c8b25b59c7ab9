#include "draw/svg_layout.h"

#include <cstdio>

#include "console/numbers.h"
#include "world/hex_map.h"

namespace hexwend {

double centre_x(int column) { return kMapLeft + kHexRadius + (kMapColumns - column) * kColumnStep; }

double centre_y(int column, int diagonal) {
  double shift = is_even_column(column) ? kHexHeight / 2 : 0;
  return kMapTop + kHexHeight / 2 + (diagonal - 1) * kHexHeight + shift;
}

std::pair<HexPosition, HexPosition> diagonal_ends(int k) {
  HexPosition north_west{0, 0};
  HexPosition south_east{0, 0};
  for (int column = 1; column <= kMapColumns; ++column) {
    int diagonal = k - static_cast<int>(int_floor(column / 2.0));
    if (is_off_map(column, diagonal)) continue;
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

std::string short_number(double value) {
  std::string text = svg_number(value);
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  return text;
}

double text_width(std::string_view text, double font_size) {
  return static_cast<double>(text.size()) * font_size * 0.62;
}

std::string xml_escape(std::string_view text) {
  std::string out;
  for (char c : text) {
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
      out += "&#" + std::to_string(byte) + ";";
    } else if (byte < 32 || byte == 127) {
      out += '?';
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace hexwend
