#pragma once
// The window classes of our own; everything else is a system control.
namespace ui::win32 {

constexpr wchar_t kFormClass[] = L"QuillonForm";
constexpr wchar_t kCanvasClass[] = L"QuillonCanvas";
constexpr wchar_t kTimerClass[] = L"QuillonTimers";
constexpr wchar_t kTrayClass[] = L"QuillonTrayIcon";

// Registers them once per process.
void RegisterWindowClasses();

}  // namespace ui::win32
