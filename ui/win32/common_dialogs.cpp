#include "ui/win32/common_dialogs.h"

#include <commdlg.h>
#include <shlobj.h>

#include <memory>
#include <vector>

#include "common/utf.h"
#include "platform/win32/handles.h"

namespace ui::win32 {
namespace {

// "name\0pattern\0name\0pattern\0\0", the form the dialog reads its filter in.
std::wstring FilterText(const std::vector<ui::FileFilter>& filters) {
  std::wstring text;
  for (const ui::FileFilter& filter : filters) {
    text += common::Widen(filter.name);
    text.push_back(L'\0');
    text += common::Widen(filter.pattern);
    text.push_back(L'\0');
  }
  text.push_back(L'\0');
  return text;
}

// The dialog wants the extension without its dot; "*.*" or "*" means none.
std::wstring DefaultExtension(std::string_view extension) {
  if (extension.starts_with("*")) extension.remove_prefix(1);
  if (extension.starts_with(".")) extension.remove_prefix(1);
  if (extension.empty() || extension == "*") return {};
  return common::Widen(extension);
}

// The common-dialog library is loaded when the first dialog opens, and kept:
// it pulls in the printing libraries, which a program that never opens a
// dialog would carry for nothing. Null when the library or the function
// cannot be found.
template <typename Function>
Function* CommonDialogFunction(const char* name) {
  static const HMODULE library = LoadLibraryW(L"comdlg32.dll");
  if (!library) return nullptr;
  // Through a plain function pointer first: FARPROC and the real signature
  // are unrelated function types.
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

}  // namespace

std::string RunCommonFileDialog(HWND owner, const ui::FileDialogRequest& request) {
  // Room for the longest path the file system allows.
  std::vector<wchar_t> file(32768, L'\0');
  const std::wstring initialFile = common::Widen(request.initialFile);
  initialFile.copy(file.data(), file.size() - 1);
  const std::wstring title = common::Widen(request.title);
  const std::wstring filter = FilterText(request.filters);
  const std::wstring folder = common::Widen(request.initialFolder);
  const std::wstring extension = DefaultExtension(request.defaultExtension);

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = request.filters.empty() ? nullptr : filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
  dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  // The current folder is the program's business, not the dialog's.
  const bool open = request.purpose == ui::FileDialogRequest::Purpose::Open;
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR |
                 (open ? OFN_FILEMUSTEXIST : (request.askBeforeReplacing ? OFN_OVERWRITEPROMPT : 0));
  auto* run = CommonDialogFunction<BOOL WINAPI(OPENFILENAMEW*)>(open ? "GetOpenFileNameW" : "GetSaveFileNameW");
  return run && run(&dialog) ? common::Narrow(file.data()) : std::string();
}

std::string RunFolderDialog(HWND owner, const ui::FileDialogRequest& request) {
  const std::wstring title = common::Widen(request.title);
  const std::wstring folder = common::Widen(request.initialFolder);
  BROWSEINFOW browse{};
  browse.hwndOwner = owner;
  browse.lpszTitle = title.empty() ? nullptr : title.c_str();
  browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
  // The picker opens on the initial folder once it is ready for it.
  browse.lpfn = [](HWND dialog, UINT message, LPARAM, LPARAM data) -> int {
    if (message == BFFM_INITIALIZED && data) SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, data);
    return 0;
  };
  browse.lParam = folder.empty() ? 0 : reinterpret_cast<LPARAM>(folder.c_str());
  // The picker is a shell object: it wants the thread in a single-threaded
  // apartment while it is open.
  const platform::win32::ComInitialization com(COINIT_APARTMENTTHREADED);
  const std::unique_ptr<ITEMIDLIST, decltype(&CoTaskMemFree)> chosen(SHBrowseForFolderW(&browse), &CoTaskMemFree);
  if (!chosen) return {};
  std::vector<wchar_t> path(32768, L'\0');
  return SHGetPathFromIDListEx(chosen.get(), path.data(), static_cast<DWORD>(path.size()), GPFIDL_DEFAULT)
             ? common::Narrow(path.data())
             : std::string();
}

std::optional<ui::Color> RunColorDialog(HWND owner, ui::Color initial) {
  // The sixteen custom colours the user mixes stay for the program's run.
  static COLORREF customColors[16] = {};
  CHOOSECOLORW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.rgbResult = static_cast<COLORREF>(initial);
  dialog.lpCustColors = customColors;
  dialog.Flags = CC_RGBINIT | CC_FULLOPEN;
  auto* choose = CommonDialogFunction<BOOL WINAPI(CHOOSECOLORW*)>("ChooseColorW");
  if (!choose || !choose(&dialog)) return std::nullopt;
  return static_cast<ui::Color>(dialog.rgbResult);
}

}  // namespace ui::win32
