#include "ui/MainWindow/Status/TimeFrame.h"

#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/MainWindow/Status/PopUpPlacement.h"
#include "ui/MainWindow/Status/UserInfoFrame.h"

#include "ui_TimeFrame.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Singleton.h>

namespace
{
const int kTickMs = 1000;
}

CTimeFrame::CTimeFrame(QWidget* parent) : QFrame(parent), m_pUi(new Ui::CTimeFrame)
{
    m_pUserInfoFrame = new CUserInfoFrame(this);
    m_nShowMode = 0;
    m_pUi->setupUi(this);
    connect(&m_timer, &QTimer::timeout, this, &CTimeFrame::OnProcessState);
    m_timer.start(kTickMs);
}

CTimeFrame::~CTimeFrame() = default;

void CTimeFrame::SetShowText(const QString& text)
{
    m_pUi->m_pTmrLbl->setText(text);
}

void CTimeFrame::CalculatePos()
{
    if (m_nShowMode == 0)
    {
        return;
    }
    StatusPopUp::ShowBelow(*this, *m_pUserInfoFrame);
}

void CTimeFrame::OnProcessState()
{
    const QDateTime now = QDateTime::currentDateTime();
    if (now == m_lastTime)
    {
        return;
    }
    m_lastTime = now;
    tessel::CUserConfig* users = Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetUserConfig();
    tessel::CUser* user = users == nullptr ? nullptr : users->GetLoginUser();
    if (user == nullptr)
    {
        return;
    }
    const QString name = OxelGUIToolkit::ConvertToUnicode(user->GetName().c_str(), nullptr);
    m_strDisplay = m_nShowMode != 0 ? name : m_lastTime.toString(QStringLiteral("hh:mm:ss"));
    m_pUi->m_pTmrLbl->setText(m_strDisplay);
}

void CTimeFrame::mouseMoveEvent(QMouseEvent* event)
{
    CalculatePos();
    QFrame::mouseMoveEvent(event);
}

void CTimeFrame::enterEvent(QEvent* event)
{
    CalculatePos();
    QFrame::enterEvent(event);
}

void CTimeFrame::leaveEvent(QEvent* event)
{
    m_pUserInfoFrame->hide();
    QFrame::leaveEvent(event);
}
