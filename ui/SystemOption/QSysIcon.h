#pragma once
// The icons of the system options list, from one resource folder.

#include <QtCore/QString>

class QIcon;

class QSysIcon
{
public:
    QSysIcon();

    QIcon GetIcon(const QString& fileName) const;

protected:
    QString m_strIconPath;
};
