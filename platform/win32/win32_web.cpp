#include "platform/win32/win32_web.h"

#include <windows.h>
#include <wininet.h>

#include "common/utf.h"
#include "platform/win32/handles.h"

namespace platform::win32 {
namespace {

struct InternetHandleTraits {
  using Value = HINTERNET;
  static Value Empty() noexcept { return nullptr; }
  static void Close(Value value) noexcept { ::InternetCloseHandle(value); }
};
using UniqueInternetHandle = UniqueResource<InternetHandleTraits>;

// A server that does not answer must not keep the caller for minutes.
constexpr DWORD kTimeoutMs = 15000;

}  // namespace

bool Win32Web::IsOnline() {
  DWORD flags = 0;
  return ::InternetGetConnectedState(&flags, 0) != FALSE;
}

std::optional<std::string> Win32Web::Fetch(std::string_view address, std::size_t limitBytes) {
  const UniqueInternetHandle session(
      ::InternetOpenW(L"Quillon Manager", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  if (!session) return std::nullopt;
  for (DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT}) {
    DWORD timeout = kTimeoutMs;
    ::InternetSetOptionW(session.get(), option, &timeout, sizeof timeout);
  }
  const std::wstring url = common::Widen(address);
  // Always the server's copy: nothing is read from or written to the cache.
  const DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_PRAGMA_NOCACHE |
                      INTERNET_FLAG_NO_COOKIES | INTERNET_FLAG_NO_UI;
  const UniqueInternetHandle request(::InternetOpenUrlW(session.get(), url.c_str(), nullptr, 0, flags, 0));
  if (!request) return std::nullopt;
  DWORD status = 0, size = sizeof status;
  if (!::HttpQueryInfoW(request.get(), HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr) ||
      status != 200)
    return std::nullopt;
  // One byte past the limit tells a body that is too long.
  std::string body;
  char buffer[512];
  for (;;) {
    DWORD read = 0;
    if (!::InternetReadFile(request.get(), buffer, sizeof buffer, &read)) return std::nullopt;
    if (read == 0) break;
    body.append(buffer, read);
    if (body.size() > limitBytes) return std::nullopt;
  }
  return body;
}

}  // namespace platform::win32
