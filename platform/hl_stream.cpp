/*
 * Puts the standard stream interface over a C file for reading and over the OS_save calls for
 * writing. Input arrives in chunks through underflow, which in text mode turns line ends into
 * '\n'. Output gathers in buf_ and reaches save_ through drain; once a write fails, failed_ blocks
 * further writes to save_ until the next open. Closing the output stream commits the save or
 * aborts it.
 */
#include "platform/hl_stream.h"

#include <cstring>
#include <locale>

#include "platform/io_utils.h"

// ---- input ------------------------------------------------------------------------------

bool hl_inbuf::open(const std::string& platform_path, bool binary) {
  close();
  std::string found = OS_find_path(platform_path);
  if (found.empty()) return false;
  // Opened as binary even for text, so underflow sees the raw line ends.
  file_ = std::fopen(found.c_str(), "rb");
  if (!file_) return false;
  text_ = !binary;
  after_cr_ = false;
  setg(buf_, buf_, buf_);
  return true;
}

void hl_inbuf::close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  setg(buf_, buf_, buf_);
}

hl_inbuf::int_type hl_inbuf::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (!file_) return traits_type::eof();
  for (;;) {
    std::size_t n = std::fread(buf_, 1, sizeof buf_, file_);
    if (n == 0) return traits_type::eof();
    if (text_) {
      // CR LF and a lone CR become '\n', in place: the text only shrinks.
      std::size_t out = 0;
      for (std::size_t i = 0; i < n; i++) {
        char c = buf_[i];
        // The flag is a member so that a CR at the end of one chunk still pairs with an LF opening
        // the next. The bytes a CR LF b CR CR c come out as a, b, an empty line and c.
        if (after_cr_) {
          after_cr_ = false;
          if (c == '\n') continue;
        }
        if (c == '\r') {
          after_cr_ = true;
          c = '\n';
        }
        buf_[out++] = c;
      }
      n = out;
      if (n == 0) continue;  // the chunk was only the LF of a CR LF
    }
    setg(buf_, buf_, buf_ + n);
    return traits_type::to_int_type(*gptr());
  }
}

// The buffer is a member, built after the base class, so the base starts without one and init
// attaches it here.
hl_ifstream::hl_ifstream() : std::istream(nullptr) {
  init(&buf_);
  imbue(std::locale::classic());
}

void hl_ifstream::open(const std::string& platform_path, bool binary) {
  // The classic locale keeps '.' as the decimal point whatever the global locale is.
  imbue(std::locale::classic());
  if (buf_.open(platform_path, binary))
    clear();
  else
    setstate(std::ios::failbit);
}

// The state flags are not cleared here; that is left to the next successful open.
void hl_ifstream::close() {
  if (!buf_.is_open()) {
    setstate(std::ios::failbit);
    return;
  }
  buf_.close();
}

// ---- output -----------------------------------------------------------------------------

bool hl_outbuf::open(const std::string& platform_path) {
  abort();
  failed_ = false;
  if (!OS_save_begin(platform_path, save_)) return false;
  setp(buf_, buf_ + sizeof buf_);
  return true;
}

bool hl_outbuf::drain() {
  std::size_t n = (std::size_t)(pptr() - pbase());
  if (n && !failed_ && !OS_save_write(save_, pbase(), n)) failed_ = true;
  setp(buf_, buf_ + sizeof buf_);
  return !failed_;
}

// Draining frees the buffer, so ch has room; an eof argument only drains.
hl_outbuf::int_type hl_outbuf::overflow(int_type ch) {
  if (!is_open() || !drain()) return traits_type::eof();
  if (!traits_type::eq_int_type(ch, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
  }
  return traits_type::not_eof(ch);
}

// A block that does not fit needs the drain first, or it would land ahead of bytes written
// earlier.
std::streamsize hl_outbuf::xsputn(const char* s, std::streamsize n) {
  if (!is_open() || failed_) return 0;
  std::streamsize room = epptr() - pptr();
  if (n <= room) {
    std::memcpy(pptr(), s, (std::size_t)n);
    pbump((int)n);
    return n;
  }
  // A large block goes straight to the file once the buffer is out.
  if (!drain() || !OS_save_write(save_, s, (std::size_t)n)) {
    failed_ = true;
    return 0;
  }
  return n;
}

int hl_outbuf::sync() {
  if (!is_open()) return -1;
  return drain() ? 0 : -1;
}

bool hl_outbuf::commit() {
  if (!is_open()) return false;
  if (!drain()) {
    abort();
    return false;
  }
  setp(nullptr, nullptr);
  return OS_save_commit(save_);
}

void hl_outbuf::abort() {
  OS_save_abort(save_);
  setp(nullptr, nullptr);
}

hl_ofstream::hl_ofstream() : std::ostream(nullptr) {
  init(&buf_);
  imbue(std::locale::classic());
}

void hl_ofstream::open(const std::string& platform_path, bool /*binary*/) {
  imbue(std::locale::classic());
  path_ = platform_path;
  if (buf_.open(platform_path))
    clear();
  else
    setstate(std::ios::failbit);
}

bool hl_ofstream::close() {
  if (!buf_.is_open()) return false;
  bool ok;
  // A stream failed for any reason, not only a write error, gives up the save.
  if (fail() || buf_.failed()) {
    buf_.abort();
    ok = false;
  } else {
    ok = buf_.commit();
  }
  if (!ok) {
    setstate(std::ios::badbit);
    IO_alert_save_failed(path_, buf_.reason());
  }
  return ok;
}
