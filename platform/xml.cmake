# SPDX-License-Identifier: MIT
# The XML contract reader (pugixml underneath, namespaces and references resolved by our own code).
find_package(pugixml REQUIRED)

list(APPEND PLATFORM_CONTRACT_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Xml/XmlCharacterData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Xml/XmlCharacterData.h
    ${CMAKE_CURRENT_LIST_DIR}/Xml/XmlContractError.h
    ${CMAKE_CURRENT_LIST_DIR}/Xml/XmlContractReader.h
    ${CMAKE_CURRENT_LIST_DIR}/Xml/XmlDocument.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Xml/XmlDocument.h
    ${CMAKE_CURRENT_LIST_DIR}/Xml/XmlElement.h
    ${CMAKE_CURRENT_LIST_DIR}/Xml/XmlMembers.h
)
list(APPEND PLATFORM_CORE_PRIVATE_LIBS pugixml::pugixml)
