#include "platform/linux/os_speech.h"

#include <dlfcn.h>
#include <espeak-ng/espeak_ng.h>

namespace {

// The synthesiser is loaded when speech is first started: linked, it and
// the sound servers and codecs it brings would be mapped at every start of
// every program and test, most of which never speak.
#define SPEECH_FUNCTIONS(X)     \
  X(espeak_ng_InitializePath)   \
  X(espeak_ng_Initialize)       \
  X(espeak_ng_ClearErrorContext) \
  X(espeak_ng_InitializeOutput) \
  X(espeak_ng_GetSampleRate)    \
  X(espeak_ng_SetVoiceByName)   \
  X(espeak_ng_SetParameter)     \
  X(espeak_ng_Terminate)        \
  X(espeak_SetSynthCallback)    \
  X(espeak_Synth)               \
  X(espeak_Cancel)              \
  X(espeak_Synchronize)         \
  X(espeak_Terminate)

struct speech_library {
#define X(fn) decltype(&::fn) fn = nullptr;
  SPEECH_FUNCTIONS(X)
#undef X
  bool loaded = false;
};

speech_library load_speech_library() {
  speech_library s;
  void* h = dlopen("libespeak-ng.so.1", RTLD_NOW | RTLD_LOCAL);
  if (!h) return s;
#define X(fn) \
  if (!(s.fn = reinterpret_cast<decltype(&::fn)>(dlsym(h, #fn)))) return speech_library{};
  SPEECH_FUNCTIONS(X)
#undef X
  s.loaded = true;
  return s;
}

const speech_library& es() {
  static const speech_library s = load_speech_library();
  return s;
}

bool g_started = false;
os_speech_samples g_to = nullptr;

int on_samples(short* wav, int n, espeak_EVENT*) {
  if (wav && n > 0 && g_to) g_to((const int16_t*)wav, n);
  return 0;
}

}  // namespace

bool OS_speech_start(os_speech_samples to) {
  if (g_started) return true;
  if (!es().loaded) return false;
  // A null path takes ESPEAK_DATA_PATH or the installed data. The
  // initialisers here report missing data instead of ending the process.
  es().espeak_ng_InitializePath(nullptr);
  espeak_ng_ERROR_CONTEXT context = nullptr;
  if (es().espeak_ng_Initialize(&context) != ENS_OK) {
    es().espeak_ng_ClearErrorContext(&context);
    return false;
  }
  // No playback and no synchronous flag: synthesis runs on the
  // synthesiser's own thread and hands every buffer to the callback.
  if (es().espeak_ng_InitializeOutput((espeak_ng_OUTPUT_MODE)0, 0, nullptr) != ENS_OK ||
      es().espeak_ng_GetSampleRate() != OS_SPEECH_RATE || es().espeak_ng_SetVoiceByName("en") != ENS_OK ||
      es().espeak_ng_SetParameter(espeakVOLUME, 100, 0) != ENS_OK ||
      es().espeak_ng_SetParameter(espeakRATE, espeakRATE_NORMAL, 0) != ENS_OK) {
    es().espeak_ng_Terminate();
    return false;
  }
  g_to = to;
  es().espeak_SetSynthCallback(on_samples);
  g_started = true;
  return true;
}

bool OS_speech_speak(const std::string& utf8) {
  if (!g_started) return false;
  return es().espeak_Synth(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                          nullptr) == EE_OK;
}

void OS_speech_cancel() {
  if (g_started) es().espeak_Cancel();
}

void OS_speech_wait() {
  if (g_started) es().espeak_Synchronize();
}

void OS_speech_stop() {
  if (!g_started) return;
  es().espeak_Terminate();
  g_started = false;
  g_to = nullptr;
}
