// The row thread pool behind DoMultiProcess and the image services.
//
// Chunks are handed out one index at a time from an atomic counter, so rows of different cost
// balance themselves; the calling thread takes chunks too. Workers spin briefly before sleeping
// so that back-to-back passes (a tool's two passes, a chain of tools) do not pay a wake-up each,
// and a spinning worker joins a job without taking the pool's mutex: fourteen workers queueing
// on it one after another took tens of microseconds to all start, a tenth of a short pass.
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "hostkit/Threads.h"

namespace {

struct Job {
  void (*body)(void*, long);
  void* context;
  long count;
  std::atomic<long> next{0};
  std::mutex errorMutex;
  std::exception_ptr error;
};

thread_local bool t_insideJob = false;

void RunChunks(Job& job) {
  t_insideJob = true;
  for (;;) {
    const long index = job.next.fetch_add(1, std::memory_order_relaxed);
    if (index >= job.count) break;
    try {
      job.body(job.context, index);
    } catch (...) {
      std::lock_guard<std::mutex> lock(job.errorMutex);
      if (!job.error) job.error = std::current_exception();
    }
  }
  t_insideJob = false;
}

int Resolve(int count) {
  if (count > 0) return count;
  const unsigned cores = std::thread::hardware_concurrency();
  return cores ? int(cores) : 1;
}

// No thread starts before the pool is first used or sized, so a host that sets the count
// (the command line's --threads) never starts the environment's count first.
class Pool {
 public:
  ~Pool() { Stop(); }

  int Threads() {
    EnsureStarted();
    return m_threads;
  }

  void Resize(int threads) {
    if (threads < 0 || threads > hostkit::kMaxThreads)
      throw std::invalid_argument("a row thread count is 0 (one per core) to " +
                                  std::to_string(hostkit::kMaxThreads) + ", not " +
                                  std::to_string(threads));
    std::lock_guard<std::mutex> submit(m_submit);
    Stop();
    Start(Resolve(threads));
  }

  void Run(long count, void (*body)(void*, long), void* context) {
    if (count <= 0) return;
    EnsureStarted();
    Job job;
    job.body = body;
    job.context = context;
    job.count = count;
    std::unique_lock<std::mutex> submit(m_submit, std::defer_lock);
    // One thread, one chunk, a nested call from inside a chunk, or another caller already using
    // the pool: run here, in order.
    if (m_threads <= 1 || count == 1 || t_insideJob || !submit.try_lock()) {
      RunChunks(job);
      if (job.error) std::rethrow_exception(job.error);
      return;
    }
    m_current.store(&job, std::memory_order_seq_cst);
    {
      // Under the mutex, so that a worker about to sleep sees the change or is woken.
      std::lock_guard<std::mutex> lock(m_mutex);
      m_generation.fetch_add(1, std::memory_order_release);
    }
    m_wake.notify_all();
    RunChunks(job);
    // Once m_current is cleared no worker can take the job up; a worker counted in m_joining
    // may still hold it (see Work), so the job lives until none is left.
    m_current.store(nullptr, std::memory_order_seq_cst);
    while (m_joining.load(std::memory_order_seq_cst) != 0) std::this_thread::yield();
    if (job.error) std::rethrow_exception(job.error);
  }

 private:
  void EnsureStarted() {
    if (m_started.load(std::memory_order_acquire)) return;
    std::lock_guard<std::mutex> submit(m_submit);
    if (!m_started.load(std::memory_order_relaxed))
      Start(Resolve(hostkit::ThreadCountFromEnvironment()));
  }

  // Either every thread asked for runs, or none does and ThreadStartError says why: a pool
  // short of threads would go on slower without a word, and a worker left half-registered
  // would keep the caller waiting for it.
  void Start(int threads) {
    m_stop.store(false);
    try {
      for (int i = 1; i < threads; ++i) m_workers.emplace_back([this] { Work(); });
    } catch (const std::system_error& e) {
      const size_t running = m_workers.size() + 1;
      Stop();
      m_threads = 1;
      throw hostkit::ThreadStartError("cannot start " + std::to_string(threads) +
                                      " row threads: the system refused thread " +
                                      std::to_string(running + 1) + " (" + e.what() +
                                      "); ask for fewer with --threads or QUILLMERE_THREADS");
    }
    m_threads = threads;
    m_started.store(true, std::memory_order_release);
  }

  void Stop() {
    m_started.store(false, std::memory_order_release);
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_stop.store(true);
      m_generation.fetch_add(1, std::memory_order_release);
    }
    m_wake.notify_all();
    for (auto& worker : m_workers) worker.join();
    m_workers.clear();
  }

  void Work() {
    uint64_t seen = m_generation.load(std::memory_order_acquire);
    for (;;) {
      for (int spin = 0; spin < 4000 && m_generation.load(std::memory_order_acquire) == seen;
           ++spin) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
      }
      if (m_generation.load(std::memory_order_acquire) == seen) {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait(lock, [&] { return m_generation.load() != seen || m_stop.load(); });
      }
      if (m_stop.load()) return;
      seen = m_generation.load(std::memory_order_acquire);
      // Counted before looking, so that Run, which clears m_current before it waits for the
      // count to fall to 0, either sees this worker counted or this worker sees no job.
      m_joining.fetch_add(1, std::memory_order_seq_cst);
      if (Job* job = m_current.load(std::memory_order_seq_cst)) RunChunks(*job);
      m_joining.fetch_sub(1, std::memory_order_release);
    }
  }

  int m_threads = 1;
  std::atomic<bool> m_started{false};
  std::atomic<bool> m_stop{false};
  std::vector<std::thread> m_workers;
  std::mutex m_submit;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::atomic<uint64_t> m_generation{0};
  std::atomic<Job*> m_current{nullptr};
  std::atomic<int> m_joining{0};  // workers taking up or running m_current's job
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

}  // namespace

namespace hostkit {

int ParseThreadCount(const std::string& text, const std::string& what) {
  // Digits only, as the command line takes --threads: no sign, no fraction, no spaces.
  bool digits = !text.empty() && text.size() <= 5;
  for (char c : text) digits = digits && c >= '0' && c <= '9';
  const int value = digits ? std::stoi(text) : -1;
  if (value < 0 || value > kMaxThreads)
    throw std::invalid_argument(what + "=\"" + text +
                                "\" is not a whole number from 0 (one per core) to " +
                                std::to_string(kMaxThreads));
  return value;
}

int ThreadCountFromEnvironment() {
  const char* text = std::getenv("QUILLMERE_THREADS");
  return text && *text ? ParseThreadCount(text, "QUILLMERE_THREADS") : 0;
}

void SetThreadCount(int count) { ThePool().Resize(count); }
int ThreadCount() { return ThePool().Threads(); }
void ParallelFor(long count, void (*body)(void*, long), void* context) {
  ThePool().Run(count, body, context);
}
}  // namespace hostkit
