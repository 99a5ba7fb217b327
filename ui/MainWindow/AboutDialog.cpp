#include "ui/MainWindow/AboutDialog.h"

#include "controller/ClientUpdate/ClientUpdateManager.h"
#include "ui/OxelApplication/ClientPropertyMgr.h"
#include "ui/Public/PublicWidget/PromptUpdateDlg.h"

#include "ui_AboutDialog.h"

#include <DaxoSDK/DaxoSDK.h>
#include <DaxoUtils/DaxoUtils.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/CustomConfigMgr.h>

#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QMouseEvent>

namespace Tessel
{
namespace
{
const char kVersion[] = "2.0.0.50";
const char kLogo[] = ":/Tessel/Title/Images/System/Title/EyeAbout.png";
const char kVersionButtonImages[] = ":/Tessel/Dialog/Images/Public/Control/Dialog/";
const int kFullLog = 3;
const int kNoLog = 0;

QString CustomText(int key, bool& set)
{
    const QVariant value = Tamber::CSingleton<Vistrel::CCustomConfigMgr>::Instance()->GetCustomValue(key);
    set = !value.isNull();
    return set ? OxelGUIToolkit::ConvertToUnicode(value.toByteArray().constData()) : QString();
}
} // namespace

CAboutDialog::CAboutDialog(QWidget* parent) : OxelGUIToolkit::CBaseDialog(parent), m_pUi(new Ui::AboutDialogClass)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("About"));
    SetCloseBtnVisible(true);

    QString newVersion;
    QString description;
    OxelGUIToolkit::CUiSingleton<tessel::ClientUpdateManager>::Instance()->GetNewVersionInfo(newVersion, description);
    const bool hasNew = !newVersion.isEmpty() && !description.isEmpty();
    m_pUi->m_pVersionBtn->setText(
        QStringLiteral("  ") + (hasNew ? tr("New Version") : tr("Already the latest version")) + QStringLiteral("  "));
    m_pUi->m_pVersionBtn->setEnabled(hasNew);
    const QString images = QString::fromLatin1(kVersionButtonImages);
    m_pUi->m_pVersionBtn->setStyleSheet(
        QStringLiteral("QPushButton{border-image:url(%1NewVersion.png);color:white;}"
                       "QPushButton:hover{border-image:url(%1NewVersionHover.png);}"
                       "QPushButton:pressed{border-image:url(%1NewVersionPressed.png);}"
                       "QPushButton:disabled{border-image:url(%1NewVersionDisabled.png);color:white;}")
            .arg(images));

    m_pUi->m_pHomePageContent->installEventFilter(this);
    m_pUi->m_pEmailContent->installEventFilter(this);

    SetVersionType(OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->GetVersionType(),
                   static_cast<tagTranslationLanguage::LanguageType>(
                       OxelGUIToolkit::CUiSingleton<CClientPropertyMgr>::Instance()->GetCurrentLanguage()));

    connect(m_pUi->m_pOkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pUi->m_pVersionBtn, &QPushButton::clicked, this, &CAboutDialog::OnVersionClicked);
    connect(m_pUi->m_pLogoLabel, &OxelGUIToolkit::CLabel::SignalDoubleClicked, this,
            &CAboutDialog::OnDoubleClickedAboutLogo);

    m_pUi->m_pNameLabel->setText(GetAppName());
    int year = 0;
    QString date;
    GetCompileDate(year, date);
    // The maker's contact rows are deployment values, given by the translations.
    m_pUi->m_pRightsLabel->setText(tr("Copyright %1 Tessel. All rights reserved.").arg(year));
    m_pUi->m_pTelContent->clear();
    const QString email = tr("support@example.com");
    const QString homePage = tr("https://www.example.com");
    m_pUi->m_pEmailContent->setText(QStringLiteral("<u>%1</u>").arg(email.toHtmlEscaped()));
    m_pUi->m_pEmailContent->setToolTip(email);
    m_pUi->m_pHomePageContent->setText(QStringLiteral("<u>%1</u>").arg(homePage.toHtmlEscaped()));
    m_pUi->m_pHomePageContent->setToolTip(homePage);
    m_pUi->m_pLabelVersion->setText(QString::fromLatin1(kVersion) + QStringLiteral(" build") + date);
    m_pUi->m_pLogoLabel->setPixmap(QPixmap(QString::fromLatin1(kLogo)));

    const QVariant logo = Tamber::CSingleton<Vistrel::CCustomConfigMgr>::Instance()->GetCustomValue(3);
    if (!logo.isNull())
    {
        QPixmap picture;
        picture.loadFromData(logo.toByteArray());
        m_pUi->m_pLogoLabel->setPixmap(picture);
    }
    bool versionSet = false;
    const QString version = CustomText(5, versionSet);
    if (versionSet)
    {
        m_pUi->m_pLabelVersion->setText(version);
    }

    m_pUi->m_pManageDeviceLabel->hide();
    m_pUi->m_pManageDeviceNumLabel->hide();
    m_pUi->m_pVersionBtn->hide();
}

CAboutDialog::~CAboutDialog() = default;

void CAboutDialog::SetVersionType(int versionType, tagTranslationLanguage::LanguageType language)
{
    const bool contacts = versionType != 1;
    const bool chinese = contacts && language == tagTranslationLanguage::Chinese;
    for (QWidget* row : {m_pUi->m_pHomePageLabel, m_pUi->m_pHomePageContent, m_pUi->m_pRightsLabel})
    {
        row->setVisible(contacts);
    }
    for (QWidget* row : {m_pUi->m_pTelLabel, m_pUi->m_pTelContent, m_pUi->m_pEmailLabel, m_pUi->m_pEmailContent})
    {
        row->setVisible(chinese);
    }
    setFixedSize(520, !contacts ? 200 : (chinese ? 280 : 220));
    m_pUi->m_pNameLabel->setText(GetWindowTitle());
}

void CAboutDialog::GetCompileDate(int& year, QString& date) const
{
    ParseCompileDate(QStringLiteral(__DATE__), year, date);
}

void CAboutDialog::ParseCompileDate(const QString& compileDate, int& year, QString& date)
{
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    year = compileDate.mid(7).trimmed().toInt();
    int month = 0;
    for (int n = 0; n < 12; ++n)
    {
        if (compileDate.contains(QString::fromLatin1(kMonths[n])))
        {
            month = n + 1;
            break;
        }
    }
    const int day = compileDate.mid(4, 2).trimmed().toInt();
    date = QStringLiteral("%1%2%3")
               .arg(year, 4, 10, QLatin1Char('0'))
               .arg(month, 2, 10, QLatin1Char('0'))
               .arg(day, 2, 10, QLatin1Char('0'));
}

bool CAboutDialog::eventFilter(QObject* watched, QEvent* event)
{
    const bool email = watched == m_pUi->m_pEmailContent;
    const bool homePage = watched == m_pUi->m_pHomePageContent;
    if ((email || homePage) && event->type() == QEvent::MouseButtonRelease)
    {
        const QString address = static_cast<QWidget*>(watched)->toolTip();
        QDesktopServices::openUrl(QUrl(email ? QStringLiteral("mailto:") + address : address, QUrl::TolerantMode));
        static_cast<QWidget*>(watched)->clearFocus();
        return true;
    }
    return false;
}

void CAboutDialog::OnDoubleClickedAboutLogo()
{
    m_bLibraryLog = !m_bLibraryLog;
    const std::string sdkFolder =
        OxelGUIToolkit::ConvertFromUnicode(OxelGUIToolkit::GetTargetPath() + QStringLiteral("log/daxosdk/"));
    const std::string utilsFolder =
        OxelGUIToolkit::ConvertFromUnicode(OxelGUIToolkit::GetTargetPath() + QStringLiteral("log/daxoutils/"));
    const int level = m_bLibraryLog ? kFullLog : kNoLog;
    DAXO_SetLogToFile(level, sdkFolder.c_str(), true);
    NET_UTILS_SetLogToFile(level, utilsFolder.c_str(), true);
}

void CAboutDialog::OnVersionClicked()
{
    QString version;
    QString description;
    OxelGUIToolkit::CUiSingleton<tessel::ClientUpdateManager>::Instance()->GetNewVersionInfo(version, description);
    auto* prompt = new tessel::PromptUpdateDlg(version, description, this);
    prompt->exec();
    delete prompt;
}
} // namespace Tessel
