#include "ui/MainWindow/ViewElementManager.h"

namespace Tessel
{
CViewElementManager::CViewElementManager() = default;

CViewElementManager::~CViewElementManager() = default;

void CViewElementManager::Init() {}

void CViewElementManager::UnInit() {}
} // namespace Tessel
