// SPDX-License-Identifier: MIT
#pragma once

namespace Corvanel::Weather::Logging {

// The event ids callers pass to LoggerExtensions. General groups stay below 100; the pollen and
// weather groups reuse the general id of the same meaning plus 1000 and 2000; the other areas
// number in their own thousands or hundreds. Unused ids are part of the vocabulary all the same.
struct LogEvents {
    // Runs from 10 to 21 without a gap. Pollen repeats 10, 11, 16 and 17 with its offset, Weather
    // repeats 10 and 11, and ApiHost repeats 12 to 15, so renumbering one of these breaks the
    // match there.
    struct Lifecycle {
        static constexpr int LoopRestarting = 10;
        static constexpr int LoopStopped = 11;
        static constexpr int ServiceStarting = 12;
        static constexpr int ServiceStarted = 13;
        static constexpr int ServiceStopping = 14;
        static constexpr int ServiceStopped = 15;
        static constexpr int DisposalCleanExit = 16;
        static constexpr int DisposalError = 17;
        static constexpr int ComponentInitialized = 18;
        static constexpr int ComponentDisposed = 19;
        static constexpr int ComponentActivated = 20;
        static constexpr int ComponentDeactivated = 21;
    };
    // Pollen carries 25, 26 and 27 over as 1025 to 1027. Weather has only 2025 and 2027, with no
    // id for a changed API key.
    struct Configuration {
        static constexpr int LocationChanged = 25;
        static constexpr int ApiKeyChanged = 26;
        static constexpr int RefreshIntervalChanged = 27;
        static constexpr int PreferenceChanged = 28;
    };
    // 30 to 39 are all taken and 40 already belongs to Errors, so another data event finds no free
    // number next to its group.
    struct Data {
        static constexpr int FetchStarted = 30;
        static constexpr int FetchCompleted = 31;
        static constexpr int DataUpdated = 32;
        static constexpr int UsingCache = 33;
        static constexpr int CacheStale = 34;
        static constexpr int CacheLoadFail = 35;
        static constexpr int CacheSaveFail = 36;
        static constexpr int FetchInProgress = 37;
        static constexpr int NoDataSource = 38;
        static constexpr int ManualRefreshTriggered = 39;
    };
    // Ends at 48. Going past 49 would clash with the offset scheme, because 2050 upward already
    // has meanings of its own in Weather.
    struct Errors {
        static constexpr int Timeout = 40;
        static constexpr int NetworkError = 41;
        static constexpr int UnexpectedError = 42;
        static constexpr int CriticalError = 43;
        static constexpr int ValidationFailed = 44;
        static constexpr int Backoff = 45;
        static constexpr int ServiceStartFailed = 46;
        static constexpr int ServiceStopFailed = 47;
        static constexpr int UnsupportedOperation = 48;
    };
    // Example of the offset: Data::CacheLoadFail is 35, so the pollen id is 1035. A new id here
    // should start from the general one, not from the next free number.
    struct Pollen {
        static constexpr int LoopRestarting = 1010;
        static constexpr int LoopStopped = 1011;
        static constexpr int DisposalCleanExit = 1016;
        static constexpr int DisposalError = 1017;
        static constexpr int LocationChanged = 1025;
        static constexpr int ApiKeyChanged = 1026;
        static constexpr int RefreshIntervalChanged = 1027;
        static constexpr int DataUpdated = 1032;
        static constexpr int UsingCache = 1033;
        static constexpr int CacheStale = 1034;
        static constexpr int CacheLoadFail = 1035;
        static constexpr int CacheSaveFail = 1036;
        static constexpr int FetchInProgress = 1037;
        // Takes the place of Data::NoDataSource (38): same number plus 1000, narrower name.
        static constexpr int NoLocation = 1038;
        static constexpr int Timeout = 1040;
        static constexpr int NetworkError = 1041;
        static constexpr int UnexpectedError = 1042;
        // Counterpart of Errors::CriticalError (43) under another name.
        static constexpr int CriticalLoopError = 1043;
        static constexpr int Backoff = 1045;
    };
    // Up to Backoff, each id except FetchCompleted also exists in Pollen under the same name,
    // exactly 1000 lower: Timeout is 1040 there and 2040 here.
    struct Weather {
        static constexpr int LoopRestarting = 2010;
        static constexpr int LoopStopped = 2011;
        static constexpr int LocationChanged = 2025;
        static constexpr int RefreshIntervalChanged = 2027;
        static constexpr int FetchCompleted = 2031;
        static constexpr int FetchInProgress = 2037;
        static constexpr int NoLocation = 2038;
        static constexpr int Timeout = 2040;
        static constexpr int NetworkError = 2041;
        static constexpr int UnexpectedError = 2042;
        static constexpr int CriticalLoopError = 2043;
        static constexpr int Backoff = 2045;
        // From here on there is no general counterpart. The ids come in pairs, the even number for
        // a stale cache and the odd one after it for a hit.
        static constexpr int SunriseSunsetCacheStale = 2050;
        static constexpr int SunriseSunsetCacheHit = 2051;
        static constexpr int YesterdayHourlyForecastCacheStale = 2052;
        static constexpr int YesterdayHourlyForecastCacheHit = 2053;
        static constexpr int YesterdayDailyForecastCacheStale = 2054;
        static constexpr int YesterdayDailyForecastCacheHit = 2055;
    };
    // 3012 to 3015 are Lifecycle's service ids 12 to 15 plus 3000.
    struct ApiHost {
        static constexpr int ServiceStarting = 3012;
        static constexpr int ServiceStarted = 3013;
        static constexpr int ServiceStopping = 3014;
        static constexpr int ServiceStopped = 3015;
        // The match with the general ids ends here: 3020 means disabled, while 20 is
        // Lifecycle::ComponentActivated. Don't derive the ids below by subtracting 3000.
        static constexpr int ServiceDisabled = 3020;
        static constexpr int StartFailed = 3021;
        static constexpr int StopFailed = 3022;
        static constexpr int RequestReceived = 3030;
        static constexpr int LocationUpdateStarted = 3031;
        static constexpr int GeocodingNoResults = 3032;
        static constexpr int LocationUpdated = 3033;
        static constexpr int LocationUpdateFailed = 3034;
        static constexpr int EndpointsConfigured = 3035;
        static constexpr int HealthCheckRequested = 3036;
        static constexpr int IsAliveCheckRequested = 3037;
        static constexpr int GeocodingQueryReceived = 3038;
    };
    // Three blocks: completed actions from 4001, rejected or ignored requests from 4010, failures
    // from 4020.
    struct Locations {
        static constexpr int LocationAdded = 4001;
        static constexpr int LocationDeleted = 4002;
        static constexpr int LocationSelected = 4003;
        static constexpr int LocationAlreadyExists = 4010;
        static constexpr int AddLocationNoSelection = 4011;
        static constexpr int AddLocationNullList = 4012;
        static constexpr int SetLocationNull = 4013;
        static constexpr int UpdateSelectionNullList = 4014;
        static constexpr int DeleteValidationFailed = 4015;
        static constexpr int DeleteNullList = 4016;
        static constexpr int DeleteNotFound = 4017;
        // The order differs from the first block: added, deleted, selected there, but add, set,
        // delete here, so a failure id can't be computed from its success id.
        static constexpr int AddLocationFailed = 4020;
        static constexpr int SetLocationFailed = 4021;
        static constexpr int DeleteLocationFailed = 4022;
    };
    // Shares the four thousands with Locations, Router and Modals; each of these groups starts at
    // its own hundred.
    struct LocationSearch {
        static constexpr int SearchStarted = 4101;
        static constexpr int SearchCompleted = 4102;
        static constexpr int SearchNoResults = 4103;
        static constexpr int SearchSkipped = 4104;
        static constexpr int SearchFailed = 4105;
    };
    // ServiceStarted is 4201 here, 13 in Lifecycle and 3013 in ApiHost, so the group name decides
    // which id a caller gets.
    struct Router {
        static constexpr int ServiceStarted = 4201;
        static constexpr int ServiceDisposed = 4202;
        static constexpr int NavigationIgnored = 4203;
        static constexpr int NavigationHistoryExceeded = 4204;
        static constexpr int NavigatedTo = 4205;
        static constexpr int ViewModelResolveFailed = 4206;
        static constexpr int GoBackIgnored = 4207;
        static constexpr int NavigatedBack = 4208;
        static constexpr int NavigationHistoryCleared = 4209;
        static constexpr int ViewModelDisposed = 4210;
    };
    // Numbering starts at 4300 itself, unlike Router and LocationSearch, which start at 01.
    struct Modals {
        static constexpr int ButtonClicked = 4300;
        static constexpr int ButtonActionFailed = 4301;
    };
    // Apart from Errors::CriticalError (43), which stays in the general range. The gaps after 9003
    // and 9011 separate three blocks.
    struct Critical {
        static constexpr int ApplicationStartup = 9001;
        static constexpr int ApplicationShutdown = 9002;
        static constexpr int UnhandledException = 9003;
        static constexpr int DatabaseConnectionLost = 9010;
        static constexpr int ApiKeyExpired = 9011;
        static constexpr int SecurityViolation = 9020;
    };
};

} // namespace Corvanel::Weather::Logging
