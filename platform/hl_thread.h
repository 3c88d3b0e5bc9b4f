// The worker-thread pool: the main thread hands one slow job to a worker,
// does other work meanwhile, then waits for the job with a time limit.
//
// One worker per processor, fed from one first-in-first-out queue. Every job
// gets a call number under which its result, or the XException that ended
// it, is kept until the caller forgets the call. An exception thrown by a job
// is thrown again on the main thread when the caller waits for that job.
//
// Order of calls for one job: THREAD_RunAsync, the caller's own work,
// THREAD_IsDone with the time limit, THREAD_DoneValue, THREAD_Cleanup(call).
// Every call is made from the main thread, except THREAD_IsMainThread and
// THREAD_IsInited, which any thread may call.
#pragma once

// A job: takes one int, returns an int.
using THREAD_job = int (*)(int);

// Starts the pool and records the calling thread as the main thread. The
// workers themselves start when the first job is queued.
void THREAD_Init();
// Stops the pool: jobs still queued run first, then each worker is given up
// to a second to end. Afterwards jobs run at once on the caller's thread.
void THREAD_Cleanup();

// Runs the job at once on the calling thread when the pool is not running,
// or when there is one processor and the job does not wait on the disk
// (inDiskIO 0); else queues it for a worker. Returns the call number.
int THREAD_RunAsync(THREAD_job inFunc, int inParam, int inDiskIO);
// 1 when the call has finished, 0 when it has not by the end of the wait (a
// wait of zero or less gives 0 at once). Throws the job's XException.
int THREAD_IsDone(int inCall, float inWaitSeconds);
// The job's result; 0 for a call that has not finished or is unknown.
int THREAD_DoneValue(int inCall);
// Forgets the call; a stored exception is dropped.
void THREAD_Cleanup(int inCall);

int THREAD_IsMainThread();
int THREAD_IsInited();
