// SPDX-License-Identifier: MIT
#include "tests/fuzz/FuzzCorpusReplay.h"

// Replays the seed files under CACHE_FUZZ_CORPUS as an ordinary unit test.
TEST(CacheFuzzCorpus, SeedsReadAndSurviveTheirOwnFile) { ReplayFuzzCorpus(CACHE_FUZZ_CORPUS); }
