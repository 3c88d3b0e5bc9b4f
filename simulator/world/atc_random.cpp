// Calls to other, imaginary aircraft on the frequency, and now and then a
// traffic vector or a frequency change for the user.
#include <string>

#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "simulator/io/speech.h"
#include "simulator/world/atc.h"
#include "simulator/world/atc_util.h"

using namespace atc_util;

namespace {

bool chance(float p) { return HL_rand() / (float)HL_RAND_MAX < p; }

}  // namespace

// Picks one of eight equally likely kinds: 4 to 6 are traffic vectors, 7 and 8 frequency changes.
// Returns 1 just when the user was given a vector, which the caller must later cancel.
int make_random_call(int can_be_us, int can_change_frq) {
  // Stays quiet until the time-out of the last speech has passed.
  if (mnw.real_time < stl.verbal_timeout) return 0;
  const int comtype = draw(8) + 1;
  std::string command;
  if (comtype == 1) {
    start_command_string(&command, 0);
    command += "squawk 1 2 0 0 good day.";
    SPEECH_speakstring(command, 1);
  } else if (comtype == 2) {
    start_command_string(&command, 0);
    command += "reset transponder squawk ";
    app_squawk(&command);
    command += ".";
    SPEECH_speakstring(command, 1);
  } else if (comtype == 3) {
    static const char* const kClock[5] = {"10 o-clock,", "11 o-clock,", "12 o-clock,",
                                          "1 o-clock,", "2 o-clock,"};
    start_command_string(&command, 0);
    command += "you have traffic at your ";
    command += kClock[draw(5)];
    command += " should be no factor.";
    SPEECH_speakstring(command, 1);
  } else if (comtype <= 6) {
    const float alt_ft = (float)(flt[0].dob_y * con.mtrstoft);
    // At 20,000 ft or above the vector is dropped and nothing replaces it.
    if (!(alt_ft < 20000.0f)) return 0;
    const int us = can_be_us && chance(0.1f);
    start_command_string(&command, us);
    int delpsi = draw(91) - 45;
    // Turns are pushed out to at least 20 degrees either way: -7 becomes -20 and 0 becomes 20.
    if (delpsi >= -20 && delpsi <= -1) delpsi = -20;
    if (delpsi >= 0 && delpsi <= 20) delpsi = 20;
    const float psi = flt[0].psi_mag_act;
    const int new_hdg = cut(psi + delpsi);
    int change = cut(new_hdg - psi);
    while (change > 180) change -= 360;
    while (change <= -180) change += 360;
    command += change > 0 ? "turn right heading " : "turn left heading ";
    app_heading_string(&command, new_hdg, 10);
    command += " vectors around a ";
    app_rand_plane(&command, alt_ft);
    // A left turn is explained by traffic ahead or to the right, a right turn by traffic to the
    // left: -25 gives 1 o-clock, 25 gives 10.
    if (delpsi < -30)
      command += " at your 12 o-clock.";
    else if (delpsi < 0)
      command += " at your 1 o-clock.";
    else if (delpsi < 30)
      command += " at your 10 o-clock.";
    else
      command += " at your 11 o-clock.";
    SPEECH_speakstring(command, 1);
    return us;
  } else {
    // approach_vectors passes 0 for both flags, so a user being vectored is never sent away.
    const int us = can_be_us && can_change_frq && chance(0.1f);
    start_command_string(&command, us);
    command += "contact center on ";
    const int hundredths = draw(20) * 5;
    const int mhz = draw(17) + 118;
    app_freq(&command, mhz, hundredths);
    command += ".";
    SPEECH_speakstring(command, 1);
    // The phase is unchanged, so the user checks in with the same kind of controller. The result
    // stays 0 because there is no course to resume.
    if (us) atc.waiting_new_frq = 1;
  }
  return 0;
}
