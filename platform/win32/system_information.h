#pragma once
// The kernel's variable-size system information classes (the process list,
// the handle table): asked for into a buffer that grows until the answer
// fits.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace platform::win32 {

// Asks NtQuerySystemInformation for `informationClass` into `buffer`, which
// grows while the system says it is too small, up to `largest` bytes. The
// caller keeps the buffer for the next question, so a steady system is asked
// once per question. Answers the bytes the system wrote, within the buffer;
// empty when the call is missing or fails.
std::optional<std::span<const std::byte>> QuerySystemInformation(unsigned long informationClass,
                                                                 std::vector<std::byte>& buffer,
                                                                 std::size_t largest);

}  // namespace platform::win32
