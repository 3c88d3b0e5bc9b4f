// The scenery editor's modes, selections, dirty flags, display options and
// map scale; its main preference file is this record written whole (108 bytes).
#pragma once

struct set_struct {
  int mainW_tab, map_mode, vec_mode, obj_mode, env_dirty, ins_index, nav_dirty, nav_index,
      apt_dirty, apt_index, rwy_index, sta_index, map_i_elev, vec_typ_sel, map_j_elev,
      vec_ind_sel, has_overlay, units, show_polynum, show_texname, show_tex, tex_list_os,
      map_tex_app;
  float dx_use, dx_tot, dy_use, dy_tot;
};

extern set_struct set;
