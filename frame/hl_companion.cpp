// The companion programs have no devices, network, plug-ins or clouds; the
// frame's calls into those subsystems, made only in the simulator, link to
// these empty forms in the other four programs.
#include "simulator/io/joystick.h"
#include "simulator/io/network.h"
#include "simulator/io/plugins.h"
#include "simulator/io/serial.h"
#include "simulator/io/sound.h"
#include "simulator/io/speech.h"
#include "simulator/render/clouds.h"

int SOUND_init() { return 0; }
void SOUND_close() {}
void SOUND_play_buffer(int, float, float) {}
void SOUND_start_stop(int) {}
int SPEECH_init() { return 0; }
void JOY_init() {}
void JOY_close() {}
void start_fire() {}
void stop_fire() {}
void init_hardware_out() {}
void close_hardware_out(int) {}
void net_interrupt(long) {}
int NET_waiting() { return 0; }
void NET_listen() {}
void NET_close() {}
void AVPInitializePlugins(const char*) {}
void AVPShutdownPlugins() {}
int AVPKeyPressHook(int, int, int) { return 1; }
int AVPMouseClickHook(int, int, int) { return 1; }
int AVPHandleMenu(int) { return 1; }
int AVPCheckMenu(int, int, int*) { return 1; }
int AVPMenuItemEnabled(int, int) { return 1; }
int AVPGetNumberPlanesToHandle(int inMaxPossible, int) { return inMaxPossible; }
void cloud_update_vars() {}
