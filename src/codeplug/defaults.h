#pragma once

#include "codeplug/codeplug.h"

namespace orvik {

// The coded new-document values of the function blocks. SquelchTailNoSignalling,
// CallResponse and the reserved list are left alone: the template decides them.
void ApplyCodedDefaults(CodePlug& plug);

} // namespace orvik
