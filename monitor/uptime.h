#pragma once
// The time since the system started, as the status panel shows it.
#include <cstdint>
#include <string>

namespace monitor {

// "hh:mm:ss" with at least two digits each; the hours keep counting past a
// day (26:05:03) and past any number of days, as the tick count is 64-bit.
std::string UptimeText(std::uint64_t ticksMs);

}  // namespace monitor
