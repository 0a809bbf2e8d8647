// The readers run without the engine, so nothing ends it: what `Use` makes lives as long as the process.

#include "engine/scene/Use.h"

namespace slurpkin {

void AtEngineEnd(void (*)()) {}

}  // namespace slurpkin
