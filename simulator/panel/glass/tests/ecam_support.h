// What the ECAM display's tests share: the drawing calls recorded as the
// entry displays' tests record them, every SPEECH_speakstring and plot_CC_ecam call, the
// unit factors, and a powered aircraft with the mouse at rest.
#pragma once

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "simulator/panel/glass/ecam.h"
#include "simulator/panel/glass/tests/entry_support.h"
#include "simulator/panel/panel.h"
#include "simulator/ui/set_struct.h"

namespace ecam_support {

using entry_support::rec;
using entry_support::X0;
using entry_support::Y0;

struct speech_call {
  std::string text;
  int can_write;
};
std::vector<speech_call>& spoken();

// The value lines of the rotorcraft page: each plot_CC_ecam call.
struct value_call {
  float x, y;
  std::string label;
  float value;
  int dig, dec;
  std::string text() const { return ecam_number(value, dig, dec); }
};
std::vector<value_call>& values();

// The texts drawn with their y, in call order.
inline std::vector<std::string> strings() {
  std::vector<std::string> out;
  for (const auto& t : rec().texts) out.push_back(t.s);
  return out;
}

// A click at slot point (x, y) of a slot of size s at (X0, Y0).
inline void click_at(float x, float y, float s = 1.0f) {
  mnw.mx = X0 + x * s;
  mnw.my = Y0 + y * s;
  mnw.mouse_clicked = 1;
}

class EcamTest : public panel_fixture::DrawTest {
 protected:
  void SetUp() override {
    panel_fixture::DrawTest::SetUp();
    panel_fixture::powered_aircraft();
    panel_fixture::mouse_at_rest();
    mnw.mx = mnw.my = -1000.0f;
    std::memset(&nav, 0, sizeof nav);
    std::memset(&rel, 0, sizeof rel);
    con.kgstolbs = 2.2046226f;
    con.msctokts = 1.9438445f;
    con.rpmtorsc = 0.10471976f;
    con.rsctorpm = 9.5492966f;
    con.ntntolbs = 0.22480894f;
    con.nmtoftlb = 0.73756215f;
    con.watttohp = 0.0013410221f;
    con.nm_to_sm = 1.1507794f;
    mnw.totl_time = 100.0f;
    mnw.puff05 = 0;
    set.warning_suppress_timeout = 0.0f;
    set.master_caution_timeout = 0.0f;
    set.ecam_warning = 0;
    spoken().clear();
    values().clear();
    entry_support::clear();
    rec().on = true;
  }
  void TearDown() override { rec().on = false; }
};

}  // namespace ecam_support
