#pragma once
// The control panel manager, reached through OxelGUIToolkit::CObjectSingleton<Tessel::CControlPanelManager>.
// Its modules come with the control panel.

#include "ui/ControlPanel/IControlPanelManager.h"

#include <QtCore/QObject>

namespace Tessel
{
class CControlPanelManager : public QObject, public IControlPanelManager
{
    Q_OBJECT
public:
    explicit CControlPanelManager(QObject* parent = nullptr);
    ~CControlPanelManager() override;
};
} // namespace Tessel
