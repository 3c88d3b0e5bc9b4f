// The least form of the language set-up: the text and menu files are not
// read yet, so the texts stay empty and there are no menus.
#include "frame/hl_lang.h"

void MACIBM_setupforlang(int) {}
