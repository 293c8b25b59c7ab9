/*
 * Opens the terrain file and hands out its 152-byte records by number, counted from 1. Opening
 * settles the record count, and each later request is checked against it before the channel is
 * touched. Whole records are decoded once and kept; a request for the link alone uses the kept
 * record when there is one.
 */
#include "world/terrain_file.h"

#include <algorithm>
#include <optional>

#include "console/file_error.h"

namespace hexwend {

FileResult<TerrainFile> TerrainFile::open(Files& files, const std::string& name) {
  FileResult<std::unique_ptr<RecordChannel>> channel =
      files.open_records(name, TerrainRecord::kSize, kMostRecords);
  if (!channel) return channel.problem();
  long size = channel.value()->size_in_bytes();
  // Three records are 456 bytes; 457 leaves a remainder of 1 and is refused.
  if (size % static_cast<long>(TerrainRecord::kSize) != 0) {
    return FileError(kBadRecordLength, name,
                     std::to_string(size) + " bytes is not a whole number of 152-byte records");
  }
  long count = std::min(size / static_cast<long>(TerrainRecord::kSize), kMostRecords);
  return TerrainFile(name, std::move(channel).value(), count);
}

FileError TerrainFile::bad_record_number(long n) const {
  return FileError(kBadRecordNumber, name_,
                   "record " + std::to_string(n) + " of " + std::to_string(count_));
}

const TerrainRecord& TerrainFile::read(long n) {
  if (n < 1 || n > count_) throw bad_record_number(n);
  // The slots are made at the first read and not resized after it, so a reference handed out stays
  // good while this object lives.
  if (decoded_.empty()) decoded_.resize(static_cast<size_t>(count_));
  std::unique_ptr<TerrainRecord>& kept = decoded_[static_cast<size_t>(n - 1)];
  if (!kept) {
    std::optional<std::string> bytes = channel_->read(n);
    // The slot is still empty here, so a later call tries the channel again.
    if (!bytes) throw FileError(kInputPastEnd, name_, "record " + std::to_string(n));
    kept = std::make_unique<TerrainRecord>(TerrainRecord::decode(*bytes));
  }
  return *kept;
}

FileResult<int16_t> TerrainFile::next_record_of(long n) {
  if (n < 1 || n > count_) return bad_record_number(n);
  if (!decoded_.empty() && decoded_[static_cast<size_t>(n - 1)]) {
    return decoded_[static_cast<size_t>(n - 1)]->next_record;
  }
  std::optional<std::string> bytes = channel_->read(n);
  if (!bytes) return FileError(kInputPastEnd, name_, "record " + std::to_string(n));
  return TerrainRecord::link_in(*bytes);
}

std::vector<TerrainRecord> read_all_records(TerrainFile& terrain) {
  std::vector<TerrainRecord> records;
  for (long n = 1; n <= terrain.record_count(); ++n) records.push_back(terrain.read(n));
  return records;
}

}  // namespace hexwend
