// Until the settings windows are built, an open window shows its background only.
#include "simulator/ui/windows.h"

void manage_fdr() {}
void manage_log() {}
void manage_ins() {}
