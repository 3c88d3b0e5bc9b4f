/*
 * Wraps one system TCP socket in a small state machine and runs host name look-ups on a thread
 * beside the caller. The constructor leaves the state Ready or Error; Connect moves it on,
 * GetStatus confirms a pending connection, and ReadData and WriteData turn a failed call into
 * Disconnected or Error. Look-ups share one process-wide queue: LookupAddressLater adds a job
 * under the lock and hands the caller a second reference to it, and the thread stores the job's
 * address before it sets the done flag.
 */
#include "simulator/io/http/net_socket.h"

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/linux/os.h"

NetSocket::NetSocket(uint16_t inPort, bool inServer) : mPort(inPort) {
  mHandle = OS_tcp_open();
  if (mHandle < 0) {
    socketStatus = pcsbstatus_Error;
    return;
  }
  if (!OS_tcp_no_delay(mHandle))
    std::printf("-----------------------Could not set TCP_NODELAY on port %d-------------\n", (int)inPort);
  if (!OS_tcp_bind(mHandle, inPort)) {
    socketStatus = pcsbstatus_Error;
    return;
  }
  OS_tcp_non_blocking(mHandle);
  if (inServer) {
    mIsAServer = true;
    if (!OS_tcp_listen(mHandle)) {
      std::printf("Could not enable listening!\n");
      socketStatus = pcsbstatus_Error;
    }
  }
}

NetSocket::~NetSocket() { OS_tcp_close(mHandle); }

namespace {
// The look-up thread's queue. Made once and never freed: the thread waits
// on it until the program ends, after the static objects are gone.
struct lookup_queue {
  std::mutex lock;
  std::condition_variable wake;
  std::deque<std::shared_ptr<NetLookup>> jobs;
  bool running = false;
};
lookup_queue& queue() {
  static lookup_queue* q = new lookup_queue;
  return *q;
}

void look_up_names() {
  lookup_queue& q = queue();
  for (;;) {
    // Shared ownership keeps the job alive when its caller drops the pointer before the answer
    // comes. The look-up runs after the lock is released; under the lock, a slow name service
    // would block whoever queues the next name.
    std::shared_ptr<NetLookup> job;
    {
      std::unique_lock<std::mutex> hold(q.lock);
      q.wake.wait(hold, [&] { return !q.jobs.empty(); });
      job = q.jobs.front();
      q.jobs.pop_front();
    }
    job->address = NetSocket::LookupAddress(job->name.c_str());
    // Set last and with release order, so a thread that reads true with an acquire load also sees
    // the address.
    job->done.store(true, std::memory_order_release);
  }
}
}  // namespace

// Starting a thread can take longer than a frame can spare, so it is done
// once, here, rather than at the first look-up.
bool NetSocket::StartupNetworking(bool) {
  lookup_queue& q = queue();
  std::lock_guard<std::mutex> hold(q.lock);
  if (!q.running) {
    try {
      std::thread(look_up_names).detach();
      q.running = true;
    } catch (const std::system_error&) {
    }
  }
  return q.running;
}

std::shared_ptr<NetLookup> NetSocket::LookupAddressLater(const char* inAddress) {
  if (!StartupNetworking(true)) return nullptr;
  auto job = std::make_shared<NetLookup>();
  job->name = inAddress ? inAddress : "";
  lookup_queue& q = queue();
  {
    std::lock_guard<std::mutex> hold(q.lock);
    q.jobs.push_back(job);
  }
  q.wake.notify_one();
  return job;
}

NetSock_Status NetSocket::GetStatus() {
  // A listening socket turns Connecting when OS_tcp_pending gives 1 and returns at once; the
  // connect check below waits for the next call, so one call looks at the system once.
  if (socketStatus == pcsbstatus_Ready && mIsAServer) {
    const int r = OS_tcp_pending(mHandle);
    if (r == 1) return socketStatus = pcsbstatus_Connecting;
    if (r == OS_TCP_CLOSED) return socketStatus = pcsbstatus_Disconnected;
    if (r == OS_TCP_FAILED) return socketStatus = pcsbstatus_Error;
  }
  if (socketStatus == pcsbstatus_Connecting) {
    const int r = OS_tcp_connect_state(mHandle);
    if (r == 0) socketStatus = pcsbstatus_Connected;
    else if (r == OS_TCP_CLOSED) socketStatus = pcsbstatus_Disconnected;
    else if (r == OS_TCP_FAILED) socketStatus = pcsbstatus_Error;
  }
  return socketStatus;
}

void NetSocket::Connect(uint32_t inIP, uint16_t inPort) {
  socketStatus = pcsbstatus_Connecting;
  const int r = OS_tcp_connect(mHandle, inIP, inPort);
  if (r == 0) socketStatus = pcsbstatus_Connected;
  else if (r == OS_TCP_CLOSED) socketStatus = pcsbstatus_Disconnected;
  else if (r == OS_TCP_FAILED) socketStatus = pcsbstatus_Error;
}

int32_t NetSocket::ReadData(void* outBuf, int32_t inLength) {
  const int r = OS_tcp_recv(mHandle, outBuf, inLength);
  if (r > 0) return r;
  // The peer has closed its sending side. Before Release the state stays as it was and the caller
  // gets 0, so ReceivedRelease is what tells this from an idle connection; after Release both
  // directions are finished, and the result is Disconnected and -1.
  if (r == 0) {
    mReceivedRelease = true;
    if (!mSentRelease) return 0;
    socketStatus = pcsbstatus_Disconnected;
    return -1;
  }
  if (r == OS_TCP_AGAIN) return 0;
  socketStatus = r == OS_TCP_CLOSED ? pcsbstatus_Disconnected : pcsbstatus_Error;
  return -1;
}

int32_t NetSocket::WriteData(const void* inBuf, int32_t inLength) {
  const int r = OS_tcp_send(mHandle, inBuf, inLength);
  if (r >= 0) return r;
  if (r == OS_TCP_AGAIN) return 0;
  socketStatus = r == OS_TCP_CLOSED ? pcsbstatus_Disconnected : pcsbstatus_Error;
  return -1;
}

void NetSocket::Disconnect() {
  OS_tcp_shutdown_send(mHandle);
  socketStatus = pcsbstatus_Disconnected;
}

void NetSocket::Release() {
  if (!OS_tcp_shutdown_send(mHandle)) socketStatus = pcsbstatus_Error;
  mSentRelease = true;
}

uint16_t NetSocket::LocalPort() const { return (uint16_t)OS_tcp_port(mHandle); }

uint32_t NetSocket::LookupAddress(const char* inAddress) {
  const uint32_t numeric = OS_tcp_address(inAddress);
  return numeric ? numeric : OS_tcp_lookup(inAddress);
}
