// SPDX-License-Identifier: MIT
#include "tests/fuzz/FuzzCorpusReplay.h"

// Hands the corpus named by ALERT_CONTRACT_FUZZ_CORPUS to ReplayFuzzCorpus as one test.
TEST(AlertContractFuzzCorpus, SeedsReadAndMapAsEveryAlertAnswer) { ReplayFuzzCorpus(ALERT_CONTRACT_FUZZ_CORPUS); }
