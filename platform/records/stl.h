// The strings record: window, menu and item names, the language text table,
// help, text-display and checklist buffers, land-use texture paths, movie names.
#pragma once

#include <string>

struct stl_struct {
  std::string win_name;
  std::string menu_name[1520];
  std::string item_name[1520][300];
  std::string text[1200];
  std::string help_message;
  std::string verbal_string;
  std::string buff_text_disp;
  std::string buff_checklist[200];
  signed char show_text_disp, show_checklist;  // the text display and checklist are shown
  std::string tex_path[49];
  std::string custom_scene_path;
  std::string movie_entered_name;
  std::string movie_entered_path;
  std::string movie_actual_path;
};
