// A library preloaded into the game by tests/durability_test.py: it writes
// each fsync, fdatasync, close and rename the game makes to the file named by
// HEXWEND_SHIM_LOG, and makes chosen ones fail as a failing disk would, so a
// test can see the order of the calls under a save and what the game does
// when the disk reports an error only at the close.
//
//   HEXWEND_SHIM_FAIL_CLOSE=TEXT  close(2) of a file whose path holds TEXT
//                                 closes it and then reports EIO
//   HEXWEND_SHIM_FAIL_FSYNC=TEXT  fsync(2) of such a file reports EIO
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

template <typename Function>
Function real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

std::string path_of(int fd) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char target[4096];
  ssize_t length = ::readlink(link, target, sizeof target - 1);
  return length > 0 ? std::string(target, static_cast<size_t>(length)) : std::string();
}

void note(const std::string& line) {
  const char* log = std::getenv("HEXWEND_SHIM_LOG");
  if (log == nullptr) return;
  static int fd = -1;
  if (fd < 0) fd = ::open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return;
  std::string text = line + "\n";
  if (::write(fd, text.data(), text.size()) < 0) return;
}

bool chosen(const char* variable, const std::string& path) {
  const char* text = std::getenv(variable);
  return text != nullptr && *text != '\0' && path.find(text) != std::string::npos;
}

// Paths of /proc and of the log are not the game's files.
bool is_game_file(const std::string& path) {
  const char* log = std::getenv("HEXWEND_SHIM_LOG");
  return !path.empty() && path[0] == '/' && path.rfind("/proc", 0) != 0 &&
         path.rfind("/dev", 0) != 0 && (log == nullptr || path != log);
}

}  // namespace

extern "C" int fsync(int fd) {
  std::string path = path_of(fd);
  if (is_game_file(path)) note("fsync " + path);
  if (chosen("HEXWEND_SHIM_FAIL_FSYNC", path)) {
    errno = EIO;
    return -1;
  }
  return real<int (*)(int)>("fsync")(fd);
}

extern "C" int fdatasync(int fd) {
  std::string path = path_of(fd);
  if (is_game_file(path)) note("fdatasync " + path);
  return real<int (*)(int)>("fdatasync")(fd);
}

extern "C" int close(int fd) {
  std::string path = path_of(fd);
  int result = real<int (*)(int)>("close")(fd);
  if (!is_game_file(path)) return result;
  note("close " + path);
  if (result == 0 && chosen("HEXWEND_SHIM_FAIL_CLOSE", path)) {
    errno = EIO;
    return -1;
  }
  return result;
}

extern "C" int rename(const char* from, const char* to) {
  int result = real<int (*)(const char*, const char*)>("rename")(from, to);
  char folder[4096];
  std::string here = ::getcwd(folder, sizeof folder) != nullptr ? folder : "";
  auto whole = [&](const char* name) { return name[0] == '/' ? std::string(name) : here + "/" + name; };
  note("rename " + whole(from) + " " + whole(to));
  return result;
}
