// The records shared by every program. Everything is zero when the program
// starts, apart from the few initial values set here; the owners fill the
// rest at start-up.
#include "platform/hl_types.h"

#include "platform/hl_inline.h"
#include "platform/hl_units.h"
#include "platform/linux/os_memory.h"

veh_struct veh[ACF_COUNT];
flt_struct flt[ACF_COUNT];
mnw_struct mnw;
stl_struct stl;
ren_struct ren;
msc_struct msc;
nav_struct nav;
rel_struct rel;
atm_struct atm;
con_struct con;

// Until this runs, every field of con is zero. The order of the lines matters, because derived
// values read fields set above them: radtodeg needs pi, and the force factors need both lbstokgs
// and g. A line moved above its source would read zero, and a reciprocal of that would be
// infinite.
void set_unit_constants() {
  con.pi = 3.1415927f;
  con.pim2 = 6.2831855f;
  con.pid2 = 1.5707964f;
  con.R = 287.0f;
  con.c = 299792458.0f;
  // Worked out in double and narrowed once, giving about 9.798 rather than the standard 9.80665;
  // the pound-force conversions below inherit this value.
  con.g = (float)(3.986012e14 / (6378145.0 * 6378145.0));
  con.lb_per_gallon_gas = 6.25f;
  con.lbstokgs = 0.4535925f;
  con.kgstolbs = 1.0f / con.lbstokgs;
  con.fttomtrs = 0.3048f;
  con.mtrstoft = 1.0f / con.fttomtrs;
  con.hptowatt = 745.7f;
  con.watttohp = 1.0f / con.hptowatt;
  con.radtodeg = 180.0f / con.pi;
  con.degtorad = 1.0f / con.radtodeg;
  con.ktstofps = 1.6878098f;
  con.fpstokts = 1.0f / con.ktstofps;
  con.ktstomsc = con.ktstofps * con.fttomtrs;
  con.msctokts = 1.0f / con.ktstomsc;
  // One turn a minute is 360 / 60 = 6 degrees a second, so the factor is about 0.10472.
  con.rpmtorsc = con.degtorad * 6.0f;
  con.rsctorpm = 1.0f / con.rpmtorsc;
  con.fpmtomsc = con.fttomtrs / 60.0f;
  con.msctofpm = 1.0f / con.fpmtomsc;
  con.nmtomtrs = con.fttomtrs * 6076.1155f;
  con.mtrstonm = 1.0f / con.nmtomtrs;
  con.sftosmtr = con.fttomtrs * con.fttomtrs;
  con.smtrtosf = 1.0f / con.sftosmtr;
  con.lbstontn = con.lbstokgs * con.g;
  con.ntntolbs = 1.0f / con.lbstontn;
  con.ftlbtonm = con.lbstontn * con.fttomtrs;
  con.nmtoftlb = 1.0f / con.ftlbtonm;
  // A slug is a pound-force second squared per foot, so a slug per cubic foot carries four powers
  // of the foot: 4.444 / 0.00863 gives about 515 kilograms per cubic metre.
  con.endtomed = con.g * con.lbstokgs / (con.fttomtrs * con.fttomtrs * con.fttomtrs * con.fttomtrs);
  con.medtoend = 1.0f / con.endtomed;
  con.enptomep = con.lbstontn / con.sftosmtr;
  con.meptoenp = 1.0f / con.enptomep;
  con.enItomtI = con.sftosmtr * con.lbstokgs;
  con.mtltoenl = 1.0f / con.enItomtI;
  con.pasto_hg = 0.00029528743f;
  con.hg_topas = 1.0f / con.pasto_hg;
  // Entered separately from pasto_hg although a millibar is 100 pascals; the two literals agree to
  // about seven digits and have to be changed together.
  con.milto_hg = 0.029528745f;
  con.hg_tomil = 1.0f / con.milto_hg;
  con.nm_to_sm = 1.1507795f;
  con.sm_to_nm = 1.0f / con.nm_to_sm;
  con.lbhtokgs = con.lbstokgs / 3600.0f;
  con.kgstolbh = 1.0f / con.lbhtokgs;
}
env_struct env;
fpl_struct fpl;
atc_struct atc;
inet_struct net;
data_struct net_data[200];
papt_struct net_papt;
vehN_struct net_vehN;
veh1_struct net_veh1;
vehA_struct net_vehA;
iset_struct net_iset;
stat_struct net_stat;
snap_struct net_snap;
path_struct pat;
plug_struct plg;
scn_struct scn;

std::vector<vec_apt_struct> vec_apt;
std::vector<vec_nav_struct> vec_nav;
std::vector<vec_fix_struct> vec_fix;
std::vector<vec_awy_struct> vec_awy;
std::vector<vec_rwy_geo_struct> vec_rwy_geo;
std::vector<vec_mod_struct> vec_mod;
std::vector<vec_any_car_struct> vec_any_car;
std::vector<vec_puf_struct> vec_puf;
std::vector<vec_bro_struct> vec_bro;

// A namespace-level const is private to its source file by default; the extern declarations in the
// header are what let other modules link to these prototypes.
const vec_awy_struct zero_awy{};
const vec_fix_struct zero_fix{};
const vec_nav_struct zero_nav{};
const vec_rwy_struct zero_rwy{};
const vec_sta_struct zero_sta{};
const vec_soc_struct zero_soc{};
const vec_apt_struct zero_apt{};
const vec_rwy_pol_struct zero_rwy_pol{};
const vec_apt_lit_struct zero_apt_lit{};
const vec_rwy_geo_struct zero_rwy_geo{};
const vec_lin_struct zero_lin{};
const vec_act_struct zero_act{};
const vec_lod_struct zero_lod{};
const vec_mod_struct zero_mod{};
const vec_ins_struct zero_ins{};
const vec_any_car_struct zero_any_car{};
const vec_puf_struct zero_puf{};
const vec_bro_struct zero_bro{};

namespace {
// Both maps start empty with no buckets and may fill to two entries a bucket.
template <typename M>
M make_hash() {
  // With a factor of 2, a table of 100 buckets takes 200 entries before it rehashes.
  M m;
  m.max_load_factor(2.0f);
  return m;
}
}  // namespace
// Filled in by code that runs during static initialisation, so constructors of globals in other
// modules must not rely on either map. Airport keys are unique, while navaids may share a
// frequency, hence the multimap.
std::unordered_map<int32_t, int32_t> apt_hash = make_hash<std::unordered_map<int32_t, int32_t>>();
std::unordered_multimap<int32_t, int32_t> nav_hash =
    make_hash<std::unordered_multimap<int32_t, int32_t>>();

int apt_lcl_to_wrl[300], ndb_lcl_to_wrl[300], vor_lcl_to_wrl[300], fix_lcl_to_wrl[1200];
int apt_lcl_max, ndb_lcl_max, vor_lcl_max, fix_lcl_max;
int apt_wrl, apt_lcl, rwy_wrl, rwy_geo, nav_wrl, nav_lcl;

float randrat[10000];
float lookup_sin[361], lookup_cos[361];
float col_rgb[94][3];
unsigned char rad_col[5][3] = {{0, 0, 0}, {0, 229, 0}, {0, 127, 0}, {255, 255, 0}, {255, 0, 0}};
float r_manual_lighting = 1.0f, g_manual_lighting = 1.0f, b_manual_lighting = 1.0f;
float filtered_light_r, filtered_light_g, filtered_light_b;
unsigned char current_rgb[3];
int num_texes = 1;
unsigned char win_gamma[256];

// Rounding up to 16 bytes skips at most 15, so the full image still fits behind the rounded
// pointer.
alignas(OS_LARGE_PAGE_BYTES) unsigned char scratch_array_raw[IMAGE_BUFFER_BYTES + 15];
unsigned char* scratch_array;

signed char C_s[500], g_cs_input[500];
int g_done;
int g_OGL_inited, g_NET_inited, g_OT_inited, g_SOC_inited;
int tex_clamp_avail, add_env_avail, dis_fog_avail, tex_comp_avail;
int return_hit, plot_init_lights, active_popup_code, select_popup_code, popup_menu_select;
int ins_index, ins_type;
float ins_size;

std::string g_file[G_FILE_MAX], g_path[G_FILE_MAX];
int g_file_type[G_FILE_MAX];

hl_ifstream inf[2];
int inf_use;
int inf_is_bin[2];
// Each thread starts with its own 0, so a worker does not inherit the main thread's byte order and
// must set it for the file it reads.
constinit thread_local int rev_inf_bin = 0;
int extra_char_eoln;
char x_eln;
int mapped_files_open;
// If still open at normal exit, its destructor abandons the temporary file and the old target
// stays.
hl_ofstream ouf;
int ouf_is_bin;
FILE* xer;
FILE* cyc;
FILE* dat;
std::string stl_s;

std::string app_path, wrk_path, gen_path, res_path, eul_path, afl_path, wpn_path, acf_path,
    sit_path, mov_path, log_path, fms_path, gam_path, tra_path, car_path, spa_path, reg_path,
    wav_path, bmp_path, pla_path, cus_path, aut_path, ear_path, mar_path, men_path, txt_path,
    key_path;

void init_rand_rat() {
  // The upper bound stays below 1, so scaling by a count and truncating stays in range: 0.9999 *
  // 10 gives index 9.
  for (float& r : randrat) r = flt_rand(0.0f, 0.9999f);
}

bool records_as_started() {
  static bool first = true;
  // Asking uses up the answer: an extra call made earlier, even just to look, makes the real first
  // start-up get false.
  const bool was = first;
  first = false;
  return was;
}
