#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace slurpkin {

/// The service that is told what players do. Events are dropped until collection is switched on.
class Analytics {
public:
    struct Parameter {
        std::string name;
        std::variant<std::string, double> value;

        bool operator==(const Parameter&) const = default;
    };
    using Parameters = std::vector<Parameter>;

    virtual ~Analytics() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, const Parameters& parameters) = 0;
};

}  // namespace slurpkin
