// SPDX-License-Identifier: MIT
#include "tests/FuzzCorpusReplay.h"

TEST(CacheFuzzCorpus, SeedsReadAndSurviveTheirOwnFile) { ReplayFuzzCorpus(CACHE_FUZZ_CORPUS); }
