#include "framework/LockGroup.h"

namespace fw {

LockGroup::LockGroup(Input* lock, std::initializer_list<Lead> leads,
                     std::initializer_list<Input*> perChannel)
    : m_lock(lock), m_leads(leads), m_perChannel(perChannel) {}

void LockGroup::Apply(bool locked, bool perChannelAllowed) const {
  for (const Lead& lead : m_leads)
    lead.input->SetAttrs(INP_Option1, locked ? lead.lockedCaption : lead.unlockedCaption,
                         TAG_DONE);
  const long shown = !locked && perChannelAllowed ? 1 : 0;
  for (Input* input : m_perChannel) input->SetAttrs(INP_Visible, shown, TAG_DONE);
}

}  // namespace fw
