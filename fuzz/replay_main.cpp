// Feeds every file of the corpora named on the command line (files or
// folders, searched below) to the fuzz target once, as libFuzzer would, so
// the suite replays each target's corpus with the ordinary compiler.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "fuzz/fuzz_support.h"

namespace {

// The file is read in one call: a character at a time, through the
// sanitizers' checks of every iterator step, reading took half of a replay.
int feed(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  std::vector<char> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
  if (size < 0 || !in.seekg(0) || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    std::fprintf(stderr, "cannot read %s\n", file.c_str());
    return 1;
  }
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  int fed = 0, failed = 0;
  for (int i = 1; i < argc; i++) {
    const fs::path p = argv[i];
    if (fs::is_directory(p)) {
      for (const fs::directory_entry& e : fs::recursive_directory_iterator(p)) {
        if (!e.is_regular_file()) continue;
        failed += feed(e.path());
        fed++;
      }
    } else {
      failed += feed(p);
      fed++;
    }
  }
  std::printf("%d inputs replayed\n", fed);
  // A corpus that went missing would make the replay pass unseen.
  if (fed == 0) {
    std::fprintf(stderr, "no inputs found\n");
    return 1;
  }
  return failed ? 1 : 0;
}
