// The host's row threads: the pool behind DoMultiProcess and the image services.
#pragma once

#include <type_traits>

namespace hostkit {
/// The number of row threads DoMultiProcess and the image services use (the calling thread
/// included). 0 means one per core. QUILLMERE_THREADS sets the start value.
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
