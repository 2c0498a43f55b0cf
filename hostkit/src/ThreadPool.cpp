// The row thread pool behind DoMultiProcess and the image services.
//
// Chunks are handed out one index at a time from an atomic counter, so rows of different cost
// balance themselves; the calling thread takes chunks too. Workers spin briefly before sleeping
// so that back-to-back passes (a tool's two passes, a chain of tools) do not pay a wake-up each.
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "hostkit/Threads.h"

namespace {

struct Job {
  void (*body)(void*, long);
  void* context;
  long count;
  std::atomic<long> next{0};
  std::atomic<int> refs{0};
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

int ThreadsFromEnvironment() {
  if (const char* text = std::getenv("QUILLMERE_THREADS")) {
    const int value = std::atoi(text);
    if (value > 0) return value;
  }
  return 0;
}

int Resolve(int count) {
  if (count > 0) return count;
  const unsigned cores = std::thread::hardware_concurrency();
  return cores ? int(cores) : 1;
}

class Pool {
 public:
  Pool() { Start(Resolve(ThreadsFromEnvironment())); }
  ~Pool() { Stop(); }

  int Threads() const { return m_threads; }

  void Resize(int threads) {
    std::lock_guard<std::mutex> submit(m_submit);
    Stop();
    Start(Resolve(threads));
  }

  void Run(long count, void (*body)(void*, long), void* context) {
    if (count <= 0) return;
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
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_current = &job;
      m_generation.fetch_add(1, std::memory_order_release);
    }
    m_wake.notify_all();
    RunChunks(job);
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_current = nullptr;
    }
    while (job.refs.load(std::memory_order_acquire) != 0) std::this_thread::yield();
    if (job.error) std::rethrow_exception(job.error);
  }

 private:
  void Start(int threads) {
    m_threads = threads;
    m_stop = false;
    for (int i = 1; i < threads; ++i) m_workers.emplace_back([this] { Work(); });
  }

  void Stop() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_stop = true;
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
      Job* job = nullptr;
      {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait(lock, [&] { return m_generation.load() != seen || m_stop; });
        if (m_stop) return;
        seen = m_generation.load();
        job = m_current;
        if (job) job->refs.fetch_add(1, std::memory_order_acq_rel);
      }
      if (job) {
        RunChunks(*job);
        job->refs.fetch_sub(1, std::memory_order_acq_rel);
      }
    }
  }

  int m_threads = 1;
  bool m_stop = false;
  std::vector<std::thread> m_workers;
  std::mutex m_submit;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::atomic<uint64_t> m_generation{0};
  Job* m_current = nullptr;
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

}  // namespace

namespace hostkit {
void SetThreadCount(int count) { ThePool().Resize(count); }
int ThreadCount() { return ThePool().Threads(); }
void ParallelFor(long count, void (*body)(void*, long), void* context) {
  ThePool().Run(count, body, context);
}
}  // namespace hostkit
