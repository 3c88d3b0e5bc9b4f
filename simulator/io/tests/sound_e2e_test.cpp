// Aviora itself, headless on the runway with its engines running, heard
// through the audio device's capture hook: the engines are loud, and
// opening a window silences every sound.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {

// The level in dBFS of the last `seconds` of a 48 kHz 16-bit stereo WAV
// read with Python's wave module, which also checks the format.
double last_dbfs(const std::string& wav, double seconds) {
  const std::string out = wav + ".level";
  char cmd[2048];
  std::snprintf(cmd, sizeof cmd,
                "%s -c \"import wave,sys,struct,math\n"
                "w=wave.open(sys.argv[1],'rb')\n"
                "assert (w.getframerate(),w.getsampwidth(),w.getnchannels())==(48000,2,2)\n"
                "n=w.getnframes();k=int(48000*%g)\n"
                "assert n>=k,(n,k)\n"
                "w.setpos(n-k);raw=w.readframes(k)\n"
                "s=struct.unpack('<%%dh'%%(len(raw)//2),raw)\n"
                "r=math.sqrt(sum(v*v for v in s)/len(s))\n"
                "open(sys.argv[2],'w').write(str(20*math.log10(max(r,1e-9)/32768)))\" '%s' '%s'",
                testkit::python().c_str(), seconds, wav.c_str(), out.c_str());
  if (std::system(cmd) != 0) return 999.0;
  return std::stod(testkit::read_file(out));
}

TEST(SoundEndToEnd, EnginesAreHeardAndAWindowSilencesThem) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  const std::string script = tree + "sound.script";
  std::ofstream(script) << "wait 300\n"
                        << "menu 911\n"
                        << "wait 100\n"
                        << "shot sound_window.bmp\n"
                        << "quit\n";
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy", "AVIORA_TEST_PERIOD=0.02",
                                        "AVIORA_TEST_SCRIPT=" + script,
                                        "AVIORA_SOUND_CAPTURE=" + tree + "window.wav"};
  ASSERT_EQ(OS_run_program(tree + "Aviora", tree, env, 600.0), 0) << testkit::read_file(tree + "Error.out");
  const std::string errors = testkit::read_file(tree + "Error.out");
  EXPECT_EQ(errors.find("alert"), std::string::npos) << errors;
  // The window as the program shows it, kept for a reviewer.
  if (const char* dir = std::getenv("AVIORA_SHOT_DIR"))
    OS_copy_file(tree + "sound_window.bmp", std::string(dir) + "/sound_window_in_aviora.bmp");
  const double quiet = last_dbfs(tree + "window.wav", 0.5);
  EXPECT_LT(quiet, -70.0) << "the window stops every sound";

  // Only the sound is heard in the second run: its passes run their drawing
  // without the rasteriser.
  std::ofstream(script) << "wait 300\nquit\n";
  std::vector<std::string> env2 = env;
  env2.back() = "AVIORA_SOUND_CAPTURE=" + tree + "running.wav";
  env2.push_back(testkit::kThinDrawing);
  ASSERT_EQ(OS_run_program(tree + "Aviora", tree, env2, 600.0), 0) << testkit::read_file(tree + "Error.out");
  const double loud = last_dbfs(tree + "running.wav", 1.0);
  EXPECT_GT(loud, -45.0) << "the engines on the runway";
  std::printf("engines %.1f dBFS, window open %.1f dBFS\n", loud, quiet);
  OS_remove_tree(tree);
}

}  // namespace
