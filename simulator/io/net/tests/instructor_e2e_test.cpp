// Aviora driven by an instructor station: the real program, headless in its
// test mode, with slot 17 at a Python instructor on the loopback network.
// The instructor starts it at another airport, puts an office block 200 m
// ahead of it, places it in the air, fails a system, widens the field of
// view, sends a message and quits it; the program's test script writes
// what a user would see after each step.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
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

struct plane_line {
  int index = -1, update_type = -1;
  double lat = 0.0, lon = 0.0, ele = 0.0;
};

plane_line user_plane(const std::string& file) {
  std::istringstream in(testkit::read_file(file));
  plane_line l;
  std::string name;
  if (in >> l.index >> l.update_type >> l.lat >> l.lon >> l.ele) return l;
  return plane_line();
}

int free_port() {
  const int s = OS_udp_open(0);
  const int port = s >= 0 ? OS_udp_port(s) : 0;
  OS_udp_close(s);
  return port;
}

std::string script(int instructor_port) {
  std::ostringstream s;
  s << "plane Aircraft:General Aviation:Trainer Four:Trainer Four.acf\n"
    << "calm\n"
    << "start KSBD 0 601\n"
    << "wait 10\n"
    << "peer 17 127.0.0.1 " << instructor_port << "\n"
    << "state ready.txt\n"
    << "until_net 20000\n"  // the airport start
    << "wait 30\n"
    << "planes planes_papt.txt\n"
    << "state papt_state.txt\n"
    << "shot obj_before.bmp\n"
    << "until_net 20000\n"  // the object's model and place
    << "wait 5\n"
    << "shot obj_after.bmp\n"
    << "until_net 20000\n"  // the placement
    << "wait 10\n"
    << "planes planes_pmap.txt\n"
    << "until_net 20000\n"  // failure, field of view, message
    << "wait 5\n"
    << "state state.txt\n"
    << "until_net 20000\n"  // quit: the program ends in that pass
    << "wait 3000\n"
    << "quit\n";
  return s.str();
}

class InstructorEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override { TESTKIT_NEED_DISPLAY(); }
};

TEST_F(InstructorEndToEnd, APythonInstructorDrivesAHeadlessAviora) {
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  const int own = free_port(), theirs = free_port();
  ASSERT_TRUE(own > 0 && theirs > 0 && own != theirs);
  std::ofstream(tree + "instructor.script") << script(theirs);
  std::ostringstream run;
  run << "#!/bin/sh\n"
      << "(cd '" << tree << "' && AVIORA_NET_PORT=" << own << " AVIORA_TEST_SCRIPT='" << tree
      << "instructor.script' ./Aviora >/dev/null 2>&1; echo $? >exit.txt) &\n"
      << "PYTHONPATH='" << NET_TESTS_DIR << "' python3 '" << NET_TESTS_DIR << "/instructor.py' '" << tree
      << "' " << theirs << " " << own << " >'" << tree << "instructor.log' 2>&1 &\n"
      << "wait\n";
  const std::string sh = tree + "run.sh";
  std::ofstream(sh) << run.str();
  ASSERT_EQ(std::system(("chmod +x '" + sh + "'").c_str()), 0);
  ASSERT_EQ(OS_run_program(sh, tree, {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy", "AVIORA_TEST_PERIOD=0.02"},
                           600.0),
            0);

  const std::string log = testkit::read_file(tree + "Error.out");
  EXPECT_EQ(testkit::read_file(tree + "exit.txt"), "0\n") << log;
  EXPECT_EQ(log.find("alert "), std::string::npos) << log;
  EXPECT_EQ(testkit::read_file(tree + "instructor.txt"), "quits 1\n")
      << "the instructor gets one QUIT back\n" << testkit::read_file(tree + "instructor.log");

  // The airport start: Edwards' first runway, not San Bernardino.
  const plane_line papt = user_plane(tree + "planes_papt.txt");
  ASSERT_EQ(papt.index, 0) << log;
  EXPECT_NEAR(papt.lat, 34.9056, 0.05);
  EXPECT_NEAR(papt.lon, -117.8836, 0.05);

  // The office block 200 m ahead shows in the middle of the view.
  testkit::bitmap24 before, after;
  ASSERT_TRUE(before.load(tree + "obj_before.bmp"));
  ASSERT_TRUE(after.load(tree + "obj_after.bmp"));
  int box = 0;
  for (int y = after.h / 2; y < after.h * 9 / 10; y++)
    for (int x = after.w * 2 / 5; x < after.w * 3 / 5; x++) {
      int r1, g1, b1, r2, g2, b2;
      before.rgb(x, y, &r1, &g1, &b1);
      after.rgb(x, y, &r2, &g2, &b2);
      box += std::abs(r1 - r2) + std::abs(g1 - g2) + std::abs(b1 - b2) > 24;
    }
  EXPECT_GT(box, 1000) << "the object changes its screen box";

  // The placement: in the air where the map window would put it.
  const plane_line pmap = user_plane(tree + "planes_pmap.txt");
  EXPECT_NEAR(pmap.lat, 34.5, 0.01);
  EXPECT_NEAR(pmap.lon, -117.5, 0.01);
  EXPECT_NEAR(pmap.ele, 2000.0, 50.0);

  // Failure, field of view and the message on show.
  const auto st = testkit::read_state(tree + "state.txt");
  EXPECT_EQ(st.count("fail44") ? st.at("fail44") : -1.0, 6.0);
  EXPECT_EQ(st.count("FOV") ? st.at("FOV") : -1.0, 60.0);
  EXPECT_NE(testkit::read_file(tree + "state.txt").find("message: Climb to three thousand feet\n"),
            std::string::npos);
  OS_remove_tree(tree);
}

}  // namespace
