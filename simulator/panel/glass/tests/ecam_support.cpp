// SPEECH_speakstring and plot_CC_ecam recorded (the test program links it wrapped) and then
// passed on.
#include "simulator/panel/glass/tests/ecam_support.h"

namespace ecam_support {
// The list lives inside the function, so it is built on the first call and stays for the whole
// run. Callers get a reference to that one vector, which lets a fixture clear it and a test read
// it back.
std::vector<speech_call>& spoken() {
  static std::vector<speech_call> calls;
  return calls;
}
std::vector<value_call>& values() {
  static std::vector<value_call> calls;
  return calls;
}
}  // namespace ecam_support

extern "C" {
// These hand-written mangled names must match the C++ signature letter by letter, and the `extern
// "C"` around them stops the compiler from mangling them a second time.
void __real__Z12plot_CC_ecamffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEfii(float, float,
                                                                                        const std::string&, float,
                                                                                        int, int);
void __wrap__Z12plot_CC_ecamffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEfii(float x, float y,
                                                                                        const std::string& label,
                                                                                        float value, int dig,
                                                                                        int dec) {
  // Value lines are kept just while `rec().on` is set, which the fixture turns on last in its
  // set-up.
  if (ecam_support::rec().on) ecam_support::values().push_back({x, y, label, value, dig, dec});
  __real__Z12plot_CC_ecamffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEfii(x, y, label, value, dig, dec);
}
void __real__Z18SPEECH_speakstringRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEi(const std::string&, int);
void __wrap__Z18SPEECH_speakstringRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEi(const std::string& text,
                                                                                         int can_write) {
  // Speech has no such gate: each call is recorded.
  ecam_support::spoken().push_back({text, can_write});
  __real__Z18SPEECH_speakstringRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEi(text, can_write);
}
}
