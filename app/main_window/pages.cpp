// The table of pages: the section buttons from top to bottom, each with the
// frame it shows, the page that owns it and the page's lists. This is the
// one place of the shell that lists the pages; the rest of the window walks
// the table.
#include "app/main_window/form5.h"

namespace app {

void Form5::DescribePages() {
  const auto button = [this](Section section) { return &ButtonsLbl[static_cast<int>(section)]; };
  const auto id = [](Section section) { return static_cast<int>(section); };
  const auto showView = [this](startup::StartupView view) {
    return std::function<void()>([this, view] { Startup.ShowView(view); });
  };

  AddPage({.section = id(Section::Performance), .button = button(Section::Performance), .frame = &Frame1[0],
           .page = &Performance, .opened = [this] { SampleNow(); }});
  AddPage({.section = id(Section::Network), .button = button(Section::Network), .frame = &Frame1[6], .page = &Network});
  AddPage({.section = id(Section::Drives), .button = button(Section::Drives), .frame = &Frame1[1], .page = &Drives});
  AddPage({.section = id(Section::TaskManager), .button = button(Section::TaskManager), .frame = &Frame1[2],
           .page = &TaskManager, .list = &TaskManager});
  AddPage({.section = id(Section::Connections), .button = button(Section::Connections), .frame = &Frame1[8],
           .page = &Connections, .list = &Connections});
  AddPage({.section = id(Section::Services), .button = button(Section::Services), .frame = &Frame1[7],
           .page = &Services, .list = &Services});
  AddPage({.section = id(Section::Startup), .button = button(Section::Startup), .frame = &Frame1[5], .page = &Startup,
           .list = &Startup, .opened = showView(startup::StartupView::Programs)});
  AddPage({.section = id(Section::Shortcuts), .button = button(Section::Shortcuts), .frame = &Frame1[4],
           .page = &Shortcuts, .list = &Shortcuts});
  AddPage({.section = id(Section::SpecialFolders), .button = button(Section::SpecialFolders), .frame = &Frame1[3],
           .page = &SpecialFolders, .list = &SpecialFolders});
  AddPage({.section = id(Section::Options), .button = button(Section::Options), .frame = &Options.Frame2,
           .page = &Options});
  // The lock button starts the screen lock and shows no page; button 5 is unused.
  AddPage({.section = id(Section::Lock), .button = button(Section::Lock), .opened = [this] { LockComputer(); }});
  AddPage({.section = id(Section::Hidden), .button = button(Section::Hidden)});
  // The startup page's add-ons and drivers views are sections of their own,
  // opened by its tab strip; the marker stays beside the startup button.
  AddPage({.section = id(Section::AddOns), .frame = &Frame1[5], .page = &Startup, .list = &Startup,
           .opened = showView(startup::StartupView::AddOns)});
  AddPage({.section = id(Section::Drivers), .frame = &Frame1[5], .page = &Startup, .list = &Startup,
           .opened = showView(startup::StartupView::Drivers)});
  Startup.Strip.OnTabClick = [this](int tab) {
    constexpr Section kViews[] = {Section::Startup, Section::AddOns, Section::Drivers};
    if (tab >= 1 && tab <= 3) ShowSection(static_cast<int>(kViews[tab - 1]));
  };
  Services.ListView4.SetSmallIcons(&IconCache.Images());
}

}  // namespace app
