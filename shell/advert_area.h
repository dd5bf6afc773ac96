#pragma once
// The advert area `myAds` on the main menu: it probes the maker's site and, when the site answers,
// shows the product-page banner and then the mobile-page banner in a web view; otherwise its
// no-connection picture. A banner whose view moves elsewhere hands the address to the browser (web
// addresses only) and loads its own page again.

#include "engine/clip_type.h"

#include <string_view>

namespace qv::shell {

inline constexpr const char* kAdvertAreaType = "AllAdvertsEasy_19";
inline constexpr const char* kProductBannerType = "_1Advert_Vetch_21";
inline constexpr const char* kMobileBannerType = "_1Advert_Mobile_22";
inline constexpr const char* kNoInternetType = "AdvertNoInternet_20";

inline constexpr std::string_view kProductPagePath = "/titles/Quorvelle.html";
inline constexpr std::string_view kMobilePagePath = "/wemb/mobile.html";
inline constexpr std::string_view kRemovingAdvert = "removing advert";

// Whether an address the advert view moved to may go to the system browser: http and https only.
bool opensInBrowser(std::string_view address);

void defineAdvertArea(Library& library);

} // namespace qv::shell
