#include "simulator/io/http/http_client.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>

#include "platform/linux/os.h"

namespace {
constexpr int64_t kMaxCount = std::numeric_limits<int32_t>::max();

bool same_letters(const std::string& a, const char* b) {
  const size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; i++)
    if (std::tolower((unsigned char)a[i]) != std::tolower((unsigned char)b[i])) return false;
  return true;
}

// The transfer codings' last entry is "chunked" (names and values without regard to case).
bool is_chunked(const std::map<std::string, std::string>& fields) {
  for (const auto& [name, value] : fields) {
    if (!same_letters(name, "Transfer-Encoding")) continue;
    std::string last = value.substr(value.find_last_of(',') == std::string::npos ? 0 : value.find_last_of(',') + 1);
    last.erase(0, last.find_first_not_of(" \t"));
    last.erase(last.find_last_not_of(" \t") + 1);
    return same_letters(last, "chunked");
  }
  return false;
}

// A length field: decimal digits with blanks around them and nothing else;
// -1 for anything else ("-5", "banana", an empty value) and past 2^31 - 1.
int64_t decimal_length(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return -1;
  const size_t last = text.find_last_not_of(" \t");
  int64_t v = 0;
  for (size_t i = first; i <= last; i++) {
    if (text[i] < '0' || text[i] > '9') return -1;
    v = v * 10 + (text[i] - '0');
    if (v > kMaxCount) return -1;
  }
  return v;
}
}  // namespace

HTTPClient::HTTPClient(const char* inServerIP, uint16_t inPort, const char* inURL, bool inIsPost,
                       const std::map<std::string, std::string>& inExtraFields, const char* inContentBuffer,
                       int32_t inContentBufferLength, const char* inDestFile)
    : mDestFileName(inDestFile ? inDestFile : ""),
      mPort(inPort),
      mStarted(OS_clock_sec()),
      mLastProgress(mStarted) {
  const int32_t content_length = std::max<int32_t>(inContentBufferLength, 0);
  mOutBuf = inIsPost ? "POST " : "GET ";
  mOutBuf += inURL ? inURL : "";
  mOutBuf += " HTTP/1.1\r\n";
  for (const auto& [name, value] : inExtraFields) mOutBuf += name + ": " + value + "\r\n";
  if (inContentBuffer) mOutBuf += "Content-Length: " + std::to_string(content_length) + "\r\n";
  mOutBuf += "\r\n";
  if (inContentBuffer) mOutBuf.append(inContentBuffer, (size_t)content_length);

  // A numeric address needs no look-up; a name's look-up can take seconds,
  // so it runs beside the frame loop and the client reports Connecting
  // meanwhile. Without a look-up thread the client ends in Error, as for a
  // name without an address.
  const uint32_t numeric = OS_tcp_address(inServerIP);
  if (numeric) StartConnection(numeric);
  else if (inServerIP && *inServerIP) mLookup = NetSocket::LookupAddressLater(inServerIP);
}

HTTPClient::~HTTPClient() { Settle(); }

void HTTPClient::TakeLookup() {
  if (!mLookup || !mLookup->done.load(std::memory_order_acquire)) return;
  const uint32_t address = mLookup->address;
  mLookup.reset();
  if (address) StartConnection(address);
}

void HTTPClient::StartConnection(uint32_t address) {
  mResponseNum = -1;
  mSocket = std::make_unique<NetSocket>(0, false);
  mSocket->Connect(address, mPort);
}

HTTPClient_Status HTTPClient::GetStatus() {
  TakeLookup();
  if (mFailed) return httpstatus_Error;
  if (mLookup) return httpstatus_Connecting;
  if (!mSocket) return httpstatus_Error;
  switch (mSocket->GetStatus()) {
    case pcsbstatus_Connecting:
      return httpstatus_Connecting;
    case pcsbstatus_Error:
      Settle();
      return httpstatus_Error;
    case pcsbstatus_Disconnected:
      Settle();
      return mFailed ? httpstatus_Error : httpstatus_Done;
    default:
      break;
  }
  if (!mOutBuf.empty()) return httpstatus_Requesting;
  return mGotWholeHeader ? httpstatus_ReceivingPayload : httpstatus_ReceivingHeaders;
}

bool HTTPClient::IsDone() {
  const HTTPClient_Status s = GetStatus();
  return s == httpstatus_Done || s == httpstatus_Error;
}

float HTTPClient::GetPercentDone() const {
  if (mIncomingLength == -1) return -1.0f;
  if (mIncomingLength == 0) return 100.0f;
  return (float)mReceivedPayload * 100.0f / (float)mIncomingLength;
}

void HTTPClient::DoProcessing() {
  TakeLookup();
  if (mFailed || mSettled) return;
  const double now = OS_clock_sec();
  if (now - mLastProgress > mNoProgressLimit) {
    Fail("no byte arrived within the time allowed");
    return;
  }
  // A server can keep a transfer alive with a byte now and then; the whole
  // transfer has its own deadline.
  if (mTransferLimit > 0.0 && now - mStarted > mTransferLimit) {
    Fail("the transfer took longer than allowed");
    return;
  }
  if (!mSocket) return;
  if (mSocket->GetStatus() == pcsbstatus_Disconnected) Settle();
  if (mSocket->GetStatus() == pcsbstatus_Error) Settle();
  if (mSocket->GetStatus() != pcsbstatus_Connected) return;

  if (!mOutBuf.empty()) {
    const int32_t n = mSocket->WriteData(mOutBuf.data(), (int32_t)std::min<size_t>(mOutBuf.size(), kMaxCount));
    if (n > 0) mOutBuf.erase(0, (size_t)n);
    // Closing the sending side right after the last byte tells the server
    // the request is complete.
    if (mOutBuf.empty()) mSocket->Release();
  }
  char chunk[kReadChunk];
  const int32_t n = mSocket->ReadData(chunk, kReadChunk);
  if (n > 0) {
    mLastProgress = OS_clock_sec();
    mInBuf.append(chunk, (size_t)n);
    ParseMore();
  }
  // A close seen by this call settles the file now, so the destination is
  // in place when the owner next asks IsDone.
  const NetSock_Status s = mSocket->GetStatus();
  if (s == pcsbstatus_Disconnected || s == pcsbstatus_Error) Settle();
}

void HTTPClient::ParseMore() {
  size_t p = 0;  // the bytes before p are taken
  while (!mGotWholeHeader && !mFailed && !mSettled) {
    const size_t end = mInBuf.find("\r\n", p);
    if (end == std::string::npos) {
      if (mHeaderBytes + (mInBuf.size() - p) > kMaxHeaderBytes) Fail("the header is too long");
      break;
    }
    mHeaderBytes += end + 2 - p;
    if (mHeaderBytes > kMaxHeaderBytes) {
      Fail("the header is too long");
      break;
    }
    const std::string line = mInBuf.substr(p, end - p);
    p = end + 2;
    if (!line.empty()) HeaderLine(line);
    // An empty line ends a block; only a final one (200 or more) ends the header.
    else if (mResponseNum >= 200) StartBody();
  }
  if (mFailed || mSettled) {
    mInBuf.clear();
    return;
  }
  mInBuf.erase(0, p);
  if (mGotWholeHeader) Payload();
}

void HTTPClient::HeaderLine(const std::string& line) {
  if (line.compare(0, 5, "HTTP/") == 0) {
    // "HTTP/1.1 200 OK": the code at 9 to 11, the phrase from 13 on; a
    // shorter line gives what it has.
    int32_t code = 0;
    for (size_t i = 9; i < 12 && i < line.size() && line[i] >= '0' && line[i] <= '9'; i++)
      code = code * 10 + (line[i] - '0');
    mResponseNum = code;
    mResponseName = line.size() > 13 ? line.substr(13) : std::string();
    return;
  }
  const size_t colon = line.find(": ");
  // The first occurrence of a name wins.
  if (colon != std::string::npos) mFields.emplace(line.substr(0, colon), line.substr(colon + 2));
}

void HTTPClient::StartBody() {
  mGotWholeHeader = true;
  mChunked = is_chunked(mFields);
  const auto length = mFields.find("Content-Length");
  if (!mChunked && length != mFields.end()) {
    const int64_t v = decimal_length(length->second);
    if (v < 0) {
      Fail("the body's length is no length");
      return;
    }
    if (mBodyLimit > 0 && (uint64_t)v > mBodyLimit) {
      Fail("the body is longer than allowed");
      return;
    }
    mIncomingLength = (int32_t)v;
  }
  if (!mDestFileName.empty()) {
    mDestFile = std::fopen((mDestFileName + ".part").c_str(), "wb");
    if (!mDestFile) {
      Fail("the file could not be written");
      return;
    }
    mPartMade = true;
  }
  if (!mChunked && mIncomingLength == 0) BodyWhole();
}

void HTTPClient::Payload() {
  if (mChunked) {
    ChunkedPayload();
    return;
  }
  size_t take = mInBuf.size();
  // Bytes past the announced length are not part of the body.
  if (mIncomingLength >= 0) take = std::min(take, (size_t)(mIncomingLength - mReceivedPayload));
  if (take && !PutBody(mInBuf.data(), take)) return;
  mInBuf.clear();
  if (mIncomingLength >= 0 && mReceivedPayload >= mIncomingLength) BodyWhole();
}

void HTTPClient::ChunkedPayload() {
  size_t p = 0;
  while (!mFailed && !mSettled) {
    if (mChunkStage == chunk_Size) {
      const size_t end = mInBuf.find("\r\n", p);
      if (end == std::string::npos) {
        if (mInBuf.size() - p > kReadChunk) Fail("a chunk size line is too long");  // none is that long
        break;
      }
      int64_t size = 0;
      size_t i = p;
      for (; i < end && std::isxdigit((unsigned char)mInBuf[i]); i++) {
        const char c = mInBuf[i];
        size = size * 16 + (c <= '9' ? c - '0' : (std::tolower((unsigned char)c) - 'a' + 10));
        if (size > kMaxCount) break;
      }
      if (i == p || size > kMaxCount) {
        Fail("a chunk size is no number");
        break;
      }
      p = end + 2;
      if (size == 0) {  // the last chunk; trailer fields are not needed
        BodyWhole();
        break;
      }
      mChunkLeft = size;
      mChunkStage = chunk_Data;
    } else if (mChunkStage == chunk_Data) {
      const size_t take = (size_t)std::min<int64_t>(mChunkLeft, (int64_t)(mInBuf.size() - p));
      if (take == 0) break;
      if (!PutBody(mInBuf.data() + p, take)) break;
      p += take;
      mChunkLeft -= (int64_t)take;
      if (mChunkLeft == 0) mChunkStage = chunk_DataEnd;
    } else {
      if (mInBuf.size() - p < 2) break;
      if (mInBuf.compare(p, 2, "\r\n") != 0) {
        Fail("a chunk does not end where its size says");
        break;
      }
      p += 2;
      mChunkStage = chunk_Size;
    }
  }
  if (mFailed || mSettled) mInBuf.clear();
  else mInBuf.erase(0, p);
}

bool HTTPClient::PutBody(const char* data, size_t n) {
  if ((int64_t)mReceivedPayload + (int64_t)n > kMaxCount) {
    Fail("the body is too long");
    return false;
  }
  if (mBodyLimit > 0 && (uint64_t)mReceivedPayload + n > mBodyLimit) {
    Fail("the body is longer than allowed");
    return false;
  }
  if (mDestFile) {
    if (std::fwrite(data, 1, n, mDestFile) != n) {
      Fail("the file could not be written");
      return false;
    }
  } else {
    if (mBody.size() + n > kMaxBodyInMemory) {
      Fail("the body is too long");
      return false;
    }
    mBody.append(data, n);
  }
  mReceivedPayload += (int32_t)n;
  return true;
}

void HTTPClient::BodyWhole() {
  mBodyWhole = true;
  // Done from now on, without waiting for the server to close.
  if (mSocket) mSocket->Disconnect();
  Settle();
}

void HTTPClient::Fail(const char* why) {
  if (!mFailed && mFailure.empty()) mFailure = why;
  mFailed = true;
  if (mSocket) mSocket->Disconnect();
  Settle();
}

void HTTPClient::Settle() {
  if (mSettled) return;
  mSettled = true;
  // A final status line whose header never ended is no answer either.
  if (!mGotWholeHeader && mResponseNum >= 200) Fail("the header was cut short");
  if (mGotWholeHeader && !mBodyWhole) {
    // Without a length the body ends at the server's orderly close; a body
    // that stops short of its length, its last chunk or that close is cut.
    if (!mChunked && mIncomingLength < 0 && mSocket && mSocket->ReceivedRelease()) mBodyWhole = true;
    else Fail("the body was cut short");
  }
  if (mDestFile) {
    if (std::fclose(mDestFile) != 0) Fail("the file could not be written");
    mDestFile = nullptr;
  }
  const bool success = !mFailed && mBodyWhole && mResponseNum >= 200 && mResponseNum <= 299;
  if (success && mEmptyBodyFails && mReceivedPayload == 0) Fail("the body is empty");
  if (!mPartMade) return;
  const std::string part = mDestFileName + ".part";
  const bool keep = success && !mFailed;
  if (keep && std::rename(part.c_str(), mDestFileName.c_str()) == 0) return;
  if (keep) Fail("the file could not be put in place");
  std::remove(part.c_str());
}
