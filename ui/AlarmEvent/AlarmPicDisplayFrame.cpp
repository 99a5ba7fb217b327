/*
 * Places two large picture windows and six thumbnails by hand from the frame's size and fills them
 * with one alarm's pictures. The constructor builds the windows once, and every alarm reuses them,
 * so an update must also blank those it gives no picture. Updates, resizes and double clicks all
 * end in UpdateLayout, which works from the stored full-screen flag and window. A click moves the
 * selection, and a click on a thumbnail also sends its picture to the second window.
 */
#include "ui/AlarmEvent/AlarmPicDisplayFrame.h"

#include "logical/Alarm/Alarm.h"
#include "ui/AlarmEvent/AlarmPictureWnd.h"
#include "ui_AlarmPicDisplayFrame.h"

#include <OxelGUIToolkit/GUIToolkit.h>

#include <QtWidgets/QGridLayout>

#include <algorithm>
#include <string>

namespace Tessel
{
namespace
{
constexpr int kThumbnails = 6;
constexpr unsigned int kNoCloudCamera = static_cast<unsigned int>(-1);

// A window fills its host frame.
void Fill(QFrame* host, QWidget* window)
{
    auto* layout = new QGridLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(window, 0, 0);
}

// The type is set first, so it is already in place when the window receives the URL.
void Load(CAlarmPictureWnd* window, int id, const QString& url, unsigned int cloudCameraID,
          const tessel::AlarmPictureUrlType::enumAlarmPictureUrlType& type)
{
    window->m_eUrlType = type;
    window->SetAlarmParameter(id, OxelGUIToolkit::ConvertFromUnicode(url), cloudCameraID);
}
} // namespace

CAlarmPicDisplayFrame::CAlarmPicDisplayFrame(QWidget* parent)
    : QFrame(parent), m_pUi(std::make_unique<Ui::AlarmPictureFrame>())
{
    // The host frames used below exist only after this call.
    m_pUi->setupUi(this);

    m_pMainWnd = NewWindow(m_pUi->m_pFrameAlarmPicture, true);
    m_pMainWnd->SetWindowSelected(true);
    m_pUi->m_pFrameAlarmPicture->setFocus();
    m_pSecondWnd = NewWindow(m_pUi->m_pFrameAlarmPicture_2, true);
    m_pUi->m_pFrameAlarmPicture_2->setFocus();
    // The order counts: index 0 sits in the first thumbnail frame, and UpdateAlarmPicture fills
    // the windows by index.
    for (QFrame* host : {m_pUi->m_pFrameSubPic1, m_pUi->m_pFrameSubPic2, m_pUi->m_pFrameSubPic3, m_pUi->m_pFrameSubPic4,
                         m_pUi->m_pFrameSubPic5, m_pUi->m_pFrameSubPic6})
    {
        m_vecSubWnds.push_back(NewWindow(host, false));
    }
    UpdateLayout(1);
}

// Defaulted here because the unique_ptr needs the complete Ui::AlarmPictureFrame to delete it, and
// the header only declares that type.
CAlarmPicDisplayFrame::~CAlarmPicDisplayFrame() = default;

// The host becomes the window's parent and deletes it, so the raw pointers kept by this class own
// nothing.
CAlarmPictureWnd* CAlarmPicDisplayFrame::NewWindow(QFrame* host, bool large)
{
    auto* window = new CAlarmPictureWnd(host);
    Fill(host, window);
    // Thumbnails do not react to double clicks.
    if (large)
    {
        connect(window, &CAlarmPictureWnd::SignalAlarmPictureDoubleClicked, this,
                &CAlarmPicDisplayFrame::OnAlarmPictureDoubleClicked);
    }
    connect(window, &CAlarmPictureWnd::SignalClicked, this, &CAlarmPicDisplayFrame::OnAlarmPicClicked);
    return window;
}

std::vector<CAlarmPictureWnd*> CAlarmPicDisplayFrame::AllWindows() const
{
    std::vector<CAlarmPictureWnd*> windows{m_pMainWnd, m_pSecondWnd};
    windows.insert(windows.end(), m_vecSubWnds.begin(), m_vecSubWnds.end());
    return windows;
}

void CAlarmPicDisplayFrame::UpdateAlarmPicture(int id, const QVector<QString>& urls, unsigned int cloudCameraID,
                                               const tessel::AlarmPictureUrlType::enumAlarmPictureUrlType& type)
{
    const int count = urls.size();
    // With no URLs the layout is that of one picture, nothing is loaded, and the loop at the end
    // blanks whatever still has a URL.
    UpdateLayout(count);
    ClearSelectWindow();
    m_pMainWnd->SetWindowSelected(true);
    std::vector<CAlarmPictureWnd*> given;
    if (count >= 1)
    {
        Load(m_pMainWnd, id, urls[0], cloudCameraID, type);
        given.push_back(m_pMainWnd);
    }
    if (count >= 2)
    {
        // The second window and thumbnail 0 start with the same picture.
        Load(m_pSecondWnd, id, urls[1], cloudCameraID, type);
        given.push_back(m_pSecondWnd);
        // Thumbnail j takes picture j + 1. Three URLs fill thumbnails 0 and 1; with nine, the loop
        // ends at j = 5 with urls[6], and the last two are dropped.
        for (int j = 0; j + 1 < count && j < kThumbnails; ++j)
        {
            Load(m_vecSubWnds[static_cast<std::size_t>(j)], id, urls[j + 1], cloudCameraID, type);
            given.push_back(m_vecSubWnds[static_cast<std::size_t>(j)]);
        }
    }
    // A window this alarm gives no picture would go on showing the last alarm's, in the grid or the main place.
    for (CAlarmPictureWnd* window : AllWindows())
    {
        // Windows without a URL hold no old picture and are left as they are.
        if (std::find(given.begin(), given.end(), window) == given.end() && !window->GetAlarmImageUrl().empty())
        {
            window->SetShowTip(QString());
        }
    }
}

void CAlarmPicDisplayFrame::ClearPicture(bool showConfig)
{
    for (CAlarmPictureWnd* window : AllWindows())
    {
        if (showConfig)
        {
            window->SetShowConfig();
        }
        else
        {
            window->SetShowTip(QString());
        }
    }
}

bool CAlarmPicDisplayFrame::IsSupportAlarmImage(tessel::IAbstractChannel* channel, int handle)
{
    return m_pMainWnd != nullptr && m_pMainWnd->IsSupportAlarmImage(channel, handle);
}

void CAlarmPicDisplayFrame::ExitFullScreen()
{
    m_bFullScreen = false;
}

void CAlarmPicDisplayFrame::UpdateLayout(int count)
{
    // Stored in full screen too, so that leaving it lays out the count of the latest alarm.
    m_iPictureCount = count;
    const int width = this->width();
    const int height = this->height();
    QFrame* mainFrame = m_pUi->m_pFrameAlarmPicture;
    QFrame* secondFrame = m_pUi->m_pFrameAlarmPicture_2;
    QFrame* subFrame = m_pUi->m_pFrameSubPic;

    if (m_bFullScreen)
    {
        QFrame* shown = nullptr;
        QFrame* hidden = nullptr;
        if (m_pFullScreenWnd == m_pMainWnd)
        {
            shown = mainFrame;
            hidden = secondFrame;
        }
        else if (m_pFullScreenWnd == m_pSecondWnd)
        {
            shown = secondFrame;
            hidden = mainFrame;
        }
        // If the stored window is neither of the large ones, the frames stay as they are.
        if (shown != nullptr)
        {
            shown->setGeometry(0, 0, width, height);
            shown->show();
            hidden->hide();
            subFrame->hide();
        }
        return;
    }

    // Full screen of the second window may have hidden this frame.
    mainFrame->show();
    if (count <= 1)
    {
        // A single picture is centred at half the width: a frame 800 wide puts it at 200, 400
        // wide.
        mainFrame->setGeometry(width / 4, 0, width / 2, height);
        secondFrame->hide();
        subFrame->hide();
        return;
    }
    if (count == 2)
    {
        mainFrame->setGeometry(0, 0, width / 2, height);
        secondFrame->setGeometry(width / 2, 0, width / 2, height);
        secondFrame->show();
        subFrame->hide();
        return;
    }
    // Integer division can leave a pixel free at the right: 1000 gives columns of 333 at 0, 333
    // and 666.
    const int third = width / 3;
    mainFrame->setGeometry(0, 0, third, height);
    secondFrame->setGeometry(third, 0, third, height);
    secondFrame->show();
    subFrame->setGeometry((2 * width) / 3, 0, third, height);
    subFrame->show();
    // Three or four pictures: a 2 x 2 grid of thumbnails; five or more: 3 x 2.
    const bool sixThumbnails = count >= 5;
    m_pUi->m_pFrameSubPic5->setVisible(sixThumbnails);
    m_pUi->m_pFrameSubPic6->setVisible(sixThumbnails);
}

void CAlarmPicDisplayFrame::ClearSelectWindow()
{
    for (CAlarmPictureWnd* window : AllWindows())
    {
        window->SetWindowSelected(false);
    }
}

void CAlarmPicDisplayFrame::OnAlarmPicClicked()
{
    // sender() is null when the slot is called directly instead of through a signal; the check
    // below then returns with the selection unchanged.
    auto* clicked = qobject_cast<CAlarmPictureWnd*>(sender());
    const std::vector<CAlarmPictureWnd*> windows = AllWindows();
    if (clicked == nullptr || std::find(windows.begin(), windows.end(), clicked) == windows.end())
    {
        return;
    }
    ClearSelectWindow();
    clicked->SetWindowSelected(true);
    // A large window is only selected; the rest is for thumbnails.
    if (std::find(m_vecSubWnds.begin(), m_vecSubWnds.end(), clicked) == m_vecSubWnds.end())
    {
        return;
    }
    const std::string url = clicked->GetAlarmImageUrl();
    const int id = clicked->GetId();
    // Resets the second window first, so clicking a thumbnail without a picture leaves the hint
    // there and not the previous picture.
    m_pSecondWnd->SetShowConfig();
    if (id != -1 && !url.empty())
    {
        // The second window keeps the URL type of the last update.
        m_pSecondWnd->SetAlarmParameter(id, url, kNoCloudCamera);
    }
}

void CAlarmPicDisplayFrame::OnAlarmPictureDoubleClicked()
{
    auto* clicked = qobject_cast<CAlarmPictureWnd*>(sender());
    // The same double click enters and leaves full screen. Flag and window must both be set before
    // UpdateLayout reads them, and the signal comes last, when the new layout is in place.
    m_bFullScreen = !m_bFullScreen;
    m_pFullScreenWnd = clicked;
    UpdateLayout(m_iPictureCount);
    if (clicked != nullptr && (clicked == m_pMainWnd || clicked == m_pSecondWnd))
    {
        emit SignalPictureDoubleClicked();
    }
}

void CAlarmPicDisplayFrame::resizeEvent(QResizeEvent* event)
{
    // No Qt layout manages the host frames here, so their geometry has to be computed again at
    // each new size, in full screen as well.
    QFrame::resizeEvent(event);
    // Not before the windows exist (the form sets its size first).
    if (m_pMainWnd != nullptr)
    {
        UpdateLayout(m_iPictureCount);
    }
}
} // namespace Tessel
