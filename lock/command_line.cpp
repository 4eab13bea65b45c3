/*
 * Tests the raw command line for the lock's start request.
 */
#include "lock/command_line.h"

namespace lock {

bool IsStartCommand(std::string_view commandLine) { return commandLine.ends_with("start"); }

}  // namespace lock
