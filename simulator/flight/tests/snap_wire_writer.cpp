// Writes the "SNAP" datagram of an aircraft at a known place to the file
// named on the command line: the label, the peer slot byte, the wire image.
#include <cstdio>

#include "platform/hl_types.h"
#include "simulator/flight/snap.h"
#include "simulator/ui/set_struct.h"

set_struct set;

extern "C" int __wrap__Z23check_for_shift_checkeddd(double, double) { return 1; }

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  flt[0].dob_lat = 47.4498889;
  flt[0].dob_lon = -122.3117778;
  flt[0].dob_ele = 131.5;
  flt[0].psi = 163.0f;
  mnw.totl_time = 42.5f;
  nav.Nfreq[0] = 11680;
  nav.Nfreq[2] = 1250;
  snap_struct s{};
  snap_save(&s, 0);
  unsigned char out[5 + SNAP_WIRE_BYTES] = {'S', 'N', 'A', 'P', 0};
  snap_to_wire(s, out + 5);
  std::FILE* f = std::fopen(argv[1], "wb");
  if (!f) return 1;
  const bool ok = std::fwrite(out, 1, sizeof out, f) == sizeof out;
  return std::fclose(f) == 0 && ok ? 0 : 1;
}
