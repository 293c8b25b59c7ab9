#include "world/terrain_file.h"

#include <algorithm>
#include <optional>

#include "console/file_error.h"

namespace hexwend {

TerrainFile::TerrainFile(Files& files, const std::string& name)
    : name_(name), channel_(files.open_records(name, TerrainRecord::kSize, kMostRecords)) {
  long size = channel_->size_in_bytes();
  if (size % static_cast<long>(TerrainRecord::kSize) != 0) {
    throw FileError(kBadRecordLength, name,
                    std::to_string(size) + " bytes is not a whole number of 152-byte records");
  }
  count_ = std::min(size / static_cast<long>(TerrainRecord::kSize), kMostRecords);
}

const TerrainRecord& TerrainFile::read(long n) {
  if (n < 1 || n > count_) {
    throw FileError(kBadRecordNumber, name_,
                    "record " + std::to_string(n) + " of " + std::to_string(count_));
  }
  if (decoded_.empty()) decoded_.resize(static_cast<size_t>(count_));
  std::unique_ptr<TerrainRecord>& kept = decoded_[static_cast<size_t>(n - 1)];
  if (!kept) {
    std::optional<std::string> bytes = channel_->read(n);
    if (!bytes) throw FileError(kInputPastEnd, name_, "record " + std::to_string(n));
    kept = std::make_unique<TerrainRecord>(TerrainRecord::decode(*bytes));
  }
  return *kept;
}

int16_t TerrainFile::next_record_of(long n) {
  if (n < 1 || n > count_) {
    throw FileError(kBadRecordNumber, name_,
                    "record " + std::to_string(n) + " of " + std::to_string(count_));
  }
  if (!decoded_.empty() && decoded_[static_cast<size_t>(n - 1)]) {
    return decoded_[static_cast<size_t>(n - 1)]->next_record;
  }
  std::optional<std::string> bytes = channel_->read(n);
  if (!bytes) throw FileError(kInputPastEnd, name_, "record " + std::to_string(n));
  return TerrainRecord::link_in(*bytes);
}

std::vector<TerrainRecord> read_all_records(TerrainFile& terrain) {
  std::vector<TerrainRecord> records;
  for (long n = 1; n <= terrain.record_count(); ++n) records.push_back(terrain.read(n));
  return records;
}

}  // namespace hexwend
