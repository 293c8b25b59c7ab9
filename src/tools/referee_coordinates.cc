/*
 * Names a hex by its column label and map diagonal, the typed form being made from the spaced one.
 */
#include "tools/referee_coordinates.h"

#include "console/number_text.h"
#include "map/coordinates.h"

std::string referee_coordinates(int column, int diagonal, const std::string& separator) {
  return column_label_for(column) + separator +
         bare_integer_text(static_cast<long>(map_diagonal(column, diagonal)));
}

std::string typed_coordinates(int column, int diagonal) {
  std::string name = referee_coordinates(column, diagonal, " ");
  // The first space is the one inside the column label: "D 4 86" becomes "D4 86".
  name.erase(name.find(' '), 1);
  return name;
}
