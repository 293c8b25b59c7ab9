#ifndef HEXWEND_RULES_ENCOUNTERS_JOB_OFFER_H_
#define HEXWEND_RULES_ENCOUNTERS_JOB_OFFER_H_

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "console/files.h"
#include "run/day_record.h"
#include "run/dice.h"
#include "world/terrain_record.h"

namespace hexwend {

// The lines of the adventure hooks file ("MODULES.DAT"), opened afresh from
// its first line each time it is called, or the problem when the file cannot
// be opened.
using HookLines = std::function<FileResult<std::unique_ptr<LineChannel>>()>;

// The adventure hook step of a day on which the party stayed put: when the
// record the party's terrain block left in the record buffer links on (a
// special hex), one hook of the file is picked with one roll of the die, each
// hook equally likely. Nothing when the hex is not special: no file is
// opened and no die rolled.
//
// The file is read afresh each time, twice (the hooks counted, then the one
// picked read again), so the referee may edit it between days and a file of
// any length costs only its longest line. A file that cannot be read, or
// that lacks its end marker 999, costs only the offer.
std::optional<JobOffer> pick_job_offer(const TerrainRecord& party_record, const HookLines& hooks,
                                       Dice& dice);

}  // namespace hexwend

#endif  // HEXWEND_RULES_ENCOUNTERS_JOB_OFFER_H_
