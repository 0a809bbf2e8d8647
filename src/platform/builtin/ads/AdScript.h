#pragma once

#include <array>
#include <cstddef>

namespace slurpkin {

/// How the house ads, the consent form and the share sheet end. For a player all of it is manual; a script or a test
/// lets them end by themselves, or makes them go wrong.
struct AdScript {
    enum class Kind { Rewarded, Interstitial, Open, Banner, Native };
    enum class Outcome {
        /// The view waits for taps.
        Manual,
        /// The view closes after a second, and counts as watched.
        Complete,
        /// As `Complete`, but it does not count as watched.
        Skip,
        /// There is no ad to load.
        NoFill,
        /// A full-screen ad loads and cannot be shown; the others fail to load.
        Fail,
    };
    enum class ConsentOutcome { Manual, Accept, Decline, Error };
    /// `Done` saves the picture, as the sheet's Save button does.
    enum class ShareOutcome { Manual, Done, Cancel };

    static AdScript Unattended() {
        AdScript script{.consent = ConsentOutcome::Accept, .share = ShareOutcome::Done};
        script.outcomes.fill(Outcome::Complete);
        return script;
    }

    Outcome& operator[](Kind kind) { return outcomes.at(static_cast<std::size_t>(kind)); }
    Outcome operator[](Kind kind) const { return outcomes.at(static_cast<std::size_t>(kind)); }

    std::array<Outcome, 5> outcomes{};
    ConsentOutcome consent = ConsentOutcome::Manual;
    ShareOutcome share = ShareOutcome::Manual;
    /// What each impression pays, in US dollars.
    double revenue = 0;
};

}  // namespace slurpkin
