// SPDX-License-Identifier: MIT
#include "tests/fuzz/FuzzCorpusReplay.h"

// Replays the stored preferences seeds as an ordinary unit test.
TEST(PreferencesFuzzCorpus, SeedsReadAndSurviveTheirOwnFile) { ReplayFuzzCorpus(PREFERENCES_FUZZ_CORPUS); }
