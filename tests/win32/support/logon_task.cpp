/*
 * Registers a log-on task through the system's schtasks. The constructor writes the task
 * definition as UTF-16 XML to the temp folder, removes any task of the same name, creates the task
 * from that file and keeps schtasks's exit code. The destructor deletes the task and then the
 * file. RunSchtasks is the one way both of them reach schtasks.
 */
#include "support/logon_task.h"

#include <windows.h>

#include <filesystem>
#include <fstream>

namespace quillon_test {

// The full path from the system directory is used rather than a search. The wait is capped at 30
// seconds; a run still going then reports STILL_ACTIVE (259) as its exit code.
long RunSchtasks(const std::wstring& arguments) {
  wchar_t system[MAX_PATH];
  ::GetSystemDirectoryW(system, MAX_PATH);
  const std::wstring exe = std::wstring(system) + L"\\schtasks.exe";
  // The quoted program path serves as argv[0] in the command line, and CreateProcessW needs that
  // buffer writable, hence data() on a non-const string.
  std::wstring commandLine = L"\"" + exe + L"\" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!::CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                        &startup, &info))
    return -1;
  ::WaitForSingleObject(info.hProcess, 30000);
  DWORD code = 0;
  ::GetExitCodeProcess(info.hProcess, &code);
  ::CloseHandle(info.hThread);
  ::CloseHandle(info.hProcess);
  return static_cast<long>(code);
}

LogonTask::LogonTask(std::wstring name, const std::wstring& program, const std::wstring& arguments)
    : name_(std::move(name)) {
  wchar_t folder[MAX_PATH];
  ::GetTempPathW(MAX_PATH, folder);
  xmlPath_ = std::wstring(folder) + name_ + L".xml";
  const std::wstring xml = L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"
                           L"<Task version=\"1.2\" xmlns=\"http://schemas.microsoft.com/windows/2004/02/mit/task\">\r\n"
                           L"  <Triggers><LogonTrigger><Enabled>true</Enabled></LogonTrigger></Triggers>\r\n"
                           L"  <Settings><Enabled>true</Enabled></Settings>\r\n"
                           L"  <Actions><Exec><Command>" +
                           program + L"</Command><Arguments>" + arguments +
                           L"</Arguments></Exec></Actions>\r\n"
                           L"</Task>\r\n";
  {
    // UTF-16 with its byte-order mark, as the declaration says.
    std::ofstream file(std::filesystem::path(xmlPath_), std::ios::binary);
    // The little-endian byte-order mark matches the wchar_t layout that is written next.
    file.write("\xFF\xFE", 2);
    file.write(reinterpret_cast<const char*>(xml.data()), static_cast<std::streamsize>(xml.size() * sizeof(wchar_t)));
  }
  RunSchtasks(L"/delete /f /tn \"" + name_ + L"\"");  // a leftover of an interrupted run
  // /f replaces a task of that name anyway; created_ stays -1 only when schtasks could not be
  // started.
  created_ = RunSchtasks(L"/create /f /tn \"" + name_ + L"\" /xml \"" + xmlPath_ + L"\"");
}

LogonTask::~LogonTask() {
  RunSchtasks(L"/delete /f /tn \"" + name_ + L"\"");
  ::DeleteFileW(xmlPath_.c_str());
}

}  // namespace quillon_test
