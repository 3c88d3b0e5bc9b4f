#include "platform/linux/os_speech.h"

#include <espeak-ng/espeak_ng.h>

namespace {

bool g_started = false;
os_speech_samples g_to = nullptr;

int on_samples(short* wav, int n, espeak_EVENT*) {
  if (wav && n > 0 && g_to) g_to((const int16_t*)wav, n);
  return 0;
}

}  // namespace

bool OS_speech_start(os_speech_samples to) {
  if (g_started) return true;
  // A null path takes ESPEAK_DATA_PATH or the installed data. The
  // initialisers here report missing data instead of ending the process.
  espeak_ng_InitializePath(nullptr);
  espeak_ng_ERROR_CONTEXT context = nullptr;
  if (espeak_ng_Initialize(&context) != ENS_OK) {
    espeak_ng_ClearErrorContext(&context);
    return false;
  }
  // No playback and no synchronous flag: synthesis runs on the
  // synthesiser's own thread and hands every buffer to the callback.
  if (espeak_ng_InitializeOutput((espeak_ng_OUTPUT_MODE)0, 0, nullptr) != ENS_OK ||
      espeak_ng_GetSampleRate() != OS_SPEECH_RATE || espeak_ng_SetVoiceByName("en") != ENS_OK ||
      espeak_ng_SetParameter(espeakVOLUME, 100, 0) != ENS_OK ||
      espeak_ng_SetParameter(espeakRATE, espeakRATE_NORMAL, 0) != ENS_OK) {
    espeak_ng_Terminate();
    return false;
  }
  g_to = to;
  espeak_SetSynthCallback(on_samples);
  g_started = true;
  return true;
}

bool OS_speech_speak(const std::string& utf8) {
  if (!g_started) return false;
  return espeak_Synth(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr) ==
         EE_OK;
}

void OS_speech_cancel() {
  if (g_started) espeak_Cancel();
}

void OS_speech_wait() {
  if (g_started) espeak_Synchronize();
}

void OS_speech_stop() {
  if (!g_started) return;
  espeak_Terminate();
  g_started = false;
  g_to = nullptr;
}
