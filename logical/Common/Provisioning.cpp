#include "logical/Common/Provisioning.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Log.h>

#include <QtCore/QFile>
#include <QtCore/QSettings>

namespace tessel
{
namespace
{
const char kLogCategory[] = "Provisioning";

bool IsPrivate(const QString& path)
{
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    return (QFile::permissions(path) & others) == 0;
}
} // namespace

QString CProvisioning::FilePath()
{
    return OxelGUIToolkit::GetTargetPathFile("Provisioning.ini");
}

bool CProvisioning::GetText(const QString& group, const QString& name, QByteArray& text)
{
    const QString path = FilePath();
    if (!QFile::exists(path))
    {
        return false;
    }
    if (!IsPrivate(path))
    {
        TLOG_WARN(kLogCategory, "Provisioning.ini may be read by others and is not used.");
        return false;
    }
    QSettings settings(path, QSettings::IniFormat);
    const QVariant value = settings.value(group + "/" + name);
    if (!value.isValid())
    {
        return false;
    }
    text = value.toString().toLatin1();
    return true;
}
} // namespace tessel
