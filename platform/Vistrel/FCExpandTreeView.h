#pragma once
// The camera tree of the face comparison windows: a QTreeView that relays double clicks and offers the choice
// of stream ("Main Stream", "Sub Stream") for the selected rows in its context menu.

#include <PluginAPI/Entity/StreamDefine.h>

#include <QtCore/QModelIndexList>
#include <QtWidgets/QTreeView>

class QMenu;
class QAction;

namespace Vistrel
{
class CFCExpandTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit CFCExpandTreeView(QWidget* parent = nullptr);

    // Marks the stream choice of the menu about to show: the entry of type when every row concerned has that type
    // (sameType), no entry otherwise.
    void SetStreamType(bool sameType, tessel::Stream::StreamType type);

signals:
    void SignalDoubleClicked(const QModelIndex& index);
    // The operator opens the stream choice for these rows; the owner answers with SetStreamType before it shows.
    void SignalStreamShow(QModelIndexList indexes);
    // The operator chose a stream type for these rows.
    void SignelModelIndexList(QModelIndexList indexes, tessel::Stream::StreamType type);

protected:
    // A cut camera name shows whole as its tool tip.
    bool viewportEvent(QEvent* event) override;

private:
    void OnContextMenuRequested(const QPoint& pos);
    void OnStreamChosen(QAction* action);

    QMenu* m_pMenu = nullptr;
    QAction* m_pMainAction = nullptr;
    QAction* m_pSubAction = nullptr;
    QModelIndexList m_listMenuIndexes;
};
} // namespace Vistrel
