// One HTTP/1.1 request over one TCP connection, driven from the frame loop
// without ever waiting on the network.
//
// The constructor starts the work (a host name is looked up on a thread of
// its own) and builds the whole request in memory; the owner then calls
// DoProcessing on its polling passes, and each call sends what the socket
// takes, reads at most 1,024 bytes and parses them. The body of a final
// response goes to "<destination>.part", which replaces the destination only
// when the response has a code from 200 to 299 and its whole body arrived;
// anything else leaves the destination as it was.
//
// Calling order: construct; on every polling pass call IsDone and, while it
// is false, DoProcessing; once IsDone is true, GetStatus and GetResponseNum
// tell success from failure; delete.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "simulator/io/http/net_socket.h"

enum HTTPClient_Status : uint8_t {
  httpstatus_Connecting = 0,        // the TCP connection is not established yet
  httpstatus_Requesting = 1,        // request bytes remain to be sent
  httpstatus_ReceivingHeaders = 2,  // the request is sent, the response header is not complete
  httpstatus_ReceivingPayload = 3,  // the final header is complete, the body is arriving
  httpstatus_Done = 4,              // the connection is closed (by either side, or refused)
  httpstatus_Error = 5,             // no connection, a socket failure, or a response that broke a limit
};

class HTTPClient {
 public:
  // inServerIP: a host name or a numeric address. inURL: the request target,
  // sent as it is. inExtraFields: header fields, sent in ascending byte order
  // of their names. inContentBuffer: bytes sent after the header (null: none,
  // and no "Content-Length" field). inDestFile: the destination path (null:
  // the body is only kept in memory).
  HTTPClient(const char* inServerIP, uint16_t inPort, const char* inURL, bool inIsPost,
             const std::map<std::string, std::string>& inExtraFields, const char* inContentBuffer,
             int32_t inContentBufferLength, const char* inDestFile);
  ~HTTPClient();
  HTTPClient(const HTTPClient&) = delete;
  HTTPClient& operator=(const HTTPClient&) = delete;

  HTTPClient_Status GetStatus();
  // True once the status is Done or Error. Done says nothing about success:
  // a refused connection or an early close also end in Done.
  bool IsDone();
  // 100 × body bytes received ÷ the announced length; 100 for a length of
  // 0; -1 while no length is known.
  float GetPercentDone() const;
  // 0 while no connection was started, -1 once it was, then the code of the
  // last status line read.
  int32_t GetResponseNum() const { return mResponseNum; }
  std::string GetResponseName() const { return mResponseName; }
  // One step of work; returns at once.
  void DoProcessing();

  // The longest time without a byte received before the client gives up
  // with Error (60 s unless changed).
  void SetNoProgressLimit(double seconds) { mNoProgressLimit = seconds; }
  // The longest time the whole transfer may take from the constructor on
  // before the client gives up with Error (none unless set): a server that
  // sends a byte now and then never trips the limit above.
  void SetTransferLimit(double seconds) { mTransferLimit = seconds; }
  // The most body bytes taken (none beyond the 2^31 - 1 of the count unless
  // set): a longer body, announced or arriving, ends the transfer in Error
  // and its part file goes.
  void SetBodyLimit(size_t bytes) { mBodyLimit = bytes; }
  // Whether a success with an empty body counts as a failure, for owners to
  // whom an empty file is never an answer (the destination is then kept).
  void SetEmptyBodyFails(bool fails) { mEmptyBodyFails = fails; }
  // Why the client gave up, in a few words ("" when it did not): fixed
  // texts of the client's own, never bytes of the server's.
  const std::string& GetFailure() const { return mFailure; }

  // Limits on what a server can make the client hold.
  static constexpr size_t kMaxHeaderBytes = 64 * 1024;
  static constexpr size_t kMaxBodyInMemory = 16 * 1024 * 1024;
  static constexpr int32_t kReadChunk = 1024;

 private:
  friend struct HTTPClientProbe;  // the response parser's fuzz target hands it bytes

  enum ChunkStage : uint8_t { chunk_Size, chunk_Data, chunk_DataEnd };

  void TakeLookup();
  void StartConnection(uint32_t address);
  void ParseMore();
  void HeaderLine(const std::string& line);
  void StartBody();
  void Payload();
  void ChunkedPayload();
  bool PutBody(const char* data, size_t n);
  void BodyWhole();
  void Fail(const char* why);
  void Settle();

  std::unique_ptr<NetSocket> mSocket;
  std::string mOutBuf;
  std::string mInBuf;
  bool mGotWholeHeader = false;
  int32_t mResponseNum = 0;
  std::string mResponseName;
  std::map<std::string, std::string> mFields;
  std::FILE* mDestFile = nullptr;
  std::string mDestFileName;
  int32_t mIncomingLength = -1;
  int32_t mReceivedPayload = 0;

  std::shared_ptr<NetLookup> mLookup;  // a name look-up still running
  uint16_t mPort = 0;
  bool mFailed = false;    // the client itself gave up: reported as Error
  bool mSettled = false;   // the outcome is known and the file is in place or gone
  bool mBodyWhole = false; // the whole body has arrived
  bool mPartMade = false;  // "<destination>.part" was created
  bool mChunked = false;
  ChunkStage mChunkStage = chunk_Size;
  int64_t mChunkLeft = 0;
  size_t mHeaderBytes = 0;  // header bytes taken so far, interim blocks included
  std::string mBody;        // the body when there is no destination
  double mStarted = 0.0;
  double mLastProgress = 0.0;
  double mNoProgressLimit = 60.0;
  double mTransferLimit = 0.0;
  size_t mBodyLimit = 0;
  bool mEmptyBodyFails = false;
  std::string mFailure;
};
