#include "ui/ControlPanel/ControlPanelManager.h"

namespace Tessel
{
CControlPanelManager::CControlPanelManager(QObject* parent) : QObject(parent) {}
CControlPanelManager::~CControlPanelManager() = default;

bool CControlPanelManager::FilterOperatorView(QString /*frameID*/)
{
    return false;
}
} // namespace Tessel
