// Bases of panel controls and on-screen controls. The host has no window system of its own
// yet; these keep the state the controls' logic works on, so that it can be driven and tested.
#pragma once

#include <cstdint>
#include <string>

#include "hostkit/Object.h"

struct ControlRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

/// Base of panel controls (the identity header).
class InputControl : public Object {
 public:
  InputControl() = default;
  /// Creates the control inside `parent`; `rect` is the area offered. Non-zero on success.
  virtual int Open(void* parent, ControlRect& rect);
  virtual long HandleMsg(uint32_t message, uintptr_t first, intptr_t second);
  int SetAttrsTagList(const TagList& tags) override;

  uint32_t ClassID = 0;
  std::string Label;
  /// How many columns the host lays the panel out in; open divides its width by it.
  int32_t LayoutDivisor = 1;
  void* Font = nullptr;
  bool IsOpen = false;
};

/// Maps image coordinates to view coordinates for on-screen controls.
class PreviewInfo {
 public:
  double Scale = 1.0;
  double OffsetX = 0.0, OffsetY = 0.0;
  double AspectX = 1.0, AspectY = 1.0;
  double TransformXOut(double x) const { return x * Scale + OffsetX; }
  double TransformYOut(double y) const { return y * Scale + OffsetY; }
  double AspectScaleXOut(double x) const { return x * Scale * AspectX; }
  double AspectScaleYOut(double y) const { return y * Scale * AspectY; }
};

/// Base of on-screen controls (the figure control).
class PreviewControl : public Object {
 public:
  PreviewControl() = default;
  virtual void UpdateDisplay() { ++DisplayUpdates; }
  uint32_t ClassID = 0;
  long DisplayUpdates = 0;
};
