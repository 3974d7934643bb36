// SPDX-License-Identifier: MIT
#include "app/Qml/RecordList.h"

#include "app/Stores/WeatherDataStore.h"

#include <QDebug>

#include <map>
#include <mutex>

namespace Corvanel::Weather::Qml {

namespace {

// Guards the extractor map. It is held for a lookup or an insertion, not while an extractor runs.
std::mutex g_mutex;

// Callers hold g_mutex. The map is a local static so that it exists on first use, even for a
// registration made during static initialisation.
std::map<int, RecordList::Extractor> &Extractors()
{
    static std::map<int, RecordList::Extractor> extractors;
    return extractors;
}

// Call it without g_mutex: Register locks that mutex itself, and it is not recursive.
void RegisterBuiltInLists()
{
    static std::once_flag once;
    std::call_once(once, [] {
        namespace Forecast = Models::Implementation::WeatherForecast;
        RecordList::Register<Forecast::HourlyForecastPoint>();
        RecordList::Register<Forecast::DailyForecastPoint>();
        RecordList::Register<Forecast::DetailedForecastPoint>();
    });
}

// Separates a cleared property (undefined or null), which shows no rows quietly, from a value of
// the wrong type, which earns a warning.
bool IsEmpty(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

} // namespace

RecordList::RecordList(QObject *parent) : QAbstractListModel(parent)
{
    RegisterBuiltInLists();
}

void RecordList::RegisterExtractor(QMetaType type, Extractor extractor)
{
    std::lock_guard lock(g_mutex);
    Extractors()[type.id()] = std::move(extractor);
}

void RecordList::setRecords(const QVariant &records)
{
    Extractor extractor;
    {
        std::lock_guard lock(g_mutex);
        // The match is on the exact vector type: a vector of shared pointers to a base class does
        // not find the entry of a derived one.
        if (const auto found = Extractors().find(records.metaType().id()); found != Extractors().end())
            extractor = found->second;
    }
    if (!extractor && !IsEmpty(records))
        qWarning().noquote() << "RecordList: records of type" << records.metaType().name()
                             << "are not a registered list of records.";
    // The old records are released only after the views let go of them.
    Elements previous;
    Elements next = extractor ? extractor(records) : Elements();
    m_records = records;
    // A list of 24 after one of 24 updates in place; 23 after 24 resets. Empty after empty resets
    // too, because count() - 1 would be -1 and give no valid last index.
    if (!next.empty() && next.size() == m_elements.size()) {
        // As many rows as before (a refreshed forecast): the delegates stay and read their new
        // records, so a view keeps its size and its scroll position.
        previous.swap(m_elements);
        m_elements = std::move(next);
        emit dataChanged(index(0), index(count() - 1));
    } else {
        beginResetModel();
        // The swap keeps the old records alive in previous until the function returns, after the
        // signals below.
        previous.swap(m_elements);
        m_elements = std::move(next);
        endResetModel();
    }
    emit recordsChanged();
}

QObject *RecordList::At(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return m_elements[static_cast<size_t>(index)].get();
}

int RecordList::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent has a count of 0.
    return parent.isValid() ? 0 : count();
}

QVariant RecordList::data(const QModelIndex &index, int role) const
{
    if (role != Qt::UserRole || !index.isValid() || index.row() >= count())
        return {};
    return QVariant::fromValue(At(index.row()));
}

QHash<int, QByteArray> RecordList::roleNames() const
{
    return {{Qt::UserRole, QByteArrayLiteral("modelData")}};
}

} // namespace Corvanel::Weather::Qml
