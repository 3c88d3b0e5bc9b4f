// The fatal-error object: four message lines with the source file and line
// of the code that raised them. Alerts raised on a worker thread travel to
// the main thread in one of these.
#pragma once

#include <string>

class XException {
 public:
  XException(const std::string& c1, const std::string& c2, const std::string& c3,
             const std::string& c4, const std::string& file, int line)
      : c1_(c1), c2_(c2), c3_(c3), c4_(c4), file_(file), line_(line) {}

  // Shows the four lines in a fatal alert; returns only when that alert
  // returns at once.
  void ReportAndQuit() const;

  std::string c1_, c2_, c3_, c4_;
  std::string file_;
  int line_;
};
