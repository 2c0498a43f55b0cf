#include "hostkit/Controls.h"

int InputControl::Open(void*, ControlRect&) {
  IsOpen = true;
  return 1;
}

long InputControl::HandleMsg(uint32_t, uintptr_t, intptr_t) { return 0; }

int InputControl::SetAttrsTagList(const TagList& tags) {
  if (const char* label = tags.GetString(INP_Label, nullptr)) Label = label;
  return 1;
}
