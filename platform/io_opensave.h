// The folder listing behind the file dialog, also used on its own to find the
// files of one kind in a folder (aircraft for a random choice, scenery and
// texture folders, instrument images).
//
// A listing fills the program-wide arrays g_file (names), g_path (the
// entry's path: wrk_path and the name, and a '/' after a folder) and
// g_file_type (1 a folder, else the kind its extension gives, 0 none) from
// entry 0 on; entries past the count hold stale values. At most G_FILE_MAX
// entries. Main thread only: a listing must not run while the entries of
// another are still in use.
#pragma once

#include <string>
#include <vector>

// File kinds by the last four characters of a name, in upper case: ".AFL" 2,
// ".WPN" 3, ".ACF" 4, ".OBJ" 5, ".SIT" 6, ".SMO" 7, ".LOG" 8, ".FMS" 9,
// ".GAM" 10, ".TRA" 11, ".CAR" 12, ".SPA" 13, ".REG" 14, ".WAV" 15,
// ".BMP" and ".PNG" 16, ".ENV" 17, ".FDR" 20. A folder whose name ends in one
// of them takes that kind instead of 1. Type 0 lists every entry, 1 folders
// only, 18 (terrain textures) and 19 (instrument images) images of kind 16.
inline constexpr int OPENSAVE_FOLDER = 1;

// Lists the folder wrk_path (which must end in a directory character; else
// the fatal alert) with the entries of `file_type` and every folder, sorted
// by name byte by byte (so "B" before "a"). Names beginning with "." are
// never listed. A folder that cannot be read lists as empty. Returns the
// number of entries.
int opensave_getitems(int file_type);

// One entry of a whole-folder listing.
struct opensave_item {
  std::string file, path;  // as g_file and g_path hold them
  int type = 0;            // as g_file_type
};
// The walks over a whole tree (the aircraft editor's instrument inventory
// and its batch re-save): every entry of `folder` (a path ending in a
// directory character) that a listing of `file_type` keeps, with no limit
// on their number, sorted as opensave_getitems sorts them. A symbolic link
// to a folder is left out, so a walk never loops or leaves the tree. Leaves
// wrk_path and the shared listing alone.
std::vector<opensave_item> opensave_list_tree_level(const std::string& folder, int file_type);

// Sets the kind of entry n_ret from its name and says whether a listing of
// `file_type` keeps it (1) or drops it (0).
int opensave_takeit(int n_ret, int file_type);
