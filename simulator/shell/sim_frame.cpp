// What the simulator hands to the frame: its start-up settings, its windows,
// its records that only it has, and its devices, plug-ins and network.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "frame/hl_app.h"
#include "frame/hl_mnw.h"
#include "platform/hl_alert.h"
#include "platform/hl_grids.h"
#include "platform/hl_types.h"
#include "platform/linux/os_joystick.h"
#include "simulator/io/joystick.h"
#include "simulator/io/network.h"
#include "simulator/io/plugins.h"
#include "simulator/io/serial.h"
#include "simulator/io/sound.h"
#include "simulator/io/speech.h"
#include "simulator/render/clouds.h"
#include "simulator/render/terrain_tex_paths.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/real_weather.h"

// Gives the frame what it needs from the simulator: constant tables, a few record set-ups and the
// APP_ calls. Most calls are thin forwards, so a key, click, menu or network event goes straight
// to the plug-in or network code and any answer comes back unchanged. APP_start_devices brings up
// sound, speech and joystick in that order and notes in mnw what is available. APP_stop_devices
// ends the weather download first, then closes network, joystick and sound.
static_assert(std::is_trivially_copyable_v<set_struct>);

namespace {

// The first column jumps from 21 to 23, so a row's position is not its window number. Row 23 has
// neither a positive second value nor a text, because APP_window_title builds its title at run
// time.
const frame_window_entry kWindows[] = {
    {2, 351, 631, 328},    {3, 353, 1024, 762},  {4, 358, 1002, 766},  {5, 357, 572, 268},
    {6, 359, 1024, 650},   {7, 360, 1009, 756},  {8, 363, 810, 410},   {9, 362, 977, 766},
    {10, 352, 620, 306},   {11, 355, 840, 766},  {12, 356, 700, 500},
    {13, -1, 1020, 750, "Flight Data Recorder"},
    {14, 354, 1024, 768},  {15, 361, 374, 452},  {16, 364, 1024, 768}, {17, 365, 1020, 760},
    {18, 366, 1020, 750},  {19, 364, 1024, 768}, {20, 368, 831, 636},  {21, 371, 835, 674},
    {23, -1, 1024, 768},   {24, 369, 590, 356},
};

}  // namespace

const frame_program FRAME_program = {"Aviora", "Solvanes 7 Aviora.prf", 1, 3, 1, 1, 1, 1, 1, 1, 1,
                                     border_get_tex_paths, kWindows,
                                     (int)(sizeof kWindows / sizeof kWindows[0])};

void FRAME_point_program_buffers() {
  for (int k = 0; k < 9; k++) {
    uintptr_t a = (uintptr_t)cockpit_array_raw[k];
    // Moves the pointer up to the next multiple of 16: a remainder of 5 adds 11, and the outer %
    // 16 turns a remainder of 0 into 0 instead of 16. Each raw buffer therefore needs 15 spare
    // bytes.
    cockpit_array[k] = cockpit_array_raw[k] + ((16 - a % 16) % 16);
  }
}

// Clearing by bytes is allowed only while set_struct is trivially copyable; the static_assert
// above stops the build if, say, a std::string member is added.
void FRAME_zero_program_set() { std::memset((void*)&set, 0, sizeof set); }

void FRAME_empty_region_grids() { empty_region_grids(); }

void APP_start_devices() {
  mnw.vol_rat = 1.0f;
  MACIBM_showinit("Will init sound.");
  mnw.sound_avail = mnw.sound_on = SOUND_init();
  MACIBM_showinit("Will init speech.");
  mnw.voice_avail = mnw.voice_on = SPEECH_init();
  MACIBM_showinit("Will init joy.");
  // The test joystick: 3 axes, 21 buttons and a hat, which the test
  // driver moves.
  if (const char* t = std::getenv("AVIORA_TEST_JOYSTICK"); t && *t) OS_joy_attach_virtual(3, 21, 1);
  JOY_init();
  // Only missing sound is fatal, and it is reported after speech and joystick have been tried.
  // Failed speech just shows in voice_avail and voice_on.
  if (!mnw.sound_avail)
    APP_alert("Sound init failure!", "I cannot init your computer's sound system.",
              "This would indicate lack of a sound card or drivers for the sound card.",
              "You need to fix this before flying Aviora", ALERT_FATAL);
}

void APP_start_plugins(const char* app_folder) { AVPInitializePlugins(app_folder); }
void APP_stop_plugins() { AVPShutdownPlugins(); }
void APP_close_console() { close_hardware_out(1); }
void APP_stop_devices() {
  // A weather download cut off by the quit leaves no part file behind.
  real_weather_stop();
  NET_close();
  JOY_close();
  SOUND_close();
}
int APP_key_hook(int message, int vkey) { return AVPKeyPressHook(message, vkey, 0); }
int APP_click_hook(int x, int y, int down) { return AVPMouseClickHook(x, y, down); }
int APP_menu_hook(int item_code) { return AVPHandleMenu(item_code); }
int APP_menu_item_enabled(int menu, int item) { return AVPMenuItemEnabled(menu, item); }
int APP_net_waiting() { return NET_waiting(); }
void APP_net_receive(long event) {
  // Events other than 1 and 2 are dropped here.
  if (event == 1 || event == 2) net_interrupt(event);
}
void APP_net_apply() { NET_listen(); }
void APP_click_sound() { SOUND_play_buffer(220, 1.0f, 1.0f); }
void APP_key_up() { stop_fire(); }
// The cloud settings take effect while the weather window is open and nothing is dragged.
void APP_pass_end() {
  if (mnw.top_win == 4 && mnw.now_dragging == 0) cloud_update_vars();
}
