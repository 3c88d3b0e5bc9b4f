// The map windows in Aviora itself, headless, with slot 17 at a Python
// listener standing in for the simulator this copy instructs: the map drawn
// with land, sea and the start airport where it lies; a click that restarts
// the flight there; the instructor map's runway buttons for a typed airport
// and its quit button; and every start and the quit told to the peer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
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

constexpr double kLat = 34.0953, kLon = -117.2350;  // San Bernardino's runway

int free_port() {
  const int s = OS_udp_open(0);
  const int port = s >= 0 ? OS_udp_port(s) : 0;
  OS_udp_close(s);
  return port;
}

struct point {
  double x = 0, y = 0, bx = 0, by = 0;
};
struct rect {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The "mapat" lines: the points in order and the map's rectangle.
void read_map(const std::string& file, std::vector<point>* points, rect* r) {
  std::istringstream in(testkit::read_file(file));
  std::string kind;
  while (in >> kind) {
    if (kind == "point") {
      point p;
      in >> p.x >> p.y >> p.bx >> p.by;
      points->push_back(p);
    } else {
      in >> r->x1 >> r->y1 >> r->x2 >> r->y2;
    }
  }
}

struct datagram {
  std::string label, hex;
  int slot = -1;
};

std::vector<datagram> read_peer(const std::string& file) {
  std::vector<datagram> v;
  std::istringstream in(testkit::read_file(file));
  datagram d;
  while (in >> d.label >> d.slot >> d.hex) v.push_back(d);
  return v;
}

std::string text_of(const std::string& hex) {
  std::string t;
  for (size_t k = 0; k + 1 < hex.size(); k += 2) t += (char)std::stoi(hex.substr(k, 2), nullptr, 16);
  return t;
}

// The chart's colours as they come out lit: open and coastal water green,
// land grey.
bool sea(int r, int g, int b) { return g > r + 60 && g > b + 60; }
bool land(int r, int g, int b) { return std::abs(r - g) < 8 && std::abs(g - b) < 8 && r > 100; }
// A towered airport's symbol: colour 66 (0.15, 0.15, 0.6).
bool tower_blue(int r, int g, int b) { return std::abs(r - 38) < 4 && std::abs(g - 38) < 4 && std::abs(b - 153) < 4; }

TEST(MapEndToEnd, TheMapShowsTheRegionAndStartsWhereClickedWithThePeerTold) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  const int peer = free_port(), own = free_port();
  ASSERT_GT(peer, 0);
  const double east_lon = kLon + 10000.0 / (111319.49 * std::cos(kLat * M_PI / 180.0));
  std::ostringstream s;
  s.precision(9);
  // Window 19's reference field at (40, 695); its first runway's second row
  // ("long", the reciprocal end's 10-nm final) at (136, 639); its quit
  // button at (79, 38).
  s << "wait 50\n"
    << "peer 17 127.0.0.1 " << peer << "\nwait 5\n"
    << "menu 1200\nwait 10\n"
    << "shot map.bmp\n"
    << "mapat " << kLat << " " << kLon << " map.txt\n"
    << "mapat " << kLat << " " << east_lon << " map.txt\n"
    << "mapclick " << kLat << " " << east_lon << "\nwait 10\n"
    << "state clicked.txt\n"
    << "menu 2100\nwait 10\n"
    << "shot chart.bmp\n"
    << "mapat 0 0 chart.txt\n"
    << "menu 1203\nwait 10\n"
    << "click 40 695\nwait 2\n"
    << "key 75\nkey 83\nkey 66\nkey 68\nwait 60\n"
    << "shot instructor.bmp\n"
    << "click 136 639\nwait 10\n"
    << "state papt.txt\n"
    << "click 79 38\nwait 100\n";
  std::ofstream(tree + "map.script") << s.str();
  std::ostringstream run;
  run << "#!/bin/sh\n"
      << "PYTHONDONTWRITEBYTECODE=1 " << testkit::python() << " '" << MAP_TESTS_DIR << "/map_peer.py' " << peer << " '" << tree
      << "peer.txt' 600 >'" << tree << "peer.log' 2>&1 &\n"
      << "sleep 0.5\n"
      << "(cd '" << tree << "' && AVIORA_NET_PORT=" << own << " AVIORA_TEST_SCRIPT='" << tree
      << "map.script' ./Aviora >/dev/null 2>&1; echo $? >exit.txt)\n"
      << "wait\n";
  const std::string sh = tree + "run.sh";
  std::ofstream(sh) << run.str();
  ASSERT_EQ(std::system(("chmod +x '" + sh + "'").c_str()), 0);
  ASSERT_EQ(OS_run_program(sh, tree, {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy", "AVIORA_TEST_PERIOD=0.02"}, 800.0),
            0);
  const std::string errors = testkit::read_file(tree + "Error.out");
  EXPECT_EQ(testkit::read_file(tree + "exit.txt"), "0\n") << errors;
  EXPECT_EQ(errors.find("alert"), std::string::npos) << errors;
  if (const char* dir = std::getenv("AVIORA_SHOT_DIR")) {
    OS_copy_file(tree + "map.bmp", std::string(dir) + "/map_window.bmp");
    OS_copy_file(tree + "instructor.bmp", std::string(dir) + "/instructor_map.bmp");
    OS_copy_file(tree + "chart.bmp", std::string(dir) + "/airport_chart.bmp");
  }

  // The map: land and sea each on a twentieth of it at least, and the
  // airport's symbol where its runway lies.
  std::vector<point> points;
  rect r;
  read_map(tree + "map.txt", &points, &r);
  ASSERT_EQ(points.size(), 2u) << errors;
  testkit::bitmap24 shot;
  ASSERT_TRUE(shot.load(tree + "map.bmp"));
  long water = 0, ground = 0, all = 0;
  for (int y = (int)r.y1 + 1; y < (int)r.y2 && y < shot.h; y++)
    for (int x = (int)r.x1 + 1; x < (int)r.x2 && x < shot.w; x++, all++) {
      int cr = 0, cg = 0, cb = 0;
      shot.rgb(x, y, &cr, &cg, &cb);
      water += sea(cr, cg, cb);
      ground += land(cr, cg, cb);
    }
  ASSERT_GT(all, 0);
  std::printf("map: %ld sea and %ld land of %ld pixels\n", water, ground, all);
  EXPECT_GE(water, all / 20) << "sea";
  EXPECT_GE(ground, all / 20) << "land";
  int symbol = 0;
  for (int y = (int)points[0].by - 10; y <= (int)points[0].by + 10; y++)
    for (int x = (int)points[0].bx - 10; x <= (int)points[0].bx + 10; x++) {
      int cr = 0, cg = 0, cb = 0;
      shot.rgb(x, y, &cr, &cg, &cb);
      symbol += tower_blue(cr, cg, cb);
    }
  EXPECT_GE(symbol, 8) << "San Bernardino's symbol at " << points[0].bx << ", " << points[0].by;

  // The first airport's chart: its symbol in the middle of the map, in the
  // tower's colour or the chart's airport colour (61: 0.2, 0.2, 0.8).
  std::vector<point> chart_points;
  rect c;
  read_map(tree + "chart.txt", &chart_points, &c);
  testkit::bitmap24 chart;
  ASSERT_TRUE(chart.load(tree + "chart.bmp"));
  int middle = 0;
  const int cx = (int)((c.x1 + c.x2) / 2), cy = (int)((c.y1 + c.y2) / 2);
  for (int y = cy - 15; y <= cy + 15; y++)
    for (int x = cx - 15; x <= cx + 15; x++) {
      int cr = 0, cg = 0, cb = 0;
      chart.rgb(x, y, &cr, &cg, &cb);
      middle += tower_blue(cr, cg, cb) || (std::abs(cr - 51) < 4 && std::abs(cg - 51) < 4 && std::abs(cb - 204) < 4);
    }
  EXPECT_GE(middle, 8) << "the chart's airport in the middle of its map";

  // The click 10 km east restarted the user's flight there and closed the map.
  const std::map<std::string, double> clicked = testkit::read_state(tree + "clicked.txt");
  ASSERT_TRUE(clicked.count("lat") && clicked.count("lon") && clicked.count("top_win")) << errors;
  EXPECT_NEAR(clicked.at("lat"), kLat, 0.005);
  EXPECT_NEAR(clicked.at("lon"), east_lon, 0.005);
  EXPECT_EQ(clicked.at("top_win"), 0.0);

  // The peer heard the place, the runway start and the quit, in that order.
  const std::vector<datagram> got = read_peer(tree + "peer.txt");
  ASSERT_EQ(got.size(), 3u) << testkit::read_file(tree + "peer.txt") << testkit::read_file(tree + "peer.log");
  EXPECT_EQ(got[0].label, "PMAP");
  EXPECT_EQ(got[0].slot, 17);
  const std::string pmap = text_of(got[0].hex);
  ASSERT_EQ(pmap.size(), 30u);
  EXPECT_NEAR(std::stoi(pmap.substr(0, 7)) / 10000.0 - 500.0, east_lon, 0.005);
  EXPECT_NEAR(std::stoi(pmap.substr(7, 7)) / 10000.0 - 500.0, kLat, 0.005);
  EXPECT_EQ(pmap.substr(28, 2), "00") << "the user's aircraft";
  // "KSBD", three zero bytes, then 603, runway 0 and the reciprocal end,
  // each most significant byte first.
  EXPECT_EQ(got[1].label, "PAPT");
  EXPECT_EQ(got[1].hex, "4b53424400000000" "0000025b" "00000000" "00000001");
  EXPECT_EQ(got[2].label, "QUIT");
  EXPECT_EQ(got[2].hex, "-") << "an empty payload";
  const std::map<std::string, double> papt = testkit::read_state(tree + "papt.txt");
  ASSERT_TRUE(papt.count("agl"));
  EXPECT_GT(papt.at("agl"), 300.0) << "the 10-nm final starts in the air";
  OS_remove_tree(tree);
}

}  // namespace
