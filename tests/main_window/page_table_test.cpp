// A new page is its folder, its class and one row of the table of pages: the
// small list page here joins the window through one AddPage row, and the
// section column, the layout, the list tools and the list menu serve it
// without a line of the shell knowing it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/list_tool_buttons.h"
#include "listutil/list_page.h"
#include "tests/main_window/fixture.h"

namespace {

// A page of notes with a list of files; everything the window needs from it
// is its Page and ListPage interfaces.
class NotesPage final : public pages::Page, public listutil::ListPage {
 public:
  explicit NotesPage(ui::Frame& frame) : ListView30{frame, "ListView30"}, Tools{frame, 30, "Command30", 30} {
    ListView30.AddColumn("Note");
    ListView30.AddColumn("File");
    ListView30.OnMouseUp = [this](ui::MouseButton button, int, int, int) {
      if (button == ui::MouseButton::Right && OnListMenu) OnListMenu();
    };
  }

  void Shown() override {
    ++shown;
    ListView30.Clear();
    ListView30.AddRow("b", {"beta", "C:\\notes\\beta.txt"});
    ListView30.AddRow("a", {"alpha", "C:\\notes\\alpha.txt"});
    ListView30.SetSelectedKey("a");
  }
  void Hidden() override {
    ++hidden;
    ListView30.Clear();
  }
  void ApplyLayout(const pages::PageLayout& layout) override {
    laidOut = layout;
    ListView30.Move(120, 240, layout.width - 240, layout.height - 1000);
  }

  listutil::CurrentList ListNow() override {
    return {&ListView30, listutil::SearchCategory::Processes, "Export List of Notes", tasks::ListSection::Processes};
  }
  listutil::RowFile SelectedFile() override {
    const std::string& key = ListView30.SelectedKey();
    return key.empty() ? listutil::RowFile{} : listutil::RowFile{ListView30.TextOf(key, 2)};
  }
  std::vector<ui::ListView*> SortedLists() override { return {&ListView30}; }
  listutil::ToolButtonSet ToolButtons() override { return {&Tools.Properties(), &Tools.Export(), &Tools.Search}; }

  ui::ListView ListView30;
  controls::ListToolButtons Tools;
  int shown = 0;
  int hidden = 0;
  pages::PageLayout laidOut;
};

class PageTableTest : public Form5Fixture {
 protected:
  // The window with the notes page as its thirteenth section.
  app::Form5& StartWithNotes() {
    form = std::make_unique<app::Form5>(platformBundle);
    button = std::make_unique<controls::TarvelButton>(*form, "ButtonsLbl", kNotes);
    frame = std::make_unique<ui::Frame>(form->Picture1, "Frame1", 30);
    notes = std::make_unique<NotesPage>(*frame);
    // The one row; in the program it is a line of app/main_window/pages.cpp.
    form->AddPage({.section = kNotes, .button = button.get(), .frame = frame.get(), .page = notes.get(),
                   .list = notes.get()});
    form->Load();
    form->Show();
    return *form;
  }

  static constexpr int kNotes = 12;
  std::unique_ptr<controls::TarvelButton> button;
  std::unique_ptr<ui::Frame> frame;
  std::unique_ptr<NotesPage> notes;
};

TEST_F(PageTableTest, TheButtonShowsTheNewPageAloneAndTheLayoutPlacesIt) {
  app::Form5& f = StartWithNotes();
  EXPECT_FALSE(frame->Visible()) << "the performance page is shown at start";
  EXPECT_EQ(notes->laidOut, f.PageArea());
  EXPECT_EQ(frame->Width(), f.Frame1[0].Width());
  const controls::TarvelButton& options = f.ButtonsLbl[static_cast<int>(app::Section::Options)];
  EXPECT_GT(button->Top(), options.Top()) << "below the buttons of the table before it";
  EXPECT_LT(button->Top(), f.ButtonsLbl[static_cast<int>(app::Section::Lock)].Top()) << "the lock stays last";

  backend.Click(*button);
  EXPECT_TRUE(frame->Visible());
  f.Frame1.ForEach([](ui::Frame& page) { EXPECT_FALSE(page.Visible()) << page.Index(); });
  EXPECT_EQ(notes->shown, 1);
  EXPECT_EQ(f.Image3.Top(), button->Top() + 50);

  backend.Click(f.ButtonsLbl[static_cast<int>(app::Section::Drives)]);
  EXPECT_FALSE(frame->Visible());
  EXPECT_EQ(notes->hidden, 1);
}

TEST_F(PageTableTest, TheListToolsAndTheListMenuServeTheNewPagesList) {
  machine.shellFolders.files.insert("C:\\notes\\alpha.txt");
  app::Form5& f = StartWithNotes();
  backend.Click(*button);

  backend.Click(notes->Tools.Properties());
  EXPECT_EQ(machine.os.propertiesShown, std::vector<std::string>{"C:\\notes\\alpha.txt"});
  backend.Click(notes->Tools.Export());  // the save dialog is cancelled
  ASSERT_EQ(backend.ShownFileDialogs().size(), 1u);
  EXPECT_EQ(backend.ShownFileDialogs()[0].title, "Export List of Notes");
  backend.Click(notes->Tools.Search);
  backend.Choose(f.TrayForm()->search_engine_entries[0]);
  EXPECT_EQ(machine.os.opened, std::vector<std::string>{"https://www.google.com/search?q=%22alpha%22"});

  // The right click opens the list menu with the entries for its rows.
  notes->ListView30.RaiseMouseUp(ui::MouseButton::Right, 0, 0, 0);
  ASSERT_FALSE(backend.PopupMenus().empty());
  EXPECT_EQ(backend.PopupMenus().back().menu, &f.ListTools().Menu().Root());
  EXPECT_TRUE(f.ListTools().Menu().copy_menu.Visible());
  backend.Choose(f.ListTools().Menu().copy_menu);
  EXPECT_EQ(machine.clipboard.text, "alpha\tC:\\notes\\alpha.txt");

  // The list sorts by a clicked column.
  notes->ListView30.RaiseColumnClick(1);
  EXPECT_EQ(notes->ListView30.Text(0), "alpha");
}

}  // namespace
