#pragma once
// A trace of the failures the programs step over: a step that failed and was
// skipped leaves one line for whoever listens (a debugger, or Wine's debug
// channel, on Windows; standard error in the native build). Nothing is kept
// in a file, and a line is only built on a failure path, so a run without
// failures pays nothing.
#include <string_view>

namespace common {

// Receives each line, without its end of line.
using DebugSink = void (*)(std::string_view line);

// Where the lines go from now on; a program's start chooses the debugger
// output on Windows. Standard error until then.
void SetDebugSink(DebugSink sink);

// Writes "Quillon: <what>" to the sink.
void DebugLog(std::string_view what);

// For a step whose failure the user is not told of (the step is skipped, or
// the system shows its own message): a trace when it failed. Returns
// `succeeded`.
bool Traced(bool succeeded, std::string_view step);

}  // namespace common
