#include "ui/MainWindow/ViewElementManager.h"

namespace Tessel
{
bool IsShowTvWall()
{
    return true;
}

bool IsShowAlarmHostApp()
{
    return true;
}

CViewElementManager::CViewElementManager() = default;

CViewElementManager::~CViewElementManager() = default;

void CViewElementManager::Init() {}

void CViewElementManager::UnInit() {}
} // namespace Tessel
