#include "logical/Common/OXELString.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/CustomConfigMgr.h>

#include <QCoreApplication>
#include <QDebug>
#include <QString>
#include <QVariant>

namespace Tessel
{
namespace
{
const int kCustomTitleKey = 4;
const int kVorlenVersionType = 1;
} // namespace

QString COXELString::GetWindowTitle() const
{
    QString title;
    if (OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->GetVersionType() == kVorlenVersionType)
    {
        title = QStringLiteral("Vorlen");
    }
    else
    {
        title = QCoreApplication::translate("COXELString", "Tessel");
    }
    const QVariant custom = Tamber::CSingleton<Vistrel::CCustomConfigMgr>::Instance()->GetCustomValue(kCustomTitleKey);
    if (!custom.isNull())
    {
        title = OxelGUIToolkit::ConvertToUnicode(custom.toByteArray().constData());
    }
    qDebug() << "window title:" << title;
    return title;
}

QString COXELString::GetAppName() const
{
    return GetWindowTitle();
}
} // namespace Tessel
