// The companion programs have no devices, network, plug-ins or clouds, no
// extra image buffers, no window of their own that changes the simulation,
// and no titles they make themselves: the empty forms of what the frame asks
// of a program, shared by the four of them.
#include "frame/hl_app.h"
#include "platform/hl_types.h"

void FRAME_point_program_buffers() {}
bool APP_window_title(int, std::string*) { return false; }
void APP_window_switching(int, int, const std::string&) {}
void APP_language_reset(int) {}
unsigned char* APP_background_image() { return scratch_array; }

void APP_start_devices() {}
void APP_start_plugins(const char*) {}
void APP_stop_plugins() {}
void APP_close_console() {}
void APP_stop_devices() {}
int APP_key_hook(int, int) { return 1; }
int APP_click_hook(int, int, int) { return 1; }
int APP_menu_hook(int) { return 1; }
int APP_menu_item_enabled(int, int) { return 1; }
int APP_net_waiting() { return 0; }
void APP_net_receive(long) {}
void APP_net_apply() {}
void APP_click_sound() {}
void APP_key_up() {}
void APP_pass_end() {}
