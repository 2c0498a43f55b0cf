// The one place that chooses the instruction set of the vector paths.
#include "hostkit/Isa.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Isa_pvt.h"

namespace {

constexpr hostkit::Isa kAll[] = {hostkit::Isa::kScalar, hostkit::Isa::kSse2, hostkit::Isa::kVex,
                                 hostkit::Isa::kAvx2};

// The processor's features. The choice is made while HostKit loads, possibly before the
// run-time's own constructors, so the feature table is filled explicitly first.
#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
bool HasAvx() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx");
}
bool HasAvx2() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}
#else
bool HasAvx() { return false; }
bool HasAvx2() { return false; }
#endif

bool Supported(hostkit::Isa isa) {
  switch (isa) {
    case hostkit::Isa::kScalar:
      return true;
    case hostkit::Isa::kSse2:
#if defined(__SSE2__)
      return true;
#else
      return false;
#endif
    case hostkit::Isa::kVex:
      return Supported(hostkit::Isa::kSse2) && HasAvx();
    case hostkit::Isa::kAvx2:
#if defined(QUILLMERE_HAVE_AVX2_PATHS)
      return Supported(hostkit::Isa::kVex) && HasAvx2();
#else
      return false;
#endif
  }
  return false;
}

hostkit::Isa Best() {
  if (Supported(hostkit::Isa::kAvx2)) return hostkit::Isa::kAvx2;
  if (Supported(hostkit::Isa::kVex)) return hostkit::Isa::kVex;
  if (Supported(hostkit::Isa::kSse2)) return hostkit::Isa::kSse2;
  return hostkit::Isa::kScalar;
}

// The exit statuses: a setting that names no instruction set is a usage error; one this
// processor cannot run is "skipped" for CTest, so a suite registered for vex passes over a
// machine without AVX instead of failing or quietly testing another path.
constexpr int kUnknownStatus = 2;
constexpr int kUnsupportedStatus = 77;

const char* Needs(hostkit::Isa isa) {
  switch (isa) {
    case hostkit::Isa::kVex:
      return " (it needs AVX)";
    case hostkit::Isa::kAvx2:
      return " (it needs AVX2)";
    default:
      return "";
  }
}

hostkit::Isa FromEnvironment() {
  const char* text = std::getenv("QUILLMERE_ISA");
  if (!text || !*text) return Best();
  for (hostkit::Isa isa : kAll) {
    if (std::strcmp(text, hostkit::IsaName(isa)) != 0) continue;
    if (Supported(isa)) return isa;
    std::fprintf(stderr,
                 "quillmere: QUILLMERE_ISA=%s: this processor cannot run that instruction set%s; "
                 "stopping (unset it to use the best one there is)\n",
                 text, Needs(isa));
    std::fflush(stderr);
    std::_Exit(kUnsupportedStatus);
  }
  std::fprintf(
      stderr,
      "quillmere: QUILLMERE_ISA=%s is not an instruction set: use scalar, sse2, vex or avx2 "
      "(or leave it unset for the best one this processor has)\n",
      text);
  std::fflush(stderr);
  std::_Exit(kUnknownStatus);
}

std::atomic<hostkit::Isa>& Chosen() {
  static std::atomic<hostkit::Isa> chosen{FromEnvironment()};
  return chosen;
}

// Made when the library loads, before the program has threads or requests: a bad setting stops
// the process at its start, not in the middle of a render.
[[maybe_unused]] const bool gChosenAtLoad = (Chosen(), true);

}  // namespace

namespace hostkit {

Isa ChosenIsa() { return Chosen().load(std::memory_order_relaxed); }

bool IsaSupported(Isa isa) { return Supported(isa); }

bool SetIsa(Isa isa) {
  if (!Supported(isa)) return false;
  Chosen().store(isa, std::memory_order_relaxed);
  return true;
}

const char* IsaName(Isa isa) {
  switch (isa) {
    case Isa::kScalar:
      return "scalar";
    case Isa::kSse2:
      return "sse2";
    case Isa::kVex:
      return "vex";
    case Isa::kAvx2:
      return "avx2";
  }
  return "unknown";
}

bool ProcessorHasAvx2() {
  static const bool has = Supported(Isa::kVex) && HasAvx2();
  return has;
}

}  // namespace hostkit
