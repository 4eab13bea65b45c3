#pragma once
// The product's name as the user sees it, e.g. as the title of its message boxes.
#include <string_view>

namespace common {

inline constexpr std::string_view kProductName = "Quillon Manager";
// The maker's web site, scheme included: the update check and the help
// menu's pages are built on it.
inline constexpr std::string_view kWebSite = "https://www.tarvel-soft.com";
// The application name in the settings store, under which both programs
// keep their sections: the main window's settings and the lock's hand-over.
inline constexpr std::string_view kSettingsApplication = "Tarvel";

}  // namespace common

namespace common {

// From the build, so the version resources and the window caption agree.
inline constexpr int kVersionMajor = QUILLON_VERSION_MAJOR;
inline constexpr int kVersionMinor = QUILLON_VERSION_MINOR;

}  // namespace common
