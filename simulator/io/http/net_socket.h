// A non-blocking TCP stream socket that keeps track of its connection.
//
// It keeps no buffers of its own: every read and write is one non-blocking
// call and every state query makes at most one look with no wait, so its
// owner can drive it from the frame loop. Its one user is the HTTP client,
// which makes one socket per download and deletes it afterwards.
//
// IP addresses are IPv4 in network byte order; ports are in host order.
// Client calling order: LookupAddress, construct with port 0 and no
// listening, Connect, then poll GetStatus; once Connected, WriteData until
// everything is sent, Release, and ReadData until it gives -1 or the owner
// has what it needs; delete.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

enum NetSock_Status : uint8_t {
  pcsbstatus_Ready = 1,         // made and bound, no connection asked for yet
  pcsbstatus_Connecting = 2,    // a connection was asked for and is not confirmed yet
  pcsbstatus_Connected = 3,     // the connection is established
  pcsbstatus_Disconnected = 4,  // closed by either side, or refused
  pcsbstatus_Error = 5,         // a socket call failed in a way that is not a normal close
};

// A name look-up done by the look-up thread; `done` is set once `address`
// holds the answer (0: the name has no address).
struct NetLookup {
  std::string name;
  std::atomic<uint32_t> address{0};
  std::atomic<bool> done{false};
};

// Part of the socket's record; nothing fills or reads it yet.
struct ConnectionData {
  uint32_t localIP = 0;
  uint16_t localPort = 0;
  uint32_t remoteIP = 0;
  uint16_t remotePort = 0;
};

class NetSocket {
 public:
  // A socket bound to `inPort` on every interface (0: any free port), made
  // non-blocking, listening when `inServer` is set. A failed step leaves it
  // in state Error; only a refused TCP_NODELAY is merely printed.
  NetSocket(uint16_t inPort, bool inServer);
  virtual ~NetSocket();
  NetSocket(const NetSocket&) = delete;
  NetSocket& operator=(const NetSocket&) = delete;

  // Starts the thread that looks names up beside the frame loop (the
  // sockets themselves need no start); false when it cannot be started.
  // Called once before the first look-up; later calls do nothing.
  static bool StartupNetworking(bool);

  // The state after at most one look with no wait. A Connected socket learns
  // of a close only through ReadData and WriteData.
  NetSock_Status GetStatus();
  // Starts a connection: Connecting, Connected at once, Disconnected when
  // refused at once, or Error.
  void Connect(uint32_t inIP, uint16_t inPort);
  // Bytes read (more than 0); 0 when nothing waits now, or when the peer has
  // closed its side while this side still sends; -1 when closed or failed.
  int32_t ReadData(void* outBuf, int32_t inLength);
  // Bytes taken (maybe fewer than asked); 0 when none can be taken now; -1
  // when closed or failed.
  int32_t WriteData(const void* inBuf, int32_t inLength);
  // Closes the sending side; the state becomes Disconnected.
  void Disconnect();
  // Closes the sending side and keeps the state: the socket still receives.
  void Release();
  // True once the peer has closed its sending side (a read gave no bytes).
  bool ReceivedRelease() const { return mReceivedRelease; }
  // The local port the socket is bound to; 0 when unknown.
  uint16_t LocalPort() const;

  // The address of a numeric form ("127.0.0.1") without a look-up, else of a
  // host name through the name service, which may wait; 0 when there is none.
  static uint32_t LookupAddress(const char* inAddress);
  // Hands the look-up of `inAddress` to the look-up thread (started here
  // when StartupNetworking was not called) and returns at once; null when
  // the thread cannot run. One look-up at a time: later ones queue.
  static std::shared_ptr<NetLookup> LookupAddressLater(const char* inAddress);

 private:
  int mHandle = -1;    // the system's socket; -1 when none could be made
  uint16_t mPort = 0;  // the local port asked for, in host order
  ConnectionData dataStruct;
  NetSock_Status socketStatus = pcsbstatus_Ready;
  bool mReceivedRelease = false;
  bool mSentRelease = false;
  bool mIsAServer = false;
};
