#pragma once
// The system's open and save dialogs.
#include <string>
#include <vector>

namespace ui {

class Form;

struct FileFilter {
  std::string name;     // "Sound Files"
  std::string pattern;  // "*.wav", several joined with ";"
};

struct FileDialogRequest {
  // Open: read-only files hidden, the folder and the file must exist.
  // Save: read-only files hidden, the folder must exist, overwriting asks first.
  // Folder: the system's folder picker; filters and extensions do not apply.
  enum class Purpose { Open, Save, Folder };
  Purpose purpose = Purpose::Open;
  std::string title;
  std::string initialFile;
  std::vector<FileFilter> filters;
  std::string initialFolder;
  // Appended when the user types a name without one: "txt" or "*.txt"; "*.*"
  // means none.
  std::string defaultExtension;
  // Save: whether the dialog asks before replacing. Off for a caller that
  // settles the final name itself (adds an extension the user did not type)
  // and asks about that name, so the question is about the file that is
  // written.
  bool askBeforeReplacing = true;
};

// Shows the dialog over `owner`; answers the chosen full path (of a file, or
// of a folder for Purpose::Folder), or "" when the user cancelled.
std::string ChooseFile(Form& owner, const FileDialogRequest& request);

}  // namespace ui
