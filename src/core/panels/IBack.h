#pragma once

namespace slurpkin {

/// Something that the back control can dismiss.
class IBack {
public:
    virtual ~IBack() = default;
    virtual void OnBack() = 0;
};

}  // namespace slurpkin
