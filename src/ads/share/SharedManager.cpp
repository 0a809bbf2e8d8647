/*
 * Takes a picture of the share card, hands it to the system's share sheet and pays for the first
 * successful share. Shared measures the card and starts CaptureAndShare, which writes the picture
 * a frame later and opens the sheet; the sheet's answer closes the panel and, for a real share,
 * leads to OnReward. Two saved numbers carry the state between runs: a flag for the first payment
 * and a count of shares.
 */
#include "ads/share/SharedManager.h"

#include <cmath>
#include <filesystem>

#include "ads/share/SharePanel.h"
#include "core/services/FireBaseManager.h"
#include "core/wallet/FlyReward.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Schema.h"
#include "platform/AppInfo.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/ServiceSettings.h"
#include "platform/Services.h"
#include "platform/ShareSheet.h"

namespace slurpkin {
namespace {

constexpr std::string_view kFirstTimeShare = "FirstTimeShare";
constexpr std::string_view kTimeShare = "TimeShare";

// The older rule's payments, by the number of shares so far.
constexpr int kOlderFirstPayment = 100;
constexpr int kOlderSecondPayment = 50;
constexpr int kOlderPaidShares = 2;

std::string_view ResultName(ShareSheet::Result result) {
    switch (result) {
        case ShareSheet::Result::Shared:
            return "Shared";
        case ShareSheet::Result::NotShared:
            return "NotShared";
        case ShareSheet::Result::Undetermined:
            return "Undetermined";
    }
    // Reached only by a value outside the enumeration, since each named result returns above.
    return "Undetermined";
}

// The panel may already be gone when the sheet answers, hence the test.
void CloseSharePanel() {
    if (SharePanel::Instance) SharePanel::Instance->Close();
}

}  // namespace

SLURPKIN_COMPONENT(SharedManager);

void SharedManager::Describe(Schema<SharedManager>& schema) {
    schema.Field("subjectText", &SharedManager::subjectText);
    schema.Field("text", &SharedManager::text);
}

void SharedManager::Start() {
    if (!Instance) Instance = this;
}

// Only the registered instance clears the pointer, so destroying a second manager leaves the first
// in place.
void SharedManager::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

Rect SharedManager::ScreenArea(const GameObject& object) {
    const Rect world = object.WorldRect();
    const Camera& camera = Camera::Main();
    const Vec2 lowerLeft = camera.WorldToScreenPoint(world.min);
    const Vec2 upperRight = camera.WorldToScreenPoint(world.max);
    // Whole pixels, so that the picture holds the card and not a sliver of what is beside it.
    const Vec2 origin{std::ceil(std::min(lowerLeft.x, upperRight.x)), std::ceil(std::min(lowerLeft.y, upperRight.y))};
    // Corners at 10.2 and 200.7 become 11 and 200, a width of 189. Taking the smaller and larger
    // of each pair keeps the area right even if the corners arrive swapped.
    const Vec2 end{std::floor(std::max(lowerLeft.x, upperRight.x)), std::floor(std::max(lowerLeft.y, upperRight.y))};
    // An area thinner than a pixel can round to an end before its origin: 10.2 to 10.8 gives 11
    // and 10. The end is then raised to 11, so the size is zero and never negative.
    return {origin, Vec2{std::max(end.x, origin.x), std::max(end.y, origin.y)}};
}

void SharedManager::Shared(GameObject& rectObject) {
    rectShare = &rectObject;
    // Measured at once, while the picture is taken a frame later, so the card must keep its place
    // until then.
    rect = ScreenArea(rectObject);
    w = static_cast<int>(rect.max.x - rect.min.x);
    h = static_cast<int>(rect.max.y - rect.min.y);
    StartRoutine(CaptureAndShare());
}

Task<> SharedManager::CaptureAndShare() {
    // The card has taken its pose for the picture in this frame; the picture shows it once that frame is drawn.
    co_await NextFrame();
    if (!rectShare) {
        Log::Warning("The share card went away before its picture was taken");
        co_return;
    }
    ShareSheet& sheet = Service<ShareSheet>();
    // The name is fixed, so each share writes to the same path and pictures do not pile up in the
    // folder.
    const std::string path = (std::filesystem::path(sheet.TemporaryFolder()) / kPictureName).string();
    try {
        CaptureScreen(rect).SavePng(path, Picture::Channels::Rgb);
    } catch (const std::exception& error) {
        // Nothing was shared, so nothing is paid; the panel closes as after any share that did not happen.
        Log::Error("The share picture of {}x{} could not be written: {}", w, h, error.what());
        CloseSharePanel();
        co_return;
    }
    const ServiceSettings& settings = Service<ServiceSettings>();
    const ShareSheet::Request request{
        .picture = path, .subject = subjectText, .text = text, .link = settings.StorePage(kPackageIdentifier)};
    // The answer can come after this object is destroyed, so the callback tests a Ref before
    // paying. The panel is closed either way.
    const Ref<SharedManager> self = this;
    sheet.Share(request, [self](ShareSheet::Result result, const std::string& app) {
        Log::Info("Share result: {}, selected app: {}", ResultName(result), app);
        CloseSharePanel();
        if (result == ShareSheet::Result::Shared && self) self->OnReward();
    });
}

// Counts every share but pays only once. The flag is saved before the coins fly, so a further call
// stops at the test: the first share takes the count from 0 to 1 and pays, the second makes it 2
// and returns.
void SharedManager::OnReward() {
    FireBaseManager::LogEvent("Share_Success");
    Prefs::SetInt(kTimeShare, Prefs::GetInt(kTimeShare) + 1);
    if (!FirstShareUnpaid()) return;
    Prefs::SetInt(kFirstTimeShare, 1);
    FlyCoins(kFirstShareIcons, &Object(), kFirstShareCoins);
}

bool SharedManager::FirstShareUnpaid() {
    return Prefs::GetInt(kFirstTimeShare) == 0;
}

// Goes by the count as it stands, so 0 shares give 100, 1 gives 50 and more give nothing. OnReward
// raises the count, so asking after a share tells what the next one is worth.
int SharedManager::moneyReward() const {
    switch (Prefs::GetInt(kTimeShare)) {
        case 0:
            return kOlderFirstPayment;
        case 1:
            return kOlderSecondPayment;
        default:
            return 0;
    }
}

// Agrees with moneyReward: true for counts of 0 and 1, the two that have a payment.
bool SharedManager::hasRewawrd() const {
    return Prefs::GetInt(kTimeShare) < kOlderPaidShares;
}

}  // namespace slurpkin
