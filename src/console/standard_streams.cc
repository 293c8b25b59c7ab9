#include "console/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

void guard_standard_streams() {
  // Input and the screen are opened for reading: a write to the screen then
  // fails with EBADF, as it would on the closed stream.
  const int modes[] = {O_RDONLY, O_RDONLY, O_WRONLY};
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    int opened = open("/dev/null", modes[fd]);
    // open takes the lowest free number, which is this one.
    if (opened != fd && opened >= 0) {
      dup2(opened, fd);
      close(opened);
    }
  }
}
