#include "tray/shortcuts/shortcuts_page.h"

#include <algorithm>

#include "common/ascii.h"
#include "common/debug_log.h"
#include "common/text_edit.h"
#include "ui/app.h"
#include "ui/file_dialog.h"
#include "ui/form.h"

namespace tray {
namespace {

constexpr std::string_view kFileName = "\\shortcuts.srt";
constexpr std::string_view kRemoveQuestion = "300";
constexpr std::string_view kMissingFile = "File Does Not Exist.";
constexpr std::string_view kSeparatorRefused =
    "A shortcut's name and file cannot contain \"#\", and none of its parts a line break: the shortcut file uses "
    "them to keep shortcuts and their parts apart.";
// The shell's own Open-with command, for a file whose type no program is
// registered to.
constexpr std::string_view kOpenWithHost = "rundll32.exe";
constexpr std::string_view kOpenWithCommand = "shell32.dll,OpenAs_RunDLL ";
constexpr int kF5 = 116;
constexpr int kTargetColumn = 2, kParametersColumn = 3;

// Twips: the list above the button row, whose right end is kept for the
// shared list buttons.
constexpr int kMargin = 120, kListTop = 240, kButtonRowHeight = 550;
constexpr int kButtonWidth = 960, kButtonHeight = 375, kButtonGap = 30, kRowBottomGap = 430;
constexpr int kReservedRight = 360 + 3 * (kButtonHeight + kButtonGap);
constexpr int kPropertiesRight = 360;

bool IsShellLink(std::string_view path) {
  constexpr std::string_view kLink = ".lnk";
  return path.size() >= kLink.size() && common::EqualsIgnoringCase(path.substr(path.size() - kLink.size()), kLink);
}

// Sorting is switched off while rows change, and back on afterwards.
class SortingPaused {
 public:
  explicit SortingPaused(ui::ListView& list) : list_(list), sorted_(list.Sorted()) { list_.SetSorted(false); }
  ~SortingPaused() { list_.SetSorted(sorted_); }
  SortingPaused(const SortingPaused&) = delete;
  SortingPaused& operator=(const SortingPaused&) = delete;

 private:
  ui::ListView& list_;
  bool sorted_;
};

}  // namespace

ShortcutsPage::ShortcutsPage(ui::Frame& page, const i18n::LanguageTexts& texts, platform::Platform& platform,
                             tasks::IconCache& icons)
    : ListView3{page, "ListView3"},
      Command5{page, "Command5", {0, 1, 2, 3}},
      FilePropertiesBtn{page, "FilePropertiesBtn", {3}},
      Filter{page, texts},
      texts_(texts),
      platform_(platform),
      icons_(icons) {
  for (const char* caption : {"Name", "Target", "Parameters"}) ListView3.AddColumn(caption);
  ListView3.SetFullRowSelect(true);
  ListView3.OnDblClick = [this] { EditShortcut(); };
  ListView3.OnKeyDown = [this](int keyCode, int) {
    if (keyCode == kF5) Shown();
  };
  const char* captions[] = {"Add", "Remove", "Open", "Edit"};
  Command5.ForEach([&captions](ui::CommandButton& button) { button.SetCaption(captions[button.Index()]); });
  // The language file replaces the tip.
  FilePropertiesBtn[3].SetToolTipText("File Properties");
  Command5[0].OnClick = [this] { AddShortcut(); };
  Command5[1].OnClick = [this] { RemoveShortcut(); };
  Command5[2].OnClick = [this] { OpenSelectedShortcut(); };
  Command5[3].OnClick = [this] {
    if (!NothingToActOn()) EditShortcut();
  };
  Filter.Attach({&ListView3});
}

ShortcutsPage::~ShortcutsPage() = default;

std::string ShortcutsPage::FilePath() const { return platform_.os.AppFolder() + std::string(kFileName); }

Description_form& ShortcutsPage::NameDialog() {
  if (!nameDialog_) nameDialog_ = std::make_unique<Description_form>();
  return *nameDialog_;
}

void ShortcutsPage::LoadShortcuts() {
  ListView3.Clear();
  const std::string path = FilePath();
  std::optional<std::string> bytes = platform_.launcher.ReadSmallFile(path);
  // The first start makes the file; one that exists is never replaced here.
  if (!bytes && !platform_.shellFolders.FileExists(path) && platform_.launcher.ReplaceSmallFile(path, ""))
    bytes.emplace();
  if (bytes) {
    const auto ansiToUtf8 = [this](std::string_view ansi) { return platform_.os.AnsiToUtf8(ansi); };
    for (const Shortcut& shortcut : ReadShortcutFile(*bytes, ansiToUtf8)) AddRow(shortcut);
  }
  fileRead_ = bytes.has_value();
  Changed();
}

void ShortcutsPage::SaveShortcuts() {
  // A file that could not be read (locked by another program) is not
  // overwritten with a list that lacks its shortcuts; a failed write leaves
  // the previous file whole. It is written at exit, when no window is left
  // to tell the user, so a failure leaves a trace.
  if (!fileRead_) return;
  common::Traced(platform_.launcher.ReplaceSmallFile(FilePath(), ShortcutFileBytes(Shortcuts())),
                 "saving the shortcuts");
}

std::vector<Shortcut> ShortcutsPage::Shortcuts() const {
  std::vector<Shortcut> shortcuts;
  for (const std::string& key : ListView3.KeysInOrder())
    shortcuts.push_back(
        {ListView3.TextOf(key), ListView3.TextOf(key, kTargetColumn), ListView3.TextOf(key, kParametersColumn)});
  return shortcuts;
}

std::vector<Form6::ShortcutEntry> ShortcutsPage::TrayEntries() const {
  std::vector<Form6::ShortcutEntry> entries;
  for (const std::string& key : ListView3.KeysInOrder()) entries.push_back({ListView3.TextOf(key), key});
  return entries;
}

void ShortcutsPage::AddRow(const Shortcut& shortcut) {
  ListView3.AddRow("s" + std::to_string(nextKey_++), {shortcut.name, shortcut.target, shortcut.parameters});
}

void ShortcutsPage::Changed() {
  if (OnShortcutsChanged) OnShortcutsChanged();
}

bool ShortcutsPage::NothingToActOn() const {
  return ListView3.RowCount() == 0 ||
         (ListView3.RowCount() == 1 && ListView3.Text(0).find_first_not_of(' ') == std::string::npos);
}

listutil::RowFile ShortcutsPage::SelectedFile() {
  const std::string& key = ListView3.SelectedKey();
  if (key.empty()) return {};
  return {ListView3.TextOf(key, kTargetColumn)};
}

void ShortcutsPage::Shown() {
  LoadListIcons();
  if (ListView3.RowCount() > 0) ListView3.SetSelectedRow(0);
  if (ListView3.Visible()) ListView3.SetFocus();
}

// Each row shows the icon of its target.
void ShortcutsPage::LoadListIcons() {
  if (ListView3.SmallIcons() != &icons_.Images()) ListView3.SetSmallIcons(&icons_.Images());
  for (int row = 0; row < ListView3.RowCount(); ++row)
    ListView3.SetSmallIcon(ListView3.Key(row),
                           icons_.ImageFor(ListView3.Text(row, kTargetColumn), tasks::default_image::Program));
}

bool ShortcutsPage::AskName(const std::string& name, const std::string& parameters) {
  Description_form& dialog = NameDialog();
  if (OnDialogOpen) OnDialogOpen(true);
  dialog.Ask(texts_, DialogColours ? DialogColours() : ui::DialogColours{}, name, parameters);
  if (OnDialogOpen) OnDialogOpen(false);
  // Cancel answers two empty texts.
  return !dialog.NameResult().empty() || !dialog.ParametersResult().empty();
}

bool ShortcutsPage::Fits(const Shortcut& shortcut) {
  if (FitsShortcutFile(shortcut)) return true;
  ui::MsgBox(kSeparatorRefused, ui::mb::Exclamation, ui::AppTitle());
  return false;
}

void ShortcutsPage::AddShortcut() {
  ui::FileDialogRequest request;
  request.title = ui::AppTitle();
  request.filters = {{"File or Program", "*.*"}};
  request.defaultExtension = "*.*";
  const std::string chosen = ui::ChooseFile(ListView3.OwnerForm(), request);
  if (chosen.empty()) return;
  // A link stands for the file it points to.
  const std::string target = IsShellLink(chosen) ? LinkTarget(chosen) : chosen;
  {
    SortingPaused paused(ListView3);
    if (!AskName(std::string(common::FileTitle(chosen)), "")) return;
    const Description_form& dialog = NameDialog();
    const Shortcut shortcut{dialog.NameResult(), target, dialog.ParametersResult()};
    if (!Fits(shortcut)) return;
    AddRow(shortcut);
    LoadListIcons();
    Changed();
  }
  ListView3.SetFocus();
}

void ShortcutsPage::EditShortcut() {
  const std::string key = ListView3.SelectedKey();
  if (key.empty()) return;
  if (AskName(ListView3.TextOf(key), ListView3.TextOf(key, kParametersColumn))) {
    const Description_form& dialog = NameDialog();
    if (Fits({dialog.NameResult(), ListView3.TextOf(key, kTargetColumn), dialog.ParametersResult()})) {
      SortingPaused paused(ListView3);
      ListView3.SetText(key, 1, dialog.NameResult());
      ListView3.SetText(key, kParametersColumn, dialog.ParametersResult());
      Changed();
    }
  }
  ListView3.SetFocus();
}

void ShortcutsPage::RemoveShortcut() {
  const std::string key = ListView3.SelectedKey();
  if (key.empty()) return;
  const std::string question = texts_.Text(kRemoveQuestion) + "\r" + ListView3.TextOf(key);
  if (ui::MsgBox(question, ui::mb::AskBeforeRemoving, ui::AppTitle()) == ui::MsgBoxResult::Yes) {
    ListView3.RemoveRow(key);
    Changed();
    ListView3.OwnerForm().Show();
  }
  ListView3.SetFocus();
}

void ShortcutsPage::OpenSelectedShortcut() {
  const std::string key = ListView3.SelectedKey();
  if (NothingToActOn() || key.empty()) return;
  OpenRow(key);
  ListView3.SetFocus();
}

void ShortcutsPage::OpenShortcut(std::string_view key) {
  if (ListView3.FindKey(key) >= 0) OpenRow(std::string(key));
}

void ShortcutsPage::OpenRow(const std::string& key) {
  const std::string target = ListView3.TextOf(key, kTargetColumn);
  if (!platform_.shellFolders.FileExists(target)) {
    ui::MsgBox(kMissingFile, ui::mb::Critical, ui::AppTitle());
    return;
  }
  std::optional<platform::SystemError> error;
  if (const std::optional<platform::OpenFailure> failure =
          platform_.launcher.OpenDocument(target, ListView3.TextOf(key, kParametersColumn))) {
    // No program for this type: the user picks one in the shell's dialog.
    error = failure->noProgram
                ? platform_.launcher.StartProgram(platform_.os.SystemFolder() + std::string(kOpenWithHost),
                                                  std::string(kOpenWithCommand) + target)
                : failure->error;
  }
  if (error)
    ui::MsgBox("The file [" + target + "] could not be opened.\r" + platform::ErrorLine(*error), ui::mb::Critical,
               ui::AppTitle());
}

std::string ShortcutsPage::LinkTarget(const std::string& linkPath) {
  const platform::ShellLink link = platform_.launcher.ReadShellLink(linkPath);
  if (link.error) {
    ui::MsgBox(platform::ErrorLine(*link.error), ui::mb::Ok, ui::AppTitle());
    return linkPath;
  }
  if (common::IsBlank(link.target)) return linkPath;
  return platform_.shellFolders.ExpandEnvironment(link.target);
}

void ShortcutsPage::ApplyLayout(const pages::PageLayout& layout) {
  const int width = layout.width - 2 * kMargin;
  const int listTop = Filter.Place(kMargin, kListTop, width);
  ListView3.Move(kMargin, listTop, width, std::max(0, layout.height - kButtonRowHeight - kMargin - listTop));
  const int buttonTop = layout.height - kRowBottomGap;
  int left = layout.width - kReservedRight - 4 * (kButtonWidth + kButtonGap);
  Command5.ForEach([&](ui::CommandButton& button) {
    button.Move(left, buttonTop, kButtonWidth, kButtonHeight);
    left += kButtonWidth + kButtonGap;
  });
  controls::PlaceAtRight({&FilePropertiesBtn[3]}, layout.width - kPropertiesRight, buttonTop, kButtonHeight,
                         kButtonGap);
  const int columnWidth = (width - 120) / ListView3.ColumnCount();
  // A width the user chose (now or in an earlier run) stays.
  for (int column = 1; column <= ListView3.ColumnCount(); ++column)
    if (!ListView3.Column(column).chosen) ListView3.SetColumnWidth(column, columnWidth);
}

}  // namespace tray
