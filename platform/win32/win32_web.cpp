#include "platform/win32/win32_web.h"

#include <windows.h>
#include <wininet.h>

#include "common/utf.h"
#include "platform/win32/handles.h"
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

struct InternetHandleTraits {
  using Value = HINTERNET;
  static Value Empty() noexcept { return nullptr; }
  // A handle exists only once the library is loaded.
  static void Close(Value value) noexcept { Library().closeHandle(value); }
};
using UniqueInternetHandle = UniqueResource<InternetHandleTraits>;

// A server that does not answer must not keep the caller for minutes.
constexpr DWORD kTimeoutMs = 15000;

}  // namespace

bool Win32Web::IsOnline() {
  const WinInet& inet = Library();
  DWORD flags = 0;
  return inet.Usable() && inet.connectedState(&flags, 0) != FALSE;
}

std::optional<std::string> Win32Web::Fetch(std::string_view address, std::size_t limitBytes) {
  const WinInet& inet = Library();
  if (!inet.Usable()) return std::nullopt;
  const UniqueInternetHandle session(
      inet.open(L"Quillon Manager", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  if (!session) return std::nullopt;
  for (DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT}) {
    DWORD timeout = kTimeoutMs;
    inet.setOption(session.get(), option, &timeout, sizeof timeout);
  }
  const std::wstring url = common::Widen(address);
  // Always the server's copy: nothing is read from or written to the cache.
  const DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_PRAGMA_NOCACHE |
                      INTERNET_FLAG_NO_COOKIES | INTERNET_FLAG_NO_UI;
  const UniqueInternetHandle request(inet.openUrl(session.get(), url.c_str(), nullptr, 0, flags, 0));
  if (!request) return std::nullopt;
  DWORD status = 0, size = sizeof status;
  if (!inet.queryInfo(request.get(), HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr) ||
      status != 200)
    return std::nullopt;
  // One byte past the limit tells a body that is too long.
  std::string body;
  char buffer[512];
  for (;;) {
    DWORD read = 0;
    if (!inet.readFile(request.get(), buffer, sizeof buffer, &read)) return std::nullopt;
    if (read == 0) break;
    body.append(buffer, read);
    if (body.size() > limitBytes) return std::nullopt;
  }
  return body;
}

}  // namespace platform::win32
