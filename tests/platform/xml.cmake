# SPDX-License-Identifier: MIT
tavelo_test(platform platform_xml_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/xml/XmlContractReaderTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/xml/XmlDocumentTests.cpp
    LIBS platform)
