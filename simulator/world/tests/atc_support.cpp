#include "simulator/world/tests/atc_support.h"

#include "platform/hl_rand.h"
#include "platform/hl_types.h"

namespace atc_support {
std::vector<std::string> spoken;
std::deque<int> scripted_rand;

void reset() {
  spoken.clear();
  scripted_rand.clear();
  HL_srand(1);
  con.fttomtrs = 0.3048f;
  con.mtrstoft = 1.0f / con.fttomtrs;
  con.nmtomtrs = con.fttomtrs * 6076.1155f;
  con.mtrstonm = 1.0f / con.nmtomtrs;
  con.sm_to_nm = 1.0f / 1.1507795f;
  con.milto_hg = 0.029528745f;
  con.hg_tomil = 1.0f / con.milto_hg;
  con.pasto_hg = 0.00029528743f;
  con.metric_press = 0;
}
}  // namespace atc_support

extern "C" int __real__Z7HL_randv();
extern "C" int __wrap__Z7HL_randv() {
  if (atc_support::scripted_rand.empty()) return __real__Z7HL_randv();
  const int v = atc_support::scripted_rand.front();
  atc_support::scripted_rand.pop_front();
  return v;
}
extern "C" void __wrap__Z18SPEECH_speakstringRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEi(
    const std::string& text, int) {
  atc_support::spoken.push_back(text);
}
