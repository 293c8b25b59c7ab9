#ifndef HEXWEND_TOOLS_REFEREE_COORDINATES_H_
#define HEXWEND_TOOLS_REFEREE_COORDINATES_H_

#include <string>

// A hex as the referee's map names it: the column label and the map
// diagonal with the separator between them ("D 4 86" for column 82,
// diagonal 45, with a space).
std::string referee_coordinates(int column, int diagonal, const std::string& separator = " ");

// A hex as the referee types it: the column without its space, a space, and
// the map diagonal ("D4 86" for column 82, diagonal 45).
std::string typed_coordinates(int column, int diagonal);

#endif  // HEXWEND_TOOLS_REFEREE_COORDINATES_H_
