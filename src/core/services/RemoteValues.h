#pragma once

namespace slurpkin {

class RemoteConfig;

/// Copies the service's active values into the save, in a fixed order, where every reader finds them with its own
/// default. An empty value leaves the stored one. A number that does not parse is logged and stops the copying there;
/// the answer is then false.
bool StoreRemoteValues(const RemoteConfig& config);

}  // namespace slurpkin
