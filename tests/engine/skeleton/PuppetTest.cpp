/*
 * Reads a small rig from YAML and plays its animations on a Puppet, without a scene or a renderer.
 * The fixture turns the puppet's state into values that are easy to compare: bone origins, a
 * string of the notices heard and a string of the sprites drawn in order. Time moves only through
 * Advance, so each expectation follows from the seconds passed so far. The last test reads faulty
 * rigs and checks the message and its line.
 */
#include <gtest/gtest.h>

#include "engine/assets/DataNode.h"
#include "engine/skeleton/Puppet.h"

namespace slurpkin {
namespace {

constexpr const char* kBody = R"(bones:
  body: {}
  gaze: {parent: body}
  ear: {parent: body, at: [50, 100], pair: true}
  pupil: {parent: body, watches: gaze, range: 20}
  paw: {at: [200, 0]}
  arm: {parent: paw, toward: body, length: 100}
slots:
  hat: {bone: body, order: 5}
  body: {}
  mouth: {bone: body, shows: smile}
art: {face: mouth-smile mouth-grin}
skins:
  base: {art: {bear: body}}
  tall: {art: {tall: body hat}, bones: {ear: {at: [30, 150]}}}
)";

// Here run takes over the height and the events of walk and replaces only body.x, while hop blends
// from rest to a pose and repeats the layer sway over it.
constexpr const char* kMoves = R"(poses:
  up: {body.y: 40, mouth: grin}
layers:
  sway: {length: 1, ear.x: "0 0, 1 8 linear"}
animations:
  walk: {length: 1, body.x: "0 0, 1 100 linear", body.y: 7, events: "0 start, .5 step"}
  run: {like: walk, body.x: "0 0, 1 300 linear"}
  hop: {length: 2, poses: "0 rest, 1-2 up linear", with: sway}
  hush: {length: 1, mouth: none}
  aside: {length: 1, body.x: -100}
)";

Rig ReadRig(const std::string& moves) {
    return Rig::Read(DataNode::Parse(kBody + moves, "toy.rig.yaml"), "toys/toy");
}

class PuppetTest : public testing::Test {
protected:
    RigTrack::Entry Entry(std::string_view name, bool loop = false, float mix = 0, float delay = 0) const {
        return {rig->FindAnimation(name), loop, mix, delay};
    }
    Vec2 At(std::string_view bone) const { return puppet.BonePlace(rig->FindBone(bone)).origin; }

    // Gives the notices in the order they came: a completed animation as its name with "!", an
    // event as its bare name.
    std::string Advance(float seconds) {
        std::string heard;
        for (const RigNotice& notice : puppet.Advance(seconds)) {
            heard += std::string(notice.name) + (notice.kind == RigNotice::Kind::Completed ? "! " : " ");
        }
        return heard;
    }

    std::string Sprites() {
        // Advancing by nothing brings the parts up to date with a skin or attachment set since,
        // without moving the animation.
        puppet.Advance(0);
        std::string sprites;
        for (const Puppet::Part& part : puppet.Parts()) sprites += part.attachment->sprite + " ";
        return sprites;
    }

    // The rig comes first because the puppet is built from it.
    std::shared_ptr<const Rig> rig = std::make_shared<Rig>(ReadRig(kMoves));
    Puppet puppet{rig};
};

TEST_F(PuppetTest, QueuedAnimationsFollowWithoutLosingTimeOrEvents) {
    puppet.Track(0).Set(Entry("walk"));
    puppet.Track(0).Queue(Entry("run", true));
    // The event at 0.5 is not heard yet although that time is reached; it comes with the next
    // advance.
    EXPECT_EQ(Advance(0.5f), "start ");
    // At 2.25 s in all, walk has ended at 1 and the first round of run at 2, so the second round
    // is at 0.25 and x is 300 * 0.25 = 75.
    EXPECT_EQ(Advance(1.75f), "step walk! start step run! start ");
    EXPECT_FLOAT_EQ(At("body").x, 75);
    EXPECT_FLOAT_EQ(At("body").y, 7) << "a variation keeps what it does not replace";

    puppet.Track(0).Queue(Entry("aside"));
    EXPECT_EQ(Advance(0.5f), "step ") << "a loop finishes its round first";
    EXPECT_EQ(Advance(5), "run! aside! ");
    EXPECT_EQ(puppet.Current(0)->animation->name, "aside");
}

TEST_F(PuppetTest, ADelayCutsThePreviousShortAndSettingDropsTheQueue) {
    puppet.Track(0).Set(Entry("walk"));
    puppet.Track(0).Queue(Entry("aside", false, 0, 0.25f));
    puppet.Track(0).Queue(Entry("run"));
    // The delay ends walk at 0.25, before its step at 0.5 and without a completion.
    EXPECT_EQ(Advance(0.75f), "start ");
    EXPECT_FLOAT_EQ(At("body").x, -100);

    puppet.Track(0).Set(Entry("hop"));
    // The queued run would have added its own start and step here, had it not been dropped.
    EXPECT_EQ(Advance(9), "hop! ");
}

TEST_F(PuppetTest, AHigherTrackMixesInOverWhatItKeysAndFreesItselfAfterMixingOut) {
    puppet.Track(0).Set(Entry("walk"));
    Advance(1);
    // Starting the track with an empty entry lets aside mix in from nothing. The empty entry takes
    // no time itself: after 0.25 s x is already on its way from 100 to -100.
    puppet.Track(1).Set({.mix = 0.3f});
    puppet.Track(1).Queue(Entry("aside", false, 0.5f));
    puppet.Track(1).Queue({.mix = 0.5f});

    Advance(0.25f);
    EXPECT_GT(At("body").x, -99);
    EXPECT_LT(At("body").x, 99);
    Advance(0.5f);
    // The height stays 7 from track 0, because aside does not key it.
    EXPECT_EQ(At("body"), Vec2(-100, 7));
    Advance(0.5f);
    // Since aside ended at 1 s, the track is halfway through mixing out at 1.25 s and free at 1.5
    // s.
    EXPECT_GT(At("body").x, -99);
    EXPECT_NE(puppet.Current(1), nullptr);
    Advance(0.25f);
    EXPECT_EQ(puppet.Current(1), nullptr);
    EXPECT_EQ(At("body"), Vec2(100, 7));
}

TEST_F(PuppetTest, APictureFadesWhenItMixesWithNothing) {
    puppet.Track(0).Set(Entry("hush", false, 1));
    Advance(0.75f);
    ASSERT_EQ(puppet.Parts().size(), 1u);
    // The animation hides the mouth, but the picture stays in the list, ever fainter, until the
    // mix of 1 s is over.
    EXPECT_LT(puppet.Parts().front().color.a, 0.5f);
    Advance(0.25f);
    EXPECT_EQ(Sprites(), "");

    puppet.Track(0).Set({.mix = 1});
    Advance(0.125f);
    ASSERT_EQ(puppet.Parts().size(), 1u);
    EXPECT_LT(puppet.Parts().front().color.a, 0.5f);
}

TEST_F(PuppetTest, PosesBlendAndLayersRepeatOnBothOfAPair) {
    puppet.Track(0).Set(Entry("hop"));
    Advance(0.25f);
    // A quarter of the way to the pose lifts the body by 40 / 4 = 10, and the layer adds 8 / 4 = 2
    // to x.
    EXPECT_EQ(At("earR"), Vec2(52, 110));
    EXPECT_EQ(Sprites(), "toys/face/mouth-smile ");
    Advance(1.25f);
    // At 1.5 s the pose is fully reached and the layer is halfway through its second round, adding
    // 4. The left ear mirrors x, so 50 + 4 becomes -54.
    EXPECT_EQ(At("earL"), Vec2(-54, 140));
    EXPECT_EQ(Sprites(), "toys/face/mouth-grin ");
}

TEST_F(PuppetTest, SkinsComposeAndRefitBones) {
    Skin dressed("Normal");
    // The later skin wins where two fill the same slot, and an unknown name adds nothing.
    for (const char* name : {"base", "missing", "tall"}) dressed.Add(rig->FindSkin(name));
    puppet.SetSkin(dressed);
    // The hat is listed first among the slots but drawn last, because of its order of 5.
    EXPECT_EQ(Sprites(), "toys/tall/body toys/face/mouth-smile toys/tall/hat ");
    EXPECT_EQ(At("earL"), Vec2(-30, 150));

    const int hat = rig->FindSlot("hat");
    puppet.SetSkin(*rig->FindSkin("base"));
    puppet.SetAttachment(hat, *rig->FindSkin("tall")->FindAttachment(hat, "hat"));
    EXPECT_EQ(Sprites(), "toys/bear/body toys/face/mouth-smile toys/tall/hat ");
    // Setting a skin, even the one already worn, drops attachments that were set by hand.
    puppet.SetSkin(*rig->FindSkin("base"));
    EXPECT_EQ(Sprites(), "toys/bear/body toys/face/mouth-smile ");
}

TEST_F(PuppetTest, ArmsReachAndPupilsFollowAPinWithinTheirRange) {
    // The point 100 along the arm, its full length, must land on the body at the origin, although
    // the paw is 200 away.
    EXPECT_LT(Length(puppet.BonePlace(rig->FindBone("arm")).Apply(Vec2{0, 100})), 0.01f);

    puppet.Pin(rig->FindBone("gaze"), Affine{.origin = {-5000, 0}});
    Advance(1);
    // The target is far beyond the range of 20, so the pupil stops just short of -20.
    EXPECT_NEAR(At("pupil").x, -19.5f, 0.5f);
    puppet.Pin(rig->FindBone("gaze"), std::nullopt);
    Advance(1);
    EXPECT_EQ(At("pupil"), Vec2(0, 0));
}

TEST(RigTest, MistakesAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"tail.x: 1", "there is no bone 'tail'"},
        {"body.z: 1", "there is no property 'z'"},
        {"mouth: frown", "no skin has an attachment 'frown'"},
        {"body.x: 1 0, .5 3", "out of order"},
        {"body.x: 0 0, 1 far", "expected a number"},
        {"body.x: 0 0, 1 3 wobbly", "there is no ease 'wobbly'"},
        {"poses: sit", "there is no pose 'sit'"},
        {"like: a", "there is no animation 'a'"},
        {"events: 2 late", "before the animation's end"},
    };
    for (const auto& [line, problem] : cases) {
        try {
            ReadRig(std::string("animations:\n  a:\n    length: 1\n    ") + line);
            ADD_FAILURE() << line << " was accepted";
        } catch (const DataError& error) {
            const std::string_view message = error.what();
            EXPECT_TRUE(message.starts_with("toy.rig.yaml:19:") && message.find(problem) != message.npos) << message;
        }
    }
}

}  // namespace
}  // namespace slurpkin
