// Serial ports through termios.
#include "platform/linux/os_serial.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// errno is saved first because building the text or closing may change it. `fd` is closed only
// when passed: OS_serial_open passes it, while reading and writing leave the port open for its
// owner to close.
int fail(std::string* why, const char* what, int fd = -1) {
  const int e = errno;
  if (why) *why = std::string(what) + ": " + std::strerror(e);
  if (fd >= 0) ::close(fd);
  return -1;
}

}  // namespace

int OS_serial_open(const std::string& path, std::string* why) {
  // O_NOCTTY keeps the port from becoming the controlling terminal. O_NONBLOCK keeps the open from
  // waiting for a carrier and later reads and writes from blocking.
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(why, "cannot open");
  // Nobody else may open the port while the console owns it.
  if (::ioctl(fd, TIOCEXCL) != 0 && errno != ENOTTY) return fail(why, "cannot take exclusive use", fd);
  termios t{};
  if (::tcgetattr(fd, &t) != 0) return fail(why, "not a terminal device", fd);
  ::cfmakeraw(&t);
  // Eight data bits, no parity, one stop bit and no hardware flow control; CLOCAL ignores the
  // modem's carrier line.
  t.c_cflag &= ~(PARENB | CSTOPB | CSIZE | CRTSCTS);
  t.c_cflag |= CS8 | CLOCAL | CREAD;
  // With software flow control on, the bytes 0x11 and 0x13 would be taken as start and stop
  // signals instead of data.
  t.c_iflag &= ~(IXON | IXOFF | IXANY);
  // With both at 0 a read returns 0 at once when nothing waits, the case OS_serial_read has to
  // tell from a hang-up.
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  if (::cfsetispeed(&t, B9600) != 0 || ::cfsetospeed(&t, B9600) != 0) return fail(why, "cannot set 9600 baud", fd);
  if (::tcsetattr(fd, TCSANOW, &t) != 0) return fail(why, "refuses the line settings", fd);
  // The modem lines stay off; a device without them (a pseudo-terminal)
  // answers ENOTTY or EINVAL, which is no fault.
  int lines = TIOCM_DTR | TIOCM_RTS;
  if (::ioctl(fd, TIOCMBIC, &lines) != 0 && errno != ENOTTY && errno != EINVAL)
    return fail(why, "cannot drop the modem lines", fd);
  // Drops bytes that were queued before the new line settings took effect.
  if (::tcflush(fd, TCIOFLUSH) != 0) return fail(why, "cannot empty the port", fd);
  return fd;
}

// Returns the number of bytes read, which may be less than `n`, 0 when nothing waits and -1 on
// failure.
int OS_serial_read(int fd, unsigned char* buf, int n, std::string* why) {
  if (n <= 0) return 0;
  for (;;) {
    const ssize_t r = ::read(fd, buf, static_cast<size_t>(n));
    if (r > 0) return static_cast<int>(r);
    if (r == 0) {
      // Nothing waits, or the device is gone (a hung-up line reads as empty).
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) {
        // An empty read sets no errno, so one is supplied for the message.
        errno = EIO;
        return fail(why, "the device hung up");
      }
      return 0;
    }
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
    return fail(why, "read failed");
  }
}

// Returns `n` or -1, never a partial count; after a failure some of the bytes may already have
// gone out.
int OS_serial_write(int fd, const unsigned char* buf, int n, std::string* why) {
  int done = 0;
  while (done < n) {
    const ssize_t w = ::write(fd, buf + done, static_cast<size_t>(n - done));
    if (w > 0) {
      done += static_cast<int>(w);
      continue;
    }
    if (w < 0 && errno == EINTR) continue;
    if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // The line is full: wait for room, at most a second at a time.
      pollfd p{fd, POLLOUT, 0};
      // The second starts anew with each wait, so a slow line that keeps moving may take longer in
      // total.
      const int r = ::poll(&p, 1, 1000);
      if (r > 0 && !(p.revents & (POLLERR | POLLHUP | POLLNVAL))) continue;
      if (r == 0) {
        errno = ETIMEDOUT;
        return fail(why, "write stalled");
      }
      if (r > 0) errno = EIO;
      return fail(why, "write failed");
    }
    if (w == 0) errno = EIO;
    return fail(why, "write failed");
  }
  return n;
}

int OS_serial_waiting(int fd) {
  int n = 0;
  return ::ioctl(fd, FIONREAD, &n) == 0 ? n : -1;
}

// The count is checked before the time, so a timeout of 0 still looks once. Time passes in steps
// of 5 ms: a timeout of 12 looks at 0, 5, 10 and 15 and then gives up.
bool OS_serial_wait_for(int fd, int n, int timeout_ms) {
  for (int waited = 0;; waited += 5) {
    const int have = OS_serial_waiting(fd);
    if (have < 0) return false;
    if (have >= n) return true;
    if (waited >= timeout_ms) return false;
    ::poll(nullptr, 0, 5);
  }
}

void OS_serial_close(int fd) {
  if (fd >= 0) ::close(fd);
}

// Returns the master end, which the caller closes; *slave_path names the other end, which can be
// opened like a port.
int OS_serial_test_pair(std::string* slave_path) {
  const int m = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (m < 0) return -1;
  if (::grantpt(m) != 0 || ::unlockpt(m) != 0) {
    ::close(m);
    return -1;
  }
  char name[128];
  if (::ptsname_r(m, name, sizeof name) != 0) {
    ::close(m);
    return -1;
  }
  // Raw mode stops the pseudo-terminal from echoing bytes or translating line ends.
  termios t{};
  if (::tcgetattr(m, &t) == 0) {
    ::cfmakeraw(&t);
    ::tcsetattr(m, TCSANOW, &t);
  }
  ::fcntl(m, F_SETFL, ::fcntl(m, F_GETFL) | O_NONBLOCK);
  *slave_path = name;
  return m;
}
