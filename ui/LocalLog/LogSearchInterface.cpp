#include "ui/LocalLog/LogSearchInterface.h"

#include "ui/LocalLog/LocalLogResources.h"
#include "ui/LocalLog/LocalLogWidget.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPixmap>

namespace Tessel
{
namespace
{
QString Text(const char* text)
{
    return QCoreApplication::translate("Tessel::CLogSearchInterface", text);
}
} // namespace

CLogSearchInterface::CLogSearchInterface()
{
    InitLocalLogResources();
}

CLogSearchInterface::~CLogSearchInterface()
{
    delete m_pLocalLogWidget.data();
}

QString CLogSearchInterface::GetFrameID() const
{
    return QStringLiteral("LocalLog");
}

QString CLogSearchInterface::GetPanelName() const
{
    return Text("Log Search");
}

QString CLogSearchInterface::GetPanelDescription() const
{
    return Text("Search, view and backup of local and remote logs.");
}

QPixmap CLogSearchInterface::GetPanelIcon() const
{
    return QPixmap(":/Tessel/ControlPanel/Images/ControlPanel/LocalLogSearch.png");
}

QString CLogSearchInterface::GetTabName() const
{
    return Text("Log Search");
}

QPixmap CLogSearchInterface::GetTabIcon() const
{
    return QPixmap(":/Tessel/Navigate/Images/Public/Component/Navigate/LocalLogSearch.png");
}

QString CLogSearchInterface::GetMenuName() const
{
    return Text("Log Search");
}

QPixmap CLogSearchInterface::GetMenuIcon() const
{
    return QPixmap(":/Tessel/Menu/Images/System/Menu/LocalLogSearch.png");
}

QWidget* CLogSearchInterface::GetOperatorView()
{
    return m_pLocalLogWidget.data();
}

void CLogSearchInterface::InitUi()
{
    if (m_pLocalLogWidget == nullptr)
    {
        m_pLocalLogWidget = new CLocalLogWidget(nullptr);
    }
}

bool CLogSearchInterface::ShowView()
{
    return true;
}

void CLogSearchInterface::HideView() {}

void CLogSearchInterface::UpdateAfterSwitchUser()
{
    if (m_pLocalLogWidget != nullptr)
    {
        m_pLocalLogWidget->UpdateAfterSwitchUser();
    }
}

bool CLogSearchInterface::IsWorking() const
{
    return false;
}

void CLogSearchInterface::StopWorking() {}

QString CLogSearchInterface::GetWorkInfomation() const
{
    return QString();
}

void CLogSearchInterface::Close() {}
} // namespace Tessel
