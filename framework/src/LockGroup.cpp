#include "framework/LockGroup.h"

namespace fw {

void LockGroup::Apply(bool locked, bool perChannelAllowed) const {
  for (const Lead& lead : leads)
    lead.input->SetAttrs(INP_Option1, locked ? lead.lockedCaption : lead.unlockedCaption, TAG_DONE);
  const long perChannelShown = !locked && perChannelAllowed ? 1 : 0;
  for (Input* input : perChannel) input->SetAttrs(INP_Visible, perChannelShown, TAG_DONE);
  for (Input* input : common) input->SetAttrs(INP_Visible, locked ? 1L : 0L, TAG_DONE);
}

}  // namespace fw
