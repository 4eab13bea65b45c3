#include "platform/win32/win32_web.h"

#include <windows.h>
#include <wininet.h>

#include <mutex>
#include <vector>

#include "common/utf.h"
#include "platform/win32/library_function.h"

namespace platform::win32 {
namespace {

// The Internet library is loaded when the program first asks the network
// something, and kept: most runs never do, and a start need not map it.
struct WinInet {
  decltype(&::InternetGetConnectedState) connectedState = nullptr;
  decltype(&::InternetOpenW) open = nullptr;
  decltype(&::InternetSetOptionW) setOption = nullptr;
  decltype(&::InternetOpenUrlW) openUrl = nullptr;
  decltype(&::HttpQueryInfoW) queryInfo = nullptr;
  decltype(&::InternetReadFile) readFile = nullptr;
  decltype(&::InternetCloseHandle) closeHandle = nullptr;

  bool Usable() const {
    return connectedState && open && setOption && openUrl && queryInfo && readFile && closeHandle;
  }
};

const WinInet& Library() {
  static const WinInet functions = [] {
    const HMODULE library = ::LoadLibraryW(L"wininet.dll");
    WinInet found;
    found.connectedState = LibraryFunction<decltype(found.connectedState)>(library, "InternetGetConnectedState");
    found.open = LibraryFunction<decltype(found.open)>(library, "InternetOpenW");
    found.setOption = LibraryFunction<decltype(found.setOption)>(library, "InternetSetOptionW");
    found.openUrl = LibraryFunction<decltype(found.openUrl)>(library, "InternetOpenUrlW");
    found.queryInfo = LibraryFunction<decltype(found.queryInfo)>(library, "HttpQueryInfoW");
    found.readFile = LibraryFunction<decltype(found.readFile)>(library, "InternetReadFile");
    found.closeHandle = LibraryFunction<decltype(found.closeHandle)>(library, "InternetCloseHandle");
    return found;
  }();
  return functions;
}

// The handles of one fetch. Closing a handle makes a call waiting on it
// return at once, so a stop request closes them from the thread that asks;
// each is closed exactly once, whichever thread comes first.
class FetchHandles {
 public:
  FetchHandles() = default;
  ~FetchHandles() { CloseAll(); }
  FetchHandles(const FetchHandles&) = delete;
  FetchHandles& operator=(const FetchHandles&) = delete;

  // Keeps `handle` to close; false (and `handle` is closed) when the fetch
  // was stopped meanwhile.
  bool Keep(HINTERNET handle) {
    const std::lock_guard lock(mutex_);
    if (closed_) {
      if (handle) Library().closeHandle(handle);
      return false;
    }
    open_.push_back(handle);
    return handle != nullptr;
  }
  void CloseAll() {
    const std::lock_guard lock(mutex_);
    closed_ = true;
    // The request before its session.
    for (auto it = open_.rbegin(); it != open_.rend(); ++it)
      if (*it) Library().closeHandle(*it);
    open_.clear();
  }

 private:
  std::mutex mutex_;
  std::vector<HINTERNET> open_;
  bool closed_ = false;
};

// A server that does not answer must not keep the caller for minutes.
constexpr DWORD kTimeoutMs = 15000;

}  // namespace

bool Win32Web::IsOnline() {
  const WinInet& inet = Library();
  DWORD flags = 0;
  return inet.Usable() && inet.connectedState(&flags, 0) != FALSE;
}

std::optional<std::string> Win32Web::Fetch(std::string_view address, std::size_t limitBytes, std::stop_token stop) {
  const WinInet& inet = Library();
  if (!inet.Usable()) return std::nullopt;
  FetchHandles handles;
  const std::stop_callback cancel(stop, [&handles] { handles.CloseAll(); });
  const HINTERNET session = inet.open(L"Quillon Manager", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
  if (!handles.Keep(session)) return std::nullopt;
  for (DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT}) {
    DWORD timeout = kTimeoutMs;
    inet.setOption(session, option, &timeout, sizeof timeout);
  }
  const std::wstring url = common::Widen(address);
  // Always the server's copy: nothing is read from or written to the cache.
  const DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_PRAGMA_NOCACHE |
                      INTERNET_FLAG_NO_COOKIES | INTERNET_FLAG_NO_UI;
  const HINTERNET request = inet.openUrl(session, url.c_str(), nullptr, 0, flags, 0);
  if (!handles.Keep(request)) return std::nullopt;
  DWORD status = 0, size = sizeof status;
  if (!inet.queryInfo(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr) ||
      status != 200)
    return std::nullopt;
  // One byte past the limit tells a body that is too long.
  std::string body;
  char buffer[512];
  for (;;) {
    DWORD read = 0;
    if (!inet.readFile(request, buffer, sizeof buffer, &read)) return std::nullopt;
    if (read == 0) break;
    body.append(buffer, read);
    if (body.size() > limitBytes) return std::nullopt;
  }
  if (stop.stop_requested()) return std::nullopt;
  return body;
}

}  // namespace platform::win32
