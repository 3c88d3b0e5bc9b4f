// The airport database reader and writer, built as the simulator (records in
// metres) and as the scenery editor (records in the file's feet).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "platform/hl_exception.h"
#include "platform/io_utils.h"
#include "simulator/world/nav_db.h"
#include "simulator/world/tests/world_files.h"

using namespace world_test;

namespace {

// The runway columns after the lighting code, by version.
std::string rwy_tail(int version, const char* v702, const char* v701) {
  // The leading blank belongs to the tail, so a version 600 row ends right after the lighting
  // code. From 702 on the five columns are surface, shoulder, markings, roughness and dis_left;
  // 701 has the shoulder alone.
  if (version >= 702) return std::string(" ") + v702;
  if (version == 701) return std::string(" ") + v701;
  return "";
}

// One file of each version holding the same two airports.
std::string airports(int version) {
  // The 3 in the millions of the older code has to come back as surface 164, with the code itself
  // reduced to 124126, the same as in the newer files.
  const int main_code = version >= 702 ? 124126 : 3124126;  // older files: grass in the millions
  std::string t = "I\n" + std::to_string(version) + " Test airports\n\n";
  t += "1   1159 1 1 ABCD1 -Alpha Field\n";
  t += "10  34.100000 -117.200000 06x  72.000 10000 1200.0300  100.0100  200 " +
       std::to_string(main_code) + rwy_tail(version, "2 1 3 0.25 1", "1") + "\n";
  // The two taxiways share the name xA1 but differ in place and length. They must both be kept and
  // not be reported as duplicate runways.
  t += "10  34.101000 -117.201000 xA1  72.000  4000    0.0500    0.0000   50 0" +
       rwy_tail(version, "1 0 0 0.25 0", "0") + "\n";
  t += "10  34.101500 -117.201500 xA1  72.000  3000    0.0000    0.0000   50 0" +
       rwy_tail(version, "1 0 0 0.25 0", "0") + "\n";
  t += "14  34.102000 -117.203000  80 1 Tower Viewpoint\n";
  t += "18  34.103000 -117.204000 1 Rotating Beacon\n";
  t += "19  34.104000 -117.205000 1 Windsock\n";
  // The double blank and the trailing blank in this name are deliberate: the reader has to keep
  // them, and in a CR LF file it must not take the CR into the name.
  t += "15  34.105000 -117.206000 -90.00 Gate  1 \n";
  t += "15  34.106000 -117.207000 720.00 Gate 2\n";
  t += "50 12785 ALPHA ATIS\n";
  // Two rows with the same code, to show which one survives.
  t += "54 11930 OLD TWR\n";
  t += "54 11940 ALPHA TWR\n";
  // This airport has no ramp start, which makes the simulator build add one, and its identifier
  // differs from the first airport's only in the fifth character.
  t += "\n17    500 0 0 ABCD2 Roof Pad\n";
  t += "10  34.200000 -117.300000 H1x   0.000    60    0.0000    0.0000   60 0" +
       rwy_tail(version, "7 0 0 0.25 0", "0") + "\n";
  t += "99\n";
  return t;
}

// Reads the same airports through each supported version and both line ends, comparing against a
// table of what each version can carry. Columns a version lacks are expected at the reader's
// defaults.
TEST(AirportFile, EveryVersionInEitherLineEndReadsTheRecordsOfItsTable) {
  const struct {
    int version;
    int surf_tex, code, shoulder, markings;
    float roughness;
    // The last tower column counts from 715 on, so earlier versions expect twr_vis 0. In 701 and
    // 600 the roughness falls back to 0.5, and taxiways get markings 3 and dis_left 0 where the
    // main runway gets 0 and 1.
    int dis_left, twr_vis, taxi_surf, taxi_markings, taxi_dis_left;
  } cases[] = {
      {715, 163, 124126, 1, 3, 0.25f, 1, 1, 162, 0, 0},
      {703, 163, 124126, 1, 3, 0.25f, 1, 0, 162, 0, 0},
      {702, 163, 124126, 1, 3, 0.25f, 1, 0, 162, 0, 0},
      {701, 164, 124126, 1, 0, 0.5f, 1, 0, 0, 3, 0},
      {600, 164, 124126, 0, 0, 0.5f, 1, 0, 0, 3, 0},
  };
  const std::string dir = use_test_folder();
  for (const auto& c : cases) {
    for (bool crlf : {false, true}) {
      SCOPED_TRACE(std::to_string(c.version) + (crlf ? " CR LF" : " LF"));
      write(ear_path + "apt.dat", airports(c.version), crlf);
      // Three blank airports are put in first: a read that appended would end with five airports
      // instead of two.
      vec_apt.assign(3, zero_apt);  // a default read replaces everything
      apt_hash.clear();
      ASSERT_EQ(IO_apt(0, ""), 1);
      EXPECT_EQ(copyright_apt, "Test airports");
      ASSERT_EQ(vec_apt.size(), 2u);
      const vec_apt_struct& a = vec_apt[0];
      EXPECT_EQ(a.apt_type, 1);
      // Compared as five raw bytes, because an identifier that fills all five has no terminator to
      // stop a string comparison.
      EXPECT_EQ(std::memcmp(a.apt_id, "ABCD1", 5), 0);
      // The simulator build turns the leading dash into a blank; the editor build keeps it so that
      // it can be written back.
      EXPECT_EQ(a.apt_name, sim() ? " Alpha Field" : "-Alpha Field");
      EXPECT_FLOAT_EQ(a.h, rec_ft(1159));
      EXPECT_EQ(a.atc_twr, 1);
      EXPECT_EQ(a.def_bld, 1);
      ASSERT_EQ(a.rwy.size(), 3u);
      const vec_rwy_struct& r = a.rwy[0];
      EXPECT_FLOAT_EQ(r.lat, 34.1f);
      EXPECT_FLOAT_EQ(r.lon, -117.2f);
      EXPECT_EQ(std::memcmp(r.num_str, "06x", 3), 0);
      EXPECT_FLOAT_EQ(r.psi_true, 72.0f);
      EXPECT_FLOAT_EQ(r.len, rec_ft(10000));
      EXPECT_FLOAT_EQ(r.width, rec_ft(200));
      // Scaling the packed value would mix its halves: 1200.03 times 0.3048 is 365.7691, which
      // would unpack to 365 and 7691 feet instead of 1200 and 300.
      EXPECT_FLOAT_EQ(r.disp, 1200.03f);  // packed feet are never converted
      EXPECT_FLOAT_EQ(r.blast, 100.01f);
      EXPECT_EQ(r.code, c.code);
      EXPECT_EQ(r.surf_tex, c.surf_tex);
      EXPECT_EQ(r.shoulder, c.shoulder);
      EXPECT_EQ(r.markings, c.markings);
      EXPECT_FLOAT_EQ(r.roughness, c.roughness);
      EXPECT_EQ(r.dis_left, c.dis_left);
      EXPECT_EQ(a.rwy[1].surf_tex, c.taxi_surf);
      EXPECT_EQ(a.rwy[1].markings, c.taxi_markings);
      EXPECT_EQ(a.rwy[1].dis_left, c.taxi_dis_left);
      EXPECT_FLOAT_EQ(a.twr_lat, 34.102f);
      EXPECT_FLOAT_EQ(a.twr_hgt, rec_ft(80));
      EXPECT_EQ(a.twr_vis, c.twr_vis);
      EXPECT_FLOAT_EQ(a.bcn_lon, -117.204f);
      EXPECT_EQ(a.bcn_typ, 1);
      ASSERT_EQ(a.soc.size(), 1u);
      EXPECT_EQ(a.soc[0].lit, 1);
      ASSERT_EQ(a.sta.size(), 2u);
      // -90 gains one turn and becomes 270. The second ramp's 720 comes down to 360 and stays
      // there, since 360 itself is within the accepted range.
      EXPECT_FLOAT_EQ(a.sta[0].psi, 270.0f);
      EXPECT_EQ(a.sta[0].sta_name, "Gate  1 ");
      EXPECT_FLOAT_EQ(a.sta[1].psi, 360.0f);
      EXPECT_EQ(a.int_AWOS, 12785);
      EXPECT_EQ(a.str_AWOS, "ALPHA ATIS");
      EXPECT_EQ(a.int_tower, 11940);  // a second row of a code replaces the first
      EXPECT_EQ(a.str_tower, "ALPHA TWR");
      EXPECT_EQ(a.int_ground, 0);

      const vec_apt_struct& pad = vec_apt[1];
      EXPECT_EQ(pad.apt_type, 17);
      // Surface column 7 becomes 169, the same step of 161 that turns 2 into 163. The older rows
      // carry no surface for the pad, so it stays 0.
      EXPECT_EQ(pad.rwy[0].surf_tex, c.version >= 702 ? 169 : 0);
      // No ramp start in the file: the simulator adds one on the first runway.
      if (sim()) {
        ASSERT_EQ(pad.sta.size(), 1u);
        EXPECT_EQ(pad.sta[0].sta_name, "Default");
        EXPECT_FLOAT_EQ(pad.sta[0].lat, 34.2f);
        EXPECT_FLOAT_EQ(pad.sta[0].lon, -117.3f);
        EXPECT_FLOAT_EQ(pad.sta[0].psi, 0.0f);
      } else {
        EXPECT_TRUE(pad.sta.empty());
      }
      // ABCD1 and ABCD2 share their first four bytes: one entry, the first airport.
      EXPECT_EQ(apt_hash.size(), 1u);
      EXPECT_EQ(apt_hash.at(apt_hash_key("ABCD")), 0);
      // The current airport index is left on the last airport read.
      EXPECT_EQ(apt_wrl, 1);
      EXPECT_EQ(testkit::alerts().size(), 0u);
    }
  }
}

// In the default database these faults stop the read: one fatal alert with four fixed lines, then
// an XException. The airport's name is part of the text, so the table also checks that the right
// airport is blamed.
TEST(AirportFile, FatalErrorsShowTheirFourLines) {
  const std::string head = "I\n715 x\n";
  const std::string a1 = "1 100 0 0 AAA First\n";
  const std::string rwy = "10 1.0 2.0 09x 90 3000 0 0 75 0 1 0 0 0.25 0\n";
  const struct {
    const char* what;
    std::string text;
    std::string lines[4];
    // The editor build accepts runways under a foot, so for those cases it must read the file
    // without an alert.
    bool simulator_only;
  } cases[] = {
      {"no runway before the next airport", head + a1 + "1 100 0 0 BBB Second\n" + rwy + "99\n",
       {"Airport found with no runways!", "Intolerable!", "It is:", "First"}, false},
      {"no runway at the end", head + a1 + rwy + "1 100 0 0 BBB Second\n99\n",
       {"Airport found with no runways!", "Intolerable!", "It is:", "Second"}, false},
      {"duplicate runways", head + a1 + rwy + rwy + "99\n",
       {"Oops!", "I found duplicate runways at the following airport:", "First",
        "You better delete the dup runways!"}, false},
      {"narrow runway", head + a1 + "10 1.0 2.0 09x 90 3000 0 0 0.5 0 1 0 0 0.25 0\n99\n",
       {"The apt data file has a runway width  of less than 1 foot!", "NOT ACCEPTABLE!",
        "Fix this airport!", "First"}, true},
      {"short runway", head + a1 + "10 1.0 2.0 09x 90 0.5 0 0 75 0 1 0 0 0.25 0\n99\n",
       {"The apt data file has a runway length of less than 1 foot!", "NOT ACCEPTABLE!",
        "Fix this airport!", "First"}, true},
  };
  use_test_folder();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The alerts pile up over the cases, and the check below wants exactly one.
    testkit::clear_alerts();
    write(ear_path + "apt.dat", c.text);
    if (c.simulator_only && !sim()) {
      EXPECT_EQ(IO_apt(0, ""), 1);
      EXPECT_EQ(testkit::alerts().size(), 0u);
      continue;
    }
    EXPECT_THROW(IO_apt(0, ""), XException);
    ASSERT_EQ(testkit::alerts().size(), 1u);
    const alert_record& r = testkit::alerts()[0];
    EXPECT_EQ(r.type, ALERT_FATAL);
    for (int k = 0; k < 4; k++) EXPECT_EQ(r.line[k], c.lines[k]) << k;
  }

  // A missing default database names the path it looked at.
  testkit::clear_alerts();
  // The folder does not exist, so the open itself fails before a row is read.
  ear_path = test_folder() + "nowhere/";
  EXPECT_THROW(IO_apt(0, ""), XException);
  ASSERT_EQ(testkit::alerts().size(), 1u);
  const alert_record& r = testkit::alerts()[0];
  EXPECT_EQ(r.line[0], "I am unable to access the airport data file!");
  EXPECT_EQ(r.line[1], "The path I am looking at is as follows:");
  EXPECT_EQ(r.line[2], ear_path + "apt.dat");
  EXPECT_EQ(r.line[3], "");
}

// Puts a damaged row of each kind between good ones and checks that the damage stays within its
// row. The row beginning with a blank and 99 must not end the file, or the good ramp after it
// would be lost.
TEST(AirportFile, MalformedRowsAreSkippedAndTheRestReads) {
  const std::string dir = use_test_folder();
  write(ear_path + "apt.dat",
        "I\n715 x\n"
        "1 100 0 0 AAA First\n"
        "10 1.0 2.0 09x 90 3000 0 0 75 0 1 0 0 0.25 0\n"
        "10 1.0 2.0 27x 90 3000 0 0 75\n"             // missing the surface columns
        "10 1.0 2.0 18x 90 3k00 0 0 75 0 1 0 0 0.25 0\n"  // not a number
        "15 1.5 abc 90 Bad ramp\n"
        "14 1.0 2.0\n"
        " 99 a row code of no meaning\n"
        "15 1.5 2.5 90 Good ramp\n"
        "1 1O0 0 0 BBB Bad header\n"  // its rows go nowhere
        "10 5.0 6.0 09x 90 3000 0 0 75 0 1 0 0 0.25 0\n"
        "99");  // the end marker without a line end still ends the file
  ASSERT_EQ(IO_apt(0, ""), 1);
  ASSERT_EQ(vec_apt.size(), 1u);
  // One runway means that the short row, the row with 3k00 and the runway after the bad header
  // were all dropped. Had that last one gone to the airport before it, there would be two.
  EXPECT_EQ(vec_apt[0].rwy.size(), 1u);
  ASSERT_EQ(vec_apt[0].sta.size(), 1u);
  EXPECT_EQ(vec_apt[0].sta[0].sta_name, "Good ramp");
  // The tower row lacks its last columns, so none of it may be stored, not even the latitude that
  // could be read.
  EXPECT_FLOAT_EQ(vec_apt[0].twr_lat, 0.0f);
  EXPECT_EQ(testkit::alerts().size(), 0u);

  // A file without the end marker reads to its last byte.
  write(ear_path + "apt.dat", "I\n600 x\n1 100 0 0 AAA First\n10 1.0 2.0 09x 90 3000 0 0 75 0");
  // The last runway row here has neither a line end nor an end marker after it and must still be
  // taken.
  ASSERT_EQ(IO_apt(0, ""), 1);
  ASSERT_EQ(vec_apt.size(), 1u);
  EXPECT_EQ(vec_apt[0].rwy.size(), 1u);
}

// Headings far beyond a turn (where adding 360 no longer changes a float)
// come back into 0..360 at once; one too long to be a number skips its row.
TEST(AirportFile, RampHeadingsOfAnySizeWrapAtOnceAndEndlessOnesAreSkipped) {
  const std::string dir = use_test_folder();
  // Forty-five nines are about 1e45, while a float ends near 3.4e38.
  const std::string endless(45, '9');  // beyond the float range: infinite
  const struct {
    std::string heading;
    bool kept;
    float psi;  // -1: anywhere in 0..360
  } cases[] = {
      {"720.50", true, 0.5f},           {"-90", true, 270.0f},
      {"8600000000", true, -1.0f},      {"-8600000000", true, -1.0f},
      {"99999999999999999999", true, -1.0f},
      {endless, false, 0.0f},           {"-" + endless, false, 0.0f},
      {"0." + endless, false, 0.0f},  // infinite over infinite: not a number
  };
  // Near 8.6e9 neighbouring floats are 1024 apart, so taking off 360 rounds back to the same value
  // and a loop of single turns would never finish. Only the range is checked there, as the exact
  // remainder depends on that rounding.
  for (const auto& t : cases) {
    SCOPED_TRACE(t.heading);
    write(ear_path + "apt.dat", "I\n715 x\n1 100 0 0 AAA First\n"
                                "10 1.0 2.0 09x 90 3000 0 0 75 0 1 0 0 0.25 0\n"
                                "15 1.5 2.5 " + t.heading + " Odd ramp\n"
                                "15 1.5 2.5 45 Good ramp\n99\n");
    const std::string log = error_log_during([&] {
      // The time limit turns an endless loop into a failure. An ASSERT inside the lambda leaves
      // only the lambda, so the airport count is checked again below.
      testkit::returns_within(5.0, "reading a ramp heading of " + t.heading,
                              [] { ASSERT_EQ(IO_apt(0, ""), 1); });
    });
    // A skipped row is noted in the error log with the file it came from.
    EXPECT_EQ(log.find("Skipped rows") != std::string::npos && log.find(ear_path + "apt.dat") != std::string::npos,
              !t.kept)
        << log;
    ASSERT_EQ(vec_apt.size(), 1u);
    const auto& sta = vec_apt[0].sta;
    ASSERT_EQ(sta.size(), t.kept ? 2u : 1u);
    // The good ramp comes after the odd one, so finding it last shows that reading went on past a
    // skipped row.
    EXPECT_EQ(sta.back().sta_name, "Good ramp");
    if (!t.kept) continue;
    const float psi = sta[0].psi;
    if (t.psi >= 0.0f) {
      EXPECT_NEAR(psi, t.psi, 1e-3f);
    } else {
      EXPECT_TRUE(psi >= 0.0f && psi <= 360.0f) << psi;
    }
  }
  EXPECT_EQ(testkit::alerts().size(), 0u);
}

// Mode 2 adds a package to the airports already loaded. A row that precedes the package's own
// first header goes to the airport that is last at that moment, here the Roof Pad at index 1.
TEST(AirportFile, PackagesAppendAndRowsBeforeTheirFirstAirportGoToTheLastOne) {
  const std::string dir = use_test_folder();
  write(ear_path + "apt.dat", airports(715));
  ASSERT_EQ(IO_apt(0, ""), 1);
  write(dir + "pkg/apt.dat",
        "I\n703 Package\n"
        "15 34.2 -117.3 45 Early ramp\n"
        "1 50 0 0 ZZZ9 Package Field\n"
        "10 1.0 2.0 09x 90 3000 0 0 75 0 3 0 0 0.25 0\n");
  // The colon stands for a folder separator: this names the file written above as pkg/apt.dat. The
  // file has no end marker and is still read whole.
  EXPECT_EQ(IO_apt(2, dir + "pkg:apt.dat"), 1);
  ASSERT_EQ(vec_apt.size(), 3u);
  // The last ramp is checked and not the count, because the simulator build has already given the
  // pad a default one.
  EXPECT_EQ(vec_apt[1].sta.back().sta_name, "Early ramp");
  // The index continues behind the two default airports, and the package's notice replaces the
  // earlier one.
  EXPECT_EQ(apt_hash.at(apt_hash_key("ZZZ9")), 2);
  EXPECT_EQ(copyright_apt, "Package");

  // A missing package file or one of another version adds nothing, quietly.
  EXPECT_EQ(IO_apt(2, dir + "none:apt.dat"), 0);
  // Version 500 is not among those read. The result is 0 and the list keeps its three airports,
  // without the exception a missing default file would raise.
  write(dir + "old/apt.dat", "I\n500 x\n1 50 0 0 YYY Old\n");
  EXPECT_EQ(IO_apt(2, dir + "old:apt.dat"), 0);
  EXPECT_EQ(vec_apt.size(), 3u);
  // A mode that is neither 0, 1 nor 2 does nothing and returns 0.
  EXPECT_EQ(IO_apt(7, ""), 0);
  EXPECT_EQ(testkit::alerts().size(), 0u);
}

// What the default database would stop on is, in a custom package, the
// package's fault: that record is left out with one line in the error log
// naming the package and the file, and the rest of the package reads.
TEST(AirportFile, PackageFaultsSkipTheRecordWithOneLogLine) {
  // Each case pairs a bad airport with a good one. The good one must arrive, and the bad one stays
  // as long as at least one acceptable runway is left to it.
  const std::string dir = use_test_folder();
  write(ear_path + "apt.dat", airports(715));
  const std::string head = "I\n715 x\n";
  const std::string good = "1 100 0 0 GOOD Good Field\n10 1.0 2.0 09x 90 3000 0 0 75 0 1 0 0 0.25 0\n";
  const std::string a1 = "1 100 0 0 BAD Bad Field\n";
  const std::string rwy = "10 1.0 2.0 09x 90 3000 0 0 75 0 1 0 0 0.25 0\n";
  const std::string rwy2 = "10 1.0 2.0 27x 90 3000 0 0 75 0 1 0 0 0.25 0\n";
  const struct {
    const char* what;
    std::string text;
    const char* fault;
    // For the duplicate case this is 2: the first 09x and the 27x stay, and the second 09x goes.
    // For a sole runway at latitude -91 it is 0, so the whole airport is left out.
    size_t bad_runways;  // of the bad airport when it stays; 0 when it is left out
    bool simulator_only;
  } cases[] = {
      {"no runways before the next airport", head + a1 + good + "99\n", "has no runways", 0, false},
      {"no runways at the end", head + good + a1 + "99\n", "has no runways", 0, false},
      {"duplicate runway", head + a1 + rwy + rwy + rwy2 + good + "99\n", "has runway 09x twice", 2, false},
      {"zero width", head + a1 + rwy2 + "10 1.0 2.0 09x 90 3000 0 0 0 0 1 0 0 0.25 0\n" + good + "99\n",
       "has a runway less than 1 foot wide or long", 1, true},
      {"infinite latitude", head + a1 + rwy2 + "10 " + std::string(45, '9') + " 2.0 09x 90 3000 0 0 75 0 1 0 0 0.25 0\n" + good,
       "has a runway position or size that is not a number", 1, false},
      {"latitude off the planet", head + a1 + rwy2 + "10 95.0 2.0 09x 90 3000 0 0 75 0 1 0 0 0.25 0\n" + good,
       "has a runway off the planet", 1, false},
      {"the only runway bad", head + a1 + "10 -91.0 2.0 09x 90 3000 0 0 75 0 1 0 0 0.25 0\n" + good,
       "has a runway off the planet", 0, false},
  };
  const std::string file = dir + "Custom Scenery/pkg/Earth nav data/apt.dat";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.simulator_only && !sim()) continue;
    // The default database is read anew for each case, so airports added by the case before do not
    // count.
    ASSERT_EQ(IO_apt(0, ""), 1);
    const size_t before = vec_apt.size();
    write(file, c.text);
    testkit::clear_alerts();
    const std::string log = testkit::logged([&] { EXPECT_EQ(IO_apt(2, dir + "Custom Scenery:pkg:Earth nav data:apt.dat"), 1); });
    EXPECT_EQ(testkit::alerts().size(), 0u);
    const std::string line = "Custom scenery package \"pkg\", file " + file + ": airport BAD (Bad Field) " +
                             c.fault + "; skipped.\n";
    // The line has to open the log; the search from position 1 then shows that it is not repeated
    // further on.
    EXPECT_EQ(log.substr(0, line.size()), line);
    EXPECT_EQ(log.find(line, 1), std::string::npos) << log;  // once
    const bool stays = c.bad_runways > 0;
    // The bad airport that stays adds to the good one, giving two more; otherwise there is one
    // more. The good airport is last either way.
    ASSERT_EQ(vec_apt.size(), before + (stays ? 2 : 1));
    EXPECT_STREQ(vec_apt.back().apt_id, "GOOD");
    if (stays) {
      const vec_apt_struct& bad = vec_apt[before];
      EXPECT_STREQ(bad.apt_id, "BAD");
      EXPECT_EQ(bad.rwy.size(), c.bad_runways);
    }
  }
}

// The whole part is one end's length and the four decimals are the other end's: 0.05 is 0 and 500
// feet.
TEST(AirportFile, PackedLengthsUnpackToWholeFeet) {
  const struct {
    float packed;
    int own, other;
  } cases[] = {{0.05f, 0, 500}, {1200.03f, 1200, 300}, {0.0f, 0, 0}, {99.9999f, 99, 9999}, {3.0001f, 3, 1}};
  // 3.0001 as a float has a fraction of about 0.0000999, or 0.999 feet, so cutting it off would
  // give 0 and rounding gives 1. At 99.9999 the 9999 must not carry into the whole feet.
  for (const auto& c : cases) {
    // Started at -1, a value no case expects, so an output left unset shows up.
    int own = -1, other = -1;
    unpack_rwy_feet(c.packed, &own, &other);
    EXPECT_EQ(own, c.own) << c.packed;
    EXPECT_EQ(other, c.other) << c.packed;
  }
}

// ---- writer -------------------------------------------------------------------------

vec_apt_struct sample_airport() {
  vec_apt_struct a = zero_apt;
  a.apt_type = 1;
  // Two characters are copied without a terminator; the rest of the identifier keeps what zero_apt
  // holds.
  std::memcpy(a.apt_id, "AB", 2);
  a.apt_name = "Sample Field";
  a.h = 1159.4f;
  a.atc_twr = 5;  // any non-zero flag is written as 1
  a.def_bld = 0;
  vec_rwy_struct r = zero_rwy;
  r.lat = 34.0953f;
  r.lon = -117.235f;
  std::memcpy(r.num_str, "06L", 3);
  r.psi_true = 72.0f;
  r.len = 10000.0f;
  r.width = 200.0f;
  r.disp = 1200.03f;
  r.blast = 0.05f;
  r.code = 124126;
  r.surf_tex = 163;
  r.shoulder = 1;
  r.markings = 3;
  r.roughness = 0.25f;
  r.dis_left = 1;
  a.rwy.push_back(r);
  // The second runway is the first one with its name changed to x6L, which makes it a taxiway.
  // Only its surface and dis_left differ otherwise.
  r.num_str[0] = 'x';
  r.surf_tex = 0;  // no surface: written as code 0
  r.dis_left = 0;
  a.rwy.push_back(r);
  vec_sta_struct s = zero_sta;
  s.lat = 34.1f;
  s.lon = -117.24f;
  s.psi = 270.0f;
  s.sta_name = "Gate 1";
  a.sta.push_back(s);
  vec_soc_struct w = zero_soc;
  w.lat = 34.09f;
  w.lon = -117.23f;
  w.lit = 1;
  a.soc.push_back(w);
  a.twr_lat = 0.005f;  // near zero is still a position
  a.twr_lon = 0.0f;
  a.twr_hgt = 80.0f;
  a.twr_vis = 1;
  a.int_unicom = 12280;
  a.str_unicom = "SAMPLE CTAF";
  a.int_tower = 11930;
  a.str_tower = "SAMPLE TWR";
  return a;
}

// Fixes the exact text the writer gives: column widths, row order, flags as 0 or 1 and the surface
// as its file code. A change to any format string shows here.
TEST(AirportWriter, WritesTheGoldenFileByteForByte) {
  const std::string dir = use_test_folder();
  vec_apt.assign(1, sample_airport());
  vec_apt.push_back(zero_apt);
  // The reference is taken after the push_back, which may move the elements.
  vec_apt_struct& b = vec_apt.back();
  b.apt_type = 17;
  std::memcpy(b.apt_id, "HELI5", 5);  // five characters, no terminator
  b.apt_name = "Pad";
  b.bcn_lat = 1.5f;  // beacon, no tower at exactly 0, 0
  b.bcn_lon = 2.5f;
  b.bcn_typ = 4;
  copyright_apt = "Golden notice";
  // These empty files make sure that the target folders exist, and the writer has to replace their
  // content.
  fixtures::write_file(dir + "out/apt.dat", "");
  fixtures::write_file(dir + "empty/apt.dat", "");
  ASSERT_EQ(IO_apt(1, dir + "out:apt.dat"), 1);
  // 34.0953 is printed as 34.095299 because that is the nearest float to six decimals, and the
  // height 1159.4 loses its fraction. The second airport has no runway, which the writer accepts
  // although the reader would stop on it.
  EXPECT_EQ(fixtures::read_file(dir + "out/apt.dat"),
            "I\n"
            "715 Golden notice\n"
            "\n"
            " 1   1159 1 0  AB Sample Field\n"
            "10   34.095299  -117.235001 06L  72.000 10000 1200.0300    0.0500  200   124126  2 1 3 0.25 1\n"
            "10   34.095299  -117.235001 x6L  72.000 10000 1200.0300    0.0500  200   124126  0 1 3 0.25 0\n"
            "15   34.099998  -117.239998 270.00 Gate 1\n"
            "19   34.090000  -117.230003 1 Windsock\n"
            "14    0.005000     0.000000  80 1 Tower Viewpoint\n"
            "51 12280 SAMPLE CTAF\n"
            "54 11930 SAMPLE TWR\n"
            "\n"
            "17      0 0 0 HELI5 Pad\n"
            "18    1.500000     2.500000 4 Rotating Beacon\n"
            "99\n");
  // The write leaves the current indices changed: the airport index at 2, one past the last, and
  // the runway index at 0.
  EXPECT_EQ(apt_wrl, 2);
  EXPECT_EQ(rwy_wrl, 0);

  // With no airports the file is just the header and the end marker, and the notice is still
  // written.
  vec_apt.clear();
  ASSERT_EQ(IO_apt(1, dir + "empty:apt.dat"), 1);
  EXPECT_EQ(fixtures::read_file(dir + "empty/apt.dat"), "I\n715 Golden notice\n99\n");
}

TEST(AirportWriter, AnEditorRoundTripKeepsEveryField) {
  if (sim()) GTEST_SKIP() << "the simulator's records hold metres and are never written";
  const std::string dir = use_test_folder();
  const vec_apt_struct before = sample_airport();
  vec_apt.assign(1, before);
  // An empty path with mode 1 writes the default database in ear_path, the same file that mode 0
  // then reads back.
  fixtures::write_file(ear_path + "apt.dat", "");
  ASSERT_EQ(IO_apt(1, ""), 1);
  ASSERT_EQ(IO_apt(0, ""), 1);
  ASSERT_EQ(vec_apt.size(), 1u);
  const vec_apt_struct& a = vec_apt[0];
  EXPECT_EQ(a.apt_type, before.apt_type);
  // All five bytes are compared, so the padding after the two letters has to survive as well.
  EXPECT_EQ(std::memcmp(a.apt_id, before.apt_id, 5), 0);
  EXPECT_EQ(a.apt_name, before.apt_name);
  EXPECT_NEAR(a.h, 1159.0f, 0.5f);  // written without decimals
  EXPECT_EQ(a.atc_twr, 1);
  EXPECT_EQ(a.def_bld, 0);
  EXPECT_FLOAT_EQ(a.twr_lat, 0.005f);
  EXPECT_FLOAT_EQ(a.twr_hgt, 80.0f);
  EXPECT_EQ(a.twr_vis, 1);
  EXPECT_EQ(a.int_unicom, 12280);
  EXPECT_EQ(a.str_unicom, "SAMPLE CTAF");
  EXPECT_EQ(a.int_tower, 11930);
  EXPECT_EQ(a.str_tower, "SAMPLE TWR");
  ASSERT_EQ(a.rwy.size(), 2u);
  for (std::size_t k = 0; k < 2; k++) {
    const vec_rwy_struct &r = a.rwy[k], &w = before.rwy[k];
    // Positions are written with six decimals, and near 117 degrees floats are about 0.0000076
    // apart, so the tolerance is 0.00001 and not an exact match.
    EXPECT_NEAR(r.lat, w.lat, 1e-5);
    EXPECT_NEAR(r.lon, w.lon, 1e-5);
    EXPECT_EQ(std::memcmp(r.num_str, w.num_str, 3), 0);
    EXPECT_FLOAT_EQ(r.psi_true, w.psi_true);
    EXPECT_FLOAT_EQ(r.len, w.len);
    EXPECT_FLOAT_EQ(r.width, w.width);
    EXPECT_FLOAT_EQ(r.disp, w.disp);
    EXPECT_FLOAT_EQ(r.blast, w.blast);
    EXPECT_EQ(r.code, w.code);
    EXPECT_EQ(r.shoulder, w.shoulder);
    EXPECT_EQ(r.markings, w.markings);
    EXPECT_FLOAT_EQ(r.roughness, w.roughness);
    EXPECT_EQ(r.dis_left, w.dis_left);
  }
  EXPECT_EQ(a.rwy[0].surf_tex, 163);
  EXPECT_EQ(a.rwy[1].surf_tex, 162);  // no surface comes back as asphalt
  ASSERT_EQ(a.sta.size(), 1u);
  EXPECT_EQ(a.sta[0].sta_name, "Gate 1");
  EXPECT_FLOAT_EQ(a.sta[0].psi, 270.0f);
  ASSERT_EQ(a.soc.size(), 1u);
  EXPECT_EQ(a.soc[0].lit, 1);
}

TEST(AirportWriter, AFileThatCannotBeCreatedIsAFailureWithAMessage) {
  const std::string dir = use_test_folder();
  vec_apt.assign(1, sample_airport());
  // A plain file takes the folder's name, so nothing can be created beneath it.
  fixtures::write_file(dir + "blocker", "a file where a folder should be");
  // A failed write returns 0 and shows one ordinary message. It does not throw as a fatal read
  // error does, so the caller goes on and must look at the result.
  EXPECT_EQ(IO_apt(1, dir + "blocker:apt.dat"), 0);
  EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1);
}

}  // namespace
