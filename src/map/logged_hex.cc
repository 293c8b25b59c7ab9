#include "map/logged_hex.h"

#include <string>

#include "map/coordinates.h"

JourneyLine hex_fields(double column, double diagonal) {
  // The referee types a column as "B4": the report's label without its space.
  std::string label = column_label_for(column);
  std::erase(label, ' ');
  return {{"map_column", label},
          {"map_diagonal", static_cast<long>(map_diagonal(column, diagonal))},
          {"column", single_value(static_cast<float>(column))},
          {"diagonal", single_value(static_cast<float>(diagonal))}};
}
