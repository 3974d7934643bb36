// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractListModel>
#include <QMetaType>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

namespace Corvanel::Weather::Qml {

// A list model over a vector of shared records (what the stores hand out, such as
// vm.HourlyForecast), for a layout that iterates one:
//     Repeater { model: RecordList { records: vm.HourlyForecast } delegate: ... modelData ... }
// It keeps the records it shows alive, so a list replaced in the store never leaves a delegate
// holding a destroyed record. A new list as long as the old one changes the rows' data in place
// (the delegates stay); any other list resets the model. Role "modelData": the record as its
// QObject.
class RecordList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant records READ records WRITE setRecords NOTIFY recordsChanged)
    Q_PROPERTY(int count READ count NOTIFY recordsChanged)

public:
    using Elements = std::vector<std::shared_ptr<QObject>>;
    using Extractor = std::function<Elements(const QVariant &)>;

    explicit RecordList(QObject *parent = nullptr);

    QVariant records() const { return m_records; }
    // A vector type registered with Register<T>(); anything else (with a warning unless it is
    // empty) shows no rows.
    void setRecords(const QVariant &records);
    int count() const { return static_cast<int>(m_elements.size()); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Makes std::vector<std::shared_ptr<T>> (T a QObject) usable as `records`. The forecast
    // lists are registered already.
    template <typename T>
    static void Register()
    {
        RegisterExtractor(QMetaType::fromType<std::vector<std::shared_ptr<T>>>(), [](const QVariant &value) {
            Elements elements;
            for (const auto &record : value.value<std::vector<std::shared_ptr<T>>>())
                elements.push_back(record);
            return elements;
        });
    }

signals:
    void recordsChanged();

private:
    static void RegisterExtractor(QMetaType type, Extractor extractor);
    QObject *At(int index) const;

    QVariant m_records;
    Elements m_elements;
};

} // namespace Corvanel::Weather::Qml
