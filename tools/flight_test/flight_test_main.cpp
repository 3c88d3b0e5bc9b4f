// flight_test: the flight-test cards of the generated designs, flown
// headless on the flight loop. With a design's file name (or a part of it)
// as argument only that design's card is flown.
#include <cstdio>
#include <cstring>

#include "platform/hl_alert.h"
#include "tools/flight_test/flight_test.h"

namespace {
void ignore_alert(const alert_record&) {}
}  // namespace

int main(int argc, char** argv) {
  ALERT_set_sink(ignore_alert);
  int flown = 0;
  for (const aircraft_designs::design& d : aircraft_designs::kDesigns) {
    if (argc > 1 && !std::strstr(d.name, argv[1])) continue;
    const flight_test::card c = flight_test::fly_card(d);
    std::fputs(flight_test::print(c, flight_test::kind_of(d)).c_str(), stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
    flown++;
  }
  if (flown == 0) {
    std::fprintf(stderr, "flight_test: no design named like \"%s\"\n", argc > 1 ? argv[1] : "");
    return 1;
  }
  return 0;
}
