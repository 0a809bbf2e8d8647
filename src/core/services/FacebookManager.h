#pragma once

namespace slurpkin {

/// The starter of the social service, which needs no starting.
class FacebookManager {
public:
    static FacebookManager Instance;

    void Init() const {}
};

inline FacebookManager FacebookManager::Instance;

}  // namespace slurpkin
