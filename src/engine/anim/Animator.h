#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ClassInfo.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class AnimatedProperty;
struct AnimatorState;

/// The key of an animator file. As a field it must name one that exists.
struct AnimatorRef {
    static constexpr std::string_view kEnding = ".anim.yaml";

    explicit operator bool() const { return !key.empty(); }

    std::string key;
};

void Decode(const DataNode& node, AnimatorRef& reference, const DecodeContext& context);

/// Plays keyed clips, called states, on its object and the objects below it. It starts over whenever its object is
/// switched on; while it is disabled the pose stands still. What the present state does not move returns to rest.
class Animator final : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    Animator();
    ~Animator() override;

    /// Plays a state from its beginning. Throws when there is none of that name.
    void Play(std::string stateName);
    /// A trigger plays the state of its name, unless that one is under way.
    void SetTrigger(std::string name);
    /// A bool plays the state of its name, and returns to the start state when it is cleared.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    bool HasState(std::string_view name) const;
    /// Throws, for the asset check of a component that plays these.
    void RequireStates(std::initializer_list<std::string_view> names) const;
    /// Empty when none plays.
    std::string_view StateName() const;
    /// A state that does not loop is under way.
    bool IsInTransition() const;

    /// Replaces the states with those of another file and starts over.
    void SetController(AnimatorRef reference);
    /// Undoes the animation; it starts over when the animator next runs.
    void Rewind();

    void Check() const override;
    void Awake() override;
    void OnEnable() override;
    void Animate() override;
    void OnDisable() override;

    float speed = 1;

private:
    struct Clips;

    Clips ReadClips() const;
    Clips& BoundClips();
    /// The state of the last bool that is raised, or the start.
    AnimatorState* BoundState();
    void Enter(AnimatorState* state);
    void Pose();

    AnimatorRef controller;
    DataNode ownStates;
    std::string start;
    /// Seconds into the start state, so that neighbours do not move in step.
    float offset = 0;
    bool unscaled = false;

    std::unique_ptr<Clips> clips;
    AnimatorState* current = nullptr;
    float time = 0;
    /// Counts the states entered, to notice one that a cue has entered.
    int entries = 0;
    bool fresh = false;
    bool ended = false;
    bool startsOver = true;
    std::vector<std::string> raisedBools;
};

}  // namespace slurpkin
