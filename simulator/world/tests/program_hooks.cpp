// The program hooks the frame's menu and key code calls, for test programs
// that load the region (its start menus pull that code in) but never run a
// pass: the hooks are never reached.
void APPLICATION_update() {}
void APPLICATION_handlekey(int, int) {}
void APPLICATION_handlemenu(int) {}
