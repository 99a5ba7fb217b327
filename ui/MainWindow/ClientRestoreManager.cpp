#include "ui/MainWindow/ClientRestoreManager.h"

#include "ui/MainWindow/ClientReaderProperty.h"

namespace Tessel
{
CClientRestoreManager::CClientRestoreManager() = default;

CClientRestoreManager::~CClientRestoreManager() = default;

CClientReaderProperty* CClientRestoreManager::GetAvailableReaderProperty(int /*index*/)
{
    return nullptr;
}
} // namespace Tessel
