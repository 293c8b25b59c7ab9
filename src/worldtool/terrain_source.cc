/*
 * Turns a text of terrain records into TerrainRecords, and records back into such text or into the
 * bytes of a terrain file. Compiling takes two passes: the constructor reads each line into the
 * entry begun by the latest record line, then result() resolves the links, which may name records
 * further down, and builds the records. Errors are gathered with their line numbers while reading
 * goes on, and a single one leaves the compiled records empty.
 */
#include "worldtool/terrain_source.h"

#include <map>
#include <optional>

#include "world/line_scanner.h"

namespace hexwend {

namespace {

// One record as the source names it, with the lines that gave its parts so
// that a late error (an unknown link) can still point at its line.
struct Entry {
  int number = 0;  // 0 when the record line itself was refused
  int line = 0;
  std::string name;
  std::string description;
  std::string notes;
  bool has_description = false;
  bool has_notes = false;
  bool has_link = false;
  std::string link;
  int link_line = 0;
};

// The leading letter keeps a name apart from a number where next takes either: marsh-2 is a name,
// 2marsh and -marsh are not.
bool is_name(std::string_view word) {
  if (word.empty() || !((word[0] >= 'a' && word[0] <= 'z') || (word[0] >= 'A' && word[0] <= 'Z'))) {
    return false;
  }
  for (char c : word) {
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '-' && c != '_') return false;
  }
  return true;
}

class TerrainCompiler {
 public:
  TerrainCompiler(std::string_view text, const std::string& file_name) : file_(file_name) {
    int number = 0;
    for (std::string_view line : split_lines(text)) read_line(line, ++number);
  }

  // Good for one call, since it moves the gathered errors out.
  TerrainCompile result() {
    TerrainCompile compiled;
    int last = 0;
    // The map is sorted by number, so this ends on the highest one, or 0 with no records. Numbers
    // 1 and 5 alone give five records, with 2 to 4 left as default ones.
    for (const auto& [number, index] : by_number_) last = number;
    std::vector<TerrainRecord> records(static_cast<size_t>(last));
    for (const Entry& entry : entries_) {
      // A refused record line left the number at 0, which would index before the first record; its
      // error is already noted.
      if (entry.number == 0) continue;
      // An unknown link adds an error, so the 0 put in its place never reaches the caller.
      std::optional<int16_t> link = resolve_link(entry, last);
      records[entry.number - 1] =
          TerrainRecord::make(entry.description, entry.notes, link.value_or(0));
    }
    compiled.errors = std::move(errors_);
    if (compiled.errors.empty()) compiled.records = std::move(records);
    return compiled;
  }

 private:
  void fail(int line, std::string reason) { errors_.push_back({file_, line, std::move(reason)}); }

  void read_line(std::string_view text, int line) {
    LineScanner scanner(text);
    if (scanner.at_end()) return;
    std::string word = scanner.word();
    bool ok = true;
    if (word == "record") {
      ok = read_record_line(scanner, line);
    } else if (word == "description" || word == "notes" || word == "next") {
      if (entries_.empty()) {
        fail(line, "'" + word + "' before the first record line");
        return;
      }
      ok = word == "next" ? read_link(scanner, line) : read_text(scanner, word, line);
    } else {
      fail(line, "a line begins with record, description, notes or next, not '" + word + "'");
      return;
    }
    // Leftover words are reported only when the rest of the line was accepted, so reading a line
    // gives at most one error.
    if (ok && !scanner.at_end())
      fail(line, "unexpected '" + scanner.word() + "' at the end of the line");
  }

  bool read_record_line(LineScanner& scanner, int line) {
    // Added before the checks, so that the lines below a refused record line go to this entry and
    // not to the record before it.
    entries_.push_back(Entry{});
    Entry& entry = entries_.back();
    entry.line = line;
    std::string number_word = scanner.word();
    std::optional<int> number = parse_int16_word(number_word);
    if (!number || *number < 1) {
      fail(line, "record number '" + number_word + "' is not a whole number from 1 to 32767");
      return false;
    }
    auto earlier = by_number_.find(*number);
    if (earlier != by_number_.end()) {
      fail(line, "record " + std::to_string(*number) + " is already given at line " +
                     std::to_string(entries_[earlier->second].line));
      return false;
    }
    entry.number = *number;
    // Both maps hold indexes, not pointers, because entries_ moves its elements as it grows. The
    // number is registered before the name is looked at, so a bad name does not make links to this
    // number fail as well.
    by_number_.emplace(*number, entries_.size() - 1);
    if (scanner.at_end()) return true;
    std::string name = scanner.word();
    if (!is_name(name)) {
      fail(line, "record name '" + name +
                     "' must begin with a letter and hold only letters, "
                     "digits, '-' and '_'");
      return false;
    }
    auto named = by_name_.find(name);
    if (named != by_name_.end()) {
      fail(line, "the name '" + name + "' is already given to record " +
                     std::to_string(entries_[named->second].number) + " at line " +
                     std::to_string(entries_[named->second].line));
      return false;
    }
    entry.name = name;
    by_name_.emplace(name, entries_.size() - 1);
    return true;
  }

  bool read_text(LineScanner& scanner, const std::string& field, int line) {
    Entry& entry = entries_.back();
    bool is_description = field == "description";
    bool& seen = is_description ? entry.has_description : entry.has_notes;
    if (seen) {
      fail(line, "a second " + field + " for this record");
      return false;
    }
    // Set before the text is read, so a refused text still counts and another one for the same
    // record is reported as a second.
    seen = true;
    std::string error;
    std::optional<std::string> text = scanner.quoted(&error);
    if (!text) {
      fail(line, error);
      return false;
    }
    size_t room = is_description ? TerrainRecord::kDescriptionLength : TerrainRecord::kNotesLength;
    if (text->size() > room) {
      fail(line, "the " + field + " is " + std::to_string(text->size()) +
                     " characters long; the field holds " + std::to_string(room));
      return false;
    }
    (is_description ? entry.description : entry.notes) = *text;
    return true;
  }

  // Checks only the form of the word; whether the record exists must wait for the last line. A
  // refused word leaves has_link unset, so a later next is read as the first.
  bool read_link(LineScanner& scanner, int line) {
    Entry& entry = entries_.back();
    if (entry.has_link) {
      fail(line, "a second next for this record");
      return false;
    }
    std::string word = scanner.word();
    if (word.empty()) {
      fail(line, "next needs a record's name or number");
      return false;
    }
    if (!is_name(word) && !parse_int16_word(word)) {
      fail(line,
           "'" + word + "' is neither a record's name nor a whole number from -32768 to 32767");
      return false;
    }
    entry.has_link = true;
    entry.link = word;
    entry.link_line = line;
    return true;
  }

  // Gives 0 without a next line, and nullopt once an error is noted. A number is held only against
  // the highest record: with 5 as the last, 5 passes and 6 fails, while 0, negative numbers and
  // gaps in the numbering pass as they stand.
  std::optional<int16_t> resolve_link(const Entry& entry, int last) {
    if (!entry.has_link) return 0;
    if (std::optional<int> number = parse_int16_word(entry.link)) {
      if (*number > last) {
        fail(entry.link_line, "unknown link: record " + entry.link + " is past the last record (" +
                                  std::to_string(last) + ")");
        return std::nullopt;
      }
      return static_cast<int16_t>(*number);
    }
    auto named = by_name_.find(entry.link);
    if (named == by_name_.end()) {
      fail(entry.link_line, "unknown link: no record is named '" + entry.link + "'");
      return std::nullopt;
    }
    // A name is registered only after its record's number was accepted, so this is at least 1.
    return static_cast<int16_t>(entries_[named->second].number);
  }

  std::string file_;
  std::vector<Entry> entries_;
  std::map<int, size_t> by_number_;
  std::map<std::string, size_t> by_name_;
  SourceErrors errors_;
};

std::string quote(std::string_view text) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string quoted = "\"";
  for (char c : text) {
    // Where char is signed, a byte such as 0xE9 would be negative and index before kDigits. As
    // unsigned it gives digits 14 and 9, written \xE9.
    auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 32 || byte > 126) {
      quoted += "\\x";
      quoted += kDigits[byte >> 4];
      quoted += kDigits[byte & 0xF];
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

bool is_blank_record(const TerrainRecord& record) {
  return trim_right(record.description).empty() && !record.has_notes() && record.next_record == 0;
}

}  // namespace

TerrainCompile compile_terrain_source(std::string_view text, const std::string& file_name) {
  return TerrainCompiler(text, file_name).result();
}

// Links are written as numbers and names are not restored, since a TerrainRecord holds none. Of
// five records with 3 and 5 blank, 3 is left out and 5 becomes a bare record line, so compiling
// the text gives five again.
std::string dump_terrain_source(const std::vector<TerrainRecord>& records) {
  std::string source =
      "# Hexwend terrain source, " + std::to_string(records.size()) + " records.\n";
  for (size_t i = 0; i < records.size(); ++i) {
    const TerrainRecord& record = records[i];
    // A blank record only keeps a code's place; the last one also keeps the
    // file's length.
    if (is_blank_record(record) && i + 1 < records.size()) continue;
    source += "\nrecord " + std::to_string(i + 1) + "\n";
    std::string description = trim_right(record.description);
    if (!description.empty()) source += "  description " + quote(description) + "\n";
    if (record.has_notes()) source += "  notes " + quote(trim_right(record.notes)) + "\n";
    if (record.next_record != 0) source += "  next " + std::to_string(record.next_record) + "\n";
  }
  return source;
}

// Records follow one another with nothing between them, so their order in the vector is their
// order in the file.
std::string terrain_file_bytes(const std::vector<TerrainRecord>& records) {
  std::string bytes;
  bytes.reserve(records.size() * TerrainRecord::kSize);
  for (const TerrainRecord& record : records) bytes += record.encode();
  return bytes;
}


}  // namespace hexwend
