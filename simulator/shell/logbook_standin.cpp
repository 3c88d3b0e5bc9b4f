// Until the logbook is kept, there is nothing to read.
#include "simulator/shell/logbook.h"

void logbook_read() {}
