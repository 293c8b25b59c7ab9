#ifndef HEXWEND_WORLDTOOL_TERRAIN_SOURCE_H_
#define HEXWEND_WORLDTOOL_TERRAIN_SOURCE_H_

#include <string>
#include <string_view>
#include <vector>

#include "world/terrain_file.h"
#include "world/terrain_record.h"
#include "world/source_error.h"

namespace hexwend {

// The readable form of a terrain file, one entry per record:
//
//   record 52 marrowick            # number, then an optional name for links
//     description "Marrowick, walled river port of the Tallow coast"
//     notes "Ferries cross the estuary twice a day"
//     next marrowick-market        # a record's name, or its number
//
// Texts stand between double quotes; \" \\ and \xHH write a quote, a
// backslash and any other byte. A '#' outside a text starts a comment.
// Records may come in any order; numbers that no entry names become blank
// records, so that every code keeps its place in the file.

struct TerrainCompile {
  std::vector<TerrainRecord> records;  // record n at index n - 1
  SourceErrors errors;                 // every refused line; no records then
};

TerrainCompile compile_terrain_source(std::string_view text, const std::string& file_name);

// The source of the records in number order, links by number. Compiling it
// gives the same bytes back.
std::string dump_terrain_source(const std::vector<TerrainRecord>& records);

// The terrain file's bytes: the records one after another.
std::string terrain_file_bytes(const std::vector<TerrainRecord>& records);


}  // namespace hexwend

#endif  // HEXWEND_WORLDTOOL_TERRAIN_SOURCE_H_
