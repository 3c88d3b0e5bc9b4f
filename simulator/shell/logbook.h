// The pilot's logbook in "Output:logbooks:".
#pragma once

// Reads the logbook named by msc.log_pilot into the entries of msc.
void logbook_read();
