/*
 * Builds objects from templates and checks the results, the errors and the timing of an
 * asynchronous load. Dish, Sign and Stall describe their fields and actions through Schema, which
 * is how the YAML reaches them. The fixture registers its own template files before each test, and
 * the tests combine them with inline text. Composition, references and actions are then read back
 * from the live components.
 */
#include "engine/scene/Action.h"
#include "engine/scene/Schema.h"
#include "support/EngineTest.h"

namespace slurpkin {
namespace {

struct Dish {
    static void Describe(Schema<Dish>& schema) { schema.Field("price", &Dish::price); }
    // Gets the node as well as the value, so that the failure can point at the line the dish came
    // from.
    void Check(const DataNode& node) const {
        if (price < 0) node.Fail("a price cannot be negative");
    }

    int price = 0;
};

class Sign : public Component {
public:
    static void Describe(Schema<Sign>& schema) {
        schema.Field("text", &Sign::text);
        schema.Field("size", &Sign::size);
        schema.Optional("onRing", &Sign::onRing);
    }

    std::string text;
    int size = 0;
    Action onRing;
};
SLURPKIN_COMPONENT(Sign);

class Stall final : public Sign {
public:
    static void Describe(Schema<Stall>& schema) {
        // Brings in Sign's fields, which is why a Stall in a template can set text.
        schema.Base<Sign>();
        schema.Field("title", &Stall::title);
        schema.Field("tags", &Stall::tags);
        schema.Field("menu", &Stall::menu);
        schema.Action("Order", &Stall::Order);
    }
    void Order(int dish) { ordered = dish; }

    Ref<Sign> title;
    std::vector<Ref<Sign>> tags;
    std::vector<Dish> menu;
    // Starts at -1 because 0 is a valid dish index.
    int ordered = -1;
};
SLURPKIN_COMPONENT(Stall);

class TemplatesTest : public EngineTest {
protected:
    TemplatesTest() {
        // The null flag makes its child's when condition drop that child. The slot names the
        // object that receives children given by the user of the template.
        assets.AddFile("test/Booth.yaml", R"(
            params: {title: Closed, flag: ~}
            slot: counter
            children:
              - {name: title, Sign: {text: "<title>!", size: 1}}
              - {name: flag, when: <flag>}
              - {name: counter}
        )");
        assets.AddFile("test/dishes.table.yaml", "[{price: 2}, {price: 3}]");
        assets.AddFile("test/Loop.yaml", "children: [{use: test/Loop}]");
    }
};

TEST_F(TemplatesTest, ComposesRepeatsIncludesAndBinds) {
    // The edit changes only size, so the title keeps its text with Open filled in. The menu is one
    // inline dish followed by the two included ones, making menu[2] the dish priced 3. In the
    // repeated child <n> counts from 1 and <i> from 0, so jam reads "2. jam" and orders dish 1.
    GameObject& booth = Build(R"(
        use: Booth
        with: {title: Open}
        edit: {title: {Sign: {size: 9}}}
        Stall: {text: inherited, title: $title, tags: $tag*, menu: [{price: 1}, {include: test/dishes}]}
        children:
          - {name: tag, each: [tea, jam], Sign: {text: "<n>. <item>", onRing: Stall.Order(<i>)}}
    )");
    const Stall& stall = booth.Require<Stall>();
    EXPECT_EQ(stall.text, "inherited");
    EXPECT_EQ(stall.title->text, "Open!");
    EXPECT_EQ(stall.title->size, 9);
    EXPECT_EQ(booth.Find("flag"), nullptr);
    ASSERT_EQ(stall.menu.size(), 3);
    EXPECT_EQ(stall.menu[2].price, 3);
    ASSERT_EQ(stall.tags.size(), 2);
    EXPECT_EQ(stall.tags[1]->text, "2. jam");
    EXPECT_EQ(stall.tags[1]->Object().Parent()->name, "counter");

    stall.tags[1]->onRing();
    EXPECT_EQ(stall.ordered, 1);
}

TEST_F(TemplatesTest, ABrokenTemplateNamesFileLineAndProblem) {
    // The misspelt action and the bad argument are reported even though those templates hold no
    // Stall object.
    const std::pair<std::string, std::string> cases[] = {
        {"Sing: {}", ".yaml:2: unknown component or key 'Sing'"},
        {"Sign: {txet: a}", ".yaml:2: Sign has no field 'txet'"},
        {"Stall: {}", ".yaml:2: Stall needs its field 'title'"},
        {"Stall: {title: $nobody}", ".yaml:2: $nobody names no object"},
        {"Stall: {title: $self, menu: [{price: -1}]}", ".yaml:2: a price cannot be negative"},
        {"Sign: {onRing: Stall.Oder(1)}", ".yaml:2: Stall has no action 'Oder'"},
        {"Sign: {onRing: Stall.Order(x)}", ".yaml:2: expected a whole number, found 'x'"},
        {"{use: Booth, with: {titel: a}}", ".yaml:2: Booth has no parameter 'titel'"},
        {"use: test/Loop", "test/Loop.yaml:1: test/Loop ends up containing itself"},
    };
    for (const auto& [yaml, message] : cases) {
        try {
            Build("\n" + yaml);
            ADD_FAILURE() << "accepted: " << yaml;
        } catch (const DataError& error) {
            EXPECT_TRUE(std::string(error.what()).ends_with(message)) << error.what();
        }
    }
}

// Writes through the pointer after the load, so the caller's Ref must outlive the task.
Task<> BuildLater(Ref<GameObject> parent, Ref<GameObject>* built) {
    *built = co_await InstantiateAsync({"test/Booth"}, parent);
}

TEST_F(TemplatesTest, ALoadEndsInTheNextFrameUnlessItsParentHasGone) {
    Ref<GameObject> built;
    StartDetached(BuildLater(nullptr, &built));
    EXPECT_FALSE(built);
    RunFrames(1);
    ASSERT_TRUE(built);

    // Emptying built lets the last check tell whether the second load delivered anything. A null
    // parent was accepted above; here the Ref once held an object that is now destroyed, and
    // nothing is built.
    const Ref<GameObject> parent = std::exchange(built, nullptr);
    parent->Destroy();
    RunFrames(1);
    StartDetached(BuildLater(parent, &built));
    RunFrames(2);
    EXPECT_FALSE(built);
}

}  // namespace
}  // namespace slurpkin
