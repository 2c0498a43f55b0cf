// Writes the files of rendered frames: several frames at once, renamed in frame order.
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "RenderSteps.h"
#include "quillmere/Errors.h"
#include "quillmere/ImageFiles.h"
#include "quillmere/Manifest.h"

namespace quill {

FrameWriter::FrameWriter(const std::string& flowFile, size_t maxPending,
                         const std::atomic<bool>& stop, bool hash)
    : m_flowFile(flowFile), m_maxPending(maxPending), m_hash(hash), m_stop(stop) {}

FrameWriter::~FrameWriter() { Discard(); }

void FrameWriter::Start(long frame, std::chrono::steady_clock::time_point started,
                        std::vector<std::pair<RenderTarget, std::shared_ptr<Image>>> images,
                        std::vector<std::string> skipped) {
  Pending pending{frame, started, std::move(skipped), {}};
  for (auto& [target, image] : images) {
    const std::filesystem::path folder = std::filesystem::path(target.file.path).parent_path();
    std::error_code error;
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    const std::string what =
        m_flowFile + ": node \"" + target.saver->name + "\", frame " + std::to_string(frame) + ": ";
    pending.writes.push_back(
        std::async(std::launch::async, [image = image, file = target.file, what, hash = m_hash] {
          try {
            const std::vector<uint8_t> bytes = EncodeImage(*image, file.path, file.output);
            Encoded encoded{std::make_unique<PendingFile>(file.path, bytes.data(), bytes.size()),
                            bytes.size(), hash ? Sha256Hex(bytes.data(), bytes.size()) : ""};
            return encoded;
          } catch (const QuillError& e) {
            throw QuillError(e.ExitCode(), what + e.what());
          }
        }));
  }
  m_pending.push_back(std::move(pending));
}

bool FrameWriter::FrontShouldFinish() const {
  if (m_pending.empty()) return false;
  const auto& writes = m_pending.front().writes;
  return m_pending.size() >= m_maxPending || writes.empty() ||
         std::all_of(writes.begin(), writes.end(), [](const auto& write) {
           return write.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
         });
}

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

void FrameWriter::FinishEarlierFrames(const std::function<void(const FinishedFrame&)>& done) {
  if (!m_writeFailed && !m_stop.load()) {
    try {
      while (!m_pending.empty()) done(FinishFront());
    } catch (...) {
    }
  }
  Discard();
}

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
