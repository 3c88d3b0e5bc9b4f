// The editor's object builder: the map needs each object's model and place,
// not its drawing, so a model here is its path and type.
#include <string>

#include "apps/landwright/env_io.h"
#include "platform/hl_grids.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "platform/linux/os_files.h"

int build_obs(float x, float z, float psi, float dh, const std::string& path, int type,
              int build_type) {
  (void)dh;
  if (type < 1 || type > 106 || build_type < 10 || build_type > 13) return -1;
  int mod = -1;
  for (int k = 0; k < (int)vec_mod.size(); k++)
    if (vec_mod[k].path == path) {
      mod = k;
      break;
    }
  if (mod < 0) {
    vec_mod_struct m = zero_mod;
    m.path = path;
    m.mod_type = type;
    if (type == 8) {
      std::string p = path;
      set_dir_chars(p);
      if (path.empty() || OS_find_path(p).empty()) m.mod_type = -1;
    }
    vec_mod.push_back(m);
    mod = (int)vec_mod.size() - 1;
  }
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
