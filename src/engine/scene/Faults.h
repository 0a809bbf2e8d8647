#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace slurpkin {

/// What callbacks have thrown in this run. The player survives a fault; a test fails on it.
class Faults {
public:
    void Report(std::string_view where, std::string_view what);

    int Count() const { return count; }
    /// The first few faults; one that recurs every frame does not grow the list for ever.
    const std::vector<std::string>& Messages() const { return messages; }

private:
    int count = 0;
    std::vector<std::string> messages;
};

/// A type's name as written in the source, without the game's namespace.
std::string ReadableName(const std::type_info& type);

void ReportFault(const std::type_info& where, const std::exception& error);

/// Runs one callback of `where`, and turns what it throws into a fault.
template <class Callback>
void Guarded(const std::type_info& where, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        ReportFault(where, error);
    }
}

}  // namespace slurpkin
