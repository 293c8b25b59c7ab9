#ifndef HEXWEND_CONSOLE_PRINT_CURSOR_H_
#define HEXWEND_CONSOLE_PRINT_CURSOR_H_

#include <string_view>

namespace hexwend {

// What follows a printed item.
enum class Ending {
  kEndOfLine,  // the cursor goes to column 1 of the next line
  kJoin,       // the next item follows directly
  kNextZone,   // the cursor moves to the start of the next 14-column zone
};

// The printing rules shared by the screen and by text files: a cursor column
// counted from 1, the three endings, tab to a column and line fit. A width of
// 0 means a line of any length (files); the screen is 80 columns wide.
class PrintCursor {
 public:
  static constexpr int kZoneWidth = 14;

  explicit PrintCursor(int width) : width_(width) {}
  virtual ~PrintCursor() = default;

  // An item that fits in what is left of the line, as nearly every one does,
  // is put at once; the others are fitted by the rules of write_fitted.
  void print(std::string_view item, Ending ending = Ending::kEndOfLine) {
    if (width_ == 0 || static_cast<int>(item.size()) <= width_ - column_ + 1) {
      if (!item.empty()) put(item);
      column_ += static_cast<int>(item.size());
    } else {
      write_fitted(item);
    }
    // The line end, the most common ending, is put here, without a call.
    if (ending == Ending::kEndOfLine) {
      end_line();
    } else if (ending == Ending::kNextZone) {
      next_zone();
    }
  }
  // Spaces up to the column; past it, a new line first.
  void tab(int column);
  void end_line() {
    put_new_line();
    column_ = 1;
  }
  int column() const { return column_; }

 protected:
  // Raw output of the device: text without line ends, and a line end.
  virtual void put(std::string_view text) = 0;
  virtual void put_new_line() = 0;
  // For devices whose cursor moves by itself (a cleared screen, a typed line).
  void set_column(int column) { column_ = column; }

 private:
  void write_fitted(std::string_view item);
  void put_spaces(int count);
  void next_zone();

  int width_;
  int column_ = 1;
};

}  // namespace hexwend

#endif  // HEXWEND_CONSOLE_PRINT_CURSOR_H_
