/*
 * Turns a current design into the bytes of an older design file: a five-byte header followed by a
 * body. Version 700 keeps the current body and only re-lays its instrument block, while other
 * versions go through the old plane record. Byte swapping works on program globals, so both paths
 * copy the design into one, swap it there and copy the result out. Calls therefore overwrite
 * shared state and must not overlap.
 */
#include "tools/old_designs.h"

#include <cstring>

#include "platform/records/old_plane.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_io.h"

namespace old_designs {

namespace {

bool part_used(const veh_struct& v, int en) { return v.part_eq[en] != 0; }

// One letter for the byte order, then the version in that order. On a little-endian host 700
// (0x2BC) gives 'i' BC 02 00 00, or 'a' 00 00 02 BC.
std::string header(int version, bool big_endian) {
  std::string h(5, '\0');
  h[0] = big_endian ? 'a' : 'i';
  uint32_t w = (uint32_t)version;
  if (big_endian) w = __builtin_bswap32(w);
  std::memcpy(&h[1], &w, 4);
  return h;
}

// The old record of the design: the inverse of the conversion for what the
// old record can hold.
void to_old(const veh_struct& design, OLD_planestruct& o) {
  static veh_struct v;
  std::memcpy(static_cast<void*>(&v), &design, sizeof v);
  // Fields that nothing below fills reach the file as zero.
  std::memset(static_cast<void*>(&o), 0, sizeof o);
  ACF_old_fields(v, o, true);
  o.HUD_type = v.has_HOOPS_HUD ? 2 : 0;
  o.HUD_ctr_y = v.HUD_ctr_y[0];
  o.vectarmZ = -v.vectarmZ;
  o.vectarmY = -v.vectarmY;
  // The old flag has the opposite sense, so a zero here becomes 1.
  o.phase_tvect_out_at_90 = v.phase_ptch_tvect_in_at_90 ? 0 : 1;
  o.phase_tvect_out_at_00 = v.phase_ptch_tvect_in_at_00 ? 0 : 1;
  o.ac_type = 0;
  o.hstab_type = v.inc_elev[16][0] ? 1 : 0;
  o.vstab_type = v.inc_rudd[18][0] ? 1 : 0;
  for (int t = 0; t < 2; t++) {
    o.tank_xyz12[t][0] = v.tank_X[t];
    o.tank_xyz12[t][1] = v.tank_Y[t];
    o.tank_xyz12[t][2] = v.tank_Z[t];
  }
  o.tank_xyz3[0] = v.tank_X[2];
  o.tank_xyz3[1] = v.tank_Y[2];
  o.tank_xyz3[2] = v.tank_Z[2];
  for (int t = 0; t < 3; t++) o.tank_rat[t] = v.tank_rat[t];
  o.gear_rat = v.prop_gear_rat[0];
  o.tail_or_main_omegarat = 1.0f;
  o.revthrust_eq[0] = v.rev_thrust_EQ;
  o.reversed_pitch[0] = v.reversed_pitch;
}

// The words of a record as a big-endian machine stores them, its one-byte
// fields in their own order: the reader's swap is its own inverse.
void to_big_endian(OLD_planestruct& o) {
  // rev_bytes_old takes no argument, so the record passes through the global, whose previous
  // contents are lost.
  std::memcpy(static_cast<void*>(&old), &o, sizeof o);
  old.is_APL = 1;
  rev_bytes_old();
  std::memcpy(static_cast<void*>(&o), &old, sizeof o);
}

}  // namespace

bool fits_old_record(const veh_struct& v) {
  for (int en : {20, 21, 22, 23, 24, 25, 26, 27, 47, 48, 49, 50, 51, 52, 66, 72})
    if (part_used(v, en)) return false;
  if (v.num_thrustpoints != v.num_engines) return false;
  for (int e = 0; e < 8; e++)
    if (v.engn_type[e] == 8) return false;
  return true;
}

std::string old_design_file(const veh_struct& v, int version, bool big_endian) {
  if (version == 700) {
    // The current body with the 200-slot instrument block of its day.
    const int slot = ACF_COUNT - 1;
    // The last slot serves as scratch because rev_bytes_new takes a slot index; it is zeroed again
    // before returning.
    std::memcpy(static_cast<void*>(&veh[slot]), &v, sizeof v);
    veh_struct& w = veh[slot];
    // Gathered in a separate block first, since writing it back overwrites the very arrays being
    // read.
    ins_struct_730 ins;
    for (int s = 0; s < 200; s++) {
      ins.ins_type[s] = w.ins_type[s];
      ins.ins_size[s] = w.ins_size[s];
      ins.ins_x[s] = w.ins_x[s];
      ins.ins_y[s] = w.ins_y[s];
    }
    unsigned char* b = reinterpret_cast<unsigned char*>(&veh_body(w));
    std::memcpy(b + offsetof(veh_body_struct, ins_type), &ins, sizeof ins);
    std::memset(b + offsetof(veh_body_struct, ins_type) + sizeof ins, 0, 1600);
    w.is_APL = big_endian ? 1 : 0;
    rev_bytes_new(slot);
    std::string file = header(700, big_endian) + std::string(reinterpret_cast<const char*>(b), VEH_BODY_BYTES);
    std::memset(static_cast<void*>(&veh[slot]), 0, sizeof veh[slot]);
    return file;
  }
  static OLD_planestruct o;
  to_old(v, o);
  if (big_endian) to_big_endian(o);
  // Any version but 600 and 700 gets the OLD_BODY_BYTES length.
  const std::size_t n = version == 600 ? OLD_600_BODY_BYTES : OLD_BODY_BYTES;
  return header(version, big_endian) + std::string(reinterpret_cast<const char*>(&o), n);
}

}  // namespace old_designs
