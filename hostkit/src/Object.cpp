/*
 * Supplies do-nothing defaults; Recycle frees the object, so it must come from new.
 */
#include "hostkit/Object.h"

int Object::SetAttrsTagList(const TagList&) { return 0; }
uint32_t Object::Save(CArchive*, TagList*) { return 1; }
void Object::Recycle() { delete this; }
