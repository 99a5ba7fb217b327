#include "ui/SystemOption/BaseSysOpt.h"

#include "ui/SystemOption/SystemOptionWidget.h"

#include "logical/System/SystemManager.h"

#include <Tamber/Singleton.h>

namespace Tessel
{
CBaseSysOpt::CBaseSysOpt(Ui::CSysOptWidget& ui, QWidget* dialog, int loginID)
    : QWidget(nullptr), m_ui(ui), m_pDialog(dialog), m_lLoginID(loginID)
{
}

bool CBaseSysOpt::HasWritePermission() const
{
    const auto* dialog = qobject_cast<const CSystemOptionWidget*>(m_pDialog);
    return dialog != nullptr && dialog->HasWritePermission();
}

tessel::CSystemConfig* CBaseSysOpt::SystemConfig()
{
    return Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetSystemConfig();
}

void CBaseSysOpt::DisableWithoutRight(QWidget* panel) const
{
    if (!HasWritePermission())
    {
        panel->setEnabled(false);
    }
}
} // namespace Tessel
