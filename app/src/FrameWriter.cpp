// Writes the files of rendered frames: several frames at once, renamed in frame order.
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "RenderSteps.h"
#include "hostkit/Threads.h"
#include "quillmere/Errors.h"
#include "quillmere/ImageFiles.h"
#include "quillmere/Manifest.h"

namespace quill {

// The stop flag is kept by reference, so it must outlive the writer.
FrameWriter::FrameWriter(const std::string& flowFile, size_t maxPending,
                         const std::atomic<bool>& stop, bool hash, uint64_t memoryBudget)
    : m_flowFile(flowFile),
      m_maxPending(maxPending),
      m_memoryBudget(memoryBudget),
      m_hash(hash),
      m_stop(stop) {}

// The largest pending frame sets the limit, so one big frame among small ones lowers the number
// allowed in flight.
size_t FrameWriter::PendingLimit() const {
  uint64_t largest = 0;
  for (const Pending& pending : m_pending) largest = std::max(largest, pending.bytes);
  return FramesInFlight(largest, m_memoryBudget, m_maxPending);
}

// Waits for the writes still running, and no file left pending is committed.
FrameWriter::~FrameWriter() { Discard(); }

// Encodes and writes on other threads and returns without waiting; no file is committed before
// FinishFront, which takes the frames in the order of these calls.
void FrameWriter::Start(long frame, std::chrono::steady_clock::time_point started,
                        std::vector<std::pair<RenderTarget, std::shared_ptr<Image>>> images,
                        std::vector<std::string> skipped) {
  Pending pending{frame, started, std::move(skipped), {}, 0};
  std::vector<uint64_t> pixels;
  for (const auto& [target, image] : images)
    pixels.push_back(uint64_t(image->Width()) * uint64_t(image->Height()));
  pending.bytes = FrameWriteBytes(pixels);
  // The library's threads are shared out among the files in flight, so that the cores are used
  // once: a single frame's file encodes on all of them, eight frames' files on an eighth each.
  const size_t inFlight =
      std::max<size_t>(1, std::min(m_pending.size() + 1, m_maxPending) * images.size());
  // With 16 threads, three frames pending and one image in this one, four files are in flight and
  // each gets 4 threads. Both max calls keep a frame without images, or more files than threads,
  // from giving 0.
  const int threads = std::max(1, int(size_t(hostkit::ThreadCount()) / inFlight));
  for (auto& [target, image] : images) {
    const std::filesystem::path folder = std::filesystem::path(target.file.path).parent_path();
    std::error_code error;
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    const std::string what =
        m_flowFile + ": node \"" + target.saver->name + "\", frame " + std::to_string(frame) + ": ";
    // Everything is captured by value: the shared pointer keeps the image alive until it is
    // encoded, and the task never touches the writer.
    pending.writes.push_back(std::async(
        std::launch::async, [image = image, file = target.file, what, hash = m_hash, threads] {
          try {
            const std::vector<uint8_t> bytes =
                EncodeImage(*image, file.path, file.output, EncodeWork{threads, 0});
            Encoded encoded{std::make_unique<PendingFile>(file.path, bytes.data(), bytes.size()),
                            bytes.size(), hash ? Sha256Hex(bytes.data(), bytes.size()) : ""};
            return encoded;
          } catch (const QuillError& e) {
            // The exit code is kept and the node and frame are put before the message; the
            // exception then waits in the future until get().
            throw QuillError(e.ExitCode(), what + e.what());
          }
        }));
  }
  m_pending.push_back(std::move(pending));
}

// True when the front frame can be finished without a wait, or must be because the limit is
// reached. A wait of zero seconds only polls.
bool FrameWriter::FrontShouldFinish() const {
  if (m_pending.empty()) return false;
  const auto& writes = m_pending.front().writes;
  return m_pending.size() >= PendingLimit() || writes.empty() ||
         std::all_of(writes.begin(), writes.end(), [](const auto& write) {
           return write.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
         });
}

// Needs a pending frame. All its writes are collected before the first Commit, so a failed encode
// leaves none of the frame's files committed. On an exception the frame stays at the front until
// Discard.
FinishedFrame FrameWriter::FinishFront() {
  Pending& pending = m_pending.front();
  std::vector<Encoded> files;
  try {
    for (auto& write : pending.writes) files.push_back(write.get());
  } catch (...) {
    m_writeFailed = true;
    throw;
  }
  if (m_stop.load()) throw Interrupted{};
  FinishedFrame finished;
  finished.frame = pending.frame;
  for (auto& file : files) {
    try {
      file.file->Commit();
    } catch (const QuillError& e) {
      throw QuillError(e.ExitCode(),
                       m_flowFile + ", frame " + std::to_string(pending.frame) + ": " + e.what());
    }
    finished.wrote.push_back(file.file->Path());
    if (m_hash) finished.digests.emplace_back(file.size, std::move(file.sha256));
  }
  finished.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - pending.started).count();
  finished.skipped = std::move(pending.skipped);
  m_pending.pop_front();
  return finished;
}

// Commits what it can in frame order. The first exception, also one from `done`, ends the loop
// quietly and the remaining frames are discarded.
void FrameWriter::FinishEarlierFrames(const std::function<void(const FinishedFrame&)>& done) {
  if (!m_writeFailed && !m_stop.load()) {
    try {
      while (!m_pending.empty()) done(FinishFront());
    } catch (...) {
    }
  }
  Discard();
}

// FinishFront may have emptied some futures before it threw, and get() on such a future is
// undefined, hence the valid() test.
void FrameWriter::Discard() {
  for (Pending& pending : m_pending)
    for (auto& write : pending.writes)
      if (write.valid()) {
        try {
          write.get();  // the file it made, if any, is removed as it goes
        } catch (...) {
        }
      }
  m_pending.clear();
}

}  // namespace quill
