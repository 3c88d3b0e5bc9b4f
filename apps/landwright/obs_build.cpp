// The editor's object builder: the map needs each object's model and place,
// not its drawing, so a model here is its key (path and height class) and
// type.
#include <string>

#include "apps/landwright/env_io.h"
#include "platform/hl_alert.h"
#include "platform/hl_grids.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "platform/linux/os_files.h"

int build_obs(float x, float z, float psi, float dh, const std::string& path, int type,
              int build_type) {
  if (type < 1 || type > 106) {
    APP_alert("Illegal object type!", "", "", "", ALERT_FATAL);
    return -1;
  }
  if (build_type < 10 || build_type > 13) {
    APP_alert("Illegal build type!", "", "", "", ALERT_FATAL);
    return -1;
  }
  // Objects of one name share a model per 10 m of height (raised helipads
  // per 0.1 m).
  std::string key = path;
  if (dh > 0.0f) key += std::to_string((long)(path == "HELIPAD SO GIVE EXACT HEIGHT!" ? dh * 10.0f : dh * 0.1f));
  int mod = -1;
  for (int k = 0; k < (int)vec_mod.size(); k++)
    if (vec_mod[k].path == key) mod = k;
  if (mod < 0) {
    vec_mod_struct m = zero_mod;
    m.path = key;
    m.mod_type = type;
    if (type == 8 || type == 106) {
      std::string p = path;
      set_dir_chars(p);
      if (path.empty() || OS_find_path(p).empty()) m.mod_type = -1;
    }
    vec_mod.push_back(m);
    mod = (int)vec_mod.size() - 1;
  }
  // Only a scenery file's object stands on the map; the other builds (the
  // autogen's, a peer's, a cockpit's) make the model alone.
  if (build_type == 10) {
    vec_ins_struct in = zero_ins;
    in.mod = mod;
    in.xyzpsi[0] = x;
    in.xyzpsi[1] = 0.0f;
    in.xyzpsi[2] = z;
    in.xyzpsi[3] = psi;
    buc[0][0].vec_ins.push_back(in);
  }
  return mod;
}
