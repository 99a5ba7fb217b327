#include "controller/DBOperation/DBCheckImpl.h"

#include "controller/DBOperation/DBOperationDefine.h"
#include "controller/DBOperation/DBUpdateEarlierVersion.h"

#include <Dovrel/DBUpdate.h>
#include <Tamber/FileUtil.h>

#include <QDebug>

namespace tessel
{
bool CDBCheckImpl::CheckDBExisted()
{
    const QString folder = QString::fromStdString(Tamber::FileUtil::GetCurExeDirUtf8());
    if (!CDBUpdateEarlierVersion::CheckAndUpdateNetSysDB(m_strError, folder + "NetSys.db", true) ||
        !CheckSingleDBExisted(m_strError, ENTITY_DB_NAME))
    {
        return false;
    }
    qDebug() << "CDBCheckImpl: checking database System";
    if (!CheckSingleDBExisted(m_strError, SYSTEM_DB_NAME))
    {
        return false;
    }
    qDebug() << "CDBCheckImpl: checking database Local";
    if (!CheckSingleDBExisted(m_strError, LOCAL_DB_NAME))
    {
        return false;
    }
    qDebug() << "CDBCheckImpl: converting ResourceSys.db";
    return CDBUpdateEarlierVersion::CheckAndUpdateResourceSysDB(m_strError, folder + "ResourceSys.db", true);
}

bool CDBCheckImpl::DBUpdate(QString& error, const std::string& first, const std::string& second) const
{
    Dovrel::CDBUpdate update;
    if (update.ImportData(first, second))
    {
        return true;
    }
    error = QString::fromStdString(update.GetLastErrorMsg());
    return false;
}
} // namespace tessel
