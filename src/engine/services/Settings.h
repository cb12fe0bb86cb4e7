#pragma once
// The game's configuration: advert service key, store and social pages, remote settings
// source and the knobs of the local demo advert service. Loaded by SettingsLoader.
#include <optional>
#include <string>

namespace ink {

struct DemoAdvertSettings {
  bool interstitialAvailable = true;                 // false: every interstitial load fails (no fill)
  bool rewardedAvailable = true;                     // false: no rewarded video is ever available
  int loadFailures = 0;                              // count; the first N interstitial loads fail
  bool showFailure = false;                          // true: rewarded videos fail as they start
  double loadDelaySeconds = 1.0;                     // seconds an interstitial load takes
  double interstitialSeconds = 2.0;                  // seconds before an interstitial can be closed
  double rewardedSeconds = 5.0;                      // seconds a rewarded video must run to pay out
  bool impressionData = true;                        // false: impressions arrive without data
  std::string impressionNetwork = "inkblade_house";  // reported ad network
  std::optional<double> impressionRevenue = 0.0;     // USD per impression; empty = none reported
};

struct Settings {
  std::string advertAppKey = "00000000";  // 8 hexadecimal characters; secret, never logged
  std::string storePageUrl;               // the app's store page (rate button)
  std::string socialAppLink;              // the maker's social page, opened in its app
  std::string socialWebUrl;               // the same page on the web (fallback)
  std::string remoteSettingsUrl;          // http(s):// or file:// URL or a file path; empty = none
  DemoAdvertSettings demoAdverts;
};

}  // namespace ink
