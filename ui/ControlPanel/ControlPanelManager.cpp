#include "ui/ControlPanel/ControlPanelManager.h"

namespace Tessel
{
CControlPanelManager::CControlPanelManager(QObject* parent) : QObject(parent) {}
CControlPanelManager::~CControlPanelManager() = default;
} // namespace Tessel
