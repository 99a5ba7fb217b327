#include "ui/MainWindow/Title/BasePlayWnd.h"

#include <Medrion/PlayLocalFile.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>

#include <QtWidgets/QFrame>

namespace
{
constexpr std::size_t kMaxPathBytes = 255;
// The frame sizes of the player: CIF and 4CIF, with the dialog's title bar above.
const QSize kNormalFrame(352, 288);
const QSize kLargeFrame(704, 576);
constexpr int kTitleHeight = 40;
} // namespace

CBasePlayWnd::CBasePlayWnd(QWidget* parent, bool withOpenFile)
    : Tessel::CEmptyDialog(parent, tr("Video Player")), m_bWithOpenFile(withOpenFile), m_pPlayFrame(new QFrame(this)),
      m_pPlayer(std::make_unique<Medrion::CPlayLocalFile>())
{
    m_pPlayFrame->setObjectName("m_pPlayFrame");
    m_pPlayFrame->setStyleSheet("background-color: black;");
    SetContentWnd(m_pPlayFrame);
    resize(kNormalFrame + QSize(0, kTitleHeight));
}

CBasePlayWnd::~CBasePlayWnd()
{
    m_pPlayer->StopPlay();
}

void CBasePlayWnd::SetPlayFileName(const std::string& path)
{
    if (path.empty() || path.size() > kMaxPathBytes)
    {
        return;
    }
    m_strPlayFileName = path;
}

void CBasePlayWnd::OnStartPlay()
{
    if (m_strPlayFileName.empty() ||
        !m_pPlayer->StartPlay(m_strPlayFileName, reinterpret_cast<void*>(m_pPlayFrame->winId()), std::string()))
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            tr("Start playback failed!"), this, false, false, false);
    }
}

void CBasePlayWnd::On4CifBtnClicked()
{
    m_bLargeFrame = true;
    resize(kLargeFrame + QSize(0, kTitleHeight));
}
