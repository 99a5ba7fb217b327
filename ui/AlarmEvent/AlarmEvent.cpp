#include "ui/AlarmEvent/AlarmEvent.h"

#include "ui/MainWindow/MainWindowManager.h"

#include <OxelGUIToolkit/UiSingleton.h>

namespace Tessel
{
CAlarmEvent::CAlarmEvent(QWidget* parent) : QFrame(parent), CPlaceholderWidget("AlarmEvent") {}

CAlarmEvent::~CAlarmEvent() = default;

QWidget* CAlarmEvent::GetOperatorView()
{
    return this;
}

bool CAlarmEvent::ShowView()
{
    m_iBarHeight = minimumHeight() == maximumHeight() ? minimumHeight() : 0;
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    emit SignalShowMaxSize();
    return true;
}

void CAlarmEvent::HideView()
{
    if (m_iBarHeight > 0)
    {
        setFixedHeight(m_iBarHeight);
    }
    emit SignalCloseAlarmFromTab();
}

bool CAlarmEvent::IsRaise() const
{
    return false;
}

void CAlarmEvent::ShowFrameInTab()
{
    OxelGUIToolkit::CUiSingleton<CMainWindowManager>::Instance()->ShowFrame(GetFrameID(), QString());
}
} // namespace Tessel
