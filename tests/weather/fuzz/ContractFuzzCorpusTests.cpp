// SPDX-License-Identifier: MIT
#include "tests/fuzz/FuzzCorpusReplay.h"

// Replays the stored seeds of the contract fuzzer as an ordinary test.
TEST(ContractFuzzCorpus, SeedsReadAsEveryAnswerTypeWholeAndInPieces) { ReplayFuzzCorpus(CONTRACT_FUZZ_CORPUS); }
