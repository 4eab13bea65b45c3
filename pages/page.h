#pragma once
// A page of the main window: the controls under one frame of the page area,
// shown when its section button is pressed. The main window talks to its
// pages through this interface only, so a page is a room of its own.
#include <functional>

#include "settings/settings.h"
#include "skins/kept_colours.h"

namespace i18n {
class TableBuilder;
}

// The sampler's figures, which a page only receives.
namespace monitor {
struct Sample;
}

namespace pages {

// The page area's size, in twips, and which of the two layouts is applied.
struct PageLayout {
  int width = 0;
  int height = 0;
  bool maximized = false;
  bool operator==(const PageLayout&) const = default;
};

class Page {
 public:
  virtual ~Page() = default;
  // The page became the visible one, or stopped being it.
  virtual void Shown() {}
  virtual void Hidden() {}
  // Places the page's controls for the page area's size.
  virtual void ApplyLayout(const PageLayout& layout) = 0;
  // The stored preferences into the page's controls at start, and back: at
  // exit, and whenever the user changes one of them.
  virtual void LoadSettings(const settings::Settings&) {}
  virtual void SaveSettings(settings::Settings&) const {}
  // Runs `step` after each control that holds a stored choice has done its
  // own work, so that a change reaches the store at once.
  virtual void AfterEachChoice(const std::function<void()>&) {}
  // A sampling tick's figures, while the window shows figures.
  virtual void ShowSample(const monitor::Sample&) {}
  // The colours a new skin keeps for the pages' own drawing (graph grids and
  // lines); a page that draws nothing of its own ignores them.
  virtual void TakeSkinColours(const skins::KeptColours&) {}
  // The page's language rows: which language text goes to which of its
  // controls, and at which step. The builder is set to the main window's
  // form at the load step when the page is asked.
  virtual void AddLanguageRows(i18n::TableBuilder&) const {}

  // Raised when the page asks to be shown afresh, as its button shows it
  // (F5 on a list that is built when the page is shown).
  std::function<void()> OnRebuildSection;
};

}  // namespace pages
