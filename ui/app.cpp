#include "ui/app.h"

#include <cstdlib>
#include <cstdio>

#include "ui/file_dialog.h"

namespace ui {
namespace {

Backend* current = nullptr;
int busySteps = 0;

std::string& Title() {
  static std::string title;
  return title;
}

}  // namespace

void SetBackend(Backend* backend) { current = backend; }

Backend& CurrentBackend() {
  if (!current) {
    // A form made before its program chose a backend is a programming error
    // that no caller could recover from.
    std::fputs("ui: no backend set\n", stderr);
    std::abort();
  }
  return *current;
}

MsgBoxResult MsgBox(std::string_view text, unsigned style, std::string_view title) {
  EventScope scope;
  return CurrentBackend().ShowMessageBox(text, style, title.empty() ? std::string_view(Title()) : title);
}

std::string ChooseFile(Form& owner, const FileDialogRequest& request) {
  EventScope scope;
  return CurrentBackend().ShowFileDialog(owner, request);
}

std::optional<Canvas> LoadPicture(const std::string& path, int maxPixels) {
  return CurrentBackend().LoadPicture(path, maxPixels);
}

std::optional<Color> ChooseColor(Form& owner, Color initial) {
  EventScope scope;
  return CurrentBackend().ShowColorDialog(owner, ResolveColor(initial));
}

void DoEvents() {
  EventScope scope;
  CurrentBackend().DoEvents();
}

void EndProgram() { CurrentBackend().Quit(); }

int TwipsPerPixelX() { return current ? current->TwipsPerPixelX() : 15; }
int TwipsPerPixelY() { return current ? current->TwipsPerPixelY() : 15; }

Color ResolveColor(Color color) {
  if (!IsSystemColor(color)) return color & 0xFFFFFFu;
  return current ? current->SystemColor(static_cast<int>(color & 0xFF)) & 0xFFFFFFu : 0;
}

std::vector<Monitor> Monitors() { return CurrentBackend().Monitors(); }

BusyCursor::BusyCursor() {
  if (busySteps++ == 0) CurrentBackend().ShowBusyCursor(true);
}

BusyCursor::~BusyCursor() {
  if (--busySteps == 0) CurrentBackend().ShowBusyCursor(false);
}

bool BusyCursor::Shown() { return busySteps > 0; }

const std::string& AppTitle() { return Title(); }
void SetAppTitle(std::string title) { Title() = std::move(title); }

}  // namespace ui
