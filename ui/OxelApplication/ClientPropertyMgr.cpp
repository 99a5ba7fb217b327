#include "ui/OxelApplication/ClientPropertyMgr.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/CustomConfigMgr.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QTranslator>

namespace Tessel
{
namespace
{
const int kSplashCustomKey = 1;
const int kStandardVersionType = 0;
} // namespace

CClientPropertyMgr::CClientPropertyMgr()
{
    Init();
}

CClientPropertyMgr::~CClientPropertyMgr()
{
    qDeleteAll(m_translators);
    m_translators.clear();
}

void CClientPropertyMgr::Init()
{
    const auto record = OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->GetClientConfig(
        Vistrel::CClientConfigManager::ClientLanguage);
    if (record)
    {
        m_currentLanguage = record->strValue.toInt(nullptr, 10);
    }

    QString folder;
    QLocale::Language language = QLocale::AnyLanguage;
    QLocale::Country country = QLocale::AnyCountry;
    if (tagTranslationLanguage::Lookup(m_currentLanguage, folder, language, country))
    {
        m_locale = QLocale(language, country);
    }

    const QString directory = OxelGUIToolkit::GetTargetPath() + "translations/" + folder;
    const QStringList entries = QDir(directory + "/").entryList(QStringList("*.qm"), QDir::NoFilter, QDir::Unsorted);
    for (const QString& entry : entries)
    {
        auto* translator = new QTranslator();
        (void)translator->load(entry, directory);
        QCoreApplication::installTranslator(translator);
        m_translators.append(translator);
    }

    LoadPixmap(static_cast<tagTranslationLanguage::LanguageType>(m_currentLanguage));
}

void CClientPropertyMgr::LoadPixmap(tagTranslationLanguage::LanguageType language)
{
    const int versionType = OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->GetVersionType();
    const QVariant custom = Tamber::CSingleton<Vistrel::CCustomConfigMgr>::Instance()->GetCustomValue(kSplashCustomKey);
    if (!custom.isNull())
    {
        m_splashPixmap.loadFromData(custom.toByteArray());
        return;
    }
    QString name = language == tagTranslationLanguage::Chinese ? QStringLiteral("LoadingBgChinese")
                                                               : QStringLiteral("LoadingBgEnglish");
    if (versionType == kStandardVersionType)
    {
        name += QStringLiteral("Norv");
    }
    m_splashPixmap.load(QStringLiteral(":/Tessel/StartUp/Images/StartUp/") + name + QStringLiteral(".png"));
}

int CClientPropertyMgr::GetCurrentLanguage() const
{
    return m_currentLanguage;
}

QLocale CClientPropertyMgr::GetLocale() const
{
    return m_locale;
}

QPixmap CClientPropertyMgr::GetSplashPixmap() const
{
    return m_splashPixmap;
}
} // namespace Tessel
