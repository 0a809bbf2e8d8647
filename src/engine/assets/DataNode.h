#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Ease.h"
#include "engine/math/Math.h"

namespace slurpkin {

/// Something wrong in a data file. The message starts with the file and the line.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value of a YAML file that remembers where it was written. Every accessor throws a `DataError` that names that
/// place when the value is not what it expects.
class DataNode {
public:
    enum class Kind { Null, Text, List, Map };

    /// `name` is what error messages call the file.
    static DataNode Parse(const std::string& yaml, const std::string& name);
    static DataNode LoadFile(const std::string& path, const std::string& name);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const std::string& AsText() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    /// `[x, y]`, or one number for both.
    Vec2 AsVec2() const;
    /// `"#RRGGBB"`, `"#RRGGBBAA"`, or a colour of the game's palette by name ("ink", "cream", "white").
    Color AsColor() const;
    Ease AsEase() const;

    /// The items of a list; none for an empty value.
    const std::vector<DataNode>& Items() const;
    /// The values of a map in the order written, each with its `key`; none for an empty value.
    const std::vector<DataNode>& Entries() const;
    const DataNode* Find(std::string_view name) const;
    const DataNode& At(std::string_view name) const;
    /// Rejects a map with any other key, so that a typing mistake does not pass as a default.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    /// "file:line".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;

    Kind kind = Kind::Null;
    /// The name under which this value stands in its map.
    std::string key;
    std::string text;
    std::vector<DataNode> children;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

}  // namespace slurpkin
