#include "ui/MainWindow/Title/AlarmGuide/DevConfigWidget.h"

#include "ui/MainWindow/Title/Guide/GuideLooks.h"
#include "ui/MainWindow/Title/Guide/GuideResources.h"
#include "ui_DevConfigWidget.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/PublicClientController.h>

namespace Tessel
{
namespace
{
const char kPictures[] = ":/Tessel/Guide/Images/Guide/AlarmGuide/";
const int kNoParentItem = -1;
} // namespace

CDevConfigWidget::CDevConfigWidget(QWidget* parent)
    : CAbstractPageWidget(parent), m_pUi(std::make_unique<Ui::CDevConfigClass>())
{
    InitGuideResources();
    m_pUi->setupUi(this);
    m_pUi->pPageFrame->setLayoutDirection(Qt::LeftToRight);
    const std::pair<QToolButton*, const char*> icons[] = {{m_pUi->m_pTBtnInput, "Input-devices.png"},
                                                          {m_pUi->m_pTBtnOutput, "Output-devices.png"},
                                                          {m_pUi->m_pTBtnUpload, "Uploadequipment.png"}};
    for (const auto& [button, file] : icons)
    {
        button->setIcon(QIcon(QString::fromLatin1(kPictures) + QLatin1String(file)));
        button->setIconSize(QSize(120, 120));
    }
    LoadHomePageByTypeAndLanguage();
    OnEnterInput();
    connect(m_pUi->m_pTBtnInput, &QToolButton::clicked, this, &CDevConfigWidget::OnInputClicked);
    connect(m_pUi->m_pTBtnOutput, &QToolButton::clicked, this, &CDevConfigWidget::OnOutputClicked);
    connect(m_pUi->m_pTBtnUpload, &QToolButton::clicked, this, &CDevConfigWidget::OnUploadClicked);
    connect(m_pUi->m_pTBtnInput, &OxelGUIToolkit::CDelayMouseEnterToolButton::SignalMouseEnter, this,
            &CDevConfigWidget::OnEnterInput);
    connect(m_pUi->m_pTBtnOutput, &OxelGUIToolkit::CDelayMouseEnterToolButton::SignalMouseEnter, this,
            &CDevConfigWidget::OnEnterOutput);
    connect(m_pUi->m_pTBtnUpload, &OxelGUIToolkit::CDelayMouseEnterToolButton::SignalMouseEnter, this,
            &CDevConfigWidget::OnEnterUpload);
}

CDevConfigWidget::~CDevConfigWidget() = default;

void CDevConfigWidget::LoadHomePageByTypeAndLanguage()
{
    for (QLabel* label : {m_pUi->m_lableInput, m_pUi->m_lableOutput, m_pUi->m_lableUpload})
    {
        SetAlarmGuideFont(label, 18);
        label->setStyleSheet(QStringLiteral("color: rgb(51, 51, 51);"));
    }
    SetAlarmGuideFont(m_pUi->m_pDescriptionLabel, 12);
    m_strBackground = QString::fromLatin1(kPictures) + QStringLiteral("Config_bg.png");
    m_pUi->pPageFrame->SetDrawPixmap(m_strBackground);
    update();
}

void CDevConfigWidget::SetGuiID(const std::string& deviceGUID)
{
    m_strGuiID = deviceGUID;
}

void CDevConfigWidget::OpenSection(int section)
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    if (facade == nullptr)
    {
        return;
    }
    facade->SetRemoteLocateToNode(kNoParentItem, section);
    facade->ShowRemoteConfig(m_strGuiID, this, 0, false, false);
}

void CDevConfigWidget::OnInputClicked()
{
    OpenSection(kInputSection);
}

void CDevConfigWidget::OnOutputClicked()
{
    OpenSection(kOutputSection);
}

void CDevConfigWidget::OnUploadClicked()
{
    OpenSection(kUploadSection);
}

void CDevConfigWidget::OnEnterInput()
{
    m_pUi->m_pDescriptionLabel->setText(tr("Input Settings: Configuring Partition and Zone"));
}

void CDevConfigWidget::OnEnterOutput()
{
    m_pUi->m_pDescriptionLabel->setText(tr("Output Settings: Configuring Siren, Relay, Printer, etc."));
}

void CDevConfigWidget::OnEnterUpload()
{
    m_pUi->m_pDescriptionLabel->setText(tr("Report Settings: Configuring Uploading Method and Test Report"));
}
} // namespace Tessel
