// SPDX-License-Identifier: MIT
#include "tests/fuzz/FuzzCorpusReplay.h"

// Replays the corpus in API_FUZZ_CORPUS through ReplayFuzzCorpus as one ordinary test.
TEST(ApiFuzzCorpus, SeedsRunThroughTheServerSetUp) { ReplayFuzzCorpus(API_FUZZ_CORPUS); }
