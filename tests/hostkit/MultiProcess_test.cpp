/*
 * Exercises the row threads behind DoMultiProcess and ParallelFor, and the settings that size
 * them. Counter is an operator whose chunks count their calls, so a test runs a batch and then
 * reads how often each index was called. The thread count is shared by the whole process, so tests
 * that change it save the old value and set it again. The last test makes thread creation fail and
 * then proves that the pool can be started again.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "hostkit/HostKit.h"

namespace {
// A bare operator whose chunks count their calls.
class Counter : public ThreadedOperator {
 public:
  Counter() : ThreadedOperator(nullptr, nullptr, nullptr) {}
  // Runs on several threads at once, so it touches only atomics. The call is counted before the
  // throw, which lets a failing chunk still show up as run once.
  void ProcessChunk(Request*, long index) override {
    calls[size_t(index)].fetch_add(1);
    if (index == throwAt) throw std::runtime_error("chunk failed");
    if (nested) {
      // Lives on this chunk's stack and is captured by reference, so the inner ParallelFor must
      // finish its eight calls before it returns. A wrong total is noted in bad and checked later
      // by the test.
      std::atomic<int> inner{0};
      hostkit::ParallelFor(8, [&inner](long) { inner.fetch_add(1); });
      if (inner != 8) bad.fetch_add(1);
    }
  }
  // Atomics can be neither copied nor moved, so the vector is built at full size and cannot grow.
  // Chunk indexes must stay below 5000.
  std::vector<std::atomic<int>> calls = std::vector<std::atomic<int>>(5000);
  // No chunk has index -1, so by default nothing throws.
  long throwAt = -1;
  bool nested = false;
  std::atomic<int> bad{0};
};
}  // namespace

TEST(DoMultiProcess, CallsEveryIndexExactlyOnceBeforeReturning) {
  Counter op;
  Request request(0.0);
  for (int round = 0; round < 20; ++round) {
    // Runs from 1 to 1 + 19 * 211 = 4010, inside the 5000 counters. All counters are checked each
    // round, so a call past the count is caught too.
    const long count = 1 + round * 211;
    for (auto& c : op.calls) c = 0;
    op.DoMultiProcess(&request, count);
    for (long i = 0; i < long(op.calls.size()); ++i)
      ASSERT_EQ(op.calls[size_t(i)].load(), i < count ? 1 : 0) << "index " << i << " of " << count;
  }
}

TEST(DoMultiProcess, ZeroChunksCallNothing) {
  Counter op;
  Request request(0.0);
  op.DoMultiProcess(&request, 0);
  op.DoMultiProcess(&request, -3);
  for (auto& c : op.calls) ASSERT_EQ(c.load(), 0);
}

// An exception in one chunk does not cancel the batch: the other 299 chunks still run, and the
// error is rethrown on the calling thread afterwards.
TEST(DoMultiProcess, AChunkErrorReachesTheCallerAfterAllChunksRan) {
  Counter op;
  op.throwAt = 17;
  Request request(0.0);
  EXPECT_THROW(op.DoMultiProcess(&request, 300), std::runtime_error);
  for (long i = 0; i < 300; ++i) EXPECT_EQ(op.calls[size_t(i)].load(), 1);
}

TEST(DoMultiProcess, ANestedParallelCallRunsToCompletion) {
  Counter op;
  op.nested = true;
  Request request(0.0);
  op.DoMultiProcess(&request, 64);
  EXPECT_EQ(op.bad.load(), 0);
}

TEST(ThreadCount, CanBeSetAndRestored) {
  const int before = hostkit::ThreadCount();
  hostkit::SetThreadCount(3);
  EXPECT_EQ(hostkit::ThreadCount(), 3);
  Counter op;
  Request request(0.0);
  op.DoMultiProcess(&request, 1000);
  for (long i = 0; i < 1000; ++i) ASSERT_EQ(op.calls[size_t(i)].load(), 1);
  hostkit::SetThreadCount(before);
  EXPECT_EQ(hostkit::ThreadCount(), before);
}

TEST(ThreadCount, TheEnvironmentIsReadAsStrictlyAsTheCommandLine) {
  const char* given = std::getenv("QUILLMERE_THREADS");
  // Copied into a string because the pointer from getenv may become invalid once setenv changes
  // the variable.
  const std::optional<std::string> saved = given ? std::optional<std::string>(given) : std::nullopt;
  // Unset, empty and 0 all give 0. Leading zeros are accepted, while signs, spaces, hex and
  // suffixes are refused. The longest entry is larger than 64 bits can hold and must be refused,
  // not wrapped.
  const struct {
    const char* text;  // null: unset
    int threads;       // -1: refused
  } cases[] = {
      {nullptr, 0},   {"", 0},      {"0", 0},
      {"1", 1},       {"15", 15},   {"0007", 7},
      {"1024", 1024}, {"1025", -1}, {"40000", -1},
      {"abc", -1},    {"-3", -1},   {"1.5", -1},
      {" 4", -1},     {"4 ", -1},   {"+4", -1},
      {"0x10", -1},   {"4k", -1},   {"99999999999999999999", -1},
  };
  for (const auto& c : cases) {
    if (c.text)
      setenv("QUILLMERE_THREADS", c.text, 1);
    else
      unsetenv("QUILLMERE_THREADS");
    const std::string what = c.text ? std::string("\"") + c.text + "\"" : "unset";
    if (c.threads >= 0) {
      EXPECT_EQ(hostkit::ThreadCountFromEnvironment(), c.threads) << what;
      continue;
    }
    try {
      hostkit::ThreadCountFromEnvironment();
      // Reached only when nothing was thrown, so a wrongly accepted value is reported instead of
      // passing unnoticed.
      ADD_FAILURE() << what << " was accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), "QUILLMERE_THREADS=" + what +
                                           " is not a whole number from 0 (one per core) to 1024");
    }
  }
  if (saved)
    setenv("QUILLMERE_THREADS", saved->c_str(), 1);
  else
    unsetenv("QUILLMERE_THREADS");
}

TEST(ThreadCount, ACountOutsideTheRangeIsRefusedAndChangesNothing) {
  const int before = hostkit::ThreadCount();
  EXPECT_THROW(hostkit::SetThreadCount(-1), std::invalid_argument);
  EXPECT_THROW(hostkit::SetThreadCount(hostkit::kMaxThreads + 1), std::invalid_argument);
  EXPECT_EQ(hostkit::ThreadCount(), before);
}

TEST(ThreadCount, ThreadsThatCannotStartAreAnErrorAndNoneIsLeftRunning) {
  const int before = hostkit::ThreadCount();
  // These are the defaults for threads created without attributes of their own, and they apply to
  // the whole process, so the old ones are kept to be put back.
  pthread_attr_t saved, huge;
  ASSERT_EQ(pthread_getattr_default_np(&saved), 0);
  ASSERT_EQ(pthread_attr_init(&huge), 0);
  // A default thread stack larger than the address space: every new thread is refused.
  ASSERT_EQ(pthread_attr_setstacksize(&huge, size_t(1) << 50), 0);
  ASSERT_EQ(pthread_setattr_default_np(&huge), 0);
  try {
    hostkit::SetThreadCount(4);
    ADD_FAILURE() << "four row threads started without a stack";
  } catch (const hostkit::ThreadStartError& e) {
    EXPECT_NE(std::string(e.what()).find("cannot start 4 row threads"), std::string::npos)
        << e.what();
  }
  // Linux lists one entry per thread of the process in this directory, so a count of 1 means that
  // only the test's own thread is left, with earlier row threads gone as well.
  const auto tasks = [] {
    int count = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
      ++count;
    return count;
  };
  EXPECT_EQ(tasks(), 1) << "a row thread outlived the failed start";
  // Must come before the thread count is set again, or that start would fail for the same reason.
  ASSERT_EQ(pthread_setattr_default_np(&saved), 0);
  pthread_attr_destroy(&huge);
  pthread_attr_destroy(&saved);

  hostkit::SetThreadCount(before);
  EXPECT_EQ(hostkit::ThreadCount(), before);
  Counter op;
  Request request(0.0);
  op.DoMultiProcess(&request, 1000);
  for (long i = 0; i < 1000; ++i) ASSERT_EQ(op.calls[size_t(i)].load(), 1);
}
