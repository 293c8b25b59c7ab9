/*
 * Turns positions into the names on the referee's map. The column gives the letter and cycle,
 * column and diagonal together give the map number, and the typed form is made from the spaced
 * one.
 */
#include "world/coordinates.h"

#include "console/number_text.h"
#include "console/numbers.h"

namespace hexwend {

ColumnLabel column_label_text(double column, std::string_view alphabet) {
  // For column 82, 82 / 26 floors to 3, so the cycle is 4, and 82 - 78 leaves letter 4, D.
  int16_t cycle = store_int16(int_floor(column / 26) + 1);
  int16_t letter = store_int16(column - 26.0 * (cycle - 1));
  // A multiple of 26 belongs to the cycle before: column 26 is Z 1, not @ 2.
  if (letter < 1) {
    letter = static_cast<int16_t>(letter + 26);
    cycle = static_cast<int16_t>(cycle - 1);
  }
  ColumnLabel label;
  // A letter past the end of a shorter alphabet is left out, and the label is the number alone.
  if (letter >= 1 && letter <= static_cast<int>(alphabet.size())) {
    label.text[label.size++] = alphabet[letter - 1];
  }
  // Numbers made into text keep their sign space, not the space after.
  NumberForm digits = printed_integer(cycle);
  std::string_view shown = digits.view().substr(0, digits.size - 1);
  shown.copy(label.text + label.size, shown.size());
  label.size += shown.size();
  return label;
}

std::string column_label_for(double column, std::string_view alphabet) {
  return std::string(column_label_text(column, alphabet).view());
}

double map_diagonal(PartyPosition position) {
  return int_floor(double{position.column} / 2 + double{position.diagonal});
}

std::string referee_coordinates(PartyPosition position, std::string_view separator) {
  return column_label_for(position.column) + std::string(separator) +
         bare_integer_text(store_int16(map_diagonal(position)));
}

std::string referee_coordinates(HexPosition hex, std::string_view separator) {
  return referee_coordinates(party_position(hex), separator);
}

std::string typed_coordinates(HexPosition hex) {
  std::string name = referee_coordinates(hex, " ");
  // The first space is the one between letter and cycle: "D 4 86" becomes "D4 86".
  name.erase(name.find(' '), 1);
  return name;
}

}  // namespace hexwend
