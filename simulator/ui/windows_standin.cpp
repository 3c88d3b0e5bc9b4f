// Until the settings windows are built, an open window shows its background only.
#include "simulator/ui/windows.h"

void manage_wgt() {}
void manage_rel() {}
void manage_acf() {}
void manage_wrn() {}
void manage_pln() {}
