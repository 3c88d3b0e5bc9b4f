// The program's hooks for test programs that draw without running passes:
// the hooks are never reached.

void APPLICATION_update() {}
void APPLICATION_handlekey(int, int) {}
void APPLICATION_handlemenu(int) {}
