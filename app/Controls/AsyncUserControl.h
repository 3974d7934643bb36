// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Corvanel::Weather::Controls {

// A page view that activates its view model while it is shown: entering a window sets the data
// context's activation flag, leaving it clears it. A data context that is not activatable (or
// none) is left alone. A data context changed while shown is activated at the next showing.
class AsyncUserControl : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *dataContext READ dataContext WRITE setDataContext NOTIFY dataContextChanged)

public:
    explicit AsyncUserControl(QQuickItem *parent = nullptr);

    QObject *dataContext() const { return m_dataContext; }
    void setDataContext(QObject *context);

signals:
    void dataContextChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void componentComplete() override;

private:
    void SetActive(bool active);

    QPointer<QObject> m_dataContext;
};

} // namespace Corvanel::Weather::Controls
