// The program-wide records, tables, paths and streams that every module of
// every program shares. They are plain zero-initialised globals read and
// written directly by their owners; nothing here is allocated per pass.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/hl_stream.h"
#include "platform/records/atc.h"
#include "platform/records/atm.h"
#include "platform/records/con.h"
#include "platform/records/env.h"
#include "platform/records/flt.h"
#include "platform/records/mnw.h"
#include "platform/records/msc.h"
#include "platform/records/nav.h"
#include "platform/records/net.h"
#include "platform/records/ren.h"
#include "platform/records/scn.h"
#include "platform/records/snap.h"
#include "platform/records/stl.h"
#include "platform/records/vectors.h"
#include "platform/records/veh.h"

// ---- the records ---------------------------------------------------------------

inline constexpr int ACF_COUNT = 10;  // aircraft 0 is the user's

extern veh_struct veh[ACF_COUNT];
extern flt_struct flt[ACF_COUNT];
extern mnw_struct mnw;
extern stl_struct stl;
extern ren_struct ren;
extern msc_struct msc;
extern nav_struct nav;
extern rel_struct rel;
extern atm_struct atm;
extern con_struct con;
extern env_struct env;
extern fpl_struct fpl;
extern atc_struct atc;
extern inet_struct net;
extern data_struct net_data[200];
extern papt_struct net_papt;
extern vehN_struct net_vehN;
extern veh1_struct net_veh1;
extern vehA_struct net_vehA;
extern iset_struct net_iset;
extern stat_struct net_stat;
extern snap_struct net_snap;
extern path_struct pat;
extern plug_struct plg;
extern scn_struct scn;
// `set` differs per program: each program declares its own set_struct.

// ---- navigation and object vectors with their prototypes ---------------------------

extern std::vector<vec_apt_struct> vec_apt;
extern std::vector<vec_nav_struct> vec_nav;
extern std::vector<vec_fix_struct> vec_fix;
extern std::vector<vec_awy_struct> vec_awy;
extern std::vector<vec_rwy_geo_struct> vec_rwy_geo;
extern std::vector<vec_mod_struct> vec_mod;
extern std::vector<vec_any_car_struct> vec_any_car;
extern std::vector<vec_puf_struct> vec_puf;
extern std::vector<vec_bro_struct> vec_bro;

extern const vec_awy_struct zero_awy;
extern const vec_fix_struct zero_fix;
extern const vec_nav_struct zero_nav;
extern const vec_rwy_struct zero_rwy;
extern const vec_sta_struct zero_sta;
extern const vec_soc_struct zero_soc;
extern const vec_apt_struct zero_apt;
extern const vec_rwy_pol_struct zero_rwy_pol;
extern const vec_apt_lit_struct zero_apt_lit;
extern const vec_rwy_geo_struct zero_rwy_geo;
extern const vec_lin_struct zero_lin;
extern const vec_act_struct zero_act;
extern const vec_lod_struct zero_lod;
extern const vec_mod_struct zero_mod;
extern const vec_ins_struct zero_ins;
extern const vec_any_car_struct zero_any_car;
extern const vec_puf_struct zero_puf;
extern const vec_bro_struct zero_bro;

// Airport key to index into vec_apt; navaid frequency to indices into vec_nav.
extern std::unordered_map<int32_t, int32_t> apt_hash;
extern std::unordered_multimap<int32_t, int32_t> nav_hash;

// Local index lists of the current region.
extern int apt_lcl_to_wrl[300], ndb_lcl_to_wrl[300], vor_lcl_to_wrl[300], fix_lcl_to_wrl[1200];
extern int apt_lcl_max, ndb_lcl_max, vor_lcl_max, fix_lcl_max;
extern int apt_wrl, apt_lcl, rwy_wrl, rwy_geo, nav_wrl, nav_lcl;

// ---- tables and small shared values ------------------------------------------------

extern float randrat[10000];
extern float lookup_sin[361], lookup_cos[361];
extern float col_rgb[94][3];
extern unsigned char rad_col[5][3];
extern float r_manual_lighting, g_manual_lighting, b_manual_lighting;
extern float filtered_light_r, filtered_light_g, filtered_light_b;
extern unsigned char current_rgb[3];
extern int num_texes;
extern unsigned char win_gamma[256];

inline constexpr int IMAGE_BUFFER_BYTES = 1024 * 1024 * 4;
// One 1024 x 1024 RGBA image buffer, its pointer rounded up to 16 bytes.
extern unsigned char scratch_array_raw[IMAGE_BUFFER_BYTES + 15];
extern unsigned char* scratch_array;

extern signed char C_s[500], g_cs_input[500];
extern int g_done;
extern int g_OGL_inited, g_NET_inited, g_OT_inited, g_SOC_inited;
extern int tex_clamp_avail, add_env_avail, dis_fog_avail, tex_comp_avail;
extern int return_hit, plot_init_lights, active_popup_code, select_popup_code, popup_menu_select;
extern int ins_index, ins_type;
extern float ins_size;

inline constexpr int INS_TYPES = 611;
extern std::string ins_path[INS_TYPES];  // default image per instrument type

inline constexpr int G_FILE_MAX = 1000;
extern std::string g_file[G_FILE_MAX], g_path[G_FILE_MAX];
extern int g_file_type[G_FILE_MAX];

// ---- file streams and reader state ---------------------------------------------------

extern hl_ifstream inf[2];
extern int inf_use;
extern int inf_is_bin[2];
// Per thread: worker jobs read their own mapped files while the main thread
// reads others, and each file has its own byte order.
extern constinit thread_local int rev_inf_bin;
extern int extra_char_eoln;
extern char x_eln;
extern int mapped_files_open;
extern hl_ofstream ouf;
extern int ouf_is_bin;
extern FILE* xer;  // the error log
extern FILE* cyc;  // the cycle dump
extern FILE* dat;  // the data output
extern std::string stl_s;

// ---- folder and file paths (':' separators, set at start-up) -------------------------

extern std::string app_path, wrk_path, gen_path, res_path, eul_path, afl_path, wpn_path, acf_path,
    sit_path, mov_path, log_path, fms_path, gam_path, tra_path, car_path, spa_path, reg_path,
    wav_path, bmp_path, pla_path, cus_path, aut_path, ear_path, mar_path, men_path, txt_path,
    key_path;

// ---- shared constants, per planet (index env.planet) -----------------------------------
// Their values differ between programs (the scenery editor's region is one
// file; the companion programs see 1 nm of terrain), so each program defines them.

extern const int lat_secs[2], lon_secs[2];
extern const float lat_secs_os[2], lon_secs_os[2];
extern const float lat_buff[2], lon_buff[2];
extern const int file_imax[2], file_jmax[2];
extern const int regn_imax[2], regn_jmax[2];
extern const float max_vis_ter_mtrs[2], max_vis_ter_nm[2];

inline constexpr float profile_wind_y = 200.0f;
inline constexpr float map_border_top = 67.0f, map_border_rigt = 119.0f, map_border_bott = 15.0f,
                       map_border_left = 15.0f;
inline constexpr float io_x_rgt = 300.0f, io_x_lft = 20.0f, io_y_top = 110.0f, io_y_bot = -110.0f;
inline constexpr float xflt_end_group = 99.0f;

// Derived once, before anything else runs.
extern float io_dx, io_cx, io_dy, io_cy;
extern float map_border_dx, map_border_dy;
extern float max_dis_traff, sqr_max_dis_lite;

// Which program this is; each program's own records module sets it.
enum hl_program_kind {
  PROGRAM_SIMULATOR,
  PROGRAM_AIRCRAFT_EDITOR,
  PROGRAM_SCENERY_EDITOR,
  PROGRAM_BRIEFING,
  PROGRAM_AIRFOIL_EDITOR,
};
extern const hl_program_kind hl_program;

// True on the first call only. The records are zero when the program
// starts (static storage), so the first start-up need not zero them again;
// any later start-up in the same process still does.
bool records_as_started();
