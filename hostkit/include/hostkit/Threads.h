// The host's row threads: the pool behind DoMultiProcess and the image services.
#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>

namespace hostkit {
/// The most row threads a setting may ask for: far above the core count of the machines this
/// runs on, where more threads only cost start-up time and memory; a larger number is taken
/// for a slip (40000 for 4000) rather than started.
constexpr int kMaxThreads = 1024;

/// The system refused to start the row threads asked for; none of them is left running.
class ThreadStartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads a row thread count as a setting writes it: digits only, 0 (one per core) to
/// kMaxThreads. Throws std::invalid_argument naming `what` and the text otherwise.
int ParseThreadCount(const std::string& text, const std::string& what);
/// QUILLMERE_THREADS read with ParseThreadCount; 0 when it is unset or empty.
int ThreadCountFromEnvironment();

/// The number of row threads DoMultiProcess and the image services use (the calling thread
/// included). 0 means one per core; std::invalid_argument outside 0..kMaxThreads, and
/// ThreadStartError when the system cannot start that many. Until a host sets it, the pool
/// starts on first use with ThreadCountFromEnvironment(), and that use throws when the
/// variable is malformed or the threads cannot start.
void SetThreadCount(int count);
int ThreadCount();
/// Runs body(i) for each i in 0..count-1 on the row threads; the primitive behind
/// DoMultiProcess, for the host's own services.
void ParallelFor(long count, void (*body)(void* context, long index), void* context);
template <typename F>
void ParallelFor(long count, F&& body) {
  using Fn = std::remove_reference_t<F>;
  ParallelFor(
      count, [](void* context, long i) { (*static_cast<Fn*>(context))(i); },
      const_cast<void*>(static_cast<const void*>(&body)));
}
}  // namespace hostkit
