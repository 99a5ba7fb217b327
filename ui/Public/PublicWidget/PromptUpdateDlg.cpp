#include "ui/Public/PublicWidget/PromptUpdateDlg.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"

#include <OxelGUIToolkit/CheckBox.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>

#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "ui_PromptUpdateDlg.h"

#include <utility>

// The picture lives in this static library; referencing the resource here links it in.
static void InitPictures()
{
    static const bool done = []
    {
        Q_INIT_RESOURCE(PromptUpdateDlg);
        return true;
    }();
    (void)done;
}

namespace
{
const int kFormWidth = 481;
const int kFormHeight = 220;

tessel::CSystemConfig* Settings()
{
    return Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetSystemConfig();
}

// The address comes from the network: only a web page is handed to the desktop, never a local file or a
// program's scheme.
bool IsWebAddress(const QUrl& url)
{
    return url.isValid() && (url.scheme() == "https" || url.scheme() == "http") && !url.host().isEmpty();
}
} // namespace

namespace tessel
{
PromptUpdateDlg::PromptUpdateDlg(QString version, QString packageUrl, QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui_PromptUpdateDlg>()),
      m_strVersion(std::move(version)), m_strPackageUrl(std::move(packageUrl))
{
    InitPictures();
    m_pUi->setupUi(GetSetUpUiWidget());
    // The form places its parts by coordinates and so gives the dialog's layout no size of its own.
    GetSetUpUiWidget()->setFixedSize(kFormWidth, kFormHeight);
    m_pUi->pLabel_version->setText(tr("Find a new version") + " " + m_strVersion);

    SetTitle(tr("Version Upgrade"));
    SetConfirmBtnText(tr("Upgrade"));
    SetCancelBtnText(tr("Cancel"));
    SetConfirmBtnVisible(true);
    SetCloseBtnVisible(true);

    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnUpdateBtnClicked()), Qt::AutoConnection);

    if (const CSystemConfig* settings = Settings())
    {
        m_pUi->pCheckBox_NotPrompt->setChecked(!settings->GetInitiativePromptClientUpdate());
    }
    connect(m_pUi->pCheckBox_NotPrompt, &QCheckBox::clicked, this, &PromptUpdateDlg::OnNotPromptClicked);
}

PromptUpdateDlg::~PromptUpdateDlg() = default;

void PromptUpdateDlg::OnUpdateBtnClicked()
{
    const QUrl url(m_strPackageUrl, QUrl::TolerantMode);
    if (IsWebAddress(url))
    {
        (void)QDesktopServices::openUrl(url);
    }
    else
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            tr("The package address is not a web address."), nullptr, false, false, false);
    }
    accept();
}

void PromptUpdateDlg::OnNotPromptClicked()
{
    CSystemConfig* settings = Settings();
    if (settings == nullptr)
    {
        return;
    }
    settings->SetInitiativePromptClientUpdate(!m_pUi->pCheckBox_NotPrompt->isChecked());
    settings->Save();
}
} // namespace tessel
