/*
 * Program-wide services of the form kit, each forwarded to one backend pointer that SetBackend
 * stores and CurrentBackend hands out, aborting while it is unset. Dialogs, message boxes and
 * DoEvents run inside an EventScope held for the call. The scale queries and ResolveColor read the
 * pointer directly, so they still answer before any backend exists. The busy cursor is a nesting
 * counter, and the application title lives in a function-local static string.
 */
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
  // An empty title falls back to the program-wide one from SetAppTitle.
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

// These test the pointer instead of calling CurrentBackend, so they return the default DpiScale
// rather than aborting before a backend is set.
DpiScale ScreenScale() { return current ? current->ScreenScale() : DpiScale{}; }
DpiScale ScaleOf(const Widget& widget) { return current ? current->ScaleOf(widget) : DpiScale{}; }
DpiScale TrayIconScale() { return current ? current->TrayIconScale() : DpiScale{}; }

TextSize MeasureText(const Widget& widget, std::string_view text, const Font& font) {
  const DpiScale scale = ScaleOf(widget);
  const TextSize pixels = CurrentBackend().Text().Measure(text, font, scale.dpi);
  // The backend measures in pixels at the widget's DPI, and the same scale turns them back into
  // twips.
  return TextSize{scale.Twips(pixels.width), scale.Twips(pixels.height)};
}

Color ResolveColor(Color color) {
  // A plain colour keeps only its low 24 bits; a system colour is looked up by its low byte, and
  // becomes 0 while no backend is set.
  if (!IsSystemColor(color)) return color & 0xFFFFFFu;
  return current ? current->SystemColor(static_cast<int>(color & 0xFF)) & 0xFFFFFFu : 0;
}

std::vector<Monitor> Monitors() { return CurrentBackend().Monitors(); }

BusyCursor::BusyCursor() {
  // Only the first of nested BusyCursors turns the hourglass on, and only the last one destroyed
  // turns it off.
  if (busySteps++ == 0) CurrentBackend().ShowBusyCursor(true);
}

BusyCursor::~BusyCursor() {
  if (--busySteps == 0) CurrentBackend().ShowBusyCursor(false);
}

bool BusyCursor::Shown() { return busySteps > 0; }

const std::string& AppTitle() { return Title(); }
void SetAppTitle(std::string title) { Title() = std::move(title); }

}  // namespace ui
