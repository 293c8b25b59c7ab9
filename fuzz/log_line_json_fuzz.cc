// The journey tools' quick JSON reader (LogLineJson) against the JSON
// library, on the same bytes: both take them or both refuse them, and what
// they read (kinds, texts, numbers, members by name) is the same. A
// difference prints what it was and aborts.
#include "fuzz_support.h"
#include "testing/json_agreement.h"

using namespace hexwend;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string fault = json_disagreement(fuzz_text(data, size));
  if (!fault.empty()) {
    std::fprintf(stderr, "the quick reader and the JSON library differ: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
