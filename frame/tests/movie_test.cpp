// Movie recording: the takes' timing and files with the writer replaced by a
// recorder, the settings window used through posted clicks, and a real take
// written by the movie writer and read back by ffprobe and ffmpeg.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/hl_lang.h"
#include "frame/hl_movie.h"
#include "frame/tests/drawkit_support.h"
#include "frame/tests/list_support.h"
#include "frame/tests/movie_support.h"
#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace ls = list_support;

// ---- the writer and the clock, recorded or passed through -------------------------

struct os_movie;
namespace {

struct recorded_take {
  std::string path;
  int w = 0, h = 0;
  std::vector<int> durations;
  bool closed = false;
};
bool g_record = true;      // false: the real writer
bool g_fake_clock = false;  // the one-second wait runs on a clock of the test's
float g_fake_now = 0.0f;
std::vector<recorded_take> g_takes;
os_movie* const kFake = reinterpret_cast<os_movie*>(0x1000);

struct drawn_text {
  float y;
  std::string text;
};
std::vector<drawn_text> g_texts;

}  // namespace

extern "C" {
os_movie* __real__Z13OS_movie_openRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEiiPS4_(
    const std::string&, int, int, std::string*);
bool __real__Z12OS_movie_addP8os_moviePKhiPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE(
    os_movie*, const uint8_t*, int, std::string*);
bool __real__Z14OS_movie_closeP8os_moviePNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE(
    os_movie*, std::string*);
float __real__Z8time_secv();
void __real__Z12OS_sleep_secd(double);
void __real__Z10OGL_stringiffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEfi(
    int, float, float, const std::string&, float, int);

os_movie* __wrap__Z13OS_movie_openRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEiiPS4_(
    const std::string& path, int w, int h, std::string* err) {
  if (!g_record)
    return __real__Z13OS_movie_openRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEiiPS4_(path, w, h,
                                                                                                 err);
  g_takes.push_back({path, w, h, {}, false});
  return kFake;
}
bool __wrap__Z12OS_movie_addP8os_moviePKhiPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE(
    os_movie* m, const uint8_t* rgba, int duration, std::string* err) {
  if (!g_record)
    return __real__Z12OS_movie_addP8os_moviePKhiPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE(
        m, rgba, duration, err);
  g_takes.back().durations.push_back(duration);
  return true;
}
bool __wrap__Z14OS_movie_closeP8os_moviePNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE(
    os_movie* m, std::string* err) {
  if (!g_record)
    return __real__Z14OS_movie_closeP8os_moviePNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE(m, err);
  g_takes.back().closed = true;
  return true;
}
float __wrap__Z8time_secv() {
  if (!g_fake_clock) return __real__Z8time_secv();
  g_fake_now += 0.25f;
  return g_fake_now;
}
void __wrap__Z12OS_sleep_secd(double s) {
  if (!g_fake_clock) __real__Z12OS_sleep_secd(s);
}
void __wrap__Z10OGL_stringiffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEfi(
    int color, float x, float y, const std::string& s, float dx, int charset) {
  if (color == 42) g_texts.push_back({y - mnw.win_y, s});
  __real__Z10OGL_stringiffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEfi(color, x, y, s, dx, charset);
}
}  // extern "C"

namespace {

// A recorder, the window open, the settings as at first start.
class Movie : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(ls::open());
    LANG_read_texts(std::string(AVIORA_RUN_DIR) + "/Resources/text/english/Aviora.txt");
    g_record = true;
    g_fake_clock = true;
    g_takes.clear();
    testkit::clear_alerts();
    movie_support::first_start_settings("/prog/");
    MOV_init();
    ASSERT_EQ(mnw.has_QT_movie, 1);
  }
  void TearDown() override {
    MOV_close();
    g_fake_clock = false;
    g_record = true;
    ls::set_page(nullptr);
  }
  // Passes of `dt` seconds on the program clock, each ending in the frame's
  // call after the swap.
  static void passes(int n, float dt) {
    for (int k = 0; k < n; k++) {
      mnw.real_time += dt;
      if (mnw.movie_in_prog) MOV_addframe();
    }
  }
};

using MovieTiming = Movie;

TEST_F(MovieTiming, FramesLastFromTheirShowingToTheNextAndTheTakeItsRecordingTime) {
  mnw.real_time = 100.0f;
  MOV_toggle();
  ASSERT_EQ(mnw.movie_in_prog, 1);
  ASSERT_EQ(g_takes.size(), 1u);
  EXPECT_EQ(g_takes[0].path, "/prog/untitled take-1.mov");
  EXPECT_EQ(g_takes[0].w, 320);
  EXPECT_EQ(g_takes[0].h, 240);
  // At 20 frames a second and 50 passes a second every third pass shows a
  // frame, from the take's first pass on; each is written when the next is
  // shown, lasting 36/600 s.
  passes(1, 0.02f);
  const float first = mnw.real_time;
  passes(30, 0.02f);
  EXPECT_EQ(g_takes[0].durations, std::vector<int>(10, 36));
  // A late pass and a long stall: the frame before lasts as long as it was
  // on the screen; the last one until the take ends.
  passes(1, 0.15f);
  passes(1, 2.0f);
  mnw.real_time += 0.5f;
  const float stop = mnw.real_time;
  EXPECT_TRUE(MOV_note().empty());
  MOV_toggle();
  EXPECT_EQ(mnw.movie_in_prog, 0);
  EXPECT_TRUE(g_takes[0].closed);
  const std::vector<int>& d = g_takes[0].durations;
  ASSERT_EQ(d.size(), 13u);
  EXPECT_EQ(std::vector<int>(d.end() - 3, d.end()), (std::vector<int>{90, 1200, 300}));
  int sum = 0;
  for (int v : d) sum += v;
  EXPECT_EQ(sum, std::lround((stop - first) * 600.0));
  EXPECT_TRUE(testkit::alerts().empty());
  // The screen says where the take went, for a few seconds.
  EXPECT_EQ(MOV_note(), "Movie written to /prog/untitled take-1.mov");
  mnw.real_time += 10.0f;
  EXPECT_TRUE(MOV_note().empty());

  // Stopped in the pass of its last frame, that frame still lasts a frame's time.
  MOV_toggle();
  passes(1, 0.02f);
  MOV_toggle();
  EXPECT_EQ(g_takes[1].durations, std::vector<int>{30});
}

// A real take on a pass clock slower than the frame rate (7.7 passes a
// second against 20 frames): as long as its recording, its stamps rising.
TEST_F(MovieTiming, ATakeOnASlowClockLastsItsRecordingTime) {
  const std::string dir = OS_make_temp_dir();
  ASSERT_FALSE(dir.empty());
  movie_support::first_start_settings(dir + "/");
  g_record = false;
  mnw.real_time = 50.0f;
  MOV_toggle();
  ASSERT_EQ(mnw.movie_in_prog, 1);
  passes(1, 0.13f);
  const float first = mnw.real_time;
  passes(76, 0.13f);
  MOV_toggle();
  const float recorded = mnw.real_time - first;
  ASSERT_NEAR(recorded, 9.88f, 0.01f);
  ASSERT_TRUE(testkit::alerts().empty()) << testkit::alerts()[0].line[0];
  const std::string file = dir + "/untitled take-1.mov";
  const std::string out = dir + "/probe.txt";
  std::system(("ffprobe -v error -show_entries format=duration -show_entries packet=pts -of csv=p=0 '" + file +
               "' > '" + out + "' 2>&1")
                  .c_str());
  std::istringstream lines(testkit::read_file(out));
  std::vector<double> numbers;
  for (std::string l; std::getline(lines, l);)
    if (!l.empty()) numbers.push_back(std::stod(l));
  ASSERT_EQ(numbers.size(), 78u) << testkit::read_file(out);  // 77 frames and the duration
  const double duration = numbers.back();
  EXPECT_NEAR(duration, recorded, 0.05 * recorded);
  for (size_t k = 1; k + 1 < numbers.size(); k++) EXPECT_GT(numbers[k], numbers[k - 1]) << k;
  // Played through, the file gives no warning about its timestamps.
  std::system(("ffmpeg -v warning -i '" + file + "' -f null - > '" + out + "' 2>&1").c_str());
  const std::string played = testkit::read_file(out);
  EXPECT_EQ(played.find("onoton"), std::string::npos) << played;
  EXPECT_EQ(played.find("DTS"), std::string::npos) << played;
  OS_remove_tree(dir);
}

TEST_F(MovieTiming, TakesAreNumberedAndAChosenFileStartsAgain) {
  for (int k = 0; k < 2; k++) {
    MOV_toggle();
    MOV_toggle();
  }
  stl.movie_entered_path = "/home/pilot/Circuits.mov";  // a chosen file
  mnw.movie_take = 0;
  MOV_toggle();
  MOV_toggle();
  stl.movie_entered_path = "clips/dawn";  // relative: in the program folder
  MOV_toggle();
  MOV_toggle();
  ASSERT_EQ(g_takes.size(), 4u);
  EXPECT_EQ(g_takes[0].path, "/prog/untitled take-1.mov");
  EXPECT_EQ(g_takes[1].path, "/prog/untitled take-2.mov");
  EXPECT_EQ(g_takes[2].path, "/home/pilot/Circuits take-1.mov");
  EXPECT_EQ(g_takes[3].path, "/prog/clips/dawn take-2.mov");
  for (const recorded_take& t : g_takes) EXPECT_TRUE(t.closed) << t.path;
}

TEST_F(MovieTiming, MisusesAreRefusedWithAMessageAndChangeNothing) {
  // A stop without a take.
  MOV_stoprecord();
  ASSERT_EQ(testkit::alerts().size(), 1u);
  EXPECT_EQ(testkit::alerts()[0].line[0], "Cannot finish record of a movie that was not started!");
  EXPECT_EQ(testkit::alerts()[0].type, ALERT_MESSAGE);
  // A second start while a take is open.
  MOV_toggle();
  MOV_startrecord();
  ASSERT_EQ(testkit::alerts().size(), 2u);
  EXPECT_EQ(testkit::alerts()[1].line[0], "Trying to create a movie but one already exists");
  EXPECT_EQ(g_takes.size(), 1u);
  EXPECT_EQ(mnw.movie_in_prog, 1);
  // The movie's size changed during the take: the take keeps its own.
  mnw.movie_dx = 640;
  mnw.movie_dy = 480;
  passes(3, 0.05f);
  EXPECT_EQ(g_takes[0].w, 320);
  EXPECT_EQ(g_takes.back().durations.size(), 2u) << "the last frame shown waits for the next";
  // Without a recorder the key does nothing.
  MOV_toggle();
  EXPECT_EQ(g_takes.back().durations.size(), 3u);
  mnw.has_QT_movie = 0;
  MOV_toggle();
  EXPECT_EQ(mnw.movie_in_prog, 0);
  EXPECT_EQ(g_takes.size(), 1u);
}

TEST_F(MovieTiming, AMovieLargerThanTheWindowIsHeldToIt) {
  mnw.movie_dx = 1024;
  mnw.movie_dy = 1024;
  MOV_toggle();
  ASSERT_EQ(g_takes.size(), 1u);
  EXPECT_EQ(g_takes[0].w, 1024);
  EXPECT_EQ(g_takes[0].h, mnw.y_res_now);
}

// ---- the settings window ----------------------------------------------------------

using MovieWindow = Movie;

std::vector<std::string> texts_at(float y) {
  std::vector<std::string> out;
  for (const drawn_text& t : g_texts)
    if (t.y == y) out.push_back(t.text);
  return out;
}

TEST_F(MovieWindow, FieldsHoldTheirRanges) {
  ls::set_page([] { manage_mov(); });
  struct row {
    float rate;
    int dx, dy;
    float want_rate;
    int want_dx, want_dy;
  };
  for (const row& r : {row{5.0f, 100, 2000, 10.0f, 160, 1024}, row{120.0f, 2000, 100, 99.0f, 1024, 160},
                       row{25.0f, 640, 480, 25.0f, 640, 480}}) {
    mnw.movie_framerate = r.rate;
    mnw.movie_dx = r.dx;
    mnw.movie_dy = r.dy;
    ls::pass();
    EXPECT_EQ(mnw.movie_framerate, r.want_rate) << r.rate;
    EXPECT_EQ(mnw.movie_dx, r.want_dx) << r.dx;
    EXPECT_EQ(mnw.movie_dy, r.want_dy) << r.dy;
  }
  // A press on the frame rate's tens column steps it by ten.
  ls::click(150.0f + 5.0f, 415.0f + 6.0f);
  EXPECT_EQ(mnw.movie_framerate, 35.0f);
}

TEST_F(MovieWindow, SaysWhetherMoviesCanBeRecorded) {
  ls::set_page([] { manage_mov(); });
  g_texts.clear();
  ls::pass();
  EXPECT_EQ(texts_at(285.0f), std::vector<std::string>{stl.text[723]});
  EXPECT_EQ(texts_at(75.0f), std::vector<std::string>{stl.text[731]});
  mnw.has_QT_movie = 0;
  g_texts.clear();
  ls::pass();
  EXPECT_EQ(texts_at(285.0f), std::vector<std::string>{stl.text[724]});
  EXPECT_EQ(texts_at(255.0f), std::vector<std::string>{stl.text[725]});
  EXPECT_EQ(texts_at(245.0f), std::vector<std::string>{stl.text[726]});
  EXPECT_FALSE(stl.text[724].empty());
}

TEST_F(MovieWindow, ChoosingAFileStartsTheTakesAgain) {
  const std::string dir = OS_make_temp_dir();
  ASSERT_FALSE(dir.empty());
  wrk_path = dir + "/";
  mnw.movie_take = 3;
  ls::set_page([] { manage_mov(); });
  ls::pass();
  // The save dialog: the name it offers erased, another typed, Return.
  ls::script({[] {},
              [] {
                for (int k = 0; k < 12; k++) ls::post_key(0x08);
                ls::post_text("circuits");
              },
              [] {}, [] { ls::post_key(0x0D); }});
  ls::click(35.0f - 17.0f, 321.0f + 3.0f);
  ls::end_script();
  EXPECT_EQ(stl.movie_entered_name, "circuits");
  EXPECT_EQ(mnw.movie_take, 0);
  OS_remove_tree(dir);
}

}  // namespace
