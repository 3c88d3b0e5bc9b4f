// Apart from the weapon file's reader, so that a program can set the hook
// while its tests supply a reader of their own.
#include "simulator/aircraft/acf_weapon.h"

void (*wpn_io_done_hook)() = nullptr;
