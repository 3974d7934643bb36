// SPDX-License-Identifier: MIT
#include "tests/fuzz/FuzzCorpusReplay.h"

// Hands the XML_FUZZ_CORPUS seeds to ReplayFuzzCorpus as a unit test.
TEST(XmlDocumentFuzzCorpus, SeedsReadIntoTreesThatKeepTheReadersPromises) { ReplayFuzzCorpus(XML_FUZZ_CORPUS); }
