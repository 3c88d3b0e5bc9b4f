// A design's airfoils: each part's four sets, from the design's own
// "airfoils:" folder or the program's, with their tables checked.
#include <string>

#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_airfoil_io.h"
#include "simulator/aircraft/acf_io.h"

namespace {

// A name from a design file becomes part of a path only as a plain name.
bool plain_name(const std::string& name) {
  if (name.empty()) return false;
  // Two dots are refused anywhere in the name, so "a..b" fails although it could not climb out of
  // the folder.
  if (name.find("..") != std::string::npos) return false;
  // The colon counts as a separator because the paths built below use it between folders.
  return name.find_first_of("/\\:") == std::string::npos;
}

int read_set(const std::string& path, airfoil_struct* afl, int RT, int Re) {
  // The longest path let through is C_STR_LEN - 1 characters; a longer one gives 0, the same as a
  // failed read, so the caller moves on to its next path.
  if (path.size() >= (std::size_t)C_STR_LEN) return 0;
  return IO_afl(AFL_IO_READ, afl, RT, Re, path);
}

}  // namespace

int load_foil_for_part(const std::string& foil_name, int p, int en, int RT, int Re) {
  // Must precede the references below, which index veh by p and afl by en.
  if (p < 0 || p >= ACF_COUNT || en < 0 || en >= 44 || RT < 0 || RT > 1 || Re < 0 || Re > 1) return 0;
  veh_struct& v = veh[p];
  airfoil_struct* afl = &v.afl[en];
  const bool simulator = hl_program == PROGRAM_SIMULATOR;

  std::string folder;
  get_path_with_path(folder, v.path);
  const std::string own_path = folder + "airfoils:" + foil_name;
  const std::string default_path = afl_path + foil_name;

  const bool plain = plain_name(foil_name);
  int version = 0;
  // The design's own folder comes first, so its foil wins over one of the same name in afl_path.
  if (plain) version = read_set(own_path, afl, RT, Re);
  if (plain && !version) version = read_set(default_path, afl, RT, Re);
  // Other programs get no alert here and go on to the table checks, but version stays 0 and so
  // does the result.
  if (!version && simulator) {
    __MACIBM_alert(0, "An airfoil file could not be found! The airfoil paths I checked are:", own_path,
                   default_path, std::string(v.name) + " " + stl.text[820 + en], ALERT_MESSAGE, "IO_AFL", 350);
    return 0;
  }

  bool bad = false, negative_drag = false;
  for (int i = 0; i < AFL_ROWS; i++) {
    const float cl = afl->cl[RT][Re][i], cd = afl->cd[RT][Re][i], cm = afl->cm[RT][Re][i];
    if (check_nan(cl) || check_nan(cd) || check_nan(cm)) bad = true;
    // A NaN drag compares false here, so it sets only bad.
    if (cd < 0.0f) negative_drag = true;
  }
  if (bad)
    __MACIBM_alert(0, "I have found a NAN value for this aifoil:", foil_name, "It is corrupt!",
                   "Throw it away or fix it in Wingwright!", ALERT_MESSAGE, "IO_AFL", 364);
  if (negative_drag)
    __MACIBM_alert(0, "I have found a NEGATIVE DRAG for this aifoil:", foil_name, "It is corrupt!",
                   "Throw it away or fix it in Wingwright!", ALERT_MESSAGE, "IO_AFL", 365);
  return (version && !bad && !negative_drag) ? 1 : 0;
}
