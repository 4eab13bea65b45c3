#pragma once
// The primary display's modes: what it offers, what it shows, and switching.
#include <optional>
#include <vector>

namespace platform {

struct DisplayMode {
  int width = 0;   // pixels
  int height = 0;  // pixels
  int bitsPerPixel = 0;
  bool operator==(const DisplayMode&) const = default;
};

class DisplayModes {
 public:
  virtual ~DisplayModes() = default;
  // Every mode the primary display offers, in the system's order (a size
  // and depth may come once per refresh rate).
  virtual std::vector<DisplayMode> List() = 0;
  // The mode shown now; empty when the system does not say.
  virtual std::optional<DisplayMode> Current() = 0;
  // Tries the mode first and switches to it (keeping the refresh rate, and
  // storing it as the user's mode) only when the system accepts it. False,
  // with nothing changed, when it was refused.
  [[nodiscard]] virtual bool Change(const DisplayMode& mode) = 0;
};

}  // namespace platform
