// The whole game at the referee's keyboard: every line of the input is typed
// in turn, from the first set-up question on, in a small world held in
// memory, until the lines run out or the referee quits. Whatever is typed,
// the game asks again or goes on; no answer may end it with a file failure,
// since only saves and loads touch files here and the help menu reports theirs.
#include "console/file_error.h"
#include "fuzz_support.h"
#include "day/play.h"

using namespace hexwend;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  FuzzWorld world(data[0]);
  std::vector<std::string> lines = typed_lines(fuzz_text(data + 1, size - 1));
  // A long script replays many days; a few hundred show every rule of a day.
  if (lines.size() > 400) lines.resize(400);
  for (const std::string& line : lines) world.terminal.type(line);
  world.files.contents[kMapFileName] = map_text(world.game.map);
  try {
    play(world.game);
  } catch (const InputEnded&) {
  } catch (const QuitGame&) {
  }
  world.game.transcript.close();
  return 0;
}
