#pragma once
// The control panel manager, reached through OxelGUIToolkit::CObjectSingleton<Tessel::CControlPanelManager>.
// Its modules come with the control panel.

#include "ui/ControlPanel/IControlPanelManager.h"

#include <QtCore/QObject>
#include <QtCore/QString>

namespace Tessel
{
class CControlPanelManager : public QObject, public IControlPanelManager
{
    Q_OBJECT
public:
    explicit CControlPanelManager(QObject* parent = nullptr);
    ~CControlPanelManager() override;

    // Whether the operation module of that frame ID is hidden; no module is hidden until the control panel
    // knows its modules.
    bool FilterOperatorView(QString frameID);

signals:
    // The set of control-panel modules changed.
    void SignalControlPanelManagerChanged();
};
} // namespace Tessel
