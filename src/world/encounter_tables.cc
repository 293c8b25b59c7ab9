#include "world/encounter_tables.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "console/capitals.h"
#include "console/file_error.h"
#include "console/items.h"

namespace hexwend {

namespace {

constexpr size_t kKeywordLength = 4;
constexpr size_t kUsualEntries = 20;
// Books print ranges with an en dash; a copied table keeps it.
constexpr std::string_view kEnDash = "\xE2\x80\x93";

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view first_word(std::string_view line) {
  size_t end = 0;
  while (end < line.size() && !is_blank(line[end])) ++end;
  return line.substr(0, end);
}

std::string quoted(std::string_view text) { return "'" + shown_item(text) + "'"; }

// A whole number of at most four digits; "00" is 100, as on percentile dice.
std::optional<int> small_number(std::string_view word, bool percentile) {
  if (word.empty() || word.size() > 4) return std::nullopt;
  int value = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (percentile && word == "00") return 100;
  return value;
}

// Whether some byte of the text lies outside the plain printable range 32 to
// 126, judged eight bytes at a time: a byte below 32 borrows into its top bit
// when 32 is taken from it, and one above 126 carries into it when 1 is added.
bool has_unprintable_byte(std::string_view text) {
  constexpr uint64_t kOnes = 0x0101010101010101;
  constexpr uint64_t kTops = 0x8080808080808080;
  size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, text.data() + i, sizeof word);
    uint64_t below_32 = (word - 32 * kOnes) & ~word & kTops;
    uint64_t above_126 = ((word + 1 * kOnes) | word) & kTops;
    if ((below_32 | above_126) != 0) return true;
  }
  for (; i < text.size(); ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 32 || byte > 126) return true;
  }
  return false;
}

class TableReader {
 public:
  TableReader(const std::vector<std::string_view>& keywords, const std::string& file)
      : keywords_(keywords), file_(file) {
    // At most one table for each keyword and the default one is kept.
    read_.tables.tables.reserve(keywords.size() + 1);
  }

  EncounterTablesRead run(std::string_view text) {
    int line_number = 0;
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      read_line(text.substr(start, end - start), ++line_number);
      start = end + 1;
    }
    finish_table();
    if (read_.tables.tables.empty() && read_.problems.empty()) {
      problem(std::max(line_number, 1), "no tables; a table begins with a line such as 'table FORE d20'");
    }
    std::stable_sort(read_.problems.begin(), read_.problems.end(),
                     [](const auto& a, const auto& b) { return a.line < b.line; });
    return std::move(read_);
  }

 private:
  void problem(int line, std::string reason) {
    read_.problems.push_back({file_, line, std::move(reason)});
  }

  void read_line(std::string_view raw, int line) {
    if (raw.size() > EncounterTableLimits::kLineLength) {
      problem(line, "a line of more than " + std::to_string(EncounterTableLimits::kLineLength) +
                        " characters");
      if (current_ != nullptr) {
        ++entry_lines_;
        keep_current_ = false;
      }
      return;
    }
    std::string_view content = trim_blanks(raw.substr(0, raw.find('#')));
    if (content.empty()) return;
    std::string_view word = first_word(content);
    if (word == "table" || word == "TABLE" || word == "Table") {
      start_table(trim_blanks(content.substr(word.size())), line);
    } else if (current_ == nullptr) {
      if (!orphan_reported_) problem(line, "an entry before the first 'table' line");
      orphan_reported_ = true;
    } else {
      read_entry(word, trim_blanks(content.substr(word.size())), line);
    }
  }

  void start_table(std::string_view rest, int line) {
    finish_table();
    std::string_view key_word = first_word(rest);
    std::string_view die_word = trim_blanks(rest.substr(key_word.size()));
    std::string key = key_for(key_word);
    if (key.empty()) {
      problem(line, key_word.empty() ? "a table without a keyword"
                                     : "unknown keyword " + quoted(key_word) +
                                           "; a table is for FORE, HILL, ... or default");
    } else if (read_.tables.find(key) != nullptr) {
      problem(line, "a second table for " + key + " (the first is on line " +
                        std::to_string(read_.tables.find(key)->line) + ")");
      key.clear();
    }
    EncounterTable table;
    table.key = key;
    table.line = line;
    // Room for the entries of a table as books print them, grown beyond.
    table.entries.reserve(kUsualEntries);
    if (!die_word.empty()) {
      std::string error;
      table.die = parse_dice(die_word, &error);
      if (!table.die) {
        problem(line, error);
      } else if (table.die->highest() > EncounterTableLimits::kTableDieHighest ||
                 table.die->lowest() < 1 || table.die->sides < 2) {
        problem(line, "a table's die must give totals from 1 to " +
                          std::to_string(EncounterTableLimits::kTableDieHighest) + ", not " +
                          std::string(die_word));
        table.die.reset();
      }
    }
    too_many_reported_ = false;
    entry_lines_ = 0;
    die_refused_ = !die_word.empty() && !table.die;
    pending_ = std::move(table);
    current_ = &*pending_;
    // A table whose head is broken is still read, so that its entries are
    // checked, but it is never kept.
    keep_current_ = !key.empty() && (die_word.empty() || pending_->die.has_value());
  }

  void read_entry(std::string_view number, std::string_view text, int line) {
    EncounterEntry entry;
    entry.line = line;
    ++entry_lines_;
    if (current_->entries.size() >= EncounterTableLimits::kEntries) {
      if (!too_many_reported_) {
        problem(line, "more than " + std::to_string(EncounterTableLimits::kEntries) +
                          " entries in one table");
      }
      too_many_reported_ = true;
      keep_current_ = false;
      return;
    }
    // Under a die that was refused, the rolls cannot be judged: only the
    // entry's text is.
    bool good = die_refused_ || (current_->die ? read_range(number, entry, line)
                                               : read_weight(number, entry, line));
    good = read_text(text, entry, line) && good;
    if (good) current_->entries.push_back(std::move(entry));
    else keep_current_ = false;
  }

  bool read_range(std::string_view word, EncounterEntry& entry, int line) {
    const DiceExpression& die = *current_->die;
    bool percentile = die.highest() == 100;
    size_t dash = word.find('-');
    size_t dash_length = 1;
    if (size_t en = word.find(kEnDash); en != std::string_view::npos) {
      dash = en;
      dash_length = kEnDash.size();
    }
    std::optional<int> low = small_number(word.substr(0, dash), percentile);
    std::optional<int> high =
        dash == std::string_view::npos ? low : small_number(word.substr(dash + dash_length), percentile);
    if (!low || !high || *low > *high) {
      problem(line, quoted(word) + " is no roll or range of rolls such as 5 or 3-6");
      return false;
    }
    if (*low < die.lowest() || *high > die.highest()) {
      problem(line, "rolls " + std::string(word) + " lie outside " + std::to_string(die.lowest()) +
                        "-" + std::to_string(die.highest()) + ", what the table's die gives");
      return false;
    }
    for (const EncounterEntry& other : current_->entries) {
      if (*low <= other.high && other.low <= *high) {
        problem(line, "rolls " + std::string(word) + " overlap the entry on line " +
                          std::to_string(other.line));
        return false;
      }
    }
    entry.low = *low;
    entry.high = *high;
    return true;
  }

  bool read_weight(std::string_view word, EncounterEntry& entry, int line) {
    std::optional<int> weight = small_number(word, false);
    if (!weight || *weight < 1 || *weight > EncounterTableLimits::kWeight) {
      problem(line, "weight " + quoted(word) + " is no whole number from 1 to " +
                        std::to_string(EncounterTableLimits::kWeight) +
                        " (a table with a die, such as 'table FORE d20', takes ranges)");
      return false;
    }
    entry.weight = *weight;
    return true;
  }

  bool read_text(std::string_view text, EncounterEntry& entry, int line) {
    if (text.empty()) {
      problem(line, "an entry with no text");
      return false;
    }
    if (has_unprintable_byte(text)) {
      for (size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 32 || byte > 126) {
          problem(line, "character " + std::to_string(i + 1) + " of the entry is byte " +
                            std::to_string(byte) + "; entries are plain printable characters");
          return false;
        }
      }
    }
    if (text.size() > EncounterTableLimits::kEntryLength) {
      problem(line, "an entry of " + std::to_string(text.size()) + " characters; at most " +
                        std::to_string(EncounterTableLimits::kEntryLength) + " fit on the line");
      return false;
    }
    std::string error = dice_error_in_text(text);
    if (!error.empty()) {
      problem(line, error);
      return false;
    }
    entry.text = text;
    return true;
  }

  void finish_table() {
    if (!pending_) return;
    EncounterTable& table = *pending_;
    // A table whose every entry was refused has its problems named already.
    if (entry_lines_ == 0) {
      problem(table.line, "table " + (table.key.empty() ? std::string("here") : table.key) +
                              " has no entries");
      keep_current_ = false;
    }
    if (table.entries.empty()) keep_current_ = false;
    if (keep_current_ && table.die) keep_current_ = covers_every_roll(table);
    if (keep_current_) read_.tables.tables.push_back(std::move(table));
    pending_.reset();
    current_ = nullptr;
  }

  // Every total the die can give must name an entry: a gap would leave a
  // roll that meets nothing.
  bool covers_every_roll(const EncounterTable& table) {
    std::vector<bool> taken(static_cast<size_t>(table.die->highest()) + 1, false);
    for (const EncounterEntry& entry : table.entries) {
      for (int roll = entry.low; roll <= entry.high; ++roll) taken[static_cast<size_t>(roll)] = true;
    }
    for (int roll = table.die->lowest(); roll <= table.die->highest(); ++roll) {
      if (taken[static_cast<size_t>(roll)]) continue;
      int last = roll;
      while (last < table.die->highest() && !taken[static_cast<size_t>(last) + 1]) ++last;
      std::string rolls = roll == last ? "roll " + std::to_string(roll)
                                       : "rolls " + std::to_string(roll) + "-" + std::to_string(last);
      problem(table.line, "table " + table.key + ": no entry for " + rolls);
      return false;
    }
    return true;
  }

  std::string key_for(std::string_view word) const {
    std::string upper = capitals(word);
    if (upper == capitals(kDefaultTable)) return kDefaultTable;
    // The sea's keyword holds its comma; a referee may leave it out.
    if (upper == "SEA") upper = "SEA,";
    for (std::string_view keyword : keywords_) {
      if (upper == keyword) return upper;
    }
    return "";
  }

  const std::vector<std::string_view>& keywords_;
  const std::string& file_;
  EncounterTablesRead read_;
  std::optional<EncounterTable> pending_;
  EncounterTable* current_ = nullptr;
  bool keep_current_ = false;
  bool orphan_reported_ = false;
  bool too_many_reported_ = false;
  bool die_refused_ = false;
  int entry_lines_ = 0;
};

}  // namespace

int EncounterTable::total_weight() const {
  int total = 0;
  for (const EncounterEntry& entry : entries) total += entry.weight;
  return total;
}

const EncounterTable* EncounterTables::find(std::string_view key) const {
  for (const EncounterTable& table : tables) {
    if (table.key == key) return &table;
  }
  return nullptr;
}

namespace {

// Four bytes packed into one number, so that a window of a description is
// compared with a key at once.
uint32_t packed(std::string_view four) {
  uint32_t number;
  std::memcpy(&number, four.data(), sizeof number);
  // The first byte the highest, as a window is built.
  return std::endian::native == std::endian::little ? __builtin_bswap32(number) : number;
}

}  // namespace

const EncounterTable* EncounterTables::for_description(std::string_view description) const {
  // Only a key of four characters can be a window; "default" never is.
  constexpr size_t kMostTables = 64;
  uint32_t keys[kMostTables];
  const EncounterTable* keyed[kMostTables];
  size_t count = 0;
  bool too_many = false;
  for (const EncounterTable& table : tables) {
    if (table.key.size() != kKeywordLength) continue;
    if (count == kMostTables) {
      too_many = true;
      break;
    }
    // Packed as written: a key with small letters matches no window, as it
    // never equals one in capitals.
    keys[count] = packed(table.key);
    keyed[count++] = &table;
  }
  if (too_many) {
    // More keyed tables than the travel rules have words: looked up one by one.
    std::string upper = capitals(description);
    for (size_t p = 0; p + kKeywordLength <= upper.size(); ++p) {
      if (const EncounterTable* table = find(std::string_view(upper).substr(p, kKeywordLength))) {
        return table;
      }
    }
    return find(kDefaultTable);
  }
  // The bytes a key begins with, so that most windows are passed over at
  // their first byte.
  uint64_t first_bytes[4] = {};
  for (size_t k = 0; k < count; ++k) {
    uint32_t first = keys[k] >> 24;
    first_bytes[first / 64] |= uint64_t{1} << (first % 64);
  }
  uint32_t window = 0;
  for (size_t p = 0; p < description.size(); ++p) {
    // The window of the four bytes ending here, small letters made capitals.
    window = window << 8 | static_cast<unsigned char>(capital(description[p]));
    if (p + 1 < kKeywordLength) continue;
    uint32_t first = window >> 24;
    if ((first_bytes[first / 64] >> (first % 64) & 1) == 0) continue;
    for (size_t k = 0; k < count; ++k) {
      if (keys[k] == window) return keyed[k];
    }
  }
  return find(kDefaultTable);
}

EncounterTablesRead parse_encounter_tables(std::string_view text,
                                           const std::vector<std::string_view>& keywords,
                                           const std::string& file_name) {
  // An editor may start the file with a byte-order mark; it is no part of
  // the first line.
  auto kept = std::make_shared<const std::string>(without_byte_order_mark(text));
  EncounterTablesRead read = TableReader(keywords, file_name).run(*kept);
  read.tables.text = std::move(kept);
  return read;
}

FileResult<std::optional<EncounterTablesRead>> read_encounter_tables(
    Files& files, const std::string& name, const std::vector<std::string_view>& keywords) {
  // The tables are optional; a world without them is told by one look.
  if (!files.identity(name)) return std::optional<EncounterTablesRead>();
  FileResult<std::string> text = files.read_text(name, EncounterTableLimits::kFileBytes);
  if (!text) {
    // The tables are optional: a world without them shows only the count.
    if (text.problem().name() == kFileNotFound) return std::optional<EncounterTablesRead>();
    return text.problem();
  }
  return std::optional<EncounterTablesRead>(parse_encounter_tables(text.value(), keywords, name));
}

}  // namespace hexwend
