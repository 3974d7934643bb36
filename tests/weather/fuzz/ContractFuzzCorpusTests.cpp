// SPDX-License-Identifier: MIT
#include "tests/FuzzCorpusReplay.h"

TEST(ContractFuzzCorpus, SeedsReadAsEveryAnswerTypeWholeAndInPieces) { ReplayFuzzCorpus(CONTRACT_FUZZ_CORPUS); }
