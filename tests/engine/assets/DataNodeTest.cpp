/*
 * Parses short YAML texts and checks the typed readers and the exact wording of errors. Failures
 * may come from Parse itself or from a later read, and both must surface as a DataError with file
 * and line.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/assets/DataNode.h"

namespace slurpkin {
namespace {

TEST(DataNode, ReadsTypedValues) {
    const DataNode node = DataNode::Parse("{at: [1, -2.5], scale: 2, tint: '#FF000080', ink: ink}", "a.yaml");
    // A single number fills both axes, and a colour may be hex with alpha last (80 is 128) or a
    // name. The hex text is quoted because YAML would take the # for a comment.
    EXPECT_EQ(node.At("at").AsVec2(), Vec2(1, -2.5f));
    EXPECT_EQ(node.At("scale").AsVec2(), Vec2(2, 2));
    EXPECT_EQ(node.At("tint").AsColor(), Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(node.At("ink").AsColor(), Color::FromBytes(0x3B, 0x23, 0x47));
}

TEST(DataNode, ErrorsNameTheFileAndTheLine) {
    struct Case {
        std::string yaml;
        std::function<void(const DataNode&)> read;
        std::string message;
    };
    const Case cases[] = {
        {"a: 1\nb: 2x", [](auto& n) { n.At("b").AsInt(); }, "a.yaml:2: expected a whole number, found '2x'"},
        {"a: 1\n\nb: 2", [](auto& n) { n.AllowOnly({"a"}); }, "a.yaml:3: unknown key 'b'"},
        {"a: 1\na: 2", [](auto&) {}, "a.yaml:2: 'a' is given twice"},
        {"a: 1\nb: [1, 2}", [](auto&) {}, "a.yaml:2: illegal flow end"},
    };
    for (const Case& c : cases) {
        try {
            // Parsing happens inside the try because the last two cases fail there, before their
            // empty readers run.
            c.read(DataNode::Parse(c.yaml, "a.yaml"));
            ADD_FAILURE() << "accepted: " << c.yaml;
        } catch (const DataError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace slurpkin
