#ifndef HEXWEND_CONSOLE_VERSION_H_
#define HEXWEND_CONSOLE_VERSION_H_

namespace hexwend {

// The program's version, taken from the project version in CMakeLists.txt so
// that it is written in one place.
#ifndef HEXWEND_VERSION
#error "HEXWEND_VERSION is set by the build from the project version"
#endif
inline constexpr const char* kVersion = HEXWEND_VERSION;

}  // namespace hexwend

#endif  // HEXWEND_CONSOLE_VERSION_H_
