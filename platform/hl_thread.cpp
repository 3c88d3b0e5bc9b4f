#include "platform/hl_thread.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/hl_alert.h"
#include "platform/hl_exception.h"
#include "platform/linux/os.h"

namespace {

// One entry of the call queue. A triple with no job is a stop request.
struct triple {
  int one = 0;             // call number
  THREAD_job two = nullptr;  // the job
  int three = 0;           // the job's parameter
};

// The call queue: the list of waiting triples under its own lock, and a
// condition the workers sleep on while it is empty.
constexpr std::size_t QUEUE_MAX = 100000;
struct xqueue {
  std::mutex lock;
  std::condition_variable ready;
  std::deque<triple> items;
};

int MPNotifyQueue(xqueue& q, int one, THREAD_job two, int three) {
  {
    std::lock_guard<std::mutex> hold(q.lock);
    if (q.items.size() >= QUEUE_MAX) return -1;
    q.items.push_back(triple{one, two, three});
  }
  q.ready.notify_one();
  return 0;
}

void MPWaitOnQueue(xqueue& q, triple* out) {
  std::unique_lock<std::mutex> hold(q.lock);
  q.ready.wait(hold, [&] { return !q.items.empty(); });
  *out = q.items.front();
  q.items.pop_front();
}

struct worker {
  std::thread thread;
  std::future<void> ended;  // ready once the thread has finished
};

// The pool's state. It is made once and never destroyed: a worker that is
// still running a job when the pool stops is let go, and it may go on using
// the locks and the queue until the process ends.
struct pool_state {
  std::atomic<int> gInited{0};
  std::atomic<std::thread::id> gMainThread{};
  int gCPUCount = 0;
  std::vector<worker> gWorkerThreads;
  xqueue* gCallQueue = nullptr;
  std::mutex gStartLock;          // guards the start of the workers
  bool gWorkersStarted = false;

  // gLock guards the call counter and the four tables; gDone is signalled
  // (with gLock) each time a call finishes.
  std::mutex gLock;
  std::condition_variable gDone;
  int gCallCounter = 0;
  std::map<int, int> gFinished, gResults, gHasException;
  std::map<int, XException> gExceptions;
};

pool_state& pool() {
  static pool_state* state = new pool_state;
  return *state;
}

int table_get(const std::map<int, int>& table, int call) {
  auto it = table.find(call);
  return it == table.end() ? 0 : it->second;
}

void fatal(const char* text, int line) {
  __MACIBM_alert(0, text, "", "", "", ALERT_FATAL, "hl_thread", line);
}

// Runs a job with no pool lock held and files its result or its exception.
// Any exception that is not an XException becomes one, so that a failing job
// is reported on the main thread instead of ending the process from a worker.
void RunOneCall(int inCallnum, THREAD_job inFunc, int inParam) {
  pool_state& p = pool();
  int result = 0;
  bool failed = false;
  XException caught;
  try {
    if (inFunc) result = inFunc(inParam);
  } catch (const XException& e) {
    caught = e;
    failed = true;
  } catch (const std::exception& e) {
    caught = XException("A background job failed!", e.what(), "", "", "hl_thread", __LINE__);
    failed = true;
  } catch (...) {
    caught = XException("A background job failed!", "It ended with an unknown error.", "", "",
                        "hl_thread", __LINE__);
    failed = true;
  }
  {
    std::lock_guard<std::mutex> hold(p.gLock);
    if (failed) {
      p.gHasException[inCallnum] = 1;
      p.gExceptions[inCallnum] = caught;
    }
    p.gFinished[inCallnum] = 1;
    p.gResults[inCallnum] = failed ? 0 : result;
  }
  p.gDone.notify_all();
}

void XTaskProc(xqueue* queue) {
  for (;;) {
    triple t;
    MPWaitOnQueue(*queue, &t);
    if (t.two == nullptr) return;  // stop request
    RunOneCall(t.one, t.two, t.three);
  }
}

// Starts the workers, once, when the first job is queued: a program that
// never hands a job to the pool never pays for its threads.
void start_workers(pool_state& p) {
  std::lock_guard<std::mutex> hold(p.gStartLock);
  if (p.gWorkersStarted) return;
  p.gWorkersStarted = true;
  for (int n = 0; n < p.gCPUCount; n++) {
    try {
      std::packaged_task<void()> task([queue = p.gCallQueue] { XTaskProc(queue); });
      worker w;
      w.ended = task.get_future();
      w.thread = std::thread(std::move(task));
      p.gWorkerThreads.push_back(std::move(w));
    } catch (const std::system_error&) {
      fatal("CreateThread failed.", __LINE__);
      break;
    }
  }
}

}  // namespace

void THREAD_Init() {
  pool_state& p = pool();
  if (p.gInited.load()) return;
  p.gMainThread.store(std::this_thread::get_id());
  p.gCallQueue = new xqueue;
  p.gWorkerThreads.clear();
  p.gWorkersStarted = false;
  // The workers themselves start with the first queued job.
  p.gCPUCount = OS_processor_count();
  p.gInited.store(1);
}

void THREAD_Cleanup() {
  pool_state& p = pool();
  if (!p.gInited.load()) return;
  p.gInited.store(0);
  for (std::size_t n = 0; n < p.gWorkerThreads.size(); n++) MPNotifyQueue(*p.gCallQueue, 0, nullptr, 0);
  // The stop requests line up behind any jobs still queued, which run first.
  bool all_ended = true;
  for (worker& w : p.gWorkerThreads) {
    if (w.ended.wait_for(std::chrono::milliseconds(1000)) == std::future_status::ready) {
      w.thread.join();
    } else {
      w.thread.detach();  // still busy: it keeps the queue, which is never freed then
      all_ended = false;
    }
  }
  p.gWorkerThreads.clear();
  p.gWorkersStarted = false;
  if (all_ended) delete p.gCallQueue;
  p.gCallQueue = nullptr;
  // Later jobs run at once on the caller's thread rather than waiting in a
  // queue nobody reads.
  p.gCPUCount = 0;
}

int THREAD_RunAsync(THREAD_job inFunc, int inParam, int inDiskIO) {
  pool_state& p = pool();
  int call;
  {
    std::lock_guard<std::mutex> hold(p.gLock);
    call = p.gCallCounter++;
    p.gFinished[call] = 0;
    p.gResults[call] = 0;
    p.gHasException[call] = 0;
  }
  if (p.gCPUCount == 0 || (p.gCPUCount == 1 && inDiskIO == 0) || inFunc == nullptr) {
    RunOneCall(call, inFunc, inParam);
  } else {
    start_workers(p);
    if (MPNotifyQueue(*p.gCallQueue, call, inFunc, inParam) != 0)
      fatal("enqueue failed for async dispatch.", __LINE__);
  }
  return call;
}

int THREAD_IsDone(int inCall, float inWaitSeconds) {
  if (!(inWaitSeconds > 0.0f)) return 0;
  pool_state& p = pool();
  // Far beyond any real wait, and small enough that the deadline cannot overflow.
  const float wait = inWaitSeconds < 1.0e6f ? inWaitSeconds : 1.0e6f;
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(wait));
  std::unique_lock<std::mutex> hold(p.gLock);
  // The tables are checked once more after the deadline, so a call that
  // finishes at the last moment of the wait counts as finished.
  p.gDone.wait_until(hold, deadline, [&] {
    return table_get(p.gFinished, inCall) || table_get(p.gHasException, inCall);
  });
  if (table_get(p.gHasException, inCall)) {
    auto it = p.gExceptions.find(inCall);
    XException copy = (it != p.gExceptions.end()) ? it->second : XException();
    hold.unlock();
    throw copy;
  }
  return table_get(p.gFinished, inCall) ? 1 : 0;
}

int THREAD_DoneValue(int inCall) {
  pool_state& p = pool();
  std::lock_guard<std::mutex> hold(p.gLock);
  return table_get(p.gResults, inCall);
}

void THREAD_Cleanup(int inCall) {
  pool_state& p = pool();
  std::lock_guard<std::mutex> hold(p.gLock);
  p.gFinished.erase(inCall);
  p.gResults.erase(inCall);
  p.gHasException.erase(inCall);
  p.gExceptions.erase(inCall);
}

int THREAD_IsMainThread() {
  return pool().gMainThread.load() == std::this_thread::get_id() ? 1 : 0;
}

int THREAD_IsInited() { return pool().gInited.load(); }
