#include "frame/hl_lang.h"

#include <cstdio>

#include "frame/hl_app.h"
#include "frame/hl_bitmap.h"
#include "frame/hl_menu.h"
#include "platform/hl_alert.h"
#include "platform/hl_scan.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"

namespace {

constexpr int kTexts = (int)(sizeof stl.text / sizeof stl.text[0]);
constexpr int kNoFreeText = 9999;

hl_ifstream& current_stream() { return inf[inf_use ? 1 : 0]; }

}  // namespace

std::string LANG_folder(int lang) {
  static const char* const folders[7] = {
      "english:", "french:", "german:", "italian:", "spanish:", "korean:", "portugese:"};
  return (lang >= 0 && lang < 7) ? folders[lang] : "";
}

void LANG_read_texts(const std::string& path) {
  if (!inf_open(path, 0, 1, 1)) {
    APP_alert("Could not open text file!", shown_path(path), "", "", ALERT_FATAL);
    return;
  }
  // Records of an index and the rest of its line, up to a negative index.
  for (;;) {
    const int index = int_scan(path);
    if (current_stream().fail()) break;  // the scan alert has been raised
    if (index < 0) break;
    std::string text;
    str_scan_to_EOL(text);
    if (index >= kTexts) {
      APP_alert("Too many text strings!", "", "", path, ALERT_FATAL);
      continue;  // the record is dropped
    }
    stl.text[index] = text;
  }
  current_stream().close();

  int lowest_free = kNoFreeText;
  for (int i = 0; i < kTexts && lowest_free == kNoFreeText; i++)
    if (stl.text[i].empty()) lowest_free = i;
  if (xer) {
    std::fprintf(xer, "%s lowest free text index=%d\n", shown_path(path).c_str(), lowest_free);
    std::fflush(xer);
  }
}

void MACIBM_setupforlang(int hard_reset) {
  // A change of language chosen by the user starts the program's work again
  // around the new texts (in the simulator the aircraft, scenery and flight).
  if (hard_reset) APP_language_reset(0);
  if (mnw.lang == 5) {
    stl_s = men_path + "Korean:menu_text.bmp";
    OGL_texbmp(-100, 469, -109, stl_s);
  }
  const std::string folder = txt_path + LANG_folder(mnw.lang);
  const std::string file = std::string(FRAME_program.name) + ".txt";
  // The menu file has the same name, in the same language's folder of the menus.
  MACIBM_read_menus(file);
  LANG_read_texts(folder + file);
  if (hard_reset) APP_language_reset(1);
}
