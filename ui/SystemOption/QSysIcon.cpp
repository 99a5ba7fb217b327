#include "ui/SystemOption/QSysIcon.h"

#include <QtGui/QIcon>

QSysIcon::QSysIcon() : m_strIconPath(QStringLiteral(":/Tessel/LocalConfig/Images/LocalConfig/")) {}

QIcon QSysIcon::GetIcon(const QString& fileName) const
{
    return QIcon(m_strIconPath + fileName);
}
