# SPDX-License-Identifier: MIT
tavelo_test(platform platform_contract_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/contracts/JsonContractReaderTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/contracts/ProviderFetchTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/contracts/SampleContracts.h
    LIBS platform)
