// SPDX-License-Identifier: MIT
#pragma once

// Everything a contract type and its reader need.
#include "platform/Json/JsonAnyValue.h"
#include "platform/Json/JsonContractError.h"
#include "platform/Json/JsonDictionary.h"
#include "platform/Json/JsonContractReader.h"
#include "platform/Json/JsonMembers.h"
#include "platform/Json/JsonNumberText.h"
#include "platform/Json/JsonValue.h"
