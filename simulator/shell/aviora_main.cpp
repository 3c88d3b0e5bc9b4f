// Aviora's process entry: Linux knows no previous instance.
#include "simulator/shell/sim_main.h"

int main(int, char**) { return WinMain(nullptr, nullptr, "", 1); }
