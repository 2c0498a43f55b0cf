/*
 * Switches panel inputs between a locked and an unlocked layout by setting caption and visibility
 * attributes, and declares an X/Y size pair with its lock. Nothing here watches the lock, so the
 * caller must run Apply or ShowY again when it changes.
 */
#include "framework/LockGroup.h"

#include "framework/Inputs.h"

namespace fw {

void LockGroup::Apply(bool locked, bool perChannelAllowed) const {
  for (const Lead& lead : leads)
    lead.input->SetAttrs(INP_Option1, locked ? lead.lockedCaption : lead.unlockedCaption, TAG_DONE);
  const long perChannelShown = !locked && perChannelAllowed ? 1 : 0;
  for (Input* input : perChannel) input->SetAttrs(INP_Visible, perChannelShown, TAG_DONE);
  for (Input* input : common) input->SetAttrs(INP_Visible, locked ? 1L : 0L, TAG_DONE);
}

void XYSizes::ShowY(double lockValue) const {
  y->SetAttrs(INP_Visible, lockValue == 0.0 ? 1 : 0, TAG_DONE);
}

XYSizes DeclareXYSizes(Operator& op, uint32_t lockId, const char* xLabel, uint32_t xId,
                       const char* yLabel, uint32_t yId, double defaultSize, double limit) {
  XYSizes sizes;
  sizes.lock = CheckBox(op, "Lock X/Y", lockId).Default(1.0).Reacts();
  sizes.x = Slider(op, xLabel, xId).Default(defaultSize).Shown(0.0, {}).Limit({}, limit);
  // Starts hidden to match the lock's default of 1.0, for which ShowY sets visibility 0.
  sizes.y = Slider(op, yLabel, yId).Default(defaultSize).Shown(0.0, {}).Limit({}, limit).Hidden();
  return sizes;
}

}  // namespace fw
