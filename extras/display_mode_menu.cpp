/*
 * Turns display modes into "WxHxB" captions and back, and sorts a mode list into 16-bit and 32-bit
 * lists for a menu, with the current mode marked.
 */
#include "extras/display_mode_menu.h"

#include <algorithm>
#include <charconv>

namespace extras {
namespace {

// A mode below 640 in width or 480 in height is left out.
constexpr int kMinWidth = 640, kMinHeight = 480;

bool Listed(const std::vector<ModeEntry>& list, const platform::DisplayMode& mode) {
  return std::any_of(list.begin(), list.end(), [&](const ModeEntry& entry) { return entry.mode == mode; });
}

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number above zero, so "12a", "" and "0" are rejected.
  if (error != std::errc{} || end != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

}  // namespace

std::string ModeCaption(const platform::DisplayMode& mode) {
  return std::to_string(mode.width) + "x" + std::to_string(mode.height) + "x" + std::to_string(mode.bitsPerPixel);
}

// For example, "800x600x32" splits at its first two x's into 800, 600 and 32; any further x falls
// into the bits part and fails it.
std::optional<platform::DisplayMode> ParseModeCaption(std::string_view caption) {
  const std::size_t first = caption.find('x');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = caption.find('x', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const auto width = WholeNumber(caption.substr(0, first));
  const auto height = WholeNumber(caption.substr(first + 1, second - first - 1));
  const auto bits = WholeNumber(caption.substr(second + 1));
  if (!width || !height || !bits) return std::nullopt;
  return platform::DisplayMode{*width, *height, *bits};
}

ModeLists BuildModeLists(std::span<const platform::DisplayMode> modes,
                         const std::optional<platform::DisplayMode>& current) {
  ModeLists lists;
  for (const platform::DisplayMode& mode : modes) {
    if (mode.width < kMinWidth || mode.height < kMinHeight) continue;
    std::vector<ModeEntry>* list = mode.bitsPerPixel == 16 ? &lists.bits16
                                   : mode.bitsPerPixel == 32 ? &lists.bits32
                                                             : nullptr;
    // Other depths are skipped, and a repeated mode keeps only its first entry, in input order.
    if (list == nullptr || Listed(*list, mode)) continue;
    list->push_back(ModeEntry{mode, current == mode});
  }
  return lists;
}

}  // namespace extras
