// Rendering settings and texture bookkeeping.
#pragma once

inline constexpr int TEX_COUNT = 9142;  // texture indices 0..9141

struct ren_struct {
  int view_type_act;  // current view, 1500..1538
  int trans_panel, night_vision_on, show_path, cockpit_lite_on;
  int view_bmp_avail[9];

  // per texture index, the size of the image within its texture
  float tex_dx_tot[TEX_COUNT], tex_dy_tot[TEX_COUNT];
  // per texture index, the size of the image as read
  float tex_dx_vis[TEX_COUNT], tex_dy_vis[TEX_COUNT];
  // per texture index, the bytes uploaded, all mipmap levels together
  int tex_vram[TEX_COUNT];

  // OpenGL capabilities
  int num_tex_units;
  float max_iso;
  float current_alpha;

  // land use: texture per land-use code 0..96, the distinct textures, which are water
  int tex_of_use[97];
  int num_land_texes;
  signed char tex_is_water[49];

  // viewer and light frames for texture-coordinate helpers
  float view_xyz[3];
  float reflect_ds_dx, reflect_ds_dz, reflect_dt_dx, reflect_dt_dz;
  float light_x_cen, light_z_cen, light_ds_dx, light_ds_dz, light_dt_dx, light_dt_dz;
  float shad_x1, shad_z1, shad_yc, shad_dspm, shad_dtpm;
  float lgt_dx_by_dy, lgt_dz_by_dy;

  // water waves (terrain grid builder)
  float wave_osx_units, wave_osz_units, sin_wave_psi_tpu, cos_wave_psi_tpu;

  // view settings kept in the preferences
  float FOV, off_lat_rat, off_vrt_rat, off_lat_deg, off_vrt_deg, off_phi_deg;
  float sel_cld_num_rat, sel_cld_rad_rat;
  int sel_plot_shadows;
  int elum_renders, elum_dx, elum_dy;
  float elum_ref_psi, elum_ref_the, elum_ref_phi;
  int aglevel, agdist;

  int DL_planet_map;  // display list of the planet globe; 0 none
  int DL_planet_real;  // display list of the globe in the region frame; 0 none
  int ground_is_vis;   // the ground is within visibility of the viewpoint
  float spot_x, spot_y, spot_z;  // the camera's spot point
  float cld_buc_dx, cld_buc_dz;  // cloud-field cell size
  float cld_buc00_origin_x, cld_buc00_origin_z;  // origin of the cloud field
  float tex_tiles[49];  // per land slot, its image's width over its height
  // display lists of the balloon, the road and harbour vehicles and the ships
  int DL_balloon, DL_vett0, DL_vett1, DL_vett2, DL_vett3, DL_vett4, DL_vett5, DL_vett6,
      DL_vett7, DL_cop, DL_fire, DL_tractor, DL_boat;
  int DL_carr, DL_frig, DL_opla, DL_orig;
  float apt_lite_rat;            // airport-light brightness
  float hud_brt, pan_brt, ins_brt;  // HUD, panel and instrument brightness, 0 to 1
};
