#pragma once
// The tests run under Wine here and on Windows elsewhere. A facility that
// Windows always has but this Wine lacks may skip a test under Wine only: on
// Windows its absence is a fault of ours and the test fails.
#include <gtest/gtest.h>

namespace quillon_test {

// True when ntdll is Wine's, which alone exports wine_get_version.
bool RunningUnderWine();

}  // namespace quillon_test

// Ends the test: skipped with `reason` under Wine, failed on Windows.
#define SKIP_UNDER_WINE_ELSE_FAIL(reason)                                                  \
  do {                                                                                     \
    if (::quillon_test::RunningUnderWine()) GTEST_SKIP() << "Wine lacks it: " << (reason); \
    FAIL() << "Windows has it, yet here it is missing: " << (reason);                      \
  } while (false)
