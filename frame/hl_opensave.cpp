// The file dialog in its least form until the dialog window exists: every
// dialog is cancelled at once and leaves the caller's strings unchanged.
#include "frame/hl_opensave.h"

int dialog_opensave(int, int, std::string*, std::string*) { return 0; }
