// Text read back from a picture by the outside text recogniser (tesseract),
// for tests that check what a person would read.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testkit {

// One line of text read from a grey page of w x h (rows from the top, dark
// ink on white) set in a white margin, keeping to the characters of
// `allowed`; spaces and carriage returns dropped, "" when the recogniser
// could not run.
inline std::string read_text_line(const std::vector<unsigned char>& page, int w, int h, const std::string& allowed) {
  namespace fs = std::filesystem;
  const int pad = 24, pw = w + 2 * pad, ph = h + 2 * pad;
  std::vector<unsigned char> grey((std::size_t)pw * ph, 255);
  for (int y = 0; y < h; y++)
    std::copy_n(&page[(std::size_t)y * w], w, &grey[(std::size_t)(pad + y) * pw + pad]);
  static int reads = 0;
  const fs::path dir = fs::temp_directory_path() /
                       ("text_read_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) +
                        "_" + std::to_string(reads++));
  fs::create_directories(dir);
  const std::string pgm = (dir / "page.pgm").string(), txt = (dir / "page").string();
  std::ofstream out(pgm, std::ios::binary);
  out << "P5\n" << pw << " " << ph << "\n255\n";
  out.write((const char*)grey.data(), (std::streamsize)grey.size());
  out.close();
  // One thread: the recogniser's own thread pool only slows it on a busy machine.
  const std::string cmd = "OMP_THREAD_LIMIT=1 tesseract '" + pgm + "' '" + txt +
                          "' --psm 7 -c tessedit_char_whitelist=" + allowed + " >/dev/null 2>&1";
  std::string read;
  if (std::system(cmd.c_str()) == 0) {
    std::ifstream in(txt + ".txt");
    std::getline(in, read);
  }
  fs::remove_all(dir);
  read.erase(std::remove_if(read.begin(), read.end(), [](char c) { return c == ' ' || c == '\r'; }), read.end());
  return read;
}

}  // namespace testkit
