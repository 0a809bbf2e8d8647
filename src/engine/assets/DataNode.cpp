/*
 * Parses YAML into a tree of plain nodes and reads typed values out of it. LoadFile passes a
 * file's text to Parse, where yaml-cpp builds its own tree and Convert copies that into nodes that
 * share one file name. Scalars stay text until an accessor is asked for a number, colour or ease,
 * so a wrong value is reported only when it is used.
 */
#include "engine/assets/DataNode.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include "engine/math/Palette.h"

namespace slurpkin {
namespace {

DataNode Convert(const YAML::Node& source, const std::shared_ptr<const std::string>& file) {
    DataNode node;
    node.file = file;
    // yaml-cpp counts lines from 0. A null value matches none of the branches below and keeps the
    // default kind, with no text and no children.
    node.line = source.Mark().line + 1;
    if (source.IsScalar()) {
        node.kind = DataNode::Kind::Text;
        node.text = source.Scalar();
    } else if (source.IsSequence()) {
        node.kind = DataNode::Kind::List;
        for (const YAML::Node& item : source) node.children.push_back(Convert(item, file));
    } else if (source.IsMap()) {
        node.kind = DataNode::Kind::Map;
        for (const auto& entry : source) {
            DataNode value = Convert(entry.second, file);
            value.key = entry.first.Scalar();
            // The key's line replaces the value's own, which for a nested map or list may be
            // further down. It is set before the duplicate check, so that the error points at the
            // second key.
            value.line = entry.first.Mark().line + 1;
            if (node.Find(value.key) != nullptr) value.Fail(fmt::format("'{}' is given twice", value.key));
            node.children.push_back(std::move(value));
        }
    }
    return node;
}

template <class Number>
Number ParseNumber(const DataNode& node, std::string_view what) {
    const std::string& text = node.AsText();
    const char* end = text.data() + text.size();
    Number value{};
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit, so the end must be reached as
    // well: as a whole number "12" passes, while "1.5" stops at the dot and fails. Empty text and
    // numbers out of range set the error code.
    if (result.ec != std::errc{} || result.ptr != end) node.Fail(fmt::format("expected {}, found '{}'", what, text));
    return value;
}

}  // namespace

DataNode DataNode::Parse(const std::string& yaml, const std::string& name) {
    try {
        // Only yaml-cpp's own errors are translated below; a DataError from Convert passes through
        // with its place already in it.
        return Convert(YAML::Load(yaml), std::make_shared<const std::string>(name));
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", name, error.mark.line + 1, error.msg));
    }
}

DataNode DataNode::LoadFile(const std::string& path, const std::string& name) {
    const std::ifstream stream(path);
    if (!stream) throw DataError(fmt::format("{}: cannot be read", name));
    std::ostringstream contents;
    contents << stream.rdbuf();
    return Parse(contents.str(), name);
}

const std::string& DataNode::AsText() const {
    if (!IsText()) Fail("expected a single value");
    return text;
}

bool DataNode::AsBool() const {
    // AsText has checked the kind, so `text` can be used directly after it. Other YAML spellings
    // such as yes or True are refused.
    if (AsText() != "true" && text != "false") Fail(fmt::format("expected true or false, found '{}'", text));
    return text == "true";
}

int DataNode::AsInt() const {
    return ParseNumber<int>(*this, "a whole number");
}

float DataNode::AsFloat() const {
    return ParseNumber<float>(*this, "a number");
}

Vec2 DataNode::AsVec2() const {
    if (IsText()) return Vec2{AsFloat()};
    if (!IsList() || children.size() != 2) Fail("expected [x, y]");
    return {children[0].AsFloat(), children[1].AsFloat()};
}

Color DataNode::AsColor() const {
    const std::optional<Color> color = ParseColor(AsText());
    if (!color) Fail(fmt::format("'{}' is not a colour", text));
    return *color;
}

Ease DataNode::AsEase() const {
    const std::optional<Ease> ease = ParseEase(AsText());
    if (!ease) Fail(fmt::format("'{}' is not an ease", text));
    return *ease;
}

const std::vector<DataNode>& DataNode::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return children;
}

const std::vector<DataNode>& DataNode::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected names with values");
    return children;
}

const DataNode* DataNode::Find(std::string_view name) const {
    // Entries throws for a list or a text, while a null value just finds nothing. The result
    // points into `children` and is valid only while that vector stays unchanged.
    const auto found = std::ranges::find(Entries(), name, &DataNode::key);
    return found == children.end() ? nullptr : &*found;
}

const DataNode& DataNode::At(std::string_view name) const {
    const DataNode* found = Find(name);
    // Reported at the line of the map, as a missing entry has none.
    if (found == nullptr) Fail(fmt::format("'{}' is missing", name));
    return *found;
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const DataNode& entry : Entries()) {
        if (std::ranges::find(names, entry.key) == names.end()) entry.Fail(fmt::format("unknown key '{}'", entry.key));
    }
}

std::string DataNode::Where() const {
    return fmt::format("{}:{}", file ? *file : "?", line);
}

void DataNode::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}", Where(), problem));
}

}  // namespace slurpkin
