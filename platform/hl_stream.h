// The file streams the shared readers and writers use (`inf`, `ouf`).
//
// Input: a standard input stream over a file found as the OS layer finds it
// (exact name first, then ignoring case). In text mode every line end, LF,
// CR LF or a lone CR, reads as one '\n', so readers see the same text
// whichever way the file was written.
//
// Output: a standard output stream that writes to a temporary file beside
// the target; close() puts it in the target's place only when every byte was
// written, and reports a failure with the "could not save" message alert.
// A stream dropped without close() (or by a fatal stop) leaves the old file.
//
// Both read and write numbers in the "C" locale whatever the program's
// locale is.
#pragma once

#include <cstdio>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>

#include "platform/linux/os_files.h"

class hl_inbuf : public std::streambuf {
 public:
  hl_inbuf() = default;
  ~hl_inbuf() override { close(); }
  hl_inbuf(const hl_inbuf&) = delete;
  hl_inbuf& operator=(const hl_inbuf&) = delete;

  bool open(const std::string& platform_path, bool binary);
  void close();
  bool is_open() const { return file_ != nullptr; }

 protected:
  int_type underflow() override;

 private:
  std::FILE* file_ = nullptr;
  bool text_ = false;
  bool after_cr_ = false;  // the last byte was a CR: a LF next belongs to it
  char buf_[16384];
};

class hl_ifstream : public std::istream {
 public:
  hl_ifstream();
  // Opens the file, closing any file held before; sets failbit when the file
  // cannot be opened.
  void open(const std::string& platform_path, bool binary);
  void close();
  bool is_open() const { return buf_.is_open(); }

 private:
  hl_inbuf buf_;
};

class hl_outbuf : public std::streambuf {
 public:
  hl_outbuf() = default;
  ~hl_outbuf() override { abort(); }
  hl_outbuf(const hl_outbuf&) = delete;
  hl_outbuf& operator=(const hl_outbuf&) = delete;

  bool open(const std::string& platform_path);
  // Writes what is buffered and puts the file in place; false on any failure.
  bool commit();
  void abort();
  bool is_open() const { return save_.fd >= 0; }
  bool failed() const { return failed_; }
  // Why opening, writing or committing failed, in the system's words.
  const std::string& reason() const { return save_.reason; }

 protected:
  int_type overflow(int_type ch) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  bool drain();
  OS_save_file save_;
  bool failed_ = false;
  char buf_[16384];
};

class hl_ofstream : public std::ostream {
 public:
  hl_ofstream();
  // Starts writing the file (text and binary are the same on this system:
  // lines end in '\n'); sets failbit when it cannot be created.
  void open(const std::string& platform_path, bool binary);
  // Puts the written file in place of the old one. Returns true when it did;
  // on a failed write raises the "could not save" message alert, leaves the
  // old file whole and returns false. Nothing happens when nothing is open.
  bool close();
  bool is_open() const { return buf_.is_open(); }
  // The path being written (as given to open).
  const std::string& path() const { return path_; }
  // Why the last open or close failed, in the operating system's words.
  const std::string& reason() const { return buf_.reason(); }

 private:
  hl_outbuf buf_;
  std::string path_;
};
