// Huevane's main window: typing colours, opening and saving skins, and what
// it asks before it drops unsaved changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/fake/fake_screen.h"
#include "skineditor/form1.h"
#include "skins/skin_folders.h"
#include "ui/headless/headless_backend.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary mode, so the comparisons below see every byte, line endings
// included; a file that cannot be opened yields an empty string.
std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class EditorWindow : public ::testing::Test {
 protected:
  // Each test starts from an empty Skins folder under a fresh app folder and from a shown editor.
  // The editor is wired to the fixture's fake screen and clipboard and to an ANSI conversion that
  // returns its input unchanged.
  EditorWindow() {
    // Whatever an earlier run left in the folder is removed first, so a test never finds skins it
    // did not make.
    fs::remove_all(app);
    fs::create_directories(app / "Skins");
    skineditor::EditorHost host;
    host.appFolder = app.string();
    host.ansi = [](std::string_view bytes) { return std::string(bytes); };
    host.screen = &screen;
    host.clipboard = &clipboard;
    // The host is moved into the form, but screen and clipboard go in as pointers to fixture
    // members. Those members are declared before editor, so they are destroyed after it.
    editor = std::make_unique<skineditor::Form1>(std::move(host));
    editor->Show();
  }
  ~EditorWindow() override {
    // The editor is released before its app folder is deleted, so the form goes away while the
    // files it knows still exist.
    editor.reset();
    fs::remove_all(app);
  }
  // Colors.ini is written in binary mode so that "\r\n" in the given text reaches the disk
  // unchanged; the skin's folder is returned for OpenSkinAt.
  fs::path MakeSkin(const std::string& name, const std::string& ini) {
    fs::create_directories(app / "Skins" / name);
    std::ofstream(app / "Skins" / name / "Colors.ini", std::ios::binary) << ini;
    return app / "Skins" / name;
  }
  // The user comes to the field from the name box (its whole text is
  // selected then) and types, one key at a time.
  void Retype(ui::TextBox& field, const std::string& text) {
    editor->Text2.SetFocus();
    backend.Type(field, text);
  }

  fs::path app = fs::temp_directory_path() / "quillon_editor_window_test";
  // The headless backend records each message box and file dialog the editor shows and hands back
  // the answers scripted with ScriptAnswer and ScriptFile.
  ui::headless::HeadlessBackend backend;
  platform::fake::FakeScreen screen;
  platform::fake::FakeClipboard clipboard;
  std::unique_ptr<skineditor::Form1> editor;
};

TEST_F(EditorWindow, AColourIsTypedKeyByKeyAndCheckedOnEnter) {
  ui::TextBox& field = editor->Text1[0];
  // Typed key by key, the field passes through "&" and "&H", neither a whole number, before "&HFF"
  // gives 255 in slot 0.
  Retype(field, "&HFF");
  EXPECT_TRUE(backend.ShownBoxes().empty()) << "no complaint about \"&\" or \"&H\" on the way";
  EXPECT_EQ(editor->SlotColour(0), 255u);
  // Enter on a valid value raises no message.
  field.RaiseKeyPress('\r');
  EXPECT_TRUE(backend.ShownBoxes().empty());

  // A partial value leaves the swatch alone until Enter refuses it.
  Retype(field, "-");
  EXPECT_EQ(editor->SlotColour(0), 255u);
  EXPECT_TRUE(backend.ShownBoxes().empty());
  field.RaiseKeyPress('\r');
  // Exactly one box is shown for the refused "-", and the field is rewritten in decimal, "255",
  // not in the "&HFF" form that was typed.
  ASSERT_EQ(backend.ShownBoxes().size(), 1u);
  EXPECT_EQ(backend.ShownBoxes()[0].text, "It's not a valid color");
  EXPECT_EQ(field.Text(), "255") << "back to the colour the swatch shows";

  // Leaving the field checks it too.
  Retype(field, "abc");
  // Moving the focus away runs the same check as Enter: a second box, and the field and slot back
  // at 255.
  editor->Text2.SetFocus();
  EXPECT_EQ(backend.ShownBoxes().size(), 2u);
  EXPECT_EQ(field.Text(), "255");
  EXPECT_EQ(editor->SlotColour(0), 255u);
}

TEST_F(EditorWindow, OpeningShowsTheSkinsTextColourAndSavingAsNewKeepsEveryValue) {
  // The file uses "\r\n", a lower-case key, an "&H" value, a negative system number for combo and
  // a key the editor does not show (Glow). The last save must still reproduce it byte for byte.
  const std::string ini =
      "[Colors]\r\nLabel=15656158\r\nFrame=2497560\r\nwindow=&H140E0C\r\nlabel19=4207148\r\nshape1=3191039\r\n"
      "Text=12345\r\ncombo=-2147483630\r\npicture_b=1051144\r\npicture_f=16768596\r\nButtons_f=15919330\r\n"
      "Buttons_b=4732462\r\nXromaPlegmatos=4734498\r\nXromaDownload=8970336\r\nXromaUpload=6058239\r\n"
      "Author=Ann\r\nGlow=9\r\n";
  editor->OpenSkinAt(MakeSkin("Midnight", ini).string());
  EXPECT_EQ(editor->Text1b[5].Text(), "12345");
  EXPECT_EQ(editor->SlotColour(5), 12345u);
  // A freshly opened skin is unmodified, and its caption has no " *".
  EXPECT_FALSE(editor->Modified());
  EXPECT_EQ(editor->Caption(), "Midnight - Huevane for Quillon Manager");

  // Renaming alone marks the skin modified; a successful save clears the mark and names the folder
  // it wrote in SavedLbl.
  editor->Text2.SetText("Midnight copy");
  EXPECT_TRUE(editor->Modified());
  EXPECT_EQ(editor->Caption(), "Midnight copy * - Huevane for Quillon Manager");
  EXPECT_TRUE(editor->SaveSkin());
  EXPECT_EQ(editor->Caption(), "Midnight copy - Huevane for Quillon Manager");
  EXPECT_EQ(editor->SavedLbl.Caption(), "Saved in " + skins::SkinFolder(app.string(), "Midnight copy"));

  // Saved over the same values, the copy is the original again, bytes and all.
  std::ofstream(app / "Skins" / "Midnight copy" / "Colors.ini", std::ios::binary) << ini;
  // This second save writes over the file just placed there; the comparison shows that key case,
  // "&H" text and the unknown Glow key are all kept.
  EXPECT_TRUE(editor->SaveSkin());
  EXPECT_EQ(Bytes(app / "Skins" / "Midnight copy" / "Colors.ini"), ini);
}

TEST_F(EditorWindow, UnsavedChangesAreOfferedForSavingBeforeTheyGo) {
  // Each case scripts one answer to the save question and says whether New Skin then went ahead
  // (the name box is emptied) and whether Ember's Colors.ini was written.
  struct Case {
    const char* what;
    ui::MsgBoxResult answer;
    bool newSkinDone;
    bool saved;
  };
  for (const Case& c : {Case{"save", ui::MsgBoxResult::Yes, true, true},
                        Case{"don't save", ui::MsgBoxResult::No, true, false},
                        Case{"cancel", ui::MsgBoxResult::Cancel, false, false}}) {
    SCOPED_TRACE(c.what);
    // Ember is deleted at the start of each round, so the saved check sees only this round's
    // answer.
    fs::remove_all(app / "Skins" / "Ember");
    // A non-empty name makes the skin modified, so New Skin (TarvelButton1) must ask first.
    editor->Text2.SetText("Ember");
    backend.ClearShownBoxes();
    backend.ScriptAnswer(c.answer);
    backend.Click(editor->TarvelButton1);  // New Skin
    ASSERT_EQ(backend.ShownBoxes().size(), 1u);
    // The low four bits of the style hold the button set; the question must offer Yes, No and
    // Cancel.
    EXPECT_EQ(backend.ShownBoxes()[0].style & 0xF, ui::mb::YesNoCancel);
    EXPECT_EQ(editor->Text2.Text(), c.newSkinDone ? "" : "Ember");
    EXPECT_EQ(fs::exists(app / "Skins" / "Ember" / "Colors.ini"), c.saved);
    // Each round ends with the name emptied. The click after the loop expects no question with the
    // name left this way.
    editor->Text2.SetText("");
  }
  // Nothing changed: no question.
  backend.ClearShownBoxes();
  backend.Click(editor->TarvelButton1);
  EXPECT_TRUE(backend.ShownBoxes().empty());

  // Exit asks too, and Cancel keeps the window.
  editor->Text3.SetText("Ann");
  backend.ScriptAnswer(ui::MsgBoxResult::Cancel);
  backend.Click(editor->TarvelButton3);
  EXPECT_TRUE(editor->IsLoaded());
  backend.ScriptAnswer(ui::MsgBoxResult::No);
  backend.Click(editor->TarvelButton3);
  EXPECT_FALSE(editor->IsLoaded());
}

}  // namespace

namespace {

TEST_F(EditorWindow, ASystemColourIsNamedBesideItsNumber) {
  // The text-box slot starts at the system's button face.
  EXPECT_EQ(editor->Text1b[5].Text(), "-2147483633");
  EXPECT_EQ(editor->Label1b[5].Caption(), "Button face");
  struct Case {
    const char* typed;
    const char* name;
  };
  // Numbers with the top bit set, decimal or "&H", name a system colour: -2147483630 is
  // 0x80000012, and "&H80000008" is the same form in hex. A plain colour and index 25 leave the
  // label empty.
  for (const Case& c : {Case{"-2147483630", "Button text"}, Case{"&H80000008", "Window text"}, Case{"255", ""},
                        Case{"-2147483623", ""} /* index 25: no colour */}) {
    editor->Text1[0].SetText(c.typed);
    EXPECT_EQ(editor->Label1[0].Caption(), c.name) << c.typed;
    EXPECT_EQ(editor->Text1[0].Text(), c.typed) << "the field keeps the number";
  }
}

}  // namespace

namespace {

// A skin folder from any place opens through the folder picker and saves
// into the program's Skins folder under its name.
TEST_F(EditorWindow, ASkinFolderFromElsewhereOpensAndSavesIntoTheSkinsFolder) {
  // The skin lies under Downloads, outside Skins, and its Colors.ini is written in text mode with
  // "\n" endings.
  const fs::path elsewhere = app / "Downloads" / "Ember";
  fs::create_directories(elsewhere);
  std::ofstream(elsewhere / "Colors.ini") << "[Colors]\nLabel=255\nAuthor=Ann\n";
  // The picker's answer is scripted before the menu is chosen. It must open once, in folder mode,
  // starting at the program's Skins folder.
  backend.ScriptFile(elsewhere.string());
  backend.Choose(editor->open_folder_menu);
  ASSERT_EQ(backend.ShownFileDialogs().size(), 1u);
  EXPECT_EQ(backend.ShownFileDialogs()[0].purpose, ui::FileDialogRequest::Purpose::Folder);
  EXPECT_EQ(backend.ShownFileDialogs()[0].initialFolder, skins::SkinsFolder(app.string()));
  // The skin's name is taken from the folder's last part.
  EXPECT_EQ(editor->Text2.Text(), "Ember");
  EXPECT_EQ(editor->SlotColour(0), 255u);
  // Saving goes to app/Skins/Ember, not back to Downloads.
  EXPECT_TRUE(editor->SaveSkin());
  EXPECT_TRUE(fs::exists(app / "Skins" / "Ember" / "Colors.ini"));

  // A cancelled picker changes nothing.
  backend.Choose(editor->open_folder_menu);
  EXPECT_EQ(editor->Text2.Text(), "Ember");
}

}  // namespace
