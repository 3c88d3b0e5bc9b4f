// Network and peer settings, and the images of the network messages.
#pragma once

struct inet_struct {
  int use_ip[40];  // peer slot in use
  int ser_com;
  float data_rate;
  char their_ip_str[40][16];
  char their_port_str[40][6];
  int auto_set_mp;
  int mp_dig[4];
  int getting_terrain;  // a peer supplies the terrain plane under the user's aircraft
  // a peer or another program supplies the raw joystick, the stability
  // augmentation or the flight controls
  int getting_rawjoy, getting_astab, getting_flightcons;
  float con_time[40];    // per slot byte: real time of the last datagram; -9999 none
  int con_ip_int[40];    // per slot byte: sender address of the last datagram (network order)
  int got_ip[40];          // the slot's address is known
  int our_ip_int;          // this machine's address as the address parser gives it
  char str_mess_snd[150];  // the chat message being typed
  int getting_ptch, getting_roll, getting_hdng;  // a peer sends these axes
  int getting_loc_0;  // a peer sends the user's aircraft's place and attitude
  int getting_thro, getting_indcons;  // a peer sends the throttles, the surface deflections
  // a peer supplies the eye and the view attitude; the camera places nothing
  int getting_camera;
  // a peer supplies the NAV 1 and 2, the ADF or the GPS indications
  int getting_nav_NC, getting_nav_ADF, getting_nav_GPS;
  // plug-ins and peers read and write these; zero until the network sets them
  int getting_gearbrake, getting_nav_DME, getting_FD, getting_annuns, getting_auto_mode,
      getting_console_lamps, getting_prop, getting_ff;
  int last_console_ap_button, console_ap_lamps;
};

struct data_struct {
  int index;
  float data[8];
};

// "PAPT": an airport chosen on an instructor station; 20 bytes on the wire.
struct papt_struct {
  char apt_ID[5];
  int type_start, lcl_rwy_ram, backwards;
};

// "GSET": one display or scenery setting; 8 bytes on the wire.
struct gset_struct {
  int index;
  float change_it_to;
};
// "OBJN": the object file of network object `index`; 504 bytes on the wire.
struct objN_struct {
  int index;
  char path[500];
};
// "OBJL": where network object `index` stands; 48 bytes on the wire (the
// doubles at offset 4 there, at 8 here).
struct objL_struct {
  int index;
  double lat_lon_ele[3];
  float psi_the_phi[3];
  int on_ground;
  float smoke_size;
};
// "SOUN": a sound file to play; 500 bytes on the wire.
struct soun_struct {
  char path[500];
};
// A network object: its model and its place in the loaded region.
struct obj7_struct {
  int model_index;  // 0 or less: no object
  float x, y, z;
  float psi, the, phi;
  int on_ground;
  float smoke_size;  // 0 or less: no smoke
};

// "VEHN": the design file of one aircraft; 156 bytes on the wire.
struct vehN_struct {
  int p;
  char path[150];
};
// "VEH1": one aircraft placed by an outside program; 40 bytes on the wire
// (the doubles at offset 4 there, at 8 here).
struct veh1_struct {
  int p;
  double lat_lon_ele[3];
  float psi_the_phi[3];
};
// "VEHA": every aircraft and the camera placed at once; 400 bytes on the wire.
struct vehA_struct {
  int num_p;
  double lat_lon_ele[10][3];
  double lat_view, lon_view, ele_view;
  float psi_the_phi[10][3];
  float psi_view, the_view, phi_view;
};
// "ISET": one peer slot set from the network; 32 bytes on the wire.
struct iset_struct {
  int index;
  char their_ip_str[16];
  char their_port_str[6];
  int use_ip;
};
// "STAT": the shared state of the flight (weather, failures, loads); 328
// bytes on the wire, numbers big-endian.
struct stat_struct {
  signed char chr_dat[3];
  signed char cld_type[2];
  signed char fail_stat[167];
  float tops_h_MSL[2], base_h_MSL[2];
  float set_wind_alt_mtrs[3], set_wind_dir_mag[3], set_wind_spd_kts[3];
  float set_shear_dir[3], set_shear_spd_kts[3], set_turb_inc[3];
  float z_time, local_date, vis_rep, rain_set, tstm_set, sl_T_cel, sl_P_pas, wave_amp, wave_dir;
  float cld_buc00_origin_x, cld_buc00_origin_z;
  float m_fuel[3];
  float m_fixed, m_jettison, cgz_ref_to_default;
};

struct plug_struct {
  int disable_draw_cockpit_object;
  int disable_twosided_fuselage;
  // a plug-in draws the path of aircraft n itself
  int override_planepath[8];
};
