#ifndef HEXWEND_WORLD_TERRAIN_FILE_H_
#define HEXWEND_WORLD_TERRAIN_FILE_H_

#include <memory>
#include <string>
#include <vector>

#include "console/files.h"
#include "world/terrain_record.h"

namespace hexwend {

inline constexpr const char* kTerrainFileName = "terrain.dat";

// The terrain file, open from start-up to the end of the run and read one
// record at a time by record number (the terrain code).
class TerrainFile {
 public:
  // A terrain code, and so a record number, is a 16-bit number: records past
  // this one can never be asked for, and are neither read nor counted.
  static constexpr long kMostRecords = 32767;

  // Opens the file; a size that is not a whole number of records is refused.
  static FileResult<TerrainFile> open(Files& files, const std::string& name = kTerrainFileName);

  // Record n; a number below 1 or past the last record is a bad record number.
  // Each record is decoded the first time it is asked for and kept, so the
  // daily lookups copy it without decoding it again. Start-up's check has
  // made sure that every record the map and its links name is there, so a
  // failure here is a broken world and ends the run (it throws FileError).
  const TerrainRecord& read(long n);
  // The continuation record named by record n, read without decoding the
  // record's texts (the start-up check asks it of every record the map uses);
  // the same failures as read, given back for the check to name.
  FileResult<int16_t> next_record_of(long n);
  long record_count() const { return count_; }
  const std::string& name() const { return name_; }

 private:
  TerrainFile(std::string name, std::unique_ptr<RecordChannel> channel, long count)
      : name_(std::move(name)), channel_(std::move(channel)), count_(count) {}
  FileError bad_record_number(long n) const;

  std::string name_;
  std::unique_ptr<RecordChannel> channel_;
  long count_ = 0;
  std::vector<std::unique_ptr<TerrainRecord>> decoded_;  // by record number - 1
};

// Every record of an open terrain file, in number order.
std::vector<TerrainRecord> read_all_records(TerrainFile& terrain);

}  // namespace hexwend

#endif  // HEXWEND_WORLD_TERRAIN_FILE_H_
