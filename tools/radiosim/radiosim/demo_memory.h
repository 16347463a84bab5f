#pragma once

#include "radiosim/virtual_radio.h"

namespace orvik::radiosim {

// A radio as a dealer might receive it: four channels in the 400 - 480 MHz band, a
// message, and its information area filled in. Lets anyone try a read and a write.
Memory DemoMemory();

} // namespace orvik::radiosim
