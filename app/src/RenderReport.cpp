// What a render prints: the per-frame lines (a farm's log parser reads them) or a progress bar
// on a terminal, the summary, and the errors.
#include <cstdio>
#include <ostream>

#include "RenderSteps.h"
#include "quillmere/Errors.h"
#include "quillmere/LogText.h"

namespace quill {
namespace {

// Counts the finished frames and prints each as it comes, either as a log line or as a bar redrawn
// in place. Frame gathers the totals and the list of frames that wrote something; Summary prints
// the totals, while Failure and Interrupted print that list and return the exit status.
constexpr int kProgressBarWidth = 30;

std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", seconds);
  return text;
}

}  // namespace

RenderReport::RenderReport(std::ostream& out, std::ostream& err, bool progress, size_t frames)
    : m_out(out), m_err(err), m_progress(progress), m_frames(frames) {}

void RenderReport::Frame(const FinishedFrame& frame) {
  ++m_done;
  m_files += frame.wrote.size();
  m_skipped += frame.skipped.size();
  // A frame that wrote nothing, its files all skipped, still counts as done but stays out of this
  // list, so it does not change the status Failure returns.
  if (!frame.wrote.empty()) m_written.push_back(frame.frame);
  if (m_progress) {
    // Integer division rounds down: 7 of 20 frames give 210 / 20 = 10 marks and 20 dots. A total
    // of 0 shows a full bar instead of dividing by zero.
    const int filled = m_frames ? int(m_done * kProgressBarWidth / m_frames) : kProgressBarWidth;
    m_out << "\r[" << std::string(size_t(filled), '#')
          << std::string(size_t(kProgressBarWidth - filled), '.') << "] " << m_done << "/"
          << m_frames << "  frame " << frame.frame << "   " << std::flush;
    return;
  }
  m_out << "frame=" << frame.frame << " seconds=" << Seconds(frame.seconds);
  for (const std::string& file : frame.wrote) m_out << " wrote=" << LoggedPath(file);
  for (const std::string& file : frame.skipped) m_out << " skipped=" << LoggedPath(file);
  m_out << "\n" << std::flush;
}

void RenderReport::Note(const std::string& note) {
  if (m_progress) m_out << "\n";
  m_err << "quillmere: " << OneLine(note) << "\n";
}

int RenderReport::Failure(const std::string& message, int code) {
  if (m_progress) m_out << "\n";
  m_err << "quillmere: error: " << OneLine(message) << "\n";
  if (m_written.empty()) return code;
  m_err << "quillmere: frames written before the failure: " << FrameList(m_written) << "\n";
  // An interrupt keeps its own status even after frames were written; other codes become
  // kExitFailed.
  return code == kExitInterrupted ? code : int(kExitFailed);
}

int RenderReport::Interrupted() {
  if (m_progress) m_out << "\n";
  m_err << "quillmere: interrupted; frames written: " << FrameList(m_written) << "\n";
  return kExitInterrupted;
}

void RenderReport::Summary(double seconds) {
  if (m_progress) m_out << "\n";
  m_out << "rendered frames=" << m_done << " files=" << m_files << " skipped=" << m_skipped
        << " seconds=" << Seconds(seconds)
        << " fps=" << Seconds(seconds > 0 ? double(m_done) / seconds : 0.0) << "\n";
}

}  // namespace quill
