// The keyboard focus and the keys that act on it, on the headless backend:
// got/lost-focus events as the focus moves, Tab order, Enter, select-all on
// focus and pasted text going through the key filter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/headless/headless_backend.h"

namespace {

using ui::headless::HeadlessBackend;

class FocusForm : public ui::Form {
 public:
  FocusForm() : ui::Form("FocusForm") {}
  ui::TextBox Text1{*this, "Text1"};
  ui::Label Label1{*this, "Label1"};
  ui::TextBox Text2{*this, "Text2"};
  ui::Frame Frame1{*this, "Frame1"};
  ui::CheckBox Check1{Frame1, "Check1"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::CommandButton Command2{*this, "Command2"};
};

class FocusTest : public ::testing::Test {
 protected:
  FocusTest() {
    form.Show();
    for (ui::Control* control : form.AllControls()) {
      control->OnGotFocus = [this, control] { events.push_back("got " + control->Name()); };
      control->OnLostFocus = [this, control] { events.push_back("lost " + control->Name()); };
    }
  }

  HeadlessBackend backend;
  FocusForm form;
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(FocusTest, TheFocusLeavesOneControlBeforeItReachesTheNext) {
  backend.Type(form.Text1, "12");
  backend.Click(form.Text2);
  backend.Click(form.Text2);  // already there: nothing happens
  form.Command1.SetFocus();
  EXPECT_EQ(events, (Events{"got Text1", "lost Text1", "got Text2", "lost Text2", "got Command1"}));
  EXPECT_EQ(backend.Focused(), &form.Command1);
}

TEST_F(FocusTest, ControlsThatTakeNoFocusLeaveItWhereItIs) {
  form.Text1.SetFocus();
  backend.Click(form.Label1);
  form.Frame1.SetFocus();
  form.Text2.SetEnabled(false);
  backend.Click(form.Text2);  // a disabled box cannot be clicked into
  EXPECT_EQ(backend.Focused(), &form.Text1);
  EXPECT_EQ(events, (Events{"got Text1"}));
}

TEST_F(FocusTest, TabVisitsTheControlsInTheirOrderAndSkipsThoseThatCannotTakeIt) {
  form.Check1.SetVisible(false);
  form.Text1.SetFocus();
  std::vector<std::string> visited;
  for (int i = 0; i < 4; ++i) {
    backend.PressTab();
    visited.push_back(backend.Focused()->Name());
  }
  EXPECT_EQ(visited, (Events{"Text2", "Command1", "Command2", "Text1"}));
  backend.PressTab(true);
  EXPECT_EQ(backend.Focused(), &form.Command2);

  form.Check1.SetVisible(true);
  form.Text2.SetFocus();
  backend.PressTab();
  EXPECT_EQ(backend.Focused(), &form.Check1) << "a control inside a frame is a stop too";
}

TEST_F(FocusTest, ALostFocusHandlerThatMovesTheFocusElsewhereWins) {
  form.Text1.OnLostFocus = [this] { form.Command1.SetFocus(); };
  form.Text1.SetFocus();
  form.Text2.SetFocus();
  EXPECT_EQ(backend.Focused(), &form.Command1);
  EXPECT_EQ(events, (Events{"got Text1", "got Command1"}));
}

TEST_F(FocusTest, TheFocusGoesAwayWithTheWindowsOfAnUnloadedForm) {
  form.Text1.SetFocus();
  form.Unload();
  form.Text1.SetFocus();  // no windows, no focus
  EXPECT_EQ(backend.Focused(), nullptr);
  EXPECT_EQ(events, (Events{"got Text1"}));
}

TEST_F(FocusTest, EnterReachesTheFocusedBoxAsKeyPressThirteen) {
  std::vector<int> keys;
  form.Text1.OnKeyPress = [&](int& key) { keys.push_back(key); };
  backend.Type(form.Text1, "5");
  backend.PressEnter();
  EXPECT_EQ(keys, (std::vector<int>{'5', 13}));
  EXPECT_EQ(form.Text1.Text(), "5") << "Enter types nothing";
}

TEST_F(FocusTest, EnterPressesTheDefaultButtonOrTheFocusedOne) {
  ui::CommandButton& Command2 = form.Command2;
  std::vector<std::string> clicks;
  int textKeys = 0;
  form.Text1.OnKeyPress = [&](int&) { ++textKeys; };
  form.Command1.OnClick = [&] { clicks.push_back("Command1"); };
  Command2.OnClick = [&] { clicks.push_back("Command2"); };

  form.Command1.SetDefault(true);
  form.Text1.SetFocus();
  backend.PressEnter();
  Command2.SetFocus();
  backend.PressEnter();
  Command2.SetDefault(true);
  EXPECT_FALSE(form.Command1.Default()) << "one default button per form";
  form.Text1.SetFocus();
  backend.PressEnter();

  EXPECT_EQ(clicks, (Events{"Command1", "Command2", "Command2"}));
  EXPECT_EQ(textKeys, 0);
  EXPECT_EQ(form.DefaultButton(), &Command2);
}

TEST_F(FocusTest, ABoxThatSelectsAllOnFocusHasItsTextReplacedByWhatIsTypedNext) {
  form.Text1.SetText("512");
  form.Text1.SetSelectAllOnFocus(true);
  backend.Type(form.Text1, "7");
  EXPECT_EQ(form.Text1.Text(), "7");
  backend.Type(form.Text1, "5");
  EXPECT_EQ(form.Text1.Text(), "75") << "the selection went with the first key";

  form.Text2.SetFocus();
  backend.Type(form.Text1, "\b");
  EXPECT_EQ(form.Text1.Text(), "") << "a backspace removes the whole selection";
}

TEST_F(FocusTest, TheGotFocusHandlerRunsBeforeTheTextIsSelected) {
  // The main window refills a number box when it gets the focus; the
  // selection must cover the new text.
  form.Text1.SetSelectAllOnFocus(true);
  form.Text1.OnGotFocus = [this] { form.Text1.SetText("300"); };
  backend.Type(form.Text1, "4");
  EXPECT_EQ(form.Text1.Text(), "4");
}

TEST_F(FocusTest, WithoutSelectAllTypedKeysAreAddedAndKeysTheFilterRejectsKeepTheSelection) {
  form.Text1.SetText("12");
  backend.Type(form.Text1, "3");
  EXPECT_EQ(form.Text1.Text(), "123");

  form.Text1.OnKeyPress = [](int& key) {
    if (key < '0' || key > '9') key = 0;
  };
  form.Text1.SelectAll();
  backend.Type(form.Text1, "x\r9");
  EXPECT_EQ(form.Text1.Text(), "9");
  EXPECT_EQ(backend.SyncCount(form.Text1, ui::Prop::Selection), 1);
}

struct PasteCase {
  const char* name;
  const char* pasted;
  const char* before;
  const char* after;
};

class PasteTest : public FocusTest, public ::testing::WithParamInterface<PasteCase> {};

// A digits-only box as the optimizer's number boxes filter their keys.
TEST_P(PasteTest, PastedTextIsFilteredLikeTypedKeys) {
  std::vector<int> keys;
  form.Text1.OnKeyPress = [&](int& key) {
    keys.push_back(key);
    if (key < '0' || key > '9') key = 0;
  };
  form.Text1.SetText(GetParam().before);
  backend.Paste(form.Text1, GetParam().pasted);
  EXPECT_EQ(form.Text1.Text(), GetParam().after);
  for (int key : keys) EXPECT_GE(key, 32) << "no control characters reach the filter";
}

INSTANTIATE_TEST_SUITE_P(Table, PasteTest,
                         ::testing::Values(PasteCase{"Digits", "250", "1", "1250"},
                                           PasteCase{"LettersDropped", "a1b2 c3", "", "123"},
                                           PasteCase{"FirstLineOnly", "45\r\n67", "", "45"},
                                           PasteCase{"TabsLeftOut", "4\t5", "", "45"},
                                           PasteCase{"NothingUsable", "MB", "8", "8"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The action-letter boxes keep exactly one letter: their handler shows the
// letter itself and discards every typed key.
TEST_F(FocusTest, AOneLetterBoxKeepsOneLetterWhateverIsPasted) {
  form.Text1.OnKeyPress = [this](int& key) {
    if (key >= 'a' && key <= 'z') key -= 32;
    if (key >= 'A' && key <= 'Z') form.Text1.SetText(std::string(1, static_cast<char>(key)));
    key = 0;
  };
  form.Text1.SetText("R");
  backend.Paste(form.Text1, "quit");
  EXPECT_EQ(form.Text1.Text(), "T");
}

TEST_F(FocusTest, ALockedBoxTakesNothingFromAPaste) {
  form.Text1.SetText("C:\\sound.wav");
  form.Text1.SetLocked(true);
  backend.Paste(form.Text1, "other");
  EXPECT_EQ(form.Text1.Text(), "C:\\sound.wav");
}

}  // namespace

namespace {

// A frame previews the keys pressed in the controls it holds, frames inside
// it included, and may take a key before the control hears it.
class KeyPreviewForm : public ui::Form {
 public:
  KeyPreviewForm() : ui::Form("KeyPreviewForm") {}
  ui::TextBox Text1{*this, "Text1"};
  ui::Frame Page{*this, "Page"};
  ui::CommandButton Command1{Page, "Command1"};
  ui::Frame Inner{Page, "Inner"};
  ui::CheckBox Check1{Inner, "Check1"};
};

TEST(KeyPreviewTest, TheFramesThatHoldAControlHearItsKeysFirstAndMayTakeThem) {
  HeadlessBackend backend;
  KeyPreviewForm form;
  form.Show();
  constexpr int kCtrl = 2;
  std::vector<std::string> heard;
  form.Page.OnKeyPreview = [&](int& keyCode, int shift) {
    heard.push_back("page " + std::to_string(keyCode));
    if (keyCode == 'F' && shift == kCtrl) keyCode = 0;
  };
  form.Inner.OnKeyPreview = [&](int& keyCode, int) { heard.push_back("inner " + std::to_string(keyCode)); };
  for (ui::Control* control : std::initializer_list<ui::Control*>{&form.Text1, &form.Command1, &form.Check1})
    control->OnKeyDown = [&heard, control](int keyCode, int) { heard.push_back(control->Name() + " " + std::to_string(keyCode)); };

  backend.PressKey(form.Check1, 'F', kCtrl);
  EXPECT_EQ(heard, (Events{"inner 70", "page 70"})) << "taken by the page: the check box never hears it";
  heard.clear();
  backend.PressKey(form.Command1, 'G', kCtrl);
  EXPECT_EQ(heard, (Events{"page 71", "Command1 71"}));
  heard.clear();
  backend.PressKey(form.Text1, 'F', kCtrl);
  EXPECT_EQ(heard, (Events{"Text1 70"})) << "outside the page, the page hears nothing";
}

}  // namespace
