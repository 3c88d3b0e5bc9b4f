// Language texts and menus.
//
// Every word a program shows comes from two files of the user's language:
// the menu file and the text file, a list of numbered strings that other
// code shows by number (stl.text). Both are named after the program
// ("Aviora.txt" ...) and stand in the language's folder of the menus and of
// the text folder.
#pragma once

#include <string>

// Loads the language in mnw.lang: for Korean the glyph sheet of the menus
// (texture 469), the menus, and the text table. hard_reset 1 when the user
// changed the language: the program's APP_language_reset runs before and
// after the loading. Every failure is a fatal alert.
void MACIBM_setupforlang(int hard_reset);

// The folder of a language number 0 to 6 ("english:" ...); empty for any
// other number.
std::string LANG_folder(int lang);

// Reads the text file at `path` into stl.text: entries the file names are
// overwritten, the others keep their texts. Logs the lowest empty entry.
void LANG_read_texts(const std::string& path);
