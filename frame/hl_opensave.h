// The program's own modal file dialog.
#pragma once

#include <string>

// Opens the open (open_save 998) or save (999) dialog for file_type with
// *file as the proposed name. 1 when a file was chosen or a name entered:
// *file holds the name and *path the full path. 0 on cancel, both unchanged.
int dialog_opensave(int open_save, int file_type, std::string* file, std::string* path);
