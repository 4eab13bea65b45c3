#include "common/debug_log.h"

#include <atomic>
#include <cstdio>
#include <string>

namespace common {
namespace {

void StandardError(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
}

// Set once at start; read from any thread that fails.
std::atomic<DebugSink> sink{StandardError};

}  // namespace

void SetDebugSink(DebugSink newSink) { sink.store(newSink ? newSink : StandardError); }

void DebugLog(std::string_view what) {
  std::string line = "Quillon: ";
  line += what;
  sink.load()(line);
}

bool Traced(bool succeeded, std::string_view step) {
  if (!succeeded) DebugLog(std::string(step) + " failed");
  return succeeded;
}

}  // namespace common
