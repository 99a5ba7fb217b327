#include "ui/MainWindow/Title/Guide/DoorAccessGuide.h"

#include "ui/MainWindow/Title/Guide/GuideLooks.h"
#include "ui/MainWindow/Title/Guide/ResourcePageLoan.h"
#include "ui_DoorAccessGuide.h"

#include "controller/Plugin/AbstractAppUI.h"
#include "controller/Plugin/ClientAppPluginAPI.h"
#include "controller/Plugin/PluginManager.h"
#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/AutoBackupWidget.h"
#include "ui/MainWindow/BaseDragFrame/BaseDragFrame.h"
#include "ui/resources/ResourceMgr.h"

#include <Tamber/Log.h>
#include <Tamber/Singleton.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace Tessel
{
namespace
{
const char kGuideCategory[] = "[Guide]";
const char kAccessPlugin[] = "AccessControllerPlugin";
const char kSceneKey[] = "GetScene";
const int kVideoIntercom = 1;
const int kAddPersonPage = 0;
const int kAddAccessPage = 2;
enum Step
{
    AddDevice = 1,
    AddPerson,
    AddAccess,
    AutoBackup,
    Finished
};
} // namespace

int CDoorAccessGuide::ReadScene(const std::string& answer)
{
    if (answer.empty())
    {
        return 0;
    }
    const char* begin = answer.c_str();
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    if (end == begin || errno == ERANGE || value < INT_MIN || value > INT_MAX)
    {
        return 0;
    }
    return static_cast<int>(value);
}

CDoorAccessGuide::CDoorAccessGuide(int& scene, QWidget* parent)
    : OxelGUIToolkit::CBaseDialog(parent), m_pUi(std::make_unique<Ui_CDoorAccessGuid>()), m_iScene(scene)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Door Access And Video Intercom Guide"));
    SetCloseBtnVisible(true);

    m_strListSteps << tr("Add device") << tr("Add Person") << tr("Add Access") << tr("Auto Backup") << tr("Finished");
    QStringList reached;
    QStringList pending;
    for (int i = 1; i <= m_strListSteps.size(); ++i)
    {
        reached << QStringLiteral("AlarmGuide/StepCurrent%1.png").arg(i);
        pending << QStringLiteral("AlarmGuide/StepBg%1.png").arg(i);
    }
    m_pUi->m_GuidSetp->SetSetps(m_strListSteps, reached, pending);
    m_iStepCount = m_strListSteps.size();

    InitAccessGuidUI();

    m_pUi->m_HomeText->setText(tr("Welcome to use Door Access And Video Intercom Guide"));
    m_pUi->m_HomeBtn->setText(tr("Enter Wizard"));
    SetGuideHome(m_pUi->m_HomeText, m_pUi->m_HomeIcon, m_pUi->m_HomeBtn, QStringLiteral("door_bg"));
    m_pUi->m_finishtext->setText(tr("Done."));
    m_pUi->m_looktext->setText(tr("Go and have a look at"));
    m_pUi->m_looktext_link->setText(tr("door monitor"));
    SetGuideFinish(m_pUi->m_finishicon, m_pUi->m_finishtext, m_pUi->m_looktext, m_pUi->m_looktext_link);
    m_pUi->m_PreviousBtn->setText(tr("Previous"));
    m_pUi->m_NextBtn->setText(tr("Next"));
    m_pUi->m_stackedWidget->setCurrentIndex(0);

    connect(m_pUi->m_PreviousBtn, &QPushButton::clicked, this, &CDoorAccessGuide::OnPrevious);
    connect(m_pUi->m_NextBtn, &QPushButton::clicked, this, &CDoorAccessGuide::OnNext);
    connect(m_pUi->m_HomeBtn, &QPushButton::clicked, this, &CDoorAccessGuide::OnHome);
    connect(m_pUi->m_looktext_link, &OxelGUIToolkit::CLabel::SignalMouseClicked, this,
            &CDoorAccessGuide::OnOpenCurAlarm);
    setFixedSize(1000, 732);
}

CDoorAccessGuide::~CDoorAccessGuide()
{
    UnitAccessGuideUI();
}

void CDoorAccessGuide::InitAccessGuidUI()
{
    m_pResMgrLoan = std::make_unique<CResourcePageLoan>();
    // An empty page stands in for a missing borrowed page, so that every step keeps its position.
    QWidget* resourcePage = m_pResMgrLoan->Page();
    m_pUi->m_pStackWidget->insertWidget(0, resourcePage != nullptr ? resourcePage : new QWidget());

    tessel::IClientAppPluginAPI* plugin =
        Tamber::CSingleton<tessel::CPluginManager>::Instance()->FindAppPlugin(kAccessPlugin);
    tessel::IAbstractAppUI* appUi = plugin != nullptr ? plugin->GetModuleProvider() : nullptr;
    if (plugin == nullptr)
    {
        TLOG_INFO(kGuideCategory, "[pAccessPlugin == NULL fail.]");
    }
    else if (appUi != nullptr)
    {
        tessel::IAbstractWidget* entry = appUi->GetWidget();
        QWidget* page = entry != nullptr ? entry->GetOperatorView() : nullptr;
        if (page != nullptr)
        {
            // The lending tab is found, captured and released under the page's own frame ID.
            m_strAccessFrameID = entry->GetFrameID();
            if (CBaseDragFrame* frame =
                    CResourcePageLoan::FrameOf(m_strAccessFrameID, QString::fromLatin1(kAccessPlugin)))
            {
                frame->CaptureFillPage(m_strAccessFrameID, QString::fromLatin1(kAccessPlugin));
                TLOG_INFO(kGuideCategory, "[Capture Success.]");
            }
            m_pAccessPage = page;
        }
        m_pEmbed = dynamic_cast<tessel::IEmbedWidget*>(appUi);
        if (m_pEmbed != nullptr)
        {
            m_pEmbed->EnterEmbedMode();
        }
    }
    m_pUi->m_pStackWidget->insertWidget(1, m_pAccessPage != nullptr ? m_pAccessPage.data() : new QWidget());

    m_pAutoBackup = new CAutoBackupWidget(this);
    m_pUi->m_pStackWidget->insertWidget(2, m_pAutoBackup);
}

void CDoorAccessGuide::UnitAccessGuideUI()
{
    if (m_pResMgrLoan != nullptr)
    {
        m_pResMgrLoan->GiveBack();
    }
    if (m_pAccessPage != nullptr)
    {
        m_pAccessPage->hide();
        m_pAccessPage->setParent(nullptr);
        if (CBaseDragFrame* frame = CResourcePageLoan::FrameOf(m_strAccessFrameID, QString::fromLatin1(kAccessPlugin)))
        {
            frame->RemoveCaptureFillPage();
        }
    }
    if (!m_bLeft && m_pEmbed != nullptr)
    {
        m_pEmbed->ExitEmbedMode();
        m_bLeft = true;
    }
}

bool CDoorAccessGuide::SetCurrentStep(int delta)
{
    const int step = m_iCurrentStep + delta;
    if (step < 1 || step > m_iStepCount)
    {
        return false;
    }
    m_iCurrentStep = step;
    m_pUi->m_GuidSetp->SetCurrentSetp(step);
    if (step == m_iStepCount)
    {
        m_pUi->m_bottonwidget->hide();
        m_pUi->m_PreviousBtn->hide();
        m_pUi->m_NextBtn->hide();
    }
    else
    {
        m_pUi->m_bottonwidget->show();
        m_pUi->m_NextBtn->show();
        m_pUi->m_PreviousBtn->setVisible(step != 1);
        m_pUi->m_NextBtn->setText(tr("Next"));
    }
    SetTab(step);
    return true;
}

void CDoorAccessGuide::SetTab(int step)
{
    if (step < 1 || step > m_iStepCount)
    {
        return;
    }
    m_pUi->m_stackedWidget->setCurrentWidget(m_pUi->m_pAccessGuide);
    switch (step)
    {
    case AddDevice:
        m_pUi->m_pStackWidget->setCurrentIndex(0);
        m_pResMgrLoan->SetTab(0);
        break;
    case AddPerson:
    case AddAccess:
        m_pUi->m_pStackWidget->setCurrentIndex(1);
        if (m_pEmbed != nullptr)
        {
            const int page = step == AddPerson ? kAddPersonPage : kAddAccessPage;
            m_pEmbed->ShowEmbedPage(page);
        }
        break;
    case AutoBackup:
        m_pUi->m_pStackWidget->setCurrentIndex(2);
        break;
    default:
        m_pUi->m_pStackWidget->setCurrentIndex(3);
        if (m_pEmbed != nullptr)
        {
            std::string answer;
            m_pEmbed->QueryEmbedValue(kSceneKey, answer);
            const int scene = ReadScene(answer);
            m_pUi->m_looktext_link->setText(scene == kVideoIntercom ? tr("video intercom") : tr("door monitor"));
            m_iScene = scene;
        }
        break;
    }
}

void CDoorAccessGuide::OnPrevious()
{
    SetCurrentStep(-1);
}

void CDoorAccessGuide::OnNext()
{
    if (m_iCurrentStep == AutoBackup && !m_pAutoBackup->OnApply())
    {
        return;
    }
    SetCurrentStep(+1);
}

void CDoorAccessGuide::OnHome()
{
    SetCurrentStep(+1);
}

void CDoorAccessGuide::OnOpenCurAlarm()
{
    if (!m_bLeft && m_pEmbed != nullptr)
    {
        m_pEmbed->ExitEmbedMode();
        m_bLeft = true;
    }
    accept();
}
} // namespace Tessel
