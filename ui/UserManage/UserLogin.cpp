#include "ui/UserManage/UserLogin.h"

#include "logical/System/SystemManager.h"
#include "logical/System/UserConfig.h"
#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include <PluginAPI/Local/OperationLogStruct.h>
#include <PluginAPI/Local/SystemLogStruct.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Tamber/Encrypt.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <cstring>
#include <utility>
#include <vector>

namespace
{
struct PendingLog
{
    bool bSystem;
    int iType;
};

QMutex& PendingMutex()
{
    static QMutex mutex;
    return mutex;
}

std::vector<PendingLog>& Pending()
{
    static std::vector<PendingLog> logs;
    return logs;
}

void Write(CPublicClientController* controller, const PendingLog& log)
{
    if (log.bSystem)
    {
        controller->WriteSystemLog(log.iType);
    }
    else
    {
        controller->WriteOtherLog(static_cast<tessel::OperationLogStruct::LogType>(log.iType));
    }
}

void WriteOrKeep(bool system, int type)
{
    CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    if (controller == nullptr)
    {
        // Only a start-up login runs before the facade, and the start-up writes its own "User Login" once the
        // facade exists; keeping this one would enter that login twice.
        if (system && type == tessel::SystemLogStruct::USER_LOGIN)
        {
            return;
        }
        QMutexLocker lock(&PendingMutex());
        Pending().push_back({system, type});
        return;
    }
    CUserLogin::WritePendingLogs();
    Write(controller, {system, type});
}

QVector<tessel::IAbstractWidget*> ModuleEntries()
{
    QVector<tessel::IAbstractWidget*> entries;
    OxelGUIToolkit::CUiSingleton<Tessel::CViewStoregeManager>::Instance()->GetAllAbstractWidgets(entries);
    return entries;
}
} // namespace

CUserLogin::CUserLogin(QObject* parent) : QObject(parent) {}

CUserLogin::~CUserLogin() = default;

bool CUserLogin::UserAcceptSwitch()
{
    QStringList sentences;
    const QVector<tessel::IAbstractWidget*> entries = ModuleEntries();
    for (tessel::IAbstractWidget* entry : entries)
    {
        if (entry != nullptr && entry->IsWorking())
        {
            sentences << entry->GetWorkInfomation();
        }
    }
    if (sentences.isEmpty())
    {
        return true;
    }
    const QString question = sentences.join(QString()) + " " + tr("Stop it now?");
    if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), question, m_pParentWidget.data(), QPixmap()) !=
        1)
    {
        return false;
    }
    for (tessel::IAbstractWidget* entry : entries)
    {
        if (entry != nullptr && entry->IsWorking())
        {
            entry->StopWorking();
        }
    }
    return true;
}

void CUserLogin::UpdatePermission()
{
    for (tessel::IAbstractWidget* entry : ModuleEntries())
    {
        if (entry != nullptr)
        {
            entry->UpdateAfterSwitchUser();
        }
    }
}

QString CUserLogin::PasswordDigest(const QString& password)
{
    const std::string converted = OxelGUIToolkit::ConvertFromUnicode(password, nullptr);
    const std::string bytes(converted.c_str(), std::strlen(converted.c_str()));
    std::string digest;
    Tamber::Encrypt::Sha256AndBase64(digest, bytes, 100);
    return OxelGUIToolkit::ConvertToUnicode(digest.c_str(), nullptr);
}

void CUserLogin::WriteSystemLog(int type)
{
    WriteOrKeep(true, type);
}

void CUserLogin::WriteOtherLog(int type)
{
    WriteOrKeep(false, type);
}

void CUserLogin::WritePendingLogs()
{
    CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    if (controller == nullptr)
    {
        return;
    }
    std::vector<PendingLog> logs;
    {
        QMutexLocker lock(&PendingMutex());
        logs.swap(Pending());
    }
    for (const PendingLog& log : logs)
    {
        Write(controller, log);
    }
}

tessel::CUserConfig* CUserLogin::UserStore()
{
    return Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetUserConfig();
}

std::string CUserLogin::Local8Bit(const QString& text)
{
    return OxelGUIToolkit::ConvertFromUnicode(text, nullptr);
}
