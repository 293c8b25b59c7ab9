#include "run/logged_hex.h"

#include <string>

#include "world/coordinates.h"
#include "run/journey_fields.h"

namespace hexwend {

namespace {

void add_single_field(JourneyLine& line, const char* name, float value) {
  add_field(line, name, single_value(value));
}
void add_single_field(JourneyText& line, std::string_view name, float value) {
  line.add_single(name, value);
}

template <typename Line>
void add_hex_fields_to(Line& line, double column, double diagonal) {
  // The referee types a column as "B4": the report's label without its space.
  std::string label = column_label_for(column);
  std::erase(label, ' ');
  add_field(line, journey_field::kMapColumn, std::move(label));
  add_field(line, journey_field::kMapDiagonal, static_cast<long>(map_diagonal(column, diagonal)));
  add_single_field(line, journey_field::kColumn, static_cast<float>(column));
  add_single_field(line, journey_field::kDiagonal, static_cast<float>(diagonal));
}

}  // namespace

void add_hex_fields(JourneyLine& line, double column, double diagonal) {
  add_hex_fields_to(line, column, diagonal);
}

void add_hex_fields(JourneyText& line, double column, double diagonal) {
  add_hex_fields_to(line, column, diagonal);
}

JourneyLine hex_fields(double column, double diagonal) {
  JourneyLine line = JourneyLine::object();
  add_hex_fields(line, column, diagonal);
  return line;
}

}  // namespace hexwend
