// The worker-thread pool (the part the frame starts and stops).
#pragma once

// Records the calling thread as the main thread and readies the pool.
void THREAD_Init();
// Stops the pool.
void THREAD_Cleanup();
// True once THREAD_Init ran; true on the thread that called it.
bool THREAD_IsInited();
bool THREAD_IsMainThread();
