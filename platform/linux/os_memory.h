// Memory the operating system hands out zeroed.
#pragma once
#include <cstddef>

// Sets `n` bytes at `p` to zero, writing only what is not zero already. A
// page of zero-initialised data the program never touched is neither read
// nor written: reading one still costs a page fault (on a virtual machine
// the tens of megabytes of the program's records took a few tenths of a
// second of processor time, more than a short test's whole run), and
// writing one would make it resident.
void OS_zero_memory(void* p, std::size_t n);
