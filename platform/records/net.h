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

struct vehN_struct {};
struct veh1_struct {};
struct vehA_struct {};
struct stat_struct {};

struct plug_struct {
  int disable_draw_cockpit_object;
  int disable_twosided_fuselage;
};
