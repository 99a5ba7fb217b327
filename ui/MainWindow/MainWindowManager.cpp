#include "ui/MainWindow/MainWindowManager.h"

#include <QtWidgets/QWidget>

namespace Tessel
{
CMainWindowManager::CMainWindowManager() = default;

CMainWindowManager::~CMainWindowManager() = default;

void CMainWindowManager::SetMainWindow(QWidget* window)
{
    m_pMainWindow = window;
}

QWidget* CMainWindowManager::GetMainWidow() const
{
    return m_pMainWindow.data();
}

void CMainWindowManager::ShowFrame(const QString& /*frameID*/, const QString& /*pluginID*/) {}

void CMainWindowManager::ShowAuxiliaryFrame(const QString& /*frameID*/, const QString& /*pluginID*/, bool /*centre*/) {}

void CMainWindowManager::ShowAuxiliaryAdditionalFrame(const QString& /*pluginID*/, bool /*centre*/) {}
} // namespace Tessel
