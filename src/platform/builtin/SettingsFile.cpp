/*
 * Turns `services.yaml` into a `ServiceSettings`, one section per reader, and checks the addresses
 * on the way. Optional entries that are missing become empty strings, which the rest of the game
 * takes as not configured. A wrong entry fails on its own node, so that the error can point at its
 * place.
 */
#include "platform/builtin/SettingsFile.h"

#include <filesystem>

#include "engine/assets/DataNode.h"

namespace slurpkin {
namespace {

// A key written without a value is null and counts as empty, just like a key that is left out.
std::string Text(const DataNode& node) {
    return node.IsNull() ? std::string() : node.AsText();
}

std::string OptionalText(const DataNode& section, std::string_view key) {
    const DataNode* node = section.Find(key);
    return node != nullptr ? Text(*node) : std::string();
}

std::string Address(const DataNode& node, const std::string& scheme) {
    if (!node.AsText().starts_with(scheme)) node.Fail("expected an address that begins with " + scheme);
    return node.AsText();
}

/// Links are handed to another program, which must not take one for an option or a file.
std::string Link(const DataNode& section, std::string_view key, bool webOnly) {
    std::string link = OptionalText(section, key);
    const bool isAppLink = link.find("://") != std::string::npos && link[0] >= 'a' && link[0] <= 'z';
    if (!link.empty() && !(webOnly ? IsWebAddress(link) : isAppLink)) {
        // Only a link with text gets here, so the key is sure to be in the section.
        section.At(key).Fail(webOnly ? "expected an http or https address" : "expected a link such as app://page/1");
    }
    return link;
}

std::string RemoteAddress(const DataNode& node, const std::filesystem::path& folder) {
    const std::string& address = node.AsText();
    if (IsWebAddress(address)) return address;
    if (address.empty() || address.find("://") != std::string::npos)
        node.Fail("expected a file, or an http or https address");
    return folder / address;
}

// The section may be left out, but once it is there all four of its entries are needed.
void ReadProbes(const DataNode& probes, ServiceSettings& settings) {
    probes.AllowOnly({"hosts", "plainSite", "secureSite", "timeService"});
    const DataNode& hosts = probes.At("hosts");
    // Checked before the loop, which indexes the list by the size of `pingHosts`.
    if (hosts.Items().size() != settings.pingHosts.size()) hosts.Fail("expected three hosts");
    for (std::size_t index = 0; index < settings.pingHosts.size(); ++index) {
        settings.pingHosts[index] = hosts.Items()[index].AsText();
        if (settings.pingHosts[index].empty()) hosts.Items()[index].Fail("expected a host");
    }
    settings.plainSite = Address(probes.At("plainSite"), "http://");
    settings.secureSite = Address(probes.At("secureSite"), "https://");
    settings.timeService = Address(probes.At("timeService"), "http://");
}

void ReadLinks(const DataNode& links, ServiceSettings& settings) {
    links.AllowOnly({"store", "socialPage", "socialDeepLink", "promotedGame"});
    settings.store = Link(links, "store", true);
    settings.socialPage = Link(links, "socialPage", true);
    settings.socialDeepLink = Link(links, "socialDeepLink", false);
    settings.promotedGame = OptionalText(links, "promotedGame");
}

void ReadAds(const DataNode& ads, ServiceSettings& settings) {
    ads.AllowOnly({"appKey", "appOpenUnit", "nativeUnit", "collapsibleUnit"});
    settings.appKey = OptionalText(ads, "appKey");
    settings.appOpenUnit = OptionalText(ads, "appOpenUnit");
    settings.nativeUnit = OptionalText(ads, "nativeUnit");
    settings.collapsibleUnit = OptionalText(ads, "collapsibleUnit");
}

}  // namespace

ServiceSettings LoadServiceSettings(const std::string& folder) {
    const std::string path = std::filesystem::path(folder) / "services.yaml";
    const DataNode root = DataNode::LoadFile(path, path);
    // A misspelled section is reported here; `Find` below would just pass over it and leave its
    // settings empty.
    root.AllowOnly({"remoteConfig", "probes", "links", "ads"});

    ServiceSettings settings;
    settings.remoteConfig = RemoteAddress(root.At("remoteConfig"), folder);
    if (const DataNode* probes = root.Find("probes")) ReadProbes(*probes, settings);
    if (const DataNode* links = root.Find("links")) ReadLinks(*links, settings);
    if (const DataNode* ads = root.Find("ads")) ReadAds(*ads, settings);
    return settings;
}

}  // namespace slurpkin
