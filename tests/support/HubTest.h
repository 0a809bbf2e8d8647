#pragma once

#include "ads/rules/MasterAdsController.h"
#include "app/ScriptedServices.h"
#include "core/services/FireBaseManager.h"
#include "core/services/MasterControl.h"
#include "support/EngineTest.h"

namespace slurpkin {

/// The game's service hub on scripted services, with a canvas for panels and none of the game's screens.
class HubTest : public EngineTest {
protected:
    /// Starts as the game does: the remote step first, and the hub some frames later.
    void Boot() {
        StartRemoteStep();
        RunFrames(3);
        StartHub();
    }

    static void StartRemoteStep() {
        Use<FireBaseManager>().InitFirebase();
        FireBaseManager::Instance = &Use<FireBaseManager>();
    }

    void StartHub() {
        Build("{Canvas: {}, children: [{name: panels, anchor: stretch, PanelManager: {}}]}");
        Instantiate({"core/services/MasterControl"});
        Play(0.25f);
    }

    /// A new run of the game on the same services, with the save emptied.
    void Reinstall() {
        EXPECT_EQ(Use<Faults>().Count(), 0) << testing::PrintToString(Use<Faults>().Messages());
        engine.reset();
        Prefs::DeleteAll();
        services.remote.values.clear();
        services.reports.events.clear();
        services.network.online = true;
        services.ads = AdScript::Unattended();
        StartEngine();
    }

    /// Runs frames with the wall clock keeping pace.
    void Play(float seconds) {
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
            services.clock.Advance(kFrame);
            RunFrames(1);
        }
    }

    static MasterControl& Hub() { return *MasterControl::Instance; }
    static MasterAdsController& Rules() { return *Hub().adsController; }

    ScriptedServices services;
};

}  // namespace slurpkin
