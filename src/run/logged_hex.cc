/*
 * Writes a party position as four fields in a fixed order: map column, map diagonal, column,
 * diagonal. One template serves both kinds of line, and the overloads of add_single_field settle
 * how each takes a float. hex_fields starts from a new object and fills it the same way.
 */
#include "run/logged_hex.h"

#include <string>

#include "world/coordinates.h"
#include "run/journey_fields.h"

namespace hexwend {

namespace {

void add_single_field(JourneyLine& line, const char* name, float value) {
  add_field(line, name, single_value(value));
}
[[gnu::always_inline]] inline void add_single_field(JourneyText& line, std::string_view name,
                                                    float value) {
  line.add_single(name, value);
}

template <typename Line>
void add_hex_fields_to(Line& line, PartyPosition position) {
  // The referee types a column as "B4": the report's label without its space.
  ColumnLabel label = column_label_text(position.column);
  // Dropping spaces can only shorten the label, so a buffer of its own size is enough; no
  // terminator is written, so the length goes along.
  char typed[sizeof label.text];
  size_t size = 0;
  for (char c : label.view()) {
    if (c != ' ') typed[size++] = c;
  }
  add_field(line, journey_field::kMapColumn, std::string_view(typed, size));
  add_field(line, journey_field::kMapDiagonal, static_cast<long>(map_diagonal(position)));
  add_single_field(line, journey_field::kColumn, position.column);
  add_single_field(line, journey_field::kDiagonal, position.diagonal);
}

}  // namespace

void add_hex_fields(JourneyLine& line, PartyPosition position) {
  add_hex_fields_to(line, position);
}

void add_hex_fields(JourneyText& line, PartyPosition position) {
  add_hex_fields_to(line, position);
}

JourneyLine hex_fields(PartyPosition position) {
  JourneyLine line = JourneyLine::object();
  add_hex_fields(line, position);
  return line;
}

}  // namespace hexwend
