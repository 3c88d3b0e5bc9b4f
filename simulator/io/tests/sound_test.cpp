// The sound engine: its WAV reader (SoundWav) and what it sends to the
// mixer for each request (SoundEngine), with a recorder in the mixer's place.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/hl_mnw.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/io/sound.h"
#include "simulator/io/tests/sound_test_kit.h"
#include "simulator/io/wav_read.h"
#include "simulator/ui/set_struct.h"

namespace {

using sound_test::event;
using sound_test::recorder;
using sound_test::wav_spec;
using sound_test::write_file;
using sound_test::wav_bytes;

std::vector<std::string> shown;  // the start-up screen's progress lines

class SoundWav : public ::testing::Test {
 protected:
  recorder rec;
  std::string dir;  // a program folder of the test's own, ending in '/'
  void SetUp() override {
    sound_test::reset_engine(&rec);
    dir = testkit::scratch_folder();
    app_path = dir;
    wav_path = app_path + "Resources:sounds:";
    std::filesystem::create_directories(dir + "Resources/sounds/engine");
    std::filesystem::create_directories(dir + "Aircraft/Test/sounds/engine");
    std::strcpy(veh[0].path, (dir + "Aircraft:Test:Plane.acf").c_str());
    std::strcpy(veh[0].name, "Plane.acf");
  }
  std::string sounds() const { return dir + "Resources/sounds/"; }
  // The four lines of the fatal alert loading `file` into slot 53 raised.
  std::vector<std::string> load_alert(const std::string& file, int slot = 53) {
    return testkit::fatal_lines([&] { SOUND_fill_buffer(slot, "", file); });
  }
};

TEST_F(SoundWav, PcmLayoutsLoadWithTheirDurationFromTheDataRate) {
  const struct {
    const char* name;
    int channels, width, frames;
    float seconds;
  } cases[] = {{"m8.wav", 1, 1, 22050, 1.0f},
               {"s8.wav", 2, 1, 11025, 0.5f},
               {"m16.wav", 1, 2, 22050, 1.0f},  // 44,100 bytes: one second, not two
               {"s16.wav", 2, 2, 22050, 1.0f}};  // 88,200 bytes: one second, not four
  for (const auto& c : cases) {
    ASSERT_TRUE(sound_test::python_wav(sounds() + c.name, c.channels, c.width, 22050, c.frames));
    rec.events.clear();
    EXPECT_EQ(load_alert(c.name), std::vector<std::string>{"no alert"}) << c.name;
    EXPECT_EQ(SOUND_slot_inited(53), 1);
    EXPECT_FLOAT_EQ(SOUND_slot_duration(53), c.seconds) << c.name;
    EXPECT_EQ(rec.last('l', 53), c.channels * c.width * c.frames) << c.name;
  }
}

// A slot given another's recording is loaded as the other is, with the same
// duration, and nothing is read again; an empty slot gives nothing.
TEST_F(SoundWav, ASharedRecordingFillsTheSlotWithoutAReading) {
  ASSERT_TRUE(sound_test::python_wav(sounds() + "half.wav", 1, 2, 22050, 11025));
  SOUND_fill_buffer(70, "", "half.wav");
  rec.events.clear();
  SOUND_share_buffer(71, 70);
  EXPECT_EQ(rec.events, (std::vector<event>{{'s', 71, 0}, {'h', 71, 70}}));
  EXPECT_EQ(SOUND_slot_inited(71), 1);
  EXPECT_FLOAT_EQ(SOUND_slot_duration(71), 0.5f);
  SOUND_play_buffer(71, 1.0f, 1.0f);
  EXPECT_EQ(rec.count('p', 71), 1);

  rec.events.clear();
  SOUND_share_buffer(72, 80);
  EXPECT_TRUE(rec.events.empty());
  EXPECT_EQ(SOUND_slot_inited(72), 0);
}

TEST_F(SoundWav, RefusedFilesNameTheirPath) {
  ASSERT_TRUE(sound_test::python_wav(sounds() + "fast.wav", 1, 2, 44100, 100));
  std::vector<std::string> l = load_alert("fast.wav");
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0].rfind("This sound is not saved at 22050 hz!", 0), 0u) << l[0];
  EXPECT_FALSE(l[1].empty());
  EXPECT_FALSE(l[2].empty());
  EXPECT_EQ(l[3], sounds() + "fast.wav");

  const std::vector<unsigned char> some(400, 1);
  wav_spec flt;
  flt.tag = 3;
  flt.bits = 32;
  write_file(sounds() + "float.wav", wav_bytes(flt, some));
  EXPECT_EQ(load_alert("float.wav"),
            (std::vector<std::string>{"The sound file is not a PCM file!", "It must be!", "", sounds() + "float.wav"}));

  const struct {
    const char* file;
    std::string bytes;
    const char* first;
  } refused[] = {
      {"nodata.wav", wav_bytes({.no_data = true}, some), "WAVE file has no data chunk."},
      {"empty.wav", wav_bytes({}, {}), "The sound-file data chunk has no data."},
      // 2 GB claimed by a 1 kB file: refused before anything is allocated.
      {"huge.wav", wav_bytes({.data_size = 0x80000000u}, std::vector<unsigned char>(1000, 0)),
       "Failed to read data chunk opening sound."},
      {"shortfmt.wav", wav_bytes({.fmt_size = 12}, some), "Failed to read format chunk opening sound."},
      {"text.wav", "just some text, not a sound", "This is not a RIFF file."},
      {"riffonly.wav", std::string("RIFF\x10\0\0\0AVI LIST", 16), "This is not a WAVE file."},
  };
  for (const auto& r : refused) {
    write_file(sounds() + r.file, r.bytes);
    EXPECT_EQ(load_alert(r.file), (std::vector<std::string>{r.first, sounds() + r.file, "", ""})) << r.file;
  }
  EXPECT_EQ(SOUND_slot_inited(53), 0) << "no refused file leaves the slot loaded";
}

TEST_F(SoundWav, ChunksAreWalkedBySize) {
  // A LIST chunk between fmt and data whose text holds the bytes "data",
  // then an 18-byte fmt chunk: both load the real data.
  const std::string text = std::string("INFOICMT\x0b\0\0\0", 12) + std::string("the data!!\0", 11);
  // 23 bytes: an odd size, so a pad byte follows.
  const std::string list = std::string("LIST\x17\0\0\0", 8) + text + std::string(1, '\0');
  const std::vector<unsigned char> data(2000, 7);
  write_file(sounds() + "list.wav", wav_bytes({.before_data = list}, data));
  write_file(sounds() + "fmt18.wav", wav_bytes({.fmt_size = 18}, data));
  for (const char* f : {"list.wav", "fmt18.wav"}) {
    rec.events.clear();
    EXPECT_EQ(load_alert(f), std::vector<std::string>{"no alert"}) << f;
    EXPECT_EQ(rec.last('l', 53), 2000) << f;
  }
}

// Within a load batch a file is read once: a slot naming the file another
// slot of the batch was filled from (and still holds) shares its recording.
// The file is the one found, so an engine with a sound of its own reads it;
// outside a batch every fill reads.
TEST_F(SoundWav, ABatchReadsEachFileItFindsOnce) {
  const auto put = [](const std::string& path, size_t bytes) {
    write_file(path, wav_bytes({}, std::vector<unsigned char>(bytes, 0)));
  };
  put(sounds() + "engine/JET.wav", 100);
  put(sounds() + "engine/OTHER.wav", 50);
  put(dir + "Aircraft/Test/sounds/engine/Plane engn3.wav", 300);
  {
    const SOUND_load_batch batch;
    for (int en : {0, 1, 2, 3}) SOUND_fill_buffer(en, "engine:", "JET.wav");
    EXPECT_EQ(rec.of('l'), (std::vector<event>{{'l', 0, 100}, {'l', 2, 300}}));
    EXPECT_EQ(rec.of('h'), (std::vector<event>{{'h', 1, 0}, {'h', 3, 0}}));
    EXPECT_FLOAT_EQ(SOUND_slot_duration(3), SOUND_slot_duration(0));
    // Slot 0 now holds another file: the next slot shares what slot 1 holds.
    SOUND_fill_buffer(0, "engine:", "OTHER.wav");
    rec.events.clear();
    SOUND_fill_buffer(4, "engine:", "JET.wav");
    EXPECT_EQ(rec.events, (std::vector<event>{{'s', 4, 0}, {'h', 4, 1}}));
  }
  rec.events.clear();
  SOUND_fill_buffer(5, "engine:", "JET.wav");
  EXPECT_EQ(rec.of('l'), (std::vector<event>{{'l', 5, 100}}));
  EXPECT_EQ(rec.count('h', 5), 0);
}

TEST_F(SoundWav, TheAircraftsOwnSoundComesFirstAndNamesAnyCase) {
  const auto put = [](const std::string& path, size_t bytes) {
    write_file(path, wav_bytes({}, std::vector<unsigned char>(bytes, 0)));
  };
  put(sounds() + "engine/ENGINE_TURBOPROP.wav", 100);
  // Loaded with dir "engine:": the program's file when the aircraft brings none.
  SOUND_fill_buffer(2, "engine:", "ENGINE_TURBOPROP.wav");
  EXPECT_EQ(rec.last('l', 2), 100);
  put(dir + "Aircraft/Test/sounds/Plane engn3.wav", 200);
  SOUND_fill_buffer(2, "engine:", "ENGINE_TURBOPROP.wav");
  EXPECT_EQ(rec.last('l', 2), 200);
  put(dir + "Aircraft/Test/sounds/engine/Plane engn3.wav", 300);
  SOUND_fill_buffer(2, "engine:", "ENGINE_TURBOPROP.wav");
  EXPECT_EQ(rec.last('l', 2), 300);

  std::filesystem::create_directories(sounds() + "weather");
  put(sounds() + "weather/Wind.WAV", 400);
  EXPECT_EQ(testkit::fatal_lines([] { SOUND_fill_buffer(26, "weather:", "wind.wav"); }),
            std::vector<std::string>{"no alert"});
  EXPECT_EQ(rec.last('l', 26), 400);

  EXPECT_EQ(testkit::fatal_lines([] { SOUND_fill_buffer(27, "weather:", "rain.wav"); }),
            (std::vector<std::string>{"Cannot open a certain sound file!", sounds() + "weather/rain.wav", "", ""}));
}

TEST_F(SoundWav, APeersBadFileIsOneLogLineAndAnEmptySlot) {
  write_file(sounds() + "note.txt", "not a sound");
  for (const char* f : {"missing.wav", "note.txt"}) {
    std::string log = testkit::logged([&] {
      EXPECT_EQ(testkit::fatal_lines([&] { SOUND_fill_buffer(150, "", f); }), std::vector<std::string>{"no alert"});
    });
    EXPECT_NE(log.find("150"), std::string::npos) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 0);
    EXPECT_EQ(SOUND_slot_inited(150), 0);
  }
}

// A peer's name that is too long with the aircraft's or the program's sounds
// folder before it names no file there: one line, no alert.
TEST_F(SoundWav, APeersNameTooLongWithTheFolderIsOneLogLine) {
  std::filesystem::create_directories(dir + "Aircraft/Test/sounds");
  for (size_t n : {490u, 499u}) {
    const std::string name(n, 's');
    mnw.real_time += 2.0f;  // past the last line's second
    std::string log = testkit::logged([&] {
      EXPECT_EQ(testkit::fatal_lines([&] { SOUND_fill_buffer(151, "", name); }), std::vector<std::string>{"no alert"});
    });
    EXPECT_NE(log.find("Sound slot 151 is left empty: the path is too long with the sounds folder before it"),
              std::string::npos)
        << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_EQ(SOUND_slot_inited(151), 0);
  }
}

// The fixed sounds are found at the load and read at their first play: a
// missing file is refused at once as ever, a file that is there is read
// once, when first played; one that no longer reads by then (removed or
// damaged since) leaves its slot silent with one log line and no alert.
TEST_F(SoundWav, SlotsFoundAtTheLoadAreReadAtTheirFirstPlay) {
  std::filesystem::create_directories(sounds() + "weather");
  const std::string thunder = sounds() + "weather/thunder.wav";
  const auto put = [&] { write_file(thunder, wav_bytes({}, std::vector<unsigned char>(22050, 0))); };
  put();
  {
    const SOUND_read_at_first_play later;
    EXPECT_EQ(testkit::fatal_lines([] { SOUND_fill_buffer(29, "weather:", "THUNDER.WAV"); }),
              std::vector<std::string>{"no alert"});
    EXPECT_EQ(testkit::fatal_lines([] { SOUND_fill_buffer(44, "weather:", "hail_impact.wav"); }),
              (std::vector<std::string>{"Cannot open a certain sound file!", sounds() + "weather/hail_impact.wav",
                                        "", ""}));
  }
  EXPECT_EQ(rec.count('l', 29), 0) << "nothing read at the load";
  EXPECT_EQ(SOUND_slot_inited(29), 1);
  SOUND_play_buffer(29, 1.0f, 1.0f);
  SOUND_play_buffer(29, 1.0f, 1.0f);
  EXPECT_EQ(rec.of('l'), (std::vector<event>{{'l', 29, 22050}}));
  EXPECT_EQ(rec.count('p', 29), 1) << "the second play falls in the first one's channel time";
  EXPECT_FLOAT_EQ(SOUND_slot_duration(29), 0.5f);

  const struct {
    const char* name;
    bool remove;  // else damaged
  } cases[] = {{"removed", true}, {"damaged", false}};
  for (const auto& c : cases) {
    put();
    {
      const SOUND_read_at_first_play later;
      SOUND_fill_buffer(29, "weather:", "thunder.wav");
    }
    if (c.remove)
      std::filesystem::remove(thunder);
    else
      write_file(thunder, "RIFF, but no sound");
    rec.events.clear();
    mnw.real_time += 10.0f;
    std::string log = testkit::logged([&] {
      EXPECT_EQ(testkit::fatal_lines([] { SOUND_play_buffer(29, 1.0f, 1.0f); }), std::vector<std::string>{"no alert"})
          << c.name;
      SOUND_play_buffer(29, 1.0f, 1.0f);
    });
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << c.name << ": " << log;
    EXPECT_NE(log.find("29"), std::string::npos) << c.name << ": " << log;
    EXPECT_EQ(rec.count('p', 29), 0) << c.name;
    EXPECT_EQ(SOUND_slot_inited(29), 0) << c.name;
  }
}

// ---- what the engine sends --------------------------------------------------------

class SoundEngine : public ::testing::Test {
 protected:
  recorder rec;
  void SetUp() override {
    sound_test::reset_engine(&rec);
    sound_test::load_slots({0, 1, 8, 9, 24, 25, 26, 27, 28, 30, 31, 32, 33, 34, 35, 45, 46, 16});
    rec.events.clear();
  }
  // The attenuation and rate sent when slot 0 is played at (frq, vol).
  std::pair<int, int> sent(float frq, float vol, int slot = 0) {
    SOUND_stop_buffer(slot);
    SOUND_reset_slots();
    sound_test::load_slots({slot});
    rec.events.clear();
    SOUND_play_buffer(slot, frq, vol);
    return {rec.last('a', slot), rec.last('r', slot)};
  }
};

TEST_F(SoundEngine, VolumeAndFrequencyBecomeAttenuationAndRate) {
  const struct {
    float master, ratio;
    int headset, outside;
    int att;
  } vol[] = {{1.0f, 1.0f, 0, 0, -1464}, {1.0f, 1.0f, 1, 0, -3232}, {1.0f, 1.0f, 1, 1, -1464},
             {0.01f, 1.0f, 0, 0, -4646}, {1.0f, 2.0f, 0, 0, 0},       {1.0f, 0.0f, 0, 0, -5000}};
  for (const auto& c : vol) {
    mnw.vol_rat = c.master;
    mnw.headset_on = c.headset;
    ren.view_is_external = c.outside;
    EXPECT_EQ(sent(1.0f, c.ratio).first, c.att) << c.master << " " << c.ratio << " " << c.headset << c.outside;
  }
  mnw.vol_rat = 1.0f;
  mnw.headset_on = ren.view_is_external = 0;
  EXPECT_EQ(sent(1.0f, 1.0f).second, 22050);
  EXPECT_EQ(sent(0.0f, 1.0f).second, 100);
  EXPECT_EQ(sent(5.0f, 1.0f).second, 100000);
}

TEST_F(SoundEngine, UnchangedValuesAreSentOnceExceptAfterAFlightStart) {
  SOUND_play_buffer(0, 1.0f, 1.0f);
  SOUND_set_frq_vol(0, 1.0f, 1.0f);
  EXPECT_EQ(rec.count('a', 0), 1);
  EXPECT_EQ(rec.count('r', 0), 1);
  mnw.first_miss_cycle = 1;
  SOUND_set_frq_vol(0, 1.0f, 1.0f);
  EXPECT_EQ(rec.count('a', 0), 2);
  mnw.first_miss_cycle = 0;
  // A running loop played again keeps its rate.
  SOUND_play_buffer(0, 2.0f, 1.0f);
  EXPECT_EQ(rec.last('r', 0), 22050);
  EXPECT_EQ(rec.count('p', 0), 1);
}

TEST_F(SoundEngine, OneShotsShareTheirChannel) {
  SOUND_play_buffer(45, 1.0f, 1.0f);  // sink rate, one second
  SOUND_play_buffer(46, 1.0f, 1.0f);  // pull up, same channel: dropped
  EXPECT_EQ(rec.count('p', 45), 1);
  EXPECT_EQ(rec.count('p', 46), 0);
  mnw.real_time += 1.01f;
  SOUND_play_buffer(46, 1.0f, 1.0f);
  EXPECT_EQ(rec.count('p', 46), 1);
  // Outside, a warning is not started but still reserves its channel.
  mnw.real_time += 1.01f;
  ren.view_is_external = 1;
  SOUND_play_buffer(45, 1.0f, 1.0f);
  EXPECT_EQ(rec.count('p', 45), 1);
  ren.view_is_external = 0;
  SOUND_play_buffer(46, 1.0f, 1.0f);
  EXPECT_EQ(rec.count('p', 46), 1) << "the channel is still taken";
  // The stall horn requested outside is marked playing, not started.
  ren.view_is_external = 1;
  SOUND_play_buffer(34, 1.0f, 1.0f);
  EXPECT_EQ(SOUND_slot_playing(34), 1);
  EXPECT_EQ(rec.count('p', 34), 0);
}

TEST_F(SoundEngine, SoundOffIgnoresPlayAndSetButStops) {
  SOUND_play_buffer(0, 1.0f, 1.0f);
  mnw.sound_on = 0;
  rec.events.clear();
  SOUND_play_buffer(1, 1.0f, 1.0f);
  SOUND_set_frq_vol(0, 2.0f, 1.0f);
  EXPECT_TRUE(rec.events.empty());
  SOUND_stop_buffer(0);
  EXPECT_EQ(rec.events, (std::vector<event>{{'s', 0, 0}}));
}

TEST_F(SoundEngine, StartStopStartsTheAircraftsLoopsInOrder) {
  veh[0].num_engines = veh[0].num_thrustpoints = 2;
  veh[0].engn_type[0] = veh[0].engn_type[1] = 2;
  for (int k = 0; k < 8; k++) flt[0].fail_stat[59 + k] = 0;
  veh[0].hide_prop_at_90_vect = 0;
  atm.rain_rat_amb = 0.5f;
  atm.hail_rat_amb = 0.0f;
  atm.rway_fric_code = 1;
  SOUND_start_stop(1);
  std::vector<int> order;
  for (const event& e : rec.of('p')) order.push_back(e.slot);
  EXPECT_EQ(order, (std::vector<int>{0, 8, 1, 9, 25, 24, 35, 26, 27, 30, 31, 33}));
  EXPECT_EQ(rec.last('r', 27), 22050);
  EXPECT_EQ(rec.last('a', 27), -5000);
  rec.events.clear();
  SOUND_start_stop(0);
  EXPECT_EQ(rec.of('s').size(), order.size());
}

TEST_F(SoundEngine, SlotsOutOfRangeAreFatalAndEveryFiftiethShowsItsLoad) {
  for (int slot : {-1, 221}) {
    EXPECT_EQ(testkit::fatal_lines([&] { SOUND_play_buffer(slot, 1.0f, 1.0f); }),
              (std::vector<std::string>{"checkrange  sound  out of range hi!", "", "", ""}));
    EXPECT_EQ(testkit::fatal_lines([&] { SOUND_stop_buffer(slot); })[0], "checkrange  sound  out of range hi!");
  }
  shown.clear();
  testkit::fatal_lines([] { SOUND_fill_buffer(100, "radio chatter:", "a.wav"); });
  testkit::fatal_lines([] { SOUND_fill_buffer(101, "radio chatter:", "b.wav"); });
  EXPECT_EQ(shown, std::vector<std::string>{"Loading sound a.wav."});
  EXPECT_EQ(snd_to_cha(37), 37);
  EXPECT_EQ(snd_to_cha(44), 38);
  EXPECT_EQ(snd_to_cha(69), 39);
  EXPECT_EQ(snd_to_cha(119), 40);
  EXPECT_EQ(snd_to_cha(219), 41);
  EXPECT_EQ(snd_to_cha(220), 42);
}

}  // namespace

extern "C" void __wrap__Z15MACIBM_showinitRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE(const std::string& line) {
  shown.push_back(line);
}
