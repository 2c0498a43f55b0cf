#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "hostkit/HostKit.h"

namespace {
// A bare operator whose chunks count their calls.
class Counter : public ThreadedOperator {
 public:
  Counter() : ThreadedOperator(nullptr, nullptr, nullptr) {}
  void ProcessChunk(Request*, long index) override {
    calls[size_t(index)].fetch_add(1);
    if (index == throwAt) throw std::runtime_error("chunk failed");
    if (nested) {
      std::atomic<int> inner{0};
      hostkit::ParallelFor(8, [&inner](long) { inner.fetch_add(1); });
      if (inner != 8) bad.fetch_add(1);
    }
  }
  std::vector<std::atomic<int>> calls = std::vector<std::atomic<int>>(5000);
  long throwAt = -1;
  bool nested = false;
  std::atomic<int> bad{0};
};
}  // namespace

TEST(DoMultiProcess, CallsEveryIndexExactlyOnceBeforeReturning) {
  Counter op;
  Request request(0.0);
  for (int round = 0; round < 20; ++round) {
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
