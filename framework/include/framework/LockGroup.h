// The lock group of a tool panel: one lock check box choosing between one common control for
// all channels and one control per channel.
#pragma once

#include <initializer_list>
#include <vector>

#include "hostkit/HostKit.h"

namespace fw {

/// A lock check box counts as locked from 0.5 up, so an animated box switches at the middle.
inline bool IsLocked(double value) { return value >= 0.5; }

/// The lock group's change handling. The lead controls stay shown and take their common
/// caption when the group is locked, the first channel's caption when it is not; the
/// per-channel controls are shown only while the group is unlocked.
///
/// Captions are pointers the group keeps: string constants, or text buffers of the tool that
/// the tool rewrites before calling Apply (captions after a colour space's channel names).
class LockGroup {
 public:
  struct Lead {
    Input* input;
    const char* lockedCaption;
    const char* unlockedCaption;
  };

  LockGroup() = default;
  LockGroup(Input* lock, std::initializer_list<Lead> leads,
            std::initializer_list<Input*> perChannel);

  Input* Lock() const { return m_lock; }
  bool Watches(const Input* input) const { return input && input == m_lock; }

  /// Captions the leads and shows or hides the per-channel controls. With `perChannelAllowed`
  /// false the per-channel controls stay hidden whatever the lock, for panels that hide the
  /// whole group in some mode.
  void Apply(bool locked, bool perChannelAllowed = true) const;

 private:
  Input* m_lock = nullptr;
  std::vector<Lead> m_leads;
  std::vector<Input*> m_perChannel;
};

}  // namespace fw
