#pragma once
// The interface language of this process, chosen once from client configuration key 0: its locale, the
// translators of its translation folder and the splash picture. Made on first use through
// OxelGUIToolkit::CUiSingleton<Tessel::CClientPropertyMgr>::Instance().

#include "ui/OxelApplication/TranslationLanguage.h"

#include <QtCore/QLocale>
#include <QtCore/QVector>
#include <QtGui/QPixmap>

class QTranslator;

namespace OxelGUIToolkit
{
template <class T> class CUiSingleton;
}

namespace Tessel
{
class CClientPropertyMgr
{
public:
    virtual ~CClientPropertyMgr();
    CClientPropertyMgr(const CClientPropertyMgr&) = delete;
    CClientPropertyMgr& operator=(const CClientPropertyMgr&) = delete;

    void Init();
    void LoadPixmap(tagTranslationLanguage::LanguageType language);

    int GetCurrentLanguage() const;
    QLocale GetLocale() const;
    QPixmap GetSplashPixmap() const;

private:
    friend class OxelGUIToolkit::CUiSingleton<CClientPropertyMgr>;
    CClientPropertyMgr();

    QLocale m_locale;
    QPixmap m_splashPixmap;
    QVector<QTranslator*> m_translators;
    int m_currentLanguage = 0;
};
} // namespace Tessel
