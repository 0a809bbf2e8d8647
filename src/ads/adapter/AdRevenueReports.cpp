/*
 * Passes ad revenue on to FireBaseManager and Attribution. A collapsible banner's value is
 * reported at once, while the others wait in the object's fields until ReportSome takes them,
 * clearing each so that it is counted once.
 */
#include "ads/adapter/AdRevenueReports.h"

#include "core/services/FireBaseManager.h"
#include "platform/Attribution.h"
#include "platform/Log.h"
#include "platform/Services.h"

namespace slurpkin {
namespace {

using Source = Attribution::Source;

// A std::exception from the service ends here as a warning, so ReportSome still drops what it has
// reported; otherwise its next call would report the same revenue again.
void Attribute(Source source, double amount, std::string_view currency) {
    try {
        Service<Attribution>().TrackAdRevenue(source, amount, currency);
    } catch (const std::exception& error) {
        Log::Warning("Ad revenue was not attributed: {}", error.what());
    }
}

void ReportAndForget(std::optional<AdValue>& value, std::string_view unit, int level, std::string_view mode) {
    if (!value) return;
    FireBaseManager::OnPaidEvent(&*value, unit);
    FireBaseManager::CostCenter_OnPaidEvent(&*value, unit, level, mode);
    FireBaseManager::LogAdRevenueOpenNative(&*value, unit);
    Attribute(Source::MobileAds, value->Amount(), value->currencyCode);
    value.reset();
}

}  // namespace

void AdRevenueReports::ReportCollapsibleBanner(const AdValue& value) {
    FireBaseManager::OnPaidEvent(&value, FireBaseManager::LOG_CONTENT_NATIVE);
    Attribute(Source::AdMediation, value.Amount(), value.currencyCode);
    FireBaseManager::LogAdRevenueOpenNative(&value, FireBaseManager::LOG_CONTENT_NATIVE);
}

void AdRevenueReports::ReportSome(int level, std::string_view mode) {
    if (!listImpressionData.empty()) {
        const ImpressionData& oldest = listImpressionData.front();
        FireBaseManager::OnPaidEvent(&oldest);
        FireBaseManager::CostCenter_OnPaidEvent(&oldest, level, mode);
        Attribute(Source::AdMediation, oldest.revenue, "USD");
        // `oldest` refers into the list, so the entry goes only after its last use. One impression
        // leaves per call: of three queued, two remain.
        listImpressionData.pop_front();
    }
    ReportAndForget(appOpenValue, FireBaseManager::LOG_CONTENT_OPEN, level, mode);
    ReportAndForget(nativeValue, FireBaseManager::LOG_CONTENT_NATIVE, level, mode);
}

}  // namespace slurpkin
