# SPDX-License-Identifier: MIT
# The preferences store, its file and the protection of the pollen-service key at rest.
# Included by CMakeLists.txt of this folder; paths are relative to it.
list(APPEND APP_STORES_SOURCES
    PreferencesStore.cpp
    PreferencesStore.h
    ../Models/WindowStyleMode.h
    ../Models/PreferenceEnumerations.h
    ../Models/DTO/LocationDto.h
    ../Models/DTO/PreferencesDto.h
    ../Services/Preferences/AtomicFileWriter.cpp
    ../Services/Preferences/AtomicFileWriter.h
    ../Services/Preferences/DefaultSecretProtector.cpp
    ../Services/Preferences/DefaultSecretProtector.h
    ../Services/Preferences/ISecretProtector.h
    ../Services/Preferences/IndentedJsonWriter.cpp
    ../Services/Preferences/IndentedJsonWriter.h
    ../Services/Preferences/PreferencesJsonContext.cpp
    ../Services/Preferences/PreferencesJsonContext.h
    ../Services/Preferences/PreferencesPersistenceHelper.cpp
    ../Services/Preferences/PreferencesPersistenceHelper.h
    ../Services/Preferences/PreferencesSaver.cpp
    ../Services/Preferences/PreferencesSaver.h
    ../Services/Preferences/ProtectedKeyText.cpp
    ../Services/Preferences/ProtectedKeyText.h)
list(APPEND APP_STORES_PUBLIC_LIBS platform)

if(WIN32)
    list(APPEND APP_STORES_SOURCES
        ../Services/Preferences/DpapiSecretProtector.cpp
        ../Services/Preferences/DpapiSecretProtector.h)
    list(APPEND APP_STORES_PRIVATE_LIBS crypt32)
else()
    find_package(OpenSSL REQUIRED)
    list(APPEND APP_STORES_SOURCES
        ../Services/Preferences/AesGcmSecretProtector.cpp
        ../Services/Preferences/AesGcmSecretProtector.h)
    list(APPEND APP_STORES_PRIVATE_LIBS OpenSSL::Crypto)
endif()
