// The aircraft editor's editing state; its main preference file is this
// record written whole (16,900 bytes), field by field.
#pragma once

struct set_struct {
  char weapn_name[500], weapn_path[500];
  int acf_mod, wpn_mod, move_cons, blue_sky, draw_wire, lite_tex, rotate_code;
  float rotate, rotate_max, fuse_osx, fuse_osy, fuse_zoom;
  int show_panel, show_editor;
  float interface_x, interface_y;
  int body_edit_view, has_t_pln_fuse_top, has_t_pln_fuse_lft, has_t_pln_totl_any;
  char body_locked[73][12][18];
  int limsW_tab, engnW_tab, wingW_tab, addiW_tab, pylnW_tab, bodyW_tab, naceW_tab, fairW_tab,
      gearW_tab, foilW_tab, astbW_tab, wdefW_tab, wbldW_tab;
};

extern set_struct set;
