// UDP sockets through POSIX.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "platform/linux/os.h"

// Takes only the full form of four decimal numbers. The address stays in network byte order, as in
// all functions here, and *addr is written only on success.
bool OS_ip_parse(const char* text, unsigned* addr) {
  in_addr a{};
  if (!text || inet_pton(AF_INET, text, &a) != 1) return false;
  *addr = a.s_addr;
  return true;
}

std::string OS_ip_text(unsigned addr) {
  char buf[INET_ADDRSTRLEN] = {0};
  in_addr a{};
  a.s_addr = addr;
  inet_ntop(AF_INET, &a, buf, sizeof buf);
  return buf;
}

bool OS_ip_is_loopback(unsigned addr) { return (ntohl(addr) >> 24) == 127; }

// With port 0 the system picks a free port, which OS_udp_port then reports. The socket never
// blocks.
int OS_udp_open(int port) {
  const int s = socket(AF_INET, SOCK_DGRAM, 0);
  if (s < 0) return -1;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_ANY);
  a.sin_port = htons((uint16_t)port);
  if (bind(s, (const sockaddr*)&a, sizeof a) != 0 || fcntl(s, F_SETFL, O_NONBLOCK) != 0) {
    close(s);
    return -1;
  }
  return s;
}

void OS_udp_close(int sock) {
  if (sock >= 0) close(sock);
}

int OS_udp_port(int sock) {
  sockaddr_in a{};
  socklen_t n = sizeof a;
  if (sock < 0 || getsockname(sock, (sockaddr*)&a, &n) != 0) return 0;
  return ntohs(a.sin_port);
}

// True means that the system accepted the whole datagram for sending, not that it arrived. `port`
// is in host byte order, unlike `addr`.
bool OS_udp_send(int sock, unsigned addr, int port, const void* data, int len) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = addr;
  a.sin_port = htons((uint16_t)port);
  return sendto(sock, data, (size_t)len, 0, (const sockaddr*)&a, sizeof a) == (ssize_t)len;
}

// Answers 1 or 0, not a number of datagrams; the timeout of 0 makes poll return at once.
int OS_udp_waiting(int sock) {
  if (sock < 0) return 0;
  pollfd p{sock, POLLIN, 0};
  return (poll(&p, 1, 0) > 0 && (p.revents & POLLIN)) ? 1 : 0;
}

// Returns -1 both for an error and when nothing waits; 0 is an empty datagram. One longer than
// `cap` is cut and its rest is lost without notice, which OS_udp_take does report.
int OS_udp_receive(int sock, void* buf, int cap, unsigned* addr, int* port) {
  sockaddr_in a{};
  socklen_t n = sizeof a;
  const ssize_t got = recvfrom(sock, buf, (size_t)cap, 0, (sockaddr*)&a, &n);
  if (got < 0) return -1;
  if (addr) *addr = a.sin_addr.s_addr;
  if (port) *port = ntohs(a.sin_port);
  return (int)got;
}

// ---- the simulator's peer socket -------------------------------------------------

#include <cerrno>
#include <netdb.h>

// Looser than OS_ip_parse: inet_aton also takes short forms, so "127.1" gives 127.0.0.1.
bool OS_ip_aton(const char* text, unsigned* addr) {
  in_addr a{};
  if (!text || inet_aton(text, &a) == 0) return false;
  *addr = a.s_addr;
  return true;
}

// Returns -2 when the port is in use or not permitted, and -1 for other failures, so a caller can
// tell when another port may help.
int OS_udp_bind(int port, int buffer_bytes) {
  const int s = socket(AF_INET, SOCK_DGRAM, 0);
  if (s < 0) return -1;
  // No address reuse: another program on the port would share its datagrams.
  if (setsockopt(s, SOL_SOCKET, SO_RCVBUF, &buffer_bytes, sizeof buffer_bytes) != 0 ||
      setsockopt(s, SOL_SOCKET, SO_SNDBUF, &buffer_bytes, sizeof buffer_bytes) != 0) {
    close(s);
    return -1;
  }
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_ANY);
  a.sin_port = htons((uint16_t)port);
  if (bind(s, (const sockaddr*)&a, sizeof a) != 0) {
    // errno is read before close, which may change it.
    const int taken = errno == EADDRINUSE || errno == EACCES;
    close(s);
    return taken ? -2 : -1;
  }
  if (fcntl(s, F_SETFL, O_NONBLOCK) != 0) {
    close(s);
    return -1;
  }
  return s;
}

// Returns -2 when nothing waits and -1 on an error. MSG_TRUNC makes the result the datagram's real
// length: 1500 bytes arriving with a `cap` of 1000 return 1500 with 1000 stored, so a result above
// `cap` means a cut datagram.
int OS_udp_take(int sock, void* buf, int cap, unsigned* addr, int* port) {
  sockaddr_in a{};
  socklen_t n = sizeof a;
  const ssize_t got =
      recvfrom(sock, buf, (size_t)cap, MSG_DONTWAIT | MSG_TRUNC, (sockaddr*)&a, &n);
  if (got < 0) return (errno == EAGAIN || errno == EWOULDBLOCK) ? -2 : -1;
  if (addr) *addr = a.sin_addr.s_addr;
  if (port) *port = ntohs(a.sin_port);
  return got > 0x7fffffff ? 0x7fffffff : (int)got;
}

bool OS_host_address(unsigned* addr) {
  char name[256] = {0};
  // One byte is held back because a name that is cut may come without its terminating zero.
  if (gethostname(name, sizeof name - 1) != 0) return false;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* res = nullptr;
  // Only the first IPv4 address found for the machine's own name is used; it can be a loopback one
  // where the hosts file says so.
  if (getaddrinfo(name, nullptr, &hints, &res) != 0 || !res) return false;
  *addr = ((const sockaddr_in*)res->ai_addr)->sin_addr.s_addr;
  freeaddrinfo(res);
  return true;
}
