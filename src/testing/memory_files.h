#ifndef HEXWEND_TESTING_MEMORY_FILES_H_
#define HEXWEND_TESTING_MEMORY_FILES_H_

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/files.h"

namespace hexwend {

// Files held in memory, for tests. A name can be made to fail with an error.
class MemoryFiles : public Files {
 public:
  std::map<std::string, std::string> contents;
  // Operations on these names fail with the error name given.
  std::map<std::string, std::string> failures;
  // Bytes that can still be written to these names; a write beyond them
  // stores what fits and fails with "Disk full", as a full disk would.
  std::map<std::string, size_t> room;
  int opens = 0;  // files opened so far, of any kind

  FileResult<std::unique_ptr<LineChannel>> open_lines(const std::string& name) override;
  std::optional<FileIdentity> identity(const std::string& name) override;
  FileStatus remove(const std::string& name) override {
    contents.erase(name);
    return succeeded();
  }
  FileResult<std::unique_ptr<OutputChannel>> open_write(const std::string& name) override;
  FileResult<std::unique_ptr<OutputChannel>> open_append(const std::string& name) override;
  FileStatus replace_text(const std::string& name, std::string_view contents) override;
  FileResult<std::unique_ptr<RecordChannel>> open_records(const std::string& name,
                                                          size_t record_length,
                                                          size_t most_records) override;
  bool ends_mid_line(const std::string& name) override;
  // The names held that lie in the folder and not below it.
  std::vector<std::string> names_in_folder(const std::string& folder) override;
  bool exists(const std::string& name) const { return contents.count(name) != 0; }

 protected:
  FileResult<std::string> read_text_within(const std::string& name, size_t largest) override;

 private:
  // Counts the open, and gives the failure a name was made to fail with.
  FileStatus check(const std::string& name);
};

}  // namespace hexwend

#endif  // HEXWEND_TESTING_MEMORY_FILES_H_
