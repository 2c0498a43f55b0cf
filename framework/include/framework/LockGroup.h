// The lock group of a tool panel: one lock check box choosing between one common control for
// all channels and one control per channel.
#pragma once

#include <vector>

#include "hostkit/HostKit.h"

namespace fw {

/// A lock check box counts as locked from 0.5 up, so an animated box switches at the middle.
inline bool IsLocked(double value) { return value >= 0.5; }

/// The lock group's change handling:
/// - leads stay shown and take their common caption while the group is locked, the first
///   channel's caption while it is not ("Threshold" / "Threshold Red");
/// - per-channel controls are shown only while the group is unlocked;
/// - common controls (a separate all-channel slider) are shown only while it is locked.
///
/// Captions are pointers the group keeps: string constants, or text buffers of the tool that
/// the tool rewrites before calling Apply (captions after a colour space's channel names).
struct LockGroup {
  struct Lead {
    Input* input;
    const char* lockedCaption;
    const char* unlockedCaption;
  };

  Input* lock = nullptr;
  std::vector<Lead> leads;
  std::vector<Input*> perChannel;
  std::vector<Input*> common;

  bool Watches(const Input* input) const { return input && input == lock; }

  /// Captions the leads and shows or hides the others. With `perChannelAllowed` false the
  /// per-channel controls stay hidden whatever the lock, for panels that hide the whole group
  /// in some mode.
  void Apply(bool locked, bool perChannelAllowed = true) const;
};

/// A horizontal and a vertical size under one lock: the check box "Lock X/Y" (ticked, watched
/// by the change handler), the horizontal size, and the vertical one, declared hidden because
/// the lock starts ticked. Both are shown from 0 and accepted up to `limit`.
struct XYSizes {
  Input* lock = nullptr;
  Input* x = nullptr;
  Input* y = nullptr;

  /// Shows the vertical size while the lock reads exactly 0 (a NaN or an infinite lock value
  /// hides it, as a locked box does).
  void ShowY(double lockValue) const;
};
XYSizes DeclareXYSizes(Operator& op, uint32_t lockId, const char* xLabel, uint32_t xId,
                       const char* yLabel, uint32_t yId, double defaultSize, double limit);

}  // namespace fw
