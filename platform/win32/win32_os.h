#pragma once
// The running system and session: version, rights, folders, the
// single-instance claim and hidden helper programs.
#include <memory>

#include "platform/os.h"

namespace platform::win32 {

class Win32Os final : public Os {
 public:
  Win32Os();
  ~Win32Os() override;

  std::uint32_t Version() override;
  std::optional<bool> IsUserAdmin() override;
  bool ClaimSingleInstance(std::string_view name) override;
  std::string SystemFolder() override;
  std::string WindowsFolder() override;
  std::string AppFolder() override;
  std::string ExeName() override;
  std::string AnsiToUtf8(std::string_view bytes) override;
  std::optional<SystemError> ShowFileProperties(std::string_view path) override;
  bool ShellOpen(std::string_view path) override;
  std::string UserName() override;
  std::optional<std::string> LastShutdownText() override;
  common::NumberSeparators UserNumberSeparators() override;
  bool RunHiddenAndWait(std::string_view exePath, std::string_view arguments,
                        std::chrono::milliseconds limit) override;
  bool PlaySoundSync(std::string_view wavPath) override;
  void Sleep(std::chrono::milliseconds duration) override;

 private:
  // The named mutexes of the claims made, held until this object goes.
  struct Claims;
  std::unique_ptr<Claims> claims_;
};

}  // namespace platform::win32
