/*
 * Counts and logs what callbacks throw, and makes type names readable for the messages. `Guarded`
 * catches the exception and passes it through `ReportFault` to the `Faults` in use.
 */
#include "engine/scene/Faults.h"

#include <cstdlib>
#include <stdexcept>

#include <cxxabi.h>

#include "engine/scene/Ref.h"
#include "engine/scene/Use.h"
#include "platform/Log.h"

namespace slurpkin {
namespace {

constexpr size_t kMessagesKept = 20;

}  // namespace

void Faults::Report(std::string_view where, std::string_view what) {
    // Counted before the limit is tested: after 25 faults the count is 25, with 20 messages kept
    // and logged.
    ++count;
    if (messages.size() == kMessagesKept) return;
    messages.push_back(fmt::format("fault in {}: {}", where, what));
    Log::Trouble("{}", messages.back());
}

std::string ReadableName(const std::type_info& type) {
    // The demangler allocates its result with `malloc`, hence `free` as the deleter. It returns
    // null on failure, and then the raw name serves.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (const std::string_view scope : {"slurpkin::", "(anonymous namespace)::"}) {
        // Repeated because a scope can recur in template arguments:
        // `slurpkin::Ref<slurpkin::Component>` becomes `Ref<Component>`.
        for (size_t at = name.find(scope); at != std::string::npos; at = name.find(scope)) name.erase(at, scope.size());
    }
    return name;
}

void ReportFault(const std::type_info& where, const std::exception& error) {
    Use<Faults>().Report(ReadableName(where), error.what());
}

void ThrowEmptyRef(const std::type_info& handle) {
    throw std::logic_error(fmt::format("a {} was used that is empty or whose target is gone", ReadableName(handle)));
}

}  // namespace slurpkin
