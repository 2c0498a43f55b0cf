// The report of values a read clipped to 0..1, made the same way by every reader of float
// files (both image modules), so that a file gives the same warning whichever module reads it.
#pragma once

#include <cmath>

#include "quillmere/ImageFiles.h"

namespace quill {

// Follows one pixel's channels into the report of what is clipped, every reader alike:
// NaN counts apart and takes no part in the largest and smallest value.
class ClipCounter {
 public:
  void Pixel(const float* values, int count) {
    bool outside = false, nan = false;
    for (int i = 0; i < count; ++i) {
      const float v = values[i];
      if (std::isnan(v)) {
        nan = true;
        continue;
      }
      if (!m_seen || v > m_report.largest) m_report.largest = v;
      if (!m_seen || v < m_report.smallest) m_report.smallest = v;
      m_seen = true;
      outside = outside || v < 0.0f || v > 1.0f;
    }
    if (outside || nan) ++m_report.pixels;
    if (nan) ++m_report.notANumber;
  }
  // Follows `later`, which saw the pixels after these, as if this counter had seen them too.
  void Append(const ClipCounter& later) {
    if (later.m_seen) {
      if (!m_seen || later.m_report.largest > m_report.largest)
        m_report.largest = later.m_report.largest;
      if (!m_seen || later.m_report.smallest < m_report.smallest)
        m_report.smallest = later.m_report.smallest;
      m_seen = true;
    }
    m_report.pixels += later.m_report.pixels;
    m_report.notANumber += later.m_report.notANumber;
  }
  const ClipReport& Report() const { return m_report; }

 private:
  ClipReport m_report;
  bool m_seen = false;
};

}  // namespace quill
