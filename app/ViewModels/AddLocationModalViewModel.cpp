// SPDX-License-Identifier: MIT
#include "app/ViewModels/AddLocationModalViewModel.h"

#include "app/Logging/LogEvents.h"
#include "app/Logging/LoggerExtensions.h"
#include "app/ViewModels/Guard.h"
#include "foundation/Commands/RelayCommandAsync.h"
#include "platform/Logging/NullLogger.h"

namespace Corvanel::Weather::ViewModels {

using Extensions::MVVM::V2::AsyncCompletion;
using Extensions::MVVM::V2::RelayCommandAsync;
using Logging::LogEvents;
using Logging::LoggerExtensions;

// Searches addresses for the typed query and chosen country and fills the result list. The command
// calls Search, whose completion is posted through the dispatcher, so results and state change
// there. _isSearching blocks a second search until that step runs, and _alive tells the step
// whether the view model still exists. Each branch ends by calling done, which finishes the
// command's run.
AddLocationModalViewModel::AddLocationModalViewModel(
    std::shared_ptr<Stores::PreferencesStore> preferences, Services::AddressSearch addressSearch,
    std::shared_ptr<Extensions::MVVM::V2::IDispatcher> dispatcher,
    std::shared_ptr<Platform::ILogger> logger)
    : _results(std::make_unique<ResultCollection>())
{
    Guard::NotNull(preferences, "preferences");
    Guard::NotNull(addressSearch, "addressSearch");
    Guard::NotNull(dispatcher, "dispatcher");
    SetPreferences(std::move(preferences));
    _logger = Platform::NullLogger::OrNull(std::move(logger));
    _addressSearch = std::move(addressSearch);
    // Copied, because the parameter is moved into the command next.
    _dispatcher = dispatcher;
    _searchCommand = std::make_unique<RelayCommandAsync>(
        std::move(dispatcher),
        [this](AsyncCompletion done) {
            // Holding the view model in the callback keeps it alive during the search. The pointer
            // is empty if no shared_ptr owns the object; the _alive check covers that case.
            Search([done, keepAlive = weak_from_this().lock()] { done.Complete(); });
        },
        [this] { return CanSearch(); });
    _countries = {QStringLiteral("USA"), QStringLiteral("Canada")};
    SetSelectedCountry(_countries.first());
}

AddLocationModalViewModel::~AddLocationModalViewModel() = default;

void AddLocationModalViewModel::SetQuery(QString value)
{
    NotifyOfChange(QueryProperty, std::move(value), m_Query);
    // CanSearch depends on the query, so the command's state must be asked for again.
    if (_searchCommand)
        _searchCommand->RaiseCanExecuteChanged();
}

void AddLocationModalViewModel::SetSelectedCountry(QString value)
{
    NotifyOfChange(SelectedCountryProperty, std::move(value), m_SelectedCountry);
    if (_searchCommand)
        _searchCommand->RaiseCanExecuteChanged();
}

bool AddLocationModalViewModel::CanSearch() const
{
    return !_isSearching && !m_Query.trimmed().isEmpty() && !m_SelectedCountry.trimmed().isEmpty();
}

// Everything except USA gives ca, even an empty text, so a new entry in _countries needs its own
// case here. Case matters: " USA " gives us, but "usa" gives ca.
QString AddLocationModalViewModel::CountryCodeOf(const QString &country)
{
    return country.trimmed() == QLatin1String("USA") ? QStringLiteral("us") : QStringLiteral("ca");
}

void AddLocationModalViewModel::Search(std::function<void()> done)
{
    const QString query = m_Query.isNull() ? QString() : m_Query.trimmed();
    const QString code = CountryCodeOf(m_SelectedCountry);
    // Repeats the command's conditions, so a direct call cannot start an overlapping search.
    if (query.trimmed().isEmpty() || _isSearching) {
        LoggerExtensions::SearchSkipped(*_logger, LogEvents::LocationSearch::SearchSkipped);
        done();
        return;
    }
    // Uses this, so the posted step may call it only after its _alive check. It logs the query as
    // it is at that moment, which may differ from the one searched.
    const auto logFailure = [this](std::exception_ptr error) {
        LoggerExtensions::SearchFailed(*_logger, LogEvents::LocationSearch::SearchFailed,
                                       Platform::LogException::From(error),
                                       m_Query.isNull() ? QStringLiteral("") : m_Query,
                                       m_SelectedCountry.isNull() ? QStringLiteral("") : m_SelectedCountry);
    };
    try {
        _isSearching = true;
        LoggerExtensions::SearchStarted(*_logger, LogEvents::LocationSearch::SearchStarted, query, code);
        // Old matches and the selection go first, so neither outlives the search it came from.
        _results->Clear();
        SetSelectedLocation(nullptr);
        Platform::Task<Services::AddressMatches> search = _addressSearch(query, code, _logger, {});
        const std::weak_ptr<int> alive = _alive;
        search.OnCompleted([this, alive, search, query, code, done, logFailure] {
            // The matches are applied on the UI thread, where the results are bound.
            _dispatcher->Post([this, alive, search, query, code, done, logFailure] {
                if (alive.expired()) {
                    done();
                    return;
                }
                // Reset before Get, which may throw, so a failed search does not block the next
                // one.
                _isSearching = false;
                try {
                    const Services::AddressMatches matches = search.Get();
                    if (!matches || matches->empty()) {
                        LoggerExtensions::SearchNoResults(*_logger, LogEvents::LocationSearch::SearchNoResults, query, code);
                    } else {
                        for (const auto &match : *matches)
                            _results->Add(match);
                        LoggerExtensions::SearchCompleted(*_logger, LogEvents::LocationSearch::SearchCompleted,
                                                          static_cast<int>(matches->size()), query, code);
                    }
                } catch (...) {
                    logFailure(std::current_exception());
                }
                // Outside the inner try, so it runs after matches, no matches and failure alike.
                done();
            });
        });
    } catch (...) {
        // Reached when starting the search throws; without the reset CanSearch would stay false.
        _isSearching = false;
        logFailure(std::current_exception());
        done();
    }
}

} // namespace Corvanel::Weather::ViewModels
