// The least form of the sound layer: the sound system is started and
// stopped; no slot is loaded yet, so nothing plays.
#include "simulator/io/sound.h"

#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"

namespace {
bool g_started = false;
}

int SOUND_init() {
  g_started = OS_sound_start();
  return g_started ? 1 : 0;
}

void SOUND_close() {
  if (g_started) OS_sound_stop();
  g_started = false;
}

void SOUND_play_buffer(int slot, float, float) {
  if (slot < 0 || slot > 221) APP_alert("checkrange  sound  out of range hi!", "", "", "", ALERT_FATAL);
}

void SOUND_set_frq_vol(int slot, float, float) {
  if (slot < 0 || slot > 221) APP_alert("checkrange  sound  out of range hi!", "", "", "", ALERT_FATAL);
}

void SOUND_stop_buffer(int slot) {
  if (slot < 0 || slot > 221) APP_alert("checkrange  sound  out of range hi!", "", "", "", ALERT_FATAL);
}

void SOUND_start_stop(int) {}
