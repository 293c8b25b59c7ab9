#ifndef HEXWEND_RUN_KEPT_SWITCH_H_
#define HEXWEND_RUN_KEPT_SWITCH_H_

namespace hexwend {

// A travel switch that a saved game keeps as a number. It is on when that
// number is 1 and off for any other. The game only ever writes 0 or 1, but a
// hand-edited game may hold 2, 0.5 or -1: the switch keeps that number as it
// was read, so the switch stays off, the help menu shows the number and the
// game saves it back unchanged, until the game itself turns the switch on or
// off.
template <typename Number>
class KeptSwitch {
 public:
  constexpr KeptSwitch() = default;

  // A switch holding a number exactly as a saved game gave it.
  static constexpr KeptSwitch from_number(Number number) {
    KeptSwitch kept;
    kept.number_ = number;
    return kept;
  }

  constexpr bool is_on() const { return number_ == 1; }
  // Whether the number is 0. The horse toggle turns on only a switch at 0
  // and turns off any other number, a 2 as well as a 1.
  constexpr bool is_zero() const { return number_ == 0; }
  constexpr void set(bool on) { number_ = on ? 1 : 0; }
  // The number as a saved game, the help menu and the journey log show it.
  constexpr Number number() const { return number_; }

  bool operator==(const KeptSwitch&) const = default;

 private:
  Number number_ = 0;
};

}  // namespace hexwend

#endif  // HEXWEND_RUN_KEPT_SWITCH_H_
