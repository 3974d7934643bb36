// SPDX-License-Identifier: MIT
#pragma once

#include "app/Stores/PreferencesStore.h"
#include "app/Services/AddressSearch.h"
#include "foundation/Commands/CommandBase.h"
#include "foundation/Interfaces/IDispatcher.h"
#include "foundation/Models/ModelBase.h"
#include "foundation/Models/ObservableCollection.h"
#include "platform/Logging/ILogger.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace Corvanel::Weather::ViewModels {

using Services::AddressLocationPointer;

// The add-location dialog: an address query in one of two countries, its matches and the one
// picked. One search at a time; a new search clears the matches and the pick.
class AddLocationModalViewModel : public Corvanel::Extensions::MVVM::V2::ModelBase
{
    Q_OBJECT
    TAVELO_PROPERTY_AS(std::shared_ptr<Stores::PreferencesStore>, Corvanel::Weather::Stores::PreferencesStore*, Preferences)
    TAVELO_PROPERTY_CUSTOM(QString, Query)
    Q_PROPERTY(QStringList Countries READ Countries CONSTANT FINAL)
    TAVELO_PROPERTY_CUSTOM(QString, SelectedCountry)
    Q_PROPERTY(Corvanel::Extensions::MVVM::V2::ObservableCollectionBase* Results READ qmlResults CONSTANT FINAL)
    TAVELO_PROPERTY_AS(AddressLocationPointer, Corvanel::Weather::Models::Implementation::Geocoding::AddressLocationModel*, SelectedLocation)
    Q_PROPERTY(Corvanel::Extensions::MVVM::V2::CommandBase* SearchCommand READ SearchCommand CONSTANT FINAL)

public:
    using ResultCollection = Extensions::MVVM::V2::ObservableCollection<AddressLocationPointer>;

    // Without a logger nothing is logged. The dispatcher is the UI thread's: the matches are
    // applied there.
    AddLocationModalViewModel(std::shared_ptr<Stores::PreferencesStore> preferences,
                              Services::AddressSearch addressSearch,
                              std::shared_ptr<Extensions::MVVM::V2::IDispatcher> dispatcher,
                              std::shared_ptr<Platform::ILogger> logger = nullptr);
    ~AddLocationModalViewModel() override;

    const QString &Query() const { return m_Query; }
    void SetQuery(QString value);
    const QString &SelectedCountry() const { return m_SelectedCountry; }
    void SetSelectedCountry(QString value);
    const QStringList &Countries() const { return _countries; }
    ResultCollection &Results() const { return *_results; }
    Extensions::MVVM::V2::CommandBase *SearchCommand() const { return _searchCommand.get(); }

    bool CanSearch() const;
    bool IsSearching() const { return _isSearching; }

    // "USA" (trimmed) gives "us", anything else "ca".
    static QString CountryCodeOf(const QString &country);

private:
    void Search(std::function<void()> done);
    Extensions::MVVM::V2::ObservableCollectionBase *qmlResults() const { return _results.get(); }

    std::shared_ptr<Platform::ILogger> _logger;
    Services::AddressSearch _addressSearch;
    std::shared_ptr<Extensions::MVVM::V2::IDispatcher> _dispatcher;
    std::unique_ptr<Extensions::MVVM::V2::CommandBase> _searchCommand;
    bool _isSearching = false;
    QStringList _countries;
    std::unique_ptr<ResultCollection> _results;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Corvanel::Weather::ViewModels
