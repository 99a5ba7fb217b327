#pragma once
// What every log search object offers its page: stop, and the rows found so far. Each concrete object
// declares SignalSearchError() (nothing found) and SignalOver(bool bOutofMax) (ended with rows; true when cut
// at its cap), and a StartSearchLog of its own.

#include <QtCore/QList>
#include <QtCore/QObject>

namespace OxelGUIToolkit
{
class CTreeViewItem;
}

namespace Tessel
{
class CLogSearchObject : public QObject
{
    Q_OBJECT

public:
    explicit CLogSearchObject(QObject* parent = nullptr) : QObject(parent) {}

    // A thread-backed object returns only when its worker has ended.
    virtual void StopSearchLog() = 0;
    // The list becomes the search's rows (the same items); whoever takes them owns them.
    virtual void GetLogSearchData(QList<OxelGUIToolkit::CTreeViewItem*>& list) = 0;
};
} // namespace Tessel
