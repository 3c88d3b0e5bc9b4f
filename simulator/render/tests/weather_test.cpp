// Real weather (the report file read from disk or fetched from a local HTTP
// server on 127.0.0.1) and the weather's dynamics: drift, gusts and bursts.
// The world update runs as the shell runs it, pass after pass.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "frame/hl_app.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"
#include "simulator/flight/tests/flight_support.h"
#include "simulator/io/http/tests/test_servers.h"
#include "simulator/render/render_services.h"
#include "simulator/render/weather.h"
#include "simulator/shell/world_pass.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/real_weather.h"
#include "simulator/world/tests/metar_fixture.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {

std::vector<int> sounds_played;  // slots handed to SOUND_play_buffer

}  // namespace

extern "C" void __wrap__Z17SOUND_play_bufferiff(int slot, float, float) { sounds_played.push_back(slot); }

namespace {

constexpr double kSbdLat = 34.0953, kSbdLon = -117.2350;

std::string slurp(const std::string& path) {
  std::string s;
  http_test::read_file(path, &s);
  return s;
}

// The world update of one pass of `dt` seconds, on the 20-a-second tick.
void pass(float dt = 0.05f, bool tick = true) {
  mnw.prd_FM = dt;
  mnw.real_time += dt;
  mnw.totl_time += dt;
  mnw.puff20 = tick ? 1 : 0;
  WORLD_math_all_cases();
}

class WeatherFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The airports of the generated database, once for all tests.
    flight_fresh();
    app_path = std::string(AVIORA_RUN_DIR) + "/";
    ear_path = "Resources:Earth nav data:";
    mar_path = "Resources:Mars nav data:";
    ASSERT_EQ(IO_apt(0, ""), 1);
  }
  void SetUp() override {
    real_weather_reset();
    flight_fresh();
    dir_ = testkit::scratch_folder();
    app_path = dir_;
    generated_ = slurp(std::string(AVIORA_RUN_DIR) + "/metar.lwf");
    ASSERT_FALSE(generated_.empty());
    log_path_ = dir_ + "Error.out";
    kept_xer_ = xer;
    xer = std::fopen(log_path_.c_str(), "w");
    sounds_played.clear();
    HL_srand(11);
    atm.lwf_check_minutes = 30.0f;
    atm.lwf_max_vis_nm = 15.0f;
    atm.vis_rep = 20000.0f;
    atm.cld_type[0] = 1;
    atm.base_h_MSL[0] = atm.tops_h_MSL[0] = 2000.0f;
    atm.base_h_MSL[1] = atm.tops_h_MSL[1] = 6000.0f;
    at(kSbdLat, kSbdLon, 353.3f);
  }
  void TearDown() override {
    real_weather_reset();
    if (xer) std::fclose(xer);
    xer = kept_xer_;
  }
  void at(double lat, double lon, float ground) {
    flt[0].dob_lat = lat;
    flt[0].dob_lon = lon;
    flt[0].terrain_y_cg = ground;
  }
  void write_metar(const std::string& text) { http_test::write_file(dir_ + "metar.lwf", text); }
  std::string log() {
    std::fflush(xer);
    return slurp(log_path_);
  }
  std::string dir_, generated_, log_path_;
  FILE* kept_xer_ = nullptr;
};

// ---- the reading -------------------------------------------------------------------------

using RealWeather = WeatherFixture;

TEST_F(RealWeather, TheGeneratedFileAtKsbd) {
  write_metar(generated_);
  atm.use_lwf = 1;
  mnw.prd_FM = 200.0f;  // the visibility reaches its target in this one pass
  real_weather_step();
  ASSERT_EQ(atm.has_lwf, 1);
  EXPECT_EQ(atm.cld_type[0], 3);
  EXPECT_NEAR(atm.base_h_MSL[0], 353.3f + 457.2f, 1.0f);
  EXPECT_EQ(atm.cld_type[1], 1);
  EXPECT_NEAR(atm.base_h_MSL[1], 7973.0f, 1.0f);
  EXPECT_FLOAT_EQ(atm.set_wind_dir_mag[0], 250.0f);
  EXPECT_FLOAT_EQ(atm.set_wind_spd_kts[0], 8.0f);
  EXPECT_NEAR(atm.vis_rep, 16093.0f, 1.0f);
  EXPECT_NEAR(con.sl_P_pas, 101253.0f, 101253.0f * 0.0001f);
}

// Reports at a station of height 0 near (34.5, 20); each row one reading
// and one pass of the limits after it.
TEST_F(RealWeather, ReportsBecomeTheWeather) {
  metar_fixture::add_airport("TWX1", 34.5f, 20.0f, 0.0f);
  struct row {
    const char* groups;
    float rain, tstm, burst;
    int fric;
  } rows[] = {
      {"121700Z 00000KT 10SM -RA SCT030 15/10 A2992", 0.25f, 0, 0, 0},
      {"121700Z 00000KT 10SM +RA BKN030 15/10 A2992", 0.75f, 0, 0, 2},
      // the limits raise the rain to the thunderstorm's
      {"121700Z 00000KT 10SM TS BKN030 15/10 A2992", 0.5f, 0.5f, 0.5f, 1},
      {"121700Z 00000KT 10SM BKN030 15/10 A2992", 0, 0, 0, 0},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.groups);
    real_weather_reset();
    mnw.real_time = 0;
    at(34.5, 20.0, 0.0f);
    write_metar(std::string("METAR TWX1 ") + r.groups + "\n");
    atm.use_lwf = 1;
    atm.rain_set = atm.tstm_set = atm.burst_prob = 0.9f;
    atm.rway_fric_code = 7;
    pass();
    ASSERT_EQ(atm.has_lwf, 1);
    EXPECT_FLOAT_EQ(atm.rain_set, r.rain);
    EXPECT_FLOAT_EQ(atm.tstm_set, r.tstm);
    EXPECT_FLOAT_EQ(atm.burst_prob, r.burst);
    EXPECT_EQ(atm.rway_fric_code, r.fric);
    EXPECT_EQ(atm.rate_change, 0.0f);
  }

  // 20 kt gusting 30 over ground at 500 m: three layers from the lowest.
  real_weather_reset();
  mnw.real_time = 0;
  at(34.5, 20.0, 500.0f);
  write_metar("METAR TWX1 121700Z 27020G30KT 10SM BKN030 15/10 A2992\n");
  pass();
  const float alt[3] = {4500, 8500, 12500}, spd[3] = {20, 40, 80}, gust[3] = {10, 5, 0}, turb[3] = {1.0f, 0.125f, 0};
  for (int l = 0; l < 3; l++) {
    EXPECT_FLOAT_EQ(atm.set_wind_alt_mtrs[l], alt[l]) << l;
    EXPECT_FLOAT_EQ(atm.set_wind_dir_mag[l], 270.0f) << l;
    EXPECT_FLOAT_EQ(atm.set_wind_spd_kts[l], spd[l]) << l;
    EXPECT_FLOAT_EQ(atm.set_shear_spd_kts[l], gust[l]) << l;
    EXPECT_FLOAT_EQ(atm.set_shear_dir[l], gust[l]) << l;
    EXPECT_FLOAT_EQ(atm.set_turb_inc[l], turb[l]) << l;
  }
  EXPECT_EQ(atm.wind_tbl, 0.0f);
}

TEST_F(RealWeather, VisibilityIsHeldAtTheLimitAndApproachedOver200Seconds) {
  metar_fixture::add_airport("TWX2", 34.5f, 21.0f, 0.0f);
  at(34.5, 21.0, 0.0f);
  atm.use_lwf = 1;
  // 30 statute miles (48 km) is held at 15 nm
  write_metar("METAR TWX2 121700Z 00000KT 30SM SKC 15/10 A2992\n");
  atm.vis_rep = 15.0f * con.nmtomtrs;
  for (int k = 0; k < 400; k++) pass();
  EXPECT_NEAR(atm.vis_rep, 27780.0f, 1.0f);

  // from 10 km toward 2 km: 1 - 1/e of the gap in 200 s
  real_weather_reset();
  write_metar("METAR TWX2 121700Z 00000KT 2000 SKC 15/10 A2992\n");
  atm.vis_rep = 10000.0f;
  for (int k = 0; k < 4000; k++) pass();
  EXPECT_NEAR((10000.0f - atm.vis_rep) / 8000.0f, 1.0f - std::exp(-1.0f), 0.002f);
}

// The file is read at once, at every interval and on crossing a whole
// degree: 47.9 to 48.0 reads, -0.5 to 0.5 does not (both are degree 0).
// A weather file read from disk that holds nothing readable is named once
// in the log, however often it is read, until a report reads again.
using MissingFiles = WeatherFixture;

TEST_F(MissingFiles, AGarbageWeatherFileIsNamedOnceInTheLog) {
  atm.use_lwf = 1;
  const char garbage[] = "\x01\xff garbage \x00 not a report\n";
  write_metar(std::string(garbage, sizeof garbage - 1));
  mnw.real_time = 0;
  pass();
  mnw.real_time = atm.lwf_next_check_time + 1.0f;
  pass();
  EXPECT_EQ(atm.has_lwf, 0);
  const std::string named = "(" + dir_ + "metar.lwf)";
  const std::string first = log();
  ASSERT_NE(first.find(named), std::string::npos) << first;
  EXPECT_EQ(first.find(named), first.rfind(named)) << first;
  write_metar(generated_);
  mnw.real_time = atm.lwf_next_check_time + 1.0f;
  pass();
  EXPECT_EQ(atm.has_lwf, 1);
  EXPECT_EQ(log(), first);
}

TEST_F(RealWeather, AWholeDegreeCrossedReadsTheFileAgain) {
  metar_fixture::add_airport("TWX3", 48.0f, 8.5f, 0.0f);
  metar_fixture::add_airport("TWX4", 0.0f, 8.5f, 0.0f);
  const std::string light = "METAR TWX3 121700Z 00000KT 10SM -RA BKN030 15/10 A2992\n"
                            "METAR TWX4 121700Z 00000KT 10SM -RA BKN030 15/10 A2992\n";
  const std::string heavy = "METAR TWX3 121700Z 00000KT 10SM +RA BKN030 15/10 A2992\n"
                            "METAR TWX4 121700Z 00000KT 10SM +RA BKN030 15/10 A2992\n";
  struct row {
    double from, to;
    bool reads;
  } rows[] = {{47.9, 48.0, true}, {-0.5, 0.5, false}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.from);
    real_weather_reset();
    mnw.real_time = 0;
    atm.use_lwf = 1;
    write_metar(light);
    at(r.from, 8.5, 0.0f);
    pass();
    pass();
    ASSERT_FLOAT_EQ(atm.rain_set, 0.25f);
    write_metar(heavy);
    at(r.to, 8.5, 0.0f);
    pass();
    EXPECT_FLOAT_EQ(atm.rain_set, r.reads ? 0.75f : 0.25f);
  }
  // the interval: 30 minutes after the last check
  const float due = atm.lwf_next_check_time;
  EXPECT_NEAR(due, 30.0f * 60.0f, 1.0f);
  mnw.real_time = due - 1.0f;
  pass();
  EXPECT_FLOAT_EQ(atm.rain_set, 0.25f);
  mnw.real_time = due;
  pass();
  EXPECT_FLOAT_EQ(atm.rain_set, 0.75f);
}

// ---- the download ------------------------------------------------------------------------

class RealWeatherDownload : public WeatherFixture {
 protected:
  void SetUp() override {
    WeatherFixture::SetUp();
    atm.use_lwf = 1;
    atm.download_lwf = 1;
  }
  void name_server(const std::string& pref) { std::snprintf(set.lwf_server, sizeof set.lwf_server, "%s", pref.c_str()); }
  // Passes until the transfer ends (at most 20 s); the passes it took.
  int until_done() {
    int passes = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < end) {
      pass();
      passes++;
      if (!atm.lwf_download_object) return passes;
      EXPECT_GE(atm.lwf_percent_downloaded, 0.0f);
      EXPECT_LE(atm.lwf_percent_downloaded, 100.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ADD_FAILURE() << "the transfer did not end";
    return passes;
  }
};

TEST_F(RealWeatherDownload, AWholeFileFromTheServerIsReadInThePassItArrives) {
  const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(generated_.size()) + "\r\n\r\n";
  ASSERT_TRUE(http_test::write_file(dir_ + "reply", reply + generated_));
  http_test::server srv;
  ASSERT_TRUE(srv.start({"reply", dir_ + "reply", "--record", dir_ + "request", "--wait", "0.3", "--then", "hold", "--hold", "5"}));
  name_server("127.0.0.1:" + std::to_string(srv.port()));
  pass();
  ASSERT_NE(atm.lwf_download_object, nullptr);
  EXPECT_EQ(atm.has_lwf, 0);
  // the server answers after 0.3 s, so the transfer runs over passes, and the pass that saw
  // the end read the file
  EXPECT_GT(until_done(), 1);
  EXPECT_EQ(atm.has_lwf, 1);
  EXPECT_EQ(atm.cld_type[0], 3);
  EXPECT_NEAR(atm.base_h_MSL[0], 810.5f, 1.0f);
  EXPECT_EQ(slurp(dir_ + "metar.lwf"), generated_);
  const std::string request = slurp(dir_ + "request");
  EXPECT_EQ(request.rfind("GET /wx/METAR.lwf HTTP/1.1\r\n", 0), 0u) << request;
  EXPECT_NE(request.find("\r\nHost: 127.0.0.1:" + std::to_string(srv.port()) + "\r\n"), std::string::npos) << request;
  EXPECT_FLOAT_EQ(atm.lwf_percent_downloaded, 100.0f);
}

TEST_F(RealWeatherDownload, AFailedDownloadKeepsFileAndWeatherAndTriesAgainAtTheNextCheck) {
  struct row {
    const char* name;
    std::string reply;  // crafted answer; "" for Python's http.server with no file
    const char* server;  // a fixed server preference instead of a local server
  } rows[] = {
      {"404 from http.server", "", nullptr},
      {"a 300", "HTTP/1.1 300 Multiple Choices\r\nContent-Length: 4\r\n\r\nmany", nullptr},
      {"a body cut short", "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\nMETAR KSBD 1217", nullptr},
      {"a closed port", "", "closed"},
      {"an unknown host", "", "weather.invalid"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    real_weather_reset();
    mnw.real_time = 0;
    // the last good reading, from the file on disk
    write_metar(generated_);
    atm.download_lwf = 0;
    pass();
    ASSERT_EQ(atm.has_lwf, 1);
    const int kind0 = atm.cld_type[0];
    const float base0 = atm.base_h_MSL[0], pressure = con.sl_P_pas;

    http_test::server srv;
    std::unique_ptr<NetSocket> closed;
    if (r.server && std::string(r.server) == "closed") {
      closed = std::make_unique<NetSocket>(0, false);  // bound, not listening
      name_server("127.0.0.1:" + std::to_string(closed->LocalPort()));
    } else if (r.server) {
      name_server(r.server);
    } else if (r.reply.empty()) {
      std::filesystem::create_directories(dir_ + "served");
      ASSERT_TRUE(srv.start({"files", dir_ + "served"}));
      name_server("127.0.0.1:" + std::to_string(srv.port()));
    } else {
      ASSERT_TRUE(http_test::write_file(dir_ + "reply", r.reply));
      ASSERT_TRUE(srv.start({"reply", dir_ + "reply", "--no-read", "--then", "close"}));
      name_server("127.0.0.1:" + std::to_string(srv.port()));
    }
    atm.download_lwf = 1;
    atm.lwf_next_check_time = 0;
    const std::string log_before = log();
    pass();  // starts the transfer (a refused connection may end it in this pass)
    const float started = mnw.real_time;
    until_done();
    EXPECT_EQ(atm.lwf_download_object, nullptr) << "the client is dropped";
    EXPECT_EQ(atm.has_lwf, 1);
    EXPECT_EQ(atm.cld_type[0], kind0);
    EXPECT_EQ(atm.base_h_MSL[0], base0);
    EXPECT_EQ(con.sl_P_pas, pressure);
    EXPECT_EQ(slurp(dir_ + "metar.lwf"), generated_);
    EXPECT_NE(log().find("Real weather:", log_before.size()), std::string::npos) << log();
    // the next check starts a new transfer
    EXPECT_NEAR(atm.lwf_next_check_time, started + 30.0f * 60.0f, 0.1f);
    mnw.real_time = atm.lwf_next_check_time;
    pass(0.05f, false);
    EXPECT_NE(atm.lwf_download_object, nullptr);
    real_weather_reset();
  }
}

// Answers that are no real success never replace the file on disk: a
// length that is no number, an empty body, a body cut short, and a server
// that keeps the transfer alive with a byte now and then past the deadline
// (shortened here). The log says why; no part file is left.
class DownloadIntegrity : public RealWeatherDownload {
 protected:
  void TearDown() override {
    real_weather_deadline_sec = 120.0;
    real_weather_max_bytes = 8u * 1024u * 1024u;
    RealWeatherDownload::TearDown();
  }
  // Serves `reply` after reading the request, then acts as `then` says
  // (with the server's options); runs one download to its end
  // over a metar.lwf that holds the generated reports; what the log gained.
  std::string download(const std::string& reply, const std::vector<std::string>& then) {
    write_metar(generated_);
    EXPECT_TRUE(http_test::write_file(dir_ + "reply", reply));
    http_test::server srv;
    std::vector<std::string> args = {"reply", dir_ + "reply"};
    args.insert(args.end(), then.begin(), then.end());
    EXPECT_TRUE(srv.start(args));
    name_server("127.0.0.1:" + std::to_string(srv.port()));
    real_weather_reset();
    mnw.real_time = 0;
    const size_t before = log().size();
    pass();
    until_done();
    return log().substr(before);
  }
};

TEST_F(DownloadIntegrity, AnswersThatAreNoRealSuccessKeepTheFile) {
  real_weather_deadline_sec = 1.0;
  const std::string ok = "HTTP/1.1 200 OK\r\n";
  struct row {
    const char* name;
    std::string reply;
    std::vector<std::string> then;
    const char* why;
  } rows[] = {
      {"a negative length", ok + "Content-Length: -5\r\n\r\n", {"--then", "hold", "--hold", "5"},
       "the body's length is no length"},
      {"a length that is a word", ok + "Content-Length: banana\r\n\r\nMETAR", {"--then", "hold", "--hold", "5"},
       "the body's length is no length"},
      {"a zero length", ok + "Content-Length: 0\r\n\r\n", {"--then", "hold", "--hold", "5"},
       "the body is empty"},
      {"no body before the close", ok + "\r\n", {"--then", "close"}, "the body is empty"},
      {"a body cut short", ok + "Content-Length: 100000\r\n\r\nMETAR KSBD 1217", {"--then", "close"},
       "the body was cut short"},
      {"a trickle past the deadline", ok + "Content-Length: 1000\r\n\r\nMETAR",
       {"--then", "trickle", "--every", "0.1", "--hold", "10"}, "the transfer took longer than allowed"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    const std::string said = download(r.reply, r.then);
    EXPECT_EQ(atm.lwf_download_object, nullptr);
    EXPECT_EQ(slurp(dir_ + "metar.lwf"), generated_);
    EXPECT_FALSE(http_test::file_exists(dir_ + "metar.lwf.part"));
    // (the trickle's server would end it by its close, a body cut short,
    // were it not dropped at its deadline first)
    EXPECT_NE(said.find(std::string("Real weather: the download failed: ") + r.why), std::string::npos) << said;
  }
}

// A report file has a size cap (shortened here): a body announced or
// arriving past it stops the transfer with a line, and nothing beyond the
// cap is kept. Quitting during a download leaves no part file.
using DownloadLimits = DownloadIntegrity;

TEST_F(DownloadLimits, ABodyPastTheCapIsStoppedAndDiscarded) {
  real_weather_max_bytes = 64 * 1024;
  const int kTwentyMb = 20 * 1024 * 1024;
  const std::string ok = "HTTP/1.1 200 OK\r\n";
  for (const std::string& header : {ok + "\r\n", ok + "Content-Length: " + std::to_string(kTwentyMb) + "\r\n\r\n"}) {
    SCOPED_TRACE(header);
    const std::string said = download(header, {"--pad", std::to_string(kTwentyMb), "--then", "close"});
    EXPECT_EQ(slurp(dir_ + "metar.lwf"), generated_);
    EXPECT_FALSE(http_test::file_exists(dir_ + "metar.lwf.part"));
    EXPECT_NE(said.find("Real weather: the download failed: the body is longer than allowed"), std::string::npos)
        << said;
  }
}

TEST_F(DownloadLimits, QuittingDuringADownloadLeavesNoPartFile) {
  write_metar(generated_);
  ASSERT_TRUE(http_test::write_file(dir_ + "reply", "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\nMETAR"));
  http_test::server srv;
  ASSERT_TRUE(srv.start({"reply", dir_ + "reply", "--no-read", "--then", "trickle", "--every", "0.05"}));
  name_server("127.0.0.1:" + std::to_string(srv.port()));
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!http_test::file_exists(dir_ + "metar.lwf.part") && std::chrono::steady_clock::now() < end) {
    pass();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(http_test::file_exists(dir_ + "metar.lwf.part"));
  APP_stop_devices();
  EXPECT_EQ(atm.lwf_download_object, nullptr);
  EXPECT_FALSE(http_test::file_exists(dir_ + "metar.lwf.part"));
  EXPECT_EQ(slurp(dir_ + "metar.lwf"), generated_);
}

TEST_F(RealWeatherDownload, ProgressShowsZeroWhileTheLengthIsUnknown) {
  ASSERT_TRUE(http_test::write_file(dir_ + "reply", "HTTP/1.1 200 OK\r\n\r\n" + generated_.substr(0, 100)));
  http_test::server srv;
  ASSERT_TRUE(srv.start({"reply", dir_ + "reply", "--no-read", "--then", "hold", "--hold", "1"}));
  name_server("127.0.0.1:" + std::to_string(srv.port()));
  bool seen_transfer = false;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < end) {
    pass();
    if (!atm.lwf_download_object) break;
    seen_transfer = true;
    EXPECT_EQ(atm.lwf_percent_downloaded, 0.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(seen_transfer);
  EXPECT_EQ(atm.lwf_download_object, nullptr);
}

TEST_F(RealWeatherDownload, WithoutAServerTheFileOnDiskIsRead) {
  write_metar(generated_);
  set.lwf_server[0] = 0;
  pass();
  EXPECT_EQ(atm.lwf_download_object, nullptr);
  EXPECT_EQ(atm.has_lwf, 1);
  EXPECT_EQ(atm.cld_type[0], 3);
}

TEST(RealWeatherServer, HostAndPortFromThePreference) {
  struct row {
    const char* pref;
    bool ok;
    const char* host;
    int port;
  } rows[] = {
      {"wx.example.net", true, "wx.example.net", 80},
      {"127.0.0.1:8080", true, "127.0.0.1", 8080},
      {"", false, "", 0},
      {":80", false, "", 0},
      {"host:", false, "", 0},
      {"host:0", false, "", 0},
      {"host:65536", false, "", 0},
      {"host:80x", false, "", 0},
      {"bad host", false, "", 0},
      {"host\r\nX-Evil: 1", false, "", 0},
  };
  for (const row& r : rows) {
    std::string host = "unchanged";
    uint16_t port = 1;
    EXPECT_EQ(real_weather_server(r.pref, &host, &port), r.ok) << r.pref;
    if (r.ok) {
      EXPECT_EQ(host, r.host);
      EXPECT_EQ(port, r.port);
    }
  }
}

// ---- dynamics ----------------------------------------------------------------------------

using WeatherDynamics = WeatherFixture;

void weather_pass(float dt) {
  mnw.prd_FM = dt;
  mnw.totl_time += dt;
  mnw.real_time += dt;
  weather_step();
}

TEST_F(WeatherDynamics, DriftNeedsARateAbove001AndBadWeatherOnlyWanders) {
  atm.cld_type[0] = 5;
  atm.base_h_MSL[0] = 1000.0f;
  atm.tops_h_MSL[0] = 3000.0f;
  atm.vis_rep = 20000.0f;
  atm.rain_set = 0.5f;
  atm.rate_change = 0.005f;
  weather_pass(0.02f);
  EXPECT_EQ(atm.base_h_MSL[0], 1000.0f);
  EXPECT_EQ(atm.tops_h_MSL[0], 3000.0f);
  EXPECT_EQ(atm.vis_rep, 20000.0f);
  EXPECT_EQ(atm.rain_set, 0.5f);

  // 0.5 improves: the base rises by 0.001 % a pass, the rain lessens
  atm.rate_change = 0.5f;
  weather_pass(0.02f);
  EXPECT_NEAR(atm.base_h_MSL[0], 1000.01f, 0.001f);
  EXPECT_LT(atm.rain_set, 0.5f);

  // worsening weather with rain 0.9 wanders both ways instead of growing
  atm.rate_change = -1.0f;
  atm.rain_set = 0.9f;
  int up = 0, down = 0;
  for (int k = 0; k < 2000; k++) {
    const float before = atm.rain_set;
    weather_pass(0.02f);
    if (atm.rain_set > before) up++;
    if (atm.rain_set < before) down++;
  }
  EXPECT_GT(up, 500);
  EXPECT_GT(down, 500);
}

// No burst without its likelihood or 300 m above the ground: with no wind
// set, the air stays still.
TEST_F(WeatherDynamics, NoBurstWithoutLikelihoodOrHighAboveTheGround) {
  struct row {
    float prob, agl;
  } rows[] = {{0.0f, 10.0f}, {1.0f, 300.0f}};
  for (const row& r : rows) {
    weather_reset();
    atm.burst_prob = r.prob;
    flt[0].y_agl_mtr = r.agl;
    for (int k = 0; k < 20 * 600; k++) {
      weather_pass(0.05f);
      ASSERT_EQ(weather_burst_state().type, 0) << r.prob << " " << r.agl;
    }
    EXPECT_EQ(atm.wind_X_msc, 0.0f);
    EXPECT_EQ(atm.wind_Y_msc, 0.0f);
  }
}

TEST_F(WeatherDynamics, BurstsComeAMinuteApartAtTheirMostLikelyWithOneWarningEach) {
  atm.burst_prob = 1.0f;
  flt[0].y_agl_mtr = 100.0f;
  veh[0].warn1_EQ = 1;
  set.warn_bb = 1;
  HL_srand(5);
  int starts = 0, gaps = 0;
  double gap_sum = 0, ended_at = -1;
  int was = 0;
  for (int k = 0; k < 20 * 3600 * 10; k++) {
    weather_pass(0.05f);
    const int now = weather_burst_state().type;
    if (now && !was) {
      starts++;
      if (ended_at >= 0) {
        gap_sum += mnw.totl_time - ended_at;
        gaps++;
      }
    }
    if (!now && was) ended_at = mnw.totl_time;
    was = now;
  }
  ASSERT_GT(gaps, 400);
  EXPECT_NEAR(gap_sum / gaps, 60.0, 9.0);
  int warnings = 0;
  for (int s : sounds_played) warnings += s == 50;
  EXPECT_EQ(warnings, starts);

  // without the equipment, no warning
  sounds_played.clear();
  veh[0].warn1_EQ = 0;
  for (int k = 0; k < 20 * 600; k++) weather_pass(0.05f);
  EXPECT_TRUE(sounds_played.empty());
}

// A type-3 burst of 60 kt: 30.87 m/s east at its middle, nothing at its
// ends. With a pass of 0.5 s the wind is the target of that pass.
TEST_F(WeatherDynamics, ABurstBlowsEastAtItsMiddleOnly) {
  struct row {
    float at;
    float east;
  } rows[] = {{0.0f, 0.0f}, {5.0f, 30.87f}, {10.0f, 0.0f}};
  for (const row& r : rows) {
    weather_reset();
    weather_burst& b = weather_burst_state();
    b.type = 3;
    b.on_top = 0;
    b.strt_time = 100.0f;
    b.stop_time = 110.0f;
    b.speed = 60.0f * con.ktstomsc;
    mnw.totl_time = 100.0f + r.at;
    mnw.prd_FM = 0.5f;
    weather_step();
    EXPECT_NEAR(atm.wind_X_msc, r.east, 0.01f) << r.at;
    EXPECT_NEAR(atm.wind_Z_msc, 0.0f, 0.001f);
  }
  // NaN times end the burst and leave the wind a number
  weather_reset();
  weather_burst_state() = {3, 1, NAN, NAN, 30.0f, -5.0f};
  mnw.totl_time = NAN;
  weather_step();
  EXPECT_TRUE(std::isfinite(atm.wind_X_msc));
  EXPECT_TRUE(std::isfinite(atm.wind_Y_msc));
  EXPECT_EQ(weather_burst_state().type, 0);
}

}  // namespace
