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

// A grey page of w x h: rows from the top, dark ink on white.
struct text_page {
  std::vector<unsigned char> grey;
  int w = 0, h = 0;
};

// One line of text read from each page, each set in a white margin, keeping
// to the characters of `allowed`; spaces and carriage returns dropped, all ""
// when the recogniser could not run. The pages go to one run of the
// recogniser, which reads each on its own as a run of its own would: its
// start-up, most of a short read's time, is paid once.
inline std::vector<std::string> read_text_lines(const std::vector<text_page>& pages, const std::string& allowed) {
  namespace fs = std::filesystem;
  static int reads = 0;
  const fs::path dir = fs::temp_directory_path() /
                       ("text_read_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) +
                        "_" + std::to_string(reads++));
  fs::create_directories(dir);
  const std::string list = (dir / "pages.txt").string(), txt = (dir / "page").string();
  std::ofstream names(list);
  for (size_t k = 0; k < pages.size(); k++) {
    const text_page& page = pages[k];
    const int pad = 24, pw = page.w + 2 * pad, ph = page.h + 2 * pad;
    std::vector<unsigned char> grey((std::size_t)pw * ph, 255);
    for (int y = 0; y < page.h; y++)
      std::copy_n(&page.grey[(std::size_t)y * page.w], page.w, &grey[(std::size_t)(pad + y) * pw + pad]);
    const std::string pgm = (dir / ("page" + std::to_string(k) + ".pgm")).string();
    std::ofstream out(pgm, std::ios::binary);
    out << "P5\n" << pw << " " << ph << "\n255\n";
    out.write((const char*)grey.data(), (std::streamsize)grey.size());
    names << pgm << "\n";
  }
  names.close();
  // One thread: the recogniser's own thread pool only slows it on a busy machine.
  const std::string cmd = "OMP_THREAD_LIMIT=1 tesseract '" + list + "' '" + txt +
                          "' --psm 7 -c tessedit_char_whitelist=" + allowed + " >/dev/null 2>&1";
  std::vector<std::string> read(pages.size());
  if (!pages.empty() && std::system(cmd.c_str()) == 0) {
    // The pages' texts in order, a form feed before each but the first.
    std::ifstream in(txt + ".txt", std::ios::binary);
    std::vector<std::string> texts(1);
    for (char c; in.get(c);)
      if (c == '\f')
        texts.emplace_back();
      else
        texts.back() += c;
    if (texts.size() == pages.size())
      for (size_t k = 0; k < pages.size(); k++) {
        // The first line, spaces and carriage returns dropped.
        std::string line = texts[k].substr(0, texts[k].find('\n'));
        line.erase(std::remove_if(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\r'; }),
                   line.end());
        read[k] = line;
      }
  }
  fs::remove_all(dir);
  return read;
}

// One line of text read from a grey page of w x h (rows from the top, dark
// ink on white), as above.
inline std::string read_text_line(const std::vector<unsigned char>& page, int w, int h, const std::string& allowed) {
  return read_text_lines({{page, w, h}}, allowed)[0];
}

}  // namespace testkit
