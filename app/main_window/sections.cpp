// The section column: each button shows its page in the page area.
#include "app/main_window/form5.h"
#include "ui/app.h"

namespace app {
namespace {

// The page of each section button: a page of Frame1 by index, the options
// page, or none (the lock button starts the screen lock, button 5 is unused).
constexpr int kNoPage = -1;
int PageOfSection(int section) {
  switch (static_cast<Section>(section)) {
    case Section::Performance:
      return 0;
    case Section::Drives:
      return 1;
    case Section::TaskManager:
      return 2;
    case Section::SpecialFolders:
      return 3;
    case Section::Shortcuts:
      return 4;
    case Section::Startup:
    case Section::AddOns:
    case Section::Drivers:
      return 5;
    case Section::Network:
      return 6;
    case Section::Services:
      return 7;
    case Section::Connections:
      return 8;
    case Section::Options:
      return kOptionsPage;
    case Section::Lock:
    case Section::Hidden:
      break;
  }
  return kNoPage;
}

}  // namespace

Page* Form5::PageOf(int page) {
  switch (page) {
    case kOptionsPage:
      return &Options;
    case 0:
      return &Performance;
    case 1:
      return &Drives;
    case 2:
      return &TaskManager;
    case 3:
      return &SpecialFolders;
    case 4:
      return &Shortcuts;
    case 5:
      return &Startup;
    case 6:
      return &Network;
    case 7:
      return &Services;
    case 8:
      return &Connections;
    default:
      return nullptr;
  }
}

void Form5::HidePages(int next) {
  // The page that goes leaves the screen before it empties its lists, and
  // the next one fills its lists out of sight: no page draws over another,
  // and a list is drawn once, filled.
  Options.Frame2.SetVisible(false);
  Frame1.ForEach([](ui::Frame& frame) { frame.SetVisible(false); });
  if (Page* previous = PageOf(shownPage_); previous && previous != PageOf(next)) previous->Hidden();
  shownPage_ = next;
}

void Form5::RevealPage() {
  Options.Frame2.SetVisible(shownPage_ == kOptionsPage);
  Frame1.ForEach([this](ui::Frame& frame) { frame.SetVisible(frame.Index() == shownPage_); });
}

void Form5::ShowOnlyPage(int page) {
  HidePages(page);
  RevealPage();
}

void Form5::ShowSection(int index) {
  // The screen lock starts from its button; no page changes.
  if (static_cast<Section>(index) == Section::Lock) LockComputer();
  const int page = PageOfSection(index);
  if (page == kNoPage) return;
  // Only the pages that are shown keep refreshing.
  Timer2.SetEnabled(false);
  Timer4.SetEnabled(false);
  // The startup page's extra views keep the marker beside its button.
  const auto section = static_cast<Section>(index);
  if (section != Section::AddOns && section != Section::Drivers) {
    const controls::TarvelButton& pressed = ButtonsLbl[index];
    Image3.Move(pressed.Left() + pressed.Width(), pressed.Top() + 50, Image3.Width(), Image3.Height());
  }
  if (page >= 0) skin_.MoveBackground(page);
  HidePages(page);
  ShowMenuEntriesFor(index);
  if (Page* shown = PageOf(page)) shown->Shown();
  if (page == PageOfSection(static_cast<int>(Section::Startup)))
    Startup.ShowView(section == Section::AddOns    ? startup::StartupView::AddOns
                     : section == Section::Drivers ? startup::StartupView::Drivers
                                                   : startup::StartupView::Programs);
  RevealPage();
  if (section == Section::Performance) Timer1_Timer();
  ui::DoEvents();
}

}  // namespace app
