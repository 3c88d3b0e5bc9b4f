// The window system's library and the speech synthesiser are loaded when
// first used, not at every start: a program that links the window, sound,
// joystick and speech code but never uses them (most test programs) does
// not map them and the fifty libraries they bring.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/linux/os.h"
#include "platform/linux/os_speech.h"

namespace {

// The files mapped into this process now.
std::string mapped_now() {
  std::ifstream f("/proc/self/maps");
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Taken while the program starts, before any test has run.
const std::string g_mapped_at_start = mapped_now();

bool has(const std::string& maps, const char* library) { return maps.find(library) != std::string::npos; }

void no_samples(const int16_t*, int) {}

TEST(StartLibraries, WindowAndSpeechLibrariesAreLoadedOnlyWhenFirstUsed) {
  ASSERT_TRUE(has(g_mapped_at_start, "libstdc++.so")) << "the process's mappings could not be read";
  EXPECT_FALSE(has(g_mapped_at_start, "libSDL2-2.0.so"));
  EXPECT_FALSE(has(g_mapped_at_start, "libespeak-ng.so"));
  // The event queue needs no display: it loads the window system's library.
  ASSERT_TRUE(OS_events_start());
  EXPECT_TRUE(has(mapped_now(), "libSDL2-2.0.so"));
  ASSERT_TRUE(OS_speech_start(no_samples)) << "espeak-ng-data is installed by tools/install-deps.sh";
  EXPECT_TRUE(has(mapped_now(), "libespeak-ng.so"));
  OS_speech_stop();
}

}  // namespace
