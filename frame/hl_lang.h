// Language texts and menus.
#pragma once

// Loads the text table and the menus of the language in mnw.lang (and for
// Korean the glyph sheet); hard_reset 1 when the user changed the language.
void MACIBM_setupforlang(int hard_reset);
