// SPDX-License-Identifier: MIT
#include "tests/FuzzCorpusReplay.h"

TEST(ApiFuzzCorpus, SeedsRunThroughTheServerSetUp) { ReplayFuzzCorpus(API_FUZZ_CORPUS); }
