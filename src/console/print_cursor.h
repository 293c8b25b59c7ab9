#ifndef HEXWEND_CONSOLE_PRINT_CURSOR_H_
#define HEXWEND_CONSOLE_PRINT_CURSOR_H_

#include <cstring>
#include <string_view>

#include "console/text_buffer.h"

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

 private:
  static constexpr std::string_view kSpaces =
      "                                                                                ";

 public:

  explicit PrintCursor(int width) : width_(width) {}
  virtual ~PrintCursor() = default;
  PrintCursor(const PrintCursor&) = delete;
  PrintCursor& operator=(const PrintCursor&) = delete;

  // An item that fits in what is left of the line, as nearly every one does,
  // is put at once; the others are fitted by the rules of write_fitted.
  void print(std::string_view item, Ending ending = Ending::kEndOfLine) {
    put_staged();
    if (width_ == 0 || static_cast<int>(item.size()) <= width_ - column_ + 1) {
      // A device that gathers into its own text takes the item there.
      if (is_gathering()) {
        gather(item, ending);
        return;
      }
      // An item ending its line reaches the device with its line end.
      if (ending == Ending::kEndOfLine) {
        put_line(item);
        column_ = 1;
        return;
      }
      if (!item.empty()) put(item);
      column_ += static_cast<int>(item.size());
    } else {
      write_fitted(item);
    }
    if (ending == Ending::kEndOfLine) {
      end_line();
    } else if (ending == Ending::kNextZone) {
      next_zone();
    }
  }
  // Spaces up to the column; past it, a new line first.
  void tab(int column) {
    put_staged();
    tab_now(column);
  }
  void end_line() {
    put_staged();
    if (is_gathering()) {
      staged_->append(gathered_line_end_);
    } else {
      put_new_line();
    }
    column_ = 1;
  }
  int column() const { return column_; }

  // A line's items put by the same rules as print and tab, gathered and
  // handed to the device in one piece when the line is done: a report line
  // of a dozen items costs one write instead of a dozen, and each item a
  // copy. `text_bytes` is the length of all the line's texts, `items` their
  // number. Nothing else may be printed on the cursor while a Line is open,
  // except after its put.
  class Line {
   public:
    Line(PrintCursor& cursor, size_t text_bytes, size_t items)
        : cursor_(cursor),
          need_(text_bytes + 2 * kSpaces.size() + (kZoneWidth + 2) * items),
          width_(cursor.width_),
          column_(cursor.column_),
          at_(cursor.staged_->room(need_)) {}
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;
    ~Line() {
      settle();
      cursor_.put_staged();
    }

    [[gnu::always_inline]] void item(std::string_view text, Ending ending, int tab = 0) {
      if (tab != 0) tab_to(tab);
      if (width_ == 0 || static_cast<int>(text.size()) <= width_ - column_ + 1) {
        TextBuffer::copy(at_, text.data(), text.size());
        at_ += text.size();
        column_ += static_cast<int>(text.size());
      } else {
        aside([&] { cursor_.write_fitted(text); });
      }
      if (ending == Ending::kEndOfLine) {
        end_line();
      } else if (ending == Ending::kNextZone) {
        next_zone();
      }
    }
    [[gnu::always_inline]] void tab_to(int column) {
      if (width_ != 0 && column > width_) column = width_;
      if (column < 1) column = 1;
      if (column_ > column) end_line();
      if (column_ < column) {
        int count = column - column_;
        // A tab on a file can lie further than one run of spaces.
        if (count > static_cast<int>(kSpaces.size())) {
          aside([&] { cursor_.tab_now(column); });
          return;
        }
        spaces(count);
        column_ = column;
      }
    }
    // Hands what was gathered to the device, then does `between` (a change
    // of colour), which may give the device more of its own: the line goes
    // on after it.
    template <typename Between>
    void put_then(Between between) {
      aside(between);
    }

   private:
    // The room made is enough for the texts, the spaces the tabs keep (one
    // line's width at most), those of each zone, and a whole run of spaces
    // past them: the spaces are copied a run at once, however few are kept.
    // Whatever puts a line end or fits an item goes aside, and the room is
    // made again after it.
    template <typename Action>
    void aside(Action action) {
      // What the action puts follows what was gathered.
      settle();
      cursor_.put_staged();
      action();
      column_ = cursor_.column_;
      at_ = cursor_.staged_->room(need_);
    }
    // The cursor told where the line has got to.
    void settle() {
      cursor_.staged_->set_end(at_);
      cursor_.column_ = column_;
    }
    [[gnu::always_inline]] void spaces(int count) {
      std::memcpy(at_, kSpaces.data(), kSpaces.size());
      at_ += count;
    }
    // A device that gathers into its own text takes its line end there; any
    // other is given the line and its end in one call.
    [[gnu::always_inline]] void end_line() {
      if (!cursor_.gathered_line_end_.empty()) {
        TextBuffer::copy(at_, cursor_.gathered_line_end_.data(), cursor_.gathered_line_end_.size());
        at_ += cursor_.gathered_line_end_.size();
        column_ = 1;
        return;
      }
      cursor_.staged_->set_end(at_);
      cursor_.put_line(cursor_.own_staged_.view());
      cursor_.own_staged_.clear();
      cursor_.column_ = column_ = 1;
      at_ = cursor_.staged_->room(need_);
    }
    [[gnu::always_inline]] void next_zone() {
      int next = ((column_ - 1) / kZoneWidth + 1) * kZoneWidth + 1;
      // On the screen a zone needs 14 columns before the right edge.
      if (width_ != 0 && next + kZoneWidth - 1 > width_) {
        aside([&] { cursor_.end_line(); });
        return;
      }
      spaces(next - column_);
      column_ = next;
    }

    PrintCursor& cursor_;
    size_t need_;
    int width_;
    int column_;
    char* at_;
  };

  // Hands what was gathered to the device.
  [[gnu::always_inline]] void put_staged() {
    if (staged_ == &own_staged_ && !own_staged_.empty()) {
      put(own_staged_.view());
      own_staged_.clear();
    }
  }

 protected:
  // Raw output of the device: text without line ends, and a line end.
  virtual void put(std::string_view text) = 0;
  virtual void put_new_line() = 0;
  // A line's text and its end at once, for a device that can take both in
  // one call.
  virtual void put_line(std::string_view text) {
    if (!text.empty()) put(text);
    put_new_line();
  }
  // For devices whose cursor moves by itself (a cleared screen, a typed line).
  void set_column(int column) { column_ = column; }
  // A device whose put only appends to this buffer, and whose put_new_line
  // appends `line_end`, has its items and line ends gathered there directly,
  // not copied once more.
  void gather_into(TextBuffer& buffer, std::string_view line_end) {
    staged_ = &buffer;
    gathered_line_end_ = line_end;
  }

 private:
  bool is_gathering() const { return staged_ != &own_staged_; }
  // An item that fits, put into the device's own text.
  void gather(std::string_view item, Ending ending) {
    if (ending == Ending::kEndOfLine) {
      staged_->append(item, gathered_line_end_, {});
      column_ = 1;
      return;
    }
    staged_->append(item);
    column_ += static_cast<int>(item.size());
    if (ending == Ending::kNextZone) next_zone();
  }
  void write_fitted(std::string_view item);
  void next_zone();
  void tab_now(int column);
  void put_spaces(int count);
  int width_;
  int column_ = 1;
  TextBuffer own_staged_;
  TextBuffer* staged_ = &own_staged_;
  std::string_view gathered_line_end_;  // empty: line ends are put by the device
};

}  // namespace hexwend

#endif  // HEXWEND_CONSOLE_PRINT_CURSOR_H_
