// SPDX-License-Identifier: MIT
#include "tests/FuzzCorpusReplay.h"

TEST(PreferencesFuzzCorpus, SeedsReadAndSurviveTheirOwnFile) { ReplayFuzzCorpus(PREFERENCES_FUZZ_CORPUS); }
