#pragma once

#include "platform/ServiceSettings.h"

namespace slurpkin {

/// Reads `services.yaml` of a folder; a file that it names is made a path in that folder. Throws a `DataError` that
/// names the file and the line of whatever is wrong.
ServiceSettings LoadServiceSettings(const std::string& folder);

}  // namespace slurpkin
