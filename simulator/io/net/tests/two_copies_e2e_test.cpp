// Two copies of Aviora on one machine, each in its headless test mode in a
// program folder of its own and each with peer slot 0 at the other: A flies
// the trainer from San Bernardino, B the airliner from Edwards. Once each
// has heard the other and 400 more passes went by, each must fly the other's
// design as its aircraft 1, placed from the network where the other has its
// own aircraft, and neither may have raised an alert.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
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

struct copy_of {
  copy_of(const char* t, const char* d, const char* s) : tag(t), design(d), start(s) {}
  const char* tag;
  const char* design;  // below the program folder, ':' between folders
  const char* start;   // airport, runway end, start kind
  std::string tree;
  int port = 0;  // 0: the program's own port, 49000
};

struct plane_line {
  int index = -1, update_type = -1;
  double lat = 0.0, lon = 0.0, ele = 0.0;
  std::string name;
};

// The planes file's line for aircraft p.
plane_line plane(const std::string& file, int p) {
  std::istringstream in(testkit::read_file(file));
  plane_line l;
  while (in >> l.index >> l.update_type >> l.lat >> l.lon >> l.ele) {
    std::getline(in, l.name);
    l.name.erase(0, l.name.find_first_not_of(' '));
    if (l.index == p) return l;
  }
  return plane_line();
}

// A UDP port nobody holds at the moment.
int free_port() {
  const int s = OS_udp_open(0);
  const int port = s >= 0 ? OS_udp_port(s) : 0;
  OS_udp_close(s);
  return port;
}

std::string script(const copy_of& c, int peer_port) {
  std::ostringstream s;
  s << "plane " << c.design << "\n"
    << "calm\n"
    << "start " << c.start << "\n"
    << "wait 10\n"
    << "peer 0 127.0.0.1 " << peer_port << "\n"
    << "until_peer 20000\n"
    << "wait 400\n"
    << "planes planes.txt\n"
    << "quit\n";
  return s.str();
}

// A shell script that runs both copies at once and waits for both; each
// writes its exit code to exit.txt in its folder. In a network namespace of
// its own the loopback interface is brought up first.
std::string pair_script(const copy_of& a, const copy_of& b, bool namespaced) {
  std::ostringstream s;
  s << "#!/bin/sh\nPATH=/usr/sbin:/sbin:/usr/bin:/bin\n";
  if (namespaced) s << "ip link set lo up || exit 3\n";
  for (const copy_of* c : {&a, &b}) {
    s << "(cd '" << c->tree << "' && ";
    if (c->port)
      s << "AVIORA_NET_PORT=" << c->port << " ";
    else
      s << "unset AVIORA_NET_PORT; ";
    s << "AVIORA_TEST_SCRIPT='" << c->tree << "two.script' ./Aviora >/dev/null 2>&1; echo $? >exit.txt) &\n";
  }
  s << "wait\n";
  return s.str();
}

bool write_program(const std::string& path, const std::string& text) {
  { std::ofstream(path) << text; }
  return std::system(("chmod +x '" + path + "'").c_str()) == 0;
}

// Runs both copies, in a network namespace of their own when asked, and
// checks what each wrote.
void fly_together(copy_of a, copy_of b, bool namespaced) {
  for (copy_of* c : {&a, &b}) {
    c->tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
    ASSERT_FALSE(c->tree.empty());
  }
  std::ofstream(a.tree + "two.script") << script(a, b.port ? b.port : 49000);
  std::ofstream(b.tree + "two.script") << script(b, a.port ? a.port : 49000);
  const std::string pair = a.tree + "pair.sh";
  ASSERT_TRUE(write_program(pair, pair_script(a, b, namespaced)));
  std::string run = pair;
  if (namespaced) {
    run = a.tree + "namespaced.sh";
    ASSERT_TRUE(write_program(run, "#!/bin/sh\nexec unshare -rn '" + pair + "'\n"));
  }
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy",
                                        "AVIORA_TEST_PERIOD=0.02"};
  ASSERT_EQ(OS_run_program(run, a.tree, env, 600.0), 0);

  const copy_of* both[2] = {&a, &b};
  for (int k = 0; k < 2; k++) {
    const copy_of& us = *both[k];
    const copy_of& them = *both[1 - k];
    const std::string log = testkit::read_file(us.tree + "Error.out");
    EXPECT_EQ(testkit::read_file(us.tree + "exit.txt"), "0\n") << us.tag << "\n" << log;
    EXPECT_EQ(log.find("alert "), std::string::npos) << us.tag << "\n" << log;
    const plane_line other = plane(us.tree + "planes.txt", 1);
    const plane_line own = plane(them.tree + "planes.txt", 0);
    ASSERT_EQ(other.index, 1) << us.tag << " wrote no planes file\n" << log;
    ASSERT_EQ(own.index, 0) << them.tag << " wrote no planes file";
    const std::string design(them.design);
    EXPECT_EQ(other.name, design.substr(design.find_last_of(':') + 1)) << us.tag;
    EXPECT_EQ(own.name, other.name) << us.tag;
    EXPECT_EQ(other.update_type, 2) << us.tag << ": placed from the network";
    EXPECT_NEAR(other.lat, own.lat, 1e-5) << us.tag;
    EXPECT_NEAR(other.lon, own.lon, 1e-5) << us.tag;
    std::printf("%s flies %s as its aircraft 1 at %.6f %.6f; %s has it at %.6f %.6f\n", us.tag,
                other.name.c_str(), other.lat, other.lon, them.tag, own.lat, own.lon);
  }
  OS_remove_tree(a.tree);
  OS_remove_tree(b.tree);
}

const char* kTrainer = "Aircraft:General Aviation:Trainer Four:Trainer Four.acf";
const char* kAirliner = "Aircraft:Heavy Metal:Jumbo 400:Jumbo-400.acf";

class UdpTwoCopies : public ::testing::Test {
 protected:
  void SetUp() override { TESTKIT_NEED_DISPLAY(); }
};

TEST_F(UdpTwoCopies, EachFliesTheOthersAircraftOnTestPorts) {
  copy_of a{"A", kTrainer, "KSBD 0 601"}, b{"B", kAirliner, "KEDW 0 601"};
  a.port = free_port();
  b.port = free_port();
  ASSERT_TRUE(a.port > 0 && b.port > 0 && a.port != b.port);
  fly_together(a, b, false);
}

// The same with A on the program's own port, 49000, in a network namespace
// of the test's own, where no other program can hold it.
TEST_F(UdpTwoCopies, EachFliesTheOthersAircraftWithOneOnTheOwnPort) {
  const std::string probe = OS_make_temp_dir();
  ASSERT_FALSE(probe.empty());
  ASSERT_TRUE(write_program(probe + "/probe.sh",
                            "#!/bin/sh\nPATH=/usr/sbin:/sbin:/usr/bin:/bin\n"
                            "exec unshare -rn sh -c 'ip link set lo up' >/dev/null 2>&1\n"));
  const int probed = OS_run_program(probe + "/probe.sh", probe, {}, 30.0);
  OS_remove_tree(probe);
  if (probed != 0) GTEST_SKIP() << "no network namespace can be made here";
  copy_of a{"A", kTrainer, "KSBD 0 601"}, b{"B", kAirliner, "KEDW 0 601"};
  b.port = 49001;
  fly_together(a, b, true);
}

}  // namespace
