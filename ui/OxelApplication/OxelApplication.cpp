#include "ui/OxelApplication/OxelApplication.h"

#include "logical/Common/TimePrint.h"
#include "ui/MainWindow/Lock/FullScreenLockWidget.h"
#include "ui/OxelApplication/ClientPropertyMgr.h"
#include "ui/OxelApplication/InputLockFilter.h"
#include "ui/OxelApplication/RemoteConfiguration/InitNignxObject.h"
#include "ui/OxelApplication/SkinPlugin.h"
#include "ui/OxelApplication/TranslationRecords.h"
#include "ui/OxelApplication/WebServer/InitWebServerObject.h"
#include "ui/OxelApplication/WebServer/StreamServer.h"

#include <OxelGUIToolkit/File.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/SplashScreen.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/SystemStatusMonitor.h>

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QPluginLoader>
#include <QtCore/QTextCodec>
#include <QtGui/QFont>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleFactory>

#include <memory>

namespace Tessel
{
namespace
{
const char kZur[] = "ZUR";
const int kThreshold = 5;
const char kDefaultSkin[] = "GreyRedSkin";
const char kQssFolder[] = ":/OxelGUIToolKit/Qss/Qss/OxelGUIToolkit/";

// Only a library loaded before this search is returned: one that the search loads itself is asked for its
// keys and passed over, so the first search at start-up loads every skin and finds none.
ISkinPlugin* FindSkinPlugin(const QString& skinName, const QString& folder)
{
    if (skinName.isNull())
    {
        return nullptr;
    }
    const QStringList entries = QDir(folder).entryList(QDir::Files, QDir::Unsorted);
    for (const QString& entry : entries)
    {
        QPluginLoader loader(QDir::cleanPath(folder + "/" + entry));
        if (loader.isLoaded())
        {
            auto* plugin = qobject_cast<ISkinPlugin*>(loader.instance());
            if (plugin != nullptr && plugin->keys().contains(skinName, Qt::CaseSensitive))
            {
                return plugin;
            }
        }
        else if (loader.load())
        {
            auto* plugin = qobject_cast<ISkinPlugin*>(loader.instance());
            if (plugin != nullptr)
            {
                (void)plugin->keys();
            }
        }
    }
    return nullptr;
}

void LogSkin(const QString& name, const ISkinPlugin* plugin)
{
    const QByteArray text = name.toUtf8();
    if (plugin != nullptr)
    {
        qWarning("LoadSkin = %s Success", text.constData());
    }
    else
    {
        qWarning("LoadSkin = %s failed", text.constData());
    }
}

struct LanguageFont
{
    int language;
    const char* line;
    const char* family;
};

const LanguageFont kLanguageFonts[] = {
    {tagTranslationLanguage::Thai, "===========language Thai", "Tahoma"},
    {tagTranslationLanguage::Korean, "===========language Korean", "Batang"},
    {tagTranslationLanguage::Japanese, "===========language Japanese", "Meiryo"},
};
} // namespace

void COxelApplication::InitTranslation()
{
    FillTranslationRecords();
}

void COxelApplication::InitGuiToolKit()
{
    comm_method::CTimePrint timer("InitGuiToolKit", kZur, kThreshold);
    OxelGUIToolkit::InitGuiTextCodec(QTextCodec::codecForName("UTF-8"));
    LoadTranslator();
    OxelGUIToolkit::InitGuiLocale(OxelGUIToolkit::CUiSingleton<CClientPropertyMgr>::Instance()->GetLocale());
    OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Instance(qApp);
}

void COxelApplication::LoadTranslator()
{
    qDebug("===========language");
    const int language = OxelGUIToolkit::CUiSingleton<CClientPropertyMgr>::Instance()->GetCurrentLanguage();
    for (const LanguageFont& entry : kLanguageFonts)
    {
        if (entry.language == language)
        {
            qDebug("%s", entry.line);
            QFont font(QString::fromLatin1(entry.family), 12);
            font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
            QApplication::setFont(font);
        }
    }
    qDebug("===========language null");
}

void COxelApplication::LoadSkin()
{
    comm_method::CTimePrint timer("LoadSkin", kZur, kThreshold);
    const auto record = OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->GetClientConfig(
        Vistrel::CClientConfigManager::SkinName);
    const QString skinName = record ? record->strValue : QString::fromLatin1(kDefaultSkin);
    const QString toolkitSkinName = QStringLiteral("OxelGUIToolKit") + skinName;
    const QString folder = OxelGUIToolkit::GetTargetPath() + "plugins/skins/";

    LogSkin(toolkitSkinName, FindSkinPlugin(toolkitSkinName, folder));
    LogSkin(skinName, FindSkinPlugin(skinName, folder));
}

void COxelApplication::LoadStyle()
{
    comm_method::CTimePrint timer("LoadStyle", kZur, kThreshold);
    QStyle* style = QStyleFactory::create(QStringLiteral("COxelStyle"));
    if (style == nullptr)
    {
        qDebug("%s:%d [COxelApplication::LoadStyle]The COxelStyle does not exist.", __FILE__, __LINE__);
    }
    else
    {
        QApplication::setStyle(style);
    }
    const QString folder = QString::fromLatin1(kQssFolder);
    const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Unsorted);
    qApp->setStyleSheet(OxelGUIToolkit::CFile::ReadAll(names, folder));
}

bool COxelApplication::notify(QObject* receiver, QEvent* event)
{
    if (m_pInputLockFilter != nullptr && m_pInputLockFilter->Notify(receiver, event))
    {
        return true;
    }
    try
    {
        return QApplication::notify(receiver, event);
    }
    catch (...)
    {
        // The event loop goes on; the event counts as not handled.
        return false;
    }
}

bool COxelApplication::eventFilter(QObject* watched, QEvent* event)
{
    return m_pInputLockFilter != nullptr && m_pInputLockFilter->EventFilter(watched, event);
}

void COxelApplication::InitFullScreenLockWidget()
{
    comm_method::CTimePrint timer("InitFullScreenLockWidget", kZur, kThreshold);
    m_pInputLockFilter->InitFullScreenLockWidget(this);
    m_pFullScreenLockWidget = m_pInputLockFilter->GetFullScreenLockWidget();
}

bool COxelApplication::InitNginx()
{
    comm_method::CTimePrint timer("InitNginx", kZur, kThreshold);
    if (m_pInitNginxObject.isNull())
    {
        m_pInitNginxObject = new CInitNignxObject(this);
    }
    m_pInitNginxObject->SetSplashScreen(m_pSplashScreen.data());
    return m_pInitNginxObject->Start();
}

void COxelApplication::UninitNginx()
{
    comm_method::CTimePrint timer("UninitNginx", kZur, kThreshold);
    if (!m_pInitNginxObject.isNull())
    {
        m_pInitNginxObject->Stop();
    }
}

bool COxelApplication::InitWebServer(unsigned int port, QString& owner)
{
    if (m_pInitWebServerObject.isNull())
    {
        m_pInitWebServerObject = new CInitWebServerObject(this);
    }
    m_pInitWebServerObject->SetSplashScreen(m_pSplashScreen.data());
    return m_pInitWebServerObject->Start(port, owner);
}

bool COxelApplication::InitStreamServer(unsigned int& port)
{
    if (m_pStreamServer.isNull())
    {
        m_pStreamServer = new StreamServer(this);
    }
    const bool started = m_pStreamServer->Start(
        QDir::cleanPath(OxelGUIToolkit::GetTargetPath() + QStringLiteral("/StreamServer/StreamServerApp.exe")));
    port = started ? m_pStreamServer->GetPort() : 4294967295U;
    return started;
}

void COxelApplication::UnintStreamServer()
{
    comm_method::CTimePrint timer("UnintStreamServer", kZur, kThreshold);
    if (!m_pStreamServer.isNull())
    {
        (void)m_pStreamServer->Quit();
    }
}

void COxelApplication::UninitKelvaServer()
{
    comm_method::CTimePrint timer("UninitKelvaServer", kZur, kThreshold);
}
} // namespace Tessel
