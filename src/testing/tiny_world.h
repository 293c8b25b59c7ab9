#ifndef HEXWEND_TESTING_TINY_WORLD_H_
#define HEXWEND_TESTING_TINY_WORLD_H_

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "world/terrain_record.h"

namespace hexwend {

// The tiny fixture world, the one generator of it: the journeys play the
// copy committed in tests/worlds/tiny (written by make_tiny_world), the fuzz
// targets and the turn-cycle tests build it in memory from here.
//
// Plains everywhere, with a few places to test the rules on:
//   column 10, diagonal 5   Saltmere, a special town (its continuation links on)
//   column 11, diagonal 5   a ruined watchtower (marked; its continuation ends)
//   columns 12 to 14        open sea, deep enough for the over-water question
//   column 15               a landing beach (code 64) along the whole coast
//   column 16               a reef whose description begins with deep water, so
//                           a party coming ashore and going straight back out is
//                           asked again how it crosses
//   column 5                a desert strip
//   column 3, diagonal 3    a river quay (code 87)

// Codes of the tiny world's terrain records.
namespace tiny_world {
inline constexpr int16_t kPlains = 1;
inline constexpr int16_t kTown = 2;        // links on to 3, which links on to 4
inline constexpr int16_t kRuin = 5;        // links on to 6, which ends
inline constexpr int16_t kSea = 7;
inline constexpr int16_t kDesert = 8;
inline constexpr int16_t kReef = 9;
inline constexpr int16_t kBeach = 64;
inline constexpr int16_t kQuay = 87;
}  // namespace tiny_world

// Its 87 terrain records; record n is element n - 1.
std::vector<TerrainRecord> tiny_world_records();

// The code of each hex of the map.
int16_t tiny_world_code(int column, int diagonal);

// Its three files by name (MAP.DAT, terrain.dat, MODULES.DAT), byte for byte.
std::map<std::string, std::string> tiny_world_files();

}  // namespace hexwend

#endif  // HEXWEND_TESTING_TINY_WORLD_H_
