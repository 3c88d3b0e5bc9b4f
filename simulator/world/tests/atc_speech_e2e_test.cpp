// Aviora in its test mode on San Bernardino's runway asks for the field's
// information broadcast: the state file's message line holds the broadcast,
// and the box at the foot of the overlay shows it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"
#include "platform/testkit/testkit_text_read.h"
#include "simulator/world/tests/shot_text.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {

// The top line of text in the message box (overlay rows 660 to 747 from the
// bottom, drawn over the sky at the top of the screen), white on the box's
// translucent grey, read three times enlarged.
std::string first_message_line(const testkit::bitmap24& shot) {
  return shot_text::read_light_line(shot, 30, 1010, 664, 740, 600, false);
}

TEST(AtcSpeechEndToEnd, KsbdsBroadcastIsShownWithItsLetterTwice) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  std::ofstream(tree + "script.txt") << "calm\nstart KSBD 0 601\nwait 20\natis KSBD\nwait 40\nshot "
                                     << tree << "atis.bmp\nstate " << tree << "state.txt\nquit\n";
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy",
                                        "AVIORA_TEST_PERIOD=0.05",
                                        "AVIORA_TEST_SCRIPT=" + tree + "script.txt"};
  ASSERT_EQ(OS_run_program(tree + "Aviora", tree, env, 240.0), 0) << testkit::read_file(tree + "Error.out");

  std::string message;
  {
    std::ifstream in(tree + "state.txt");
    for (std::string line; std::getline(in, line);)
      if (line.rfind("message: ", 0) == 0) message = line.substr(9);
  }
  const size_t at = message.find(" information ");
  ASSERT_NE(at, std::string::npos) << message;
  EXPECT_GT(at, 0u) << "the field's name opens the broadcast";
  const size_t dot = message.find('.', at);
  ASSERT_NE(dot, std::string::npos);
  const std::string letter = message.substr(at + 13, dot - at - 13);
  const std::string tail = "Advise on initial contact you have " + letter + ".";
  ASSERT_GE(message.size(), tail.size());
  EXPECT_EQ(message.substr(message.size() - tail.size()), tail) << message;
  EXPECT_NE(message.find("Arriving and departing runway "), std::string::npos) << message;

  testkit::bitmap24 shot;
  ASSERT_TRUE(shot.load(tree + "atis.bmp"));
  const std::string read = first_message_line(shot);
  if (const char* d = std::getenv("AVIORA_SHOT_DIR")) OS_copy_file(tree + "atis.bmp", std::string(d) + "/e2e_atis.bmp");
  OS_remove_tree(tree);
  ASSERT_FALSE(read.empty()) << "the text recogniser read nothing from the message (is tesseract installed?)";
  EXPECT_NE(read.find("information"), std::string::npos) << read;
}

}  // namespace
