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

  // visibility of the pass
  int stars_are_vis;  // 0 below an overcast's tops: no stars, sun, moon or aurora
  float local_y_vp;   // ground height under the eye, m
  float deg_per_mtr_x, deg_per_mtr_z;  // map scale at the region's centre latitude

  // view selection and view state
  int mouse_look;
  float mouse_look_os_psi, mouse_look_os_the;  // degrees
  int view_menu_TYPE, view_menu_ACTION;        // waiting selection; 0 or -1 none
  int wpn_to_track;                            // weapon slot the camera follows, -1 none
  int view_is_external;
  int vert1, vert2;  // image turned -90 / +90 degrees about the line of sight
  int view_oct;      // octant of final_psi, 1..8

  // eye position
  float view_lat, view_lon, view_ele;

  // culling: the ground cone's four corners and the scratch box of a test
  float cone_buffer_ground, cone_dissqr_ground;
  float x0_cone_ground, z0_cone_ground, x1_cone_ground, z1_cone_ground;
  float x2_cone_ground, z2_cone_ground, x3_cone_ground, z3_cone_ground;
  float xyz_lo_cone_ground[3], xyz_hi_cone_ground[3];
  float xyz_lo_cone_sky[3], xyz_hi_cone_sky[3];

  // camera attitude, degrees
  float basic_the, basic_psi, basic_phi;
  float final_the, sin_final_the, cos_final_the;
  float final_psi, sin_final_psi, cos_final_psi;
  float final_phi, sin_final_phi, cos_final_phi;

  // terrain window of the pass
  int ic_plot, jc_plot, i1_plot, j1_plot, i2_plot, j2_plot;

  // view control
  float spot_vx, spot_vy, spot_vz;  // m/s
  float circ_dist;                  // m
  float circ_psi_rad, circ_the_rad;
  float cock_the, cock_psi, cock_phi;
  float zoom_req, zoom_act, plan_zoom;

  // time-of-day tables by condition and row, and the colours of the pass
  float raw_sun_amb[5][512][3];
  float lgt_amb[3];
  float raw_sun_dir[5][512][3];
  float lgt_dir[3];
  float raw_mon_amb[5][512][3];
  float raw_mon_dir[5][512][3];
  float raw_sun_rgb[5][512][3];
  float sun_rgb[3];
  float raw_mon_rgb[5][512][3];
  float mon_rgb[3];
  float raw_wat_rgb[5][512][3];
  float wat_rgb[3];
  float raw_cld_drk[5][512][3];
  float cld_drk[3];
  float raw_cld_lgt[5][512][3];
  float cld_lgt[3];
  unsigned char raw_sky_256[5][16][64][16][3];  // condition, frame, column, row, channel
  unsigned char sky_256[16][64][3];             // the sky texture of the pass
  float fog_rgb[4];

  // ground light, reflection and shadow layers
  int plot_lan_litemap, plot_sun_reflect;
  float shadow_alpha;
  int shadow_build_tex, shadow_final_tex;
  int sha_or_lit_or_sun;
  float sin_azi_any, sin_dec_any, cos_azi_any, cos_dec_any;
  float light_xyz[3];

  // cloud field
  int max_puf_num;
  float act_puf_rad;
  float all_bucs_dx, parcel_dx, cld_buc_dh, all_bucs_dh, parcel_dh, all_bucs_dz, parcel_dz;

  // point-light batch state
  int tex_lites;
  float size_prv, size_mult;
  float x_matrix, y_matrix, z_matrix, the_matrix;
  signed char matrix_is_tilted;
  float psi_matrix, phi_matrix;

  int DL_stars[6];  // star groups by brightness, 0 the brightest

  float lite_rat_on;  // share of the night lights on, 0..1
  float glare_rat;    // glare of the sun or moon, 0..1
  int car_size;       // filled entries of the pass's vehicle list
  // display lists of the balloon, the road and harbour vehicles and the ships
  int DL_balloon, DL_vett0, DL_vett1, DL_vett2, DL_vett3, DL_vett4, DL_vett5, DL_vett6,
      DL_vett7, DL_cop, DL_fire, DL_tractor, DL_boat;
  int DL_carr, DL_frig, DL_opla, DL_orig;
  float apt_lite_rat;            // airport-light brightness
  float hud_brt, pan_brt, ins_brt;  // HUD, panel and instrument brightness, 0 to 1
  // read and written by plug-ins; zero until the view sets them
  float field_of_view_vertical_deg, field_of_view_horizontal_deg, visibility_scale;
};
