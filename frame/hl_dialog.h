// The programs' own file dialog: a modal window (998 to open a file, 999 to
// save one) in which the user walks the folders below the program folder,
// picks a file or types a name. It runs passes of the event procedure itself
// until the user chooses, saves or cancels; meanwhile the program's update
// does not run. The folder it shows, wrk_path, stays for the next dialog.
// The listing itself is platform/io_opensave.h. Main thread only.
#pragma once

#include <string>

inline constexpr int DIALOG_OPEN = 998;
inline constexpr int DIALOG_SAVE = 999;

// Opens dialog `open_save` for files of `file_type` (io_opensave.h; 0 any).
// Aircraft, situations, replays, logbooks, FMS plans and the other types with
// a folder of their own start there, every other type where the last dialog
// left off. *file is the name shown at first in the save dialog. 1 when a
// file was chosen or a name entered: *file is the name as chosen or typed (no
// extension added) and *path its full path. 0 on Cancel, or when something
// else took the window away; then both are unchanged.
int dialog_opensave(int open_save, int file_type, std::string* file, std::string* path);
// The same for two 500-byte character buffers, written back in every case.
int dialog_opensave(int open_save, int file_type, char* cfile, char* cpath);
