# SPDX-License-Identifier: MIT
# The JSON contract reader (nlohmann SAX underneath) and the provider client pattern.
find_package(nlohmann_json 3.11 REQUIRED)

list(APPEND PLATFORM_CONTRACT_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Client/ProviderClient.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Client/ProviderClient.h
    ${CMAKE_CURRENT_LIST_DIR}/Client/ProviderFetch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Client/ProviderFetch.h
    ${CMAKE_CURRENT_LIST_DIR}/Client/ProviderLogTexts.h
    ${CMAKE_CURRENT_LIST_DIR}/Client/ProviderRequest.h
    ${CMAKE_CURRENT_LIST_DIR}/Client/UrlArgument.h
    ${CMAKE_CURRENT_LIST_DIR}/Client/UrlTemplate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Client/UrlTemplate.h
    ${CMAKE_CURRENT_LIST_DIR}/Json/JsonAnyValue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Json/JsonAnyValue.h
    ${CMAKE_CURRENT_LIST_DIR}/Json/JsonContract.h
    ${CMAKE_CURRENT_LIST_DIR}/Json/JsonContractError.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Json/JsonContractError.h
    ${CMAKE_CURRENT_LIST_DIR}/Json/JsonContractReader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Json/JsonContractReader.h
    ${CMAKE_CURRENT_LIST_DIR}/Json/JsonDictionary.h
    ${CMAKE_CURRENT_LIST_DIR}/Json/JsonFrame.h
    ${CMAKE_CURRENT_LIST_DIR}/Json/JsonFrameStack.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Json/JsonFrameStack.h
    ${CMAKE_CURRENT_LIST_DIR}/Json/JsonFrames.h
    ${CMAKE_CURRENT_LIST_DIR}/Json/JsonMemberTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Json/JsonMemberTable.h
    ${CMAKE_CURRENT_LIST_DIR}/Json/JsonMembers.h
    ${CMAKE_CURRENT_LIST_DIR}/Json/JsonNumberText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Json/JsonNumberText.h
    ${CMAKE_CURRENT_LIST_DIR}/Json/JsonObjectFrame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Json/JsonObjectFrame.h
    ${CMAKE_CURRENT_LIST_DIR}/Json/JsonReaderCore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Json/JsonReaderCore.h
    ${CMAKE_CURRENT_LIST_DIR}/Json/JsonScalar.h
    ${CMAKE_CURRENT_LIST_DIR}/Json/JsonValue.h
)
list(APPEND PLATFORM_CONTRACT_PUBLIC_LIBS nlohmann_json::nlohmann_json Qt6::Core)
