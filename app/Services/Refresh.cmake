# SPDX-License-Identifier: MIT
# The refresh loop: the provider seam, the timer and the background service. Included by
# CMakeLists.txt of this folder; paths are relative to it.
list(APPEND APP_SERVICES_SOURCES
    IWeatherProviders.h
    RefreshTimer.cpp
    RefreshTimer.h
    WeatherBackgroundService.cpp
    WeatherBackgroundService.h)
list(APPEND APP_SERVICES_PUBLIC_LIBS app_caching)
