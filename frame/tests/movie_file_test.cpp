// A real take: the movie writer's file read back by ffprobe and its first
// frame decoded by ffmpeg, from a window 1,280 pixels wide painted in
// quadrants over the 1,024 columns a take records.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "frame/hl_movie.h"
#include "frame/tests/drawkit_support.h"
#include "frame/tests/movie_support.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"

namespace {

struct rgb {
  int r, g, b;
};
constexpr rgb kTopLeft{220, 30, 30}, kTopRight{30, 200, 30}, kBottomLeft{30, 30, 220},
    kBottomRight{230, 220, 40}, kBeyond{230, 40, 230};

void fill(int x, int y, int w, int h, rgb c) {
  glScissor(x, y, w, h);
  glClearColor((float)c.r / 255.0f, (float)c.g / 255.0f, (float)c.b / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

// The back buffer as the frame leaves it after a pass: four quadrants over
// the lower-left 1,024 x 1,024 pixels, another colour to their right.
void paint() {
  glEnable(GL_SCISSOR_TEST);
  fill(0, 512, 512, 512, kTopLeft);
  fill(512, 512, 512, 512, kTopRight);
  fill(0, 0, 512, 512, kBottomLeft);
  fill(512, 0, 512, 512, kBottomRight);
  fill(1024, 0, mnw.x_res_now - 1024, mnw.y_res_now, kBeyond);
  glDisable(GL_SCISSOR_TEST);
}

// What a command prints, through a file in `dir`.
std::string run(const std::string& cmd, const std::string& dir) {
  const std::string out = dir + "/command.out";
  std::system((cmd + " > '" + out + "' 2>&1").c_str());
  return testkit::read_file(out);
}

bool near(const unsigned char* p, rgb c) {
  return std::abs(p[0] - c.r) < 40 && std::abs(p[1] - c.g) < 40 && std::abs(p[2] - c.b) < 40;
}

TEST(MovieFile, ATakeIsAMovOfJpegFramesAtTheirDurationsTheRightWayUp) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window(1280, 1024));
  ASSERT_EQ(mnw.x_res_now, 1280);
  const std::string dir = OS_make_temp_dir();
  ASSERT_FALSE(dir.empty());
  movie_support::first_start_settings(dir + "/");
  MOV_init();
  ASSERT_EQ(mnw.has_QT_movie, 1);
  mnw.real_time = 10.0f;
  MOV_toggle();
  ASSERT_EQ(mnw.movie_in_prog, 1);
  // Each frame lasts until the next is shown; the last, stopped in its own
  // pass, a frame's time at 20 frames a second.
  std::vector<int> want;
  for (int k = 0; k < 30; k++) {
    paint();
    const bool late = k % 3 == 0;
    mnw.real_time += late ? 0.1f : 0.06f;
    if (k > 0) want.push_back(late ? 60 : 36);
    MOV_addframe();
  }
  want.push_back(30);
  MOV_toggle();
  ASSERT_EQ(mnw.movie_in_prog, 0);
  const std::string file = dir + "/untitled take-1.mov";
  EXPECT_TRUE(testkit::alerts().empty());

  const std::string probe =
      run("ffprobe -v error -select_streams v -show_entries "
          "format=format_name:stream=codec_name,width,height,time_base,nb_frames:frame=pkt_duration "
          "-of json '" + file + "'",
          dir);
  EXPECT_TRUE(std::regex_search(probe, std::regex("\"format_name\": \"[^\"]*\\bmov\\b"))) << probe;
  EXPECT_NE(probe.find("\"codec_name\": \"mjpeg\""), std::string::npos) << probe;
  EXPECT_NE(probe.find("\"width\": 320"), std::string::npos) << probe;
  EXPECT_NE(probe.find("\"height\": 240"), std::string::npos) << probe;
  EXPECT_NE(probe.find("\"time_base\": \"1/600\""), std::string::npos) << probe;
  EXPECT_NE(probe.find("\"nb_frames\": \"30\""), std::string::npos) << probe;
  std::vector<int> got;
  const std::regex dur("\"pkt_duration\": (\\d+)");
  for (std::sregex_iterator it(probe.begin(), probe.end(), dur), end; it != end; ++it)
    got.push_back(std::stoi((*it)[1]));
  EXPECT_EQ(got, want);

  // The first frame as a player shows it: the top-left quadrant at the top
  // left, and the take's right edge the captured 1,024th column, not beyond.
  const std::string raw = dir + "/first.rgb";
  run("ffmpeg -v error -y -i '" + file + "' -frames:v 1 -f rawvideo -pix_fmt rgb24 '" + raw + "'", dir);
  const std::string px = testkit::read_file(raw);
  ASSERT_EQ(px.size(), 320u * 240u * 3u);
  auto at = [&](int x, int y) { return (const unsigned char*)px.data() + ((size_t)y * 320 + (size_t)x) * 3; };
  EXPECT_TRUE(near(at(4, 4), kTopLeft));
  EXPECT_TRUE(near(at(315, 4), kTopRight));
  EXPECT_TRUE(near(at(4, 235), kBottomLeft));
  EXPECT_TRUE(near(at(315, 235), kBottomRight));
  OS_remove_tree(dir);
}

}  // namespace
