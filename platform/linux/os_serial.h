// Serial ports: a terminal device opened for raw 8-bit bytes at 9,600 baud,
// no parity, one stop bit, no flow control, reads that never wait.
#pragma once

#include <string>

// Opens and configures the device at `path`. Returns a descriptor (>= 0),
// or -1 with the reason in *why.
int OS_serial_open(const std::string& path, std::string* why);
// Reads what has arrived, up to n bytes, without waiting: the count, 0 when
// nothing waits, -1 on a failure (reason in *why).
int OS_serial_read(int fd, unsigned char* buf, int n, std::string* why);
// Writes all n bytes, waiting until they are written: n, or -1 on a failure
// (reason in *why).
int OS_serial_write(int fd, const unsigned char* buf, int n, std::string* why);
void OS_serial_close(int fd);

// The bytes waiting to be read; -1 on a failure.
int OS_serial_waiting(int fd);
// Waits until at least n bytes wait to be read, up to timeout_ms; true when
// they do.
bool OS_serial_wait_for(int fd, int n, int timeout_ms);

// Test hook: a pseudo-terminal pair. Returns the master's descriptor (raw,
// non-blocking) and the slave's path in *slave_path; -1 on a failure.
int OS_serial_test_pair(std::string* slave_path);
