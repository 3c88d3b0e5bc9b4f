// TCP stream sockets through POSIX, non-blocking, with the system's error
// numbers folded into the few outcomes the callers act on.
#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "platform/linux/os.h"

namespace {

// The outcome of a failed send or receive: try again later, the connection
// has gone, or something else is wrong. Only a send learns of a peer that
// has gone through EPIPE or ESHUTDOWN.
int transfer_failure(int err, bool sending) {
  switch (err) {
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
    case EINTR:
      return OS_TCP_AGAIN;
    case ECONNRESET:
    case ENOTCONN:
    case ETIMEDOUT:
    case ECONNABORTED:
      return OS_TCP_CLOSED;
    case EPIPE:
    case ESHUTDOWN:
      return sending ? OS_TCP_CLOSED : OS_TCP_FAILED;
    default:
      return OS_TCP_FAILED;
  }
}

}  // namespace

int OS_tcp_open() { return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP); }

void OS_tcp_close(int sock) {
  if (sock >= 0) close(sock);
}

bool OS_tcp_no_delay(int sock) {
  const int on = 1;
  return setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0;
}

bool OS_tcp_bind(int sock, int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_ANY);
  a.sin_port = htons((uint16_t)port);
  return bind(sock, (const sockaddr*)&a, sizeof a) == 0;
}

bool OS_tcp_non_blocking(int sock) {
  const int flags = fcntl(sock, F_GETFL, 0);
  return flags >= 0 && fcntl(sock, F_SETFL, flags | O_NONBLOCK) == 0;
}

bool OS_tcp_listen(int sock) { return listen(sock, SOMAXCONN) == 0; }

int OS_tcp_port(int sock) {
  sockaddr_in a{};
  socklen_t n = sizeof a;
  if (sock < 0 || getsockname(sock, (sockaddr*)&a, &n) != 0) return 0;
  return ntohs(a.sin_port);
}

int OS_tcp_connect(int sock, unsigned addr, int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = addr;
  a.sin_port = htons((uint16_t)port);
  if (connect(sock, (const sockaddr*)&a, sizeof a) == 0) return 0;
  if (errno == EINPROGRESS || errno == EAGAIN || errno == EALREADY) return OS_TCP_AGAIN;
  if (errno == ECONNREFUSED) return OS_TCP_CLOSED;
  return OS_TCP_FAILED;
}

int OS_tcp_connect_state(int sock) {
  pollfd p{sock, POLLOUT, 0};
  const int n = poll(&p, 1, 0);
  if (n < 0) return OS_TCP_FAILED;
  if (n == 0 || p.revents == 0) return OS_TCP_AGAIN;
  if (p.revents & POLLNVAL) return OS_TCP_FAILED;
  // A refused attempt also reports the socket writable: only the pending
  // error tells the two apart.
  int err = 0;
  socklen_t len = sizeof err;
  if (getsockopt(sock, SOL_SOCKET, SO_ERROR, &err, &len) != 0) return OS_TCP_FAILED;
  return (err == 0 && (p.revents & POLLOUT) && !(p.revents & POLLERR)) ? 0 : OS_TCP_CLOSED;
}

int OS_tcp_pending(int sock) {
  pollfd p{sock, POLLIN, 0};
  const int n = poll(&p, 1, 0);
  if (n < 0) return OS_TCP_FAILED;
  if (n == 0 || p.revents == 0) return 0;
  return (p.revents & POLLIN) ? 1 : OS_TCP_CLOSED;
}

int OS_tcp_recv(int sock, void* buf, int cap) {
  if (cap <= 0) return OS_TCP_AGAIN;
  const ssize_t got = recv(sock, buf, (size_t)cap, 0);
  if (got >= 0) return (int)got;
  return transfer_failure(errno, false);
}

int OS_tcp_send(int sock, const void* data, int len) {
  if (len <= 0) return 0;
  // MSG_NOSIGNAL: a peer that has gone gives EPIPE here instead of a signal
  // that would end the whole program.
  const ssize_t put = send(sock, data, (size_t)len, MSG_NOSIGNAL);
  if (put >= 0) return (int)put;
  return transfer_failure(errno, true);
}

bool OS_tcp_shutdown_send(int sock) { return shutdown(sock, SHUT_WR) == 0; }

unsigned OS_tcp_address(const char* text) {
  in_addr a{};
  if (!text || !*text || inet_aton(text, &a) == 0) return 0;
  return a.s_addr;
}

unsigned OS_tcp_lookup(const char* name) {
  if (!name || !*name) return 0;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(name, nullptr, &hints, &found) != 0 || !found) return 0;
  unsigned addr = 0;
  for (const addrinfo* p = found; p && !addr; p = p->ai_next)
    if (p->ai_family == AF_INET && p->ai_addr) addr = ((const sockaddr_in*)p->ai_addr)->sin_addr.s_addr;
  freeaddrinfo(found);
  return addr;
}
