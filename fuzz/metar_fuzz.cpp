// The weather report file, decoded for the airport of each report the
// database knows: the data tree's airports are read once.
#include "fuzz/fuzz_support.h"
#include "platform/hl_types.h"
#include "simulator/world/metar.h"
#include "simulator/world/nav_db.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet_alerts();
  static const bool ready = [] {
    con.fttomtrs = 0.3048f;
    con.mtrstoft = 1.0f / con.fttomtrs;
    con.nmtomtrs = con.fttomtrs * 6076.1155f;
    con.sm_to_nm = 1.0f / 1.1507795f;
    con.milto_hg = 0.029528745f;
    env.planet = 0;
    fuzz::guarded([] { IO_apt(0, std::string(AVIORA_RUN_DIR) + "/Resources/Earth nav data/apt.dat"); });
    app_path = fuzz::work_folder();
    return true;
  }();
  (void)ready;
  fuzz::put_file("metar.lwf", data, size);
  // Near the first few airports, so the reports of their stations are decoded.
  const std::size_t n = vec_apt.size() < 4 ? vec_apt.size() : 4;
  for (std::size_t k = 0; k <= n; k++) {
    float lat = 0.0f, lon = 0.0f;
    if (k < n && !vec_apt[k].rwy.empty()) {
      lat = vec_apt[k].rwy[0].lat;
      lon = vec_apt[k].rwy[0].lon;
    }
    float z_time, cld_base[2], cld_tops[2], vis, temp, dewp, dir, spd, gus, baro;
    int cld_type[2], obs_vis, obs_den;
    fuzz::guarded([&] {
      get_METAR(lat, lon, &z_time, cld_type, cld_base, cld_tops, &vis, &obs_vis, &obs_den, &temp, &dewp, &dir,
                &spd, &gus, &baro);
    });
  }
  return 0;
}
