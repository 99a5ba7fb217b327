#include "playwindow/ui/BasePlaybackDisplayWnd.h"

#include "playwindow/controller/LiveView/ThermometricFrame.h"
#include "playwindow/controller/Playback/BaseCameraWithSearchController.h"
#include "playwindow/controller/Playback/PlaybackAbilityManager.h"
#include "playwindow/controller/Playback/PlaybackThermometricData.h"
#include "playwindow/controller/Playback/SearchLabelFileController.h"
#include "playwindow/ui/AbstractSyncPlaybackController.h"
#include "playwindow/ui/BaseDownloadWidget.h"
#include "playwindow/ui/DigitalZoomDelegate.h"
#include "playwindow/ui/PlaybackEditTag.h"
#include "playwindow/ui/PlaybackMenuManager.h"
#include "playwindow/ui/PlaybackMenuParam.h"

#include <PluginAPI/Local/PictureFileStruct.h>

#include <Medrion/Medrion.h>
#include <Medrion/MedrionDefine.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/GraphicsSupport.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/PrintCaptureDialog.h>
#include <OxelGUIToolkit/TagEditDialog.h>
#include <OxelGUIToolkit/ToolTip.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <OxelGUIToolkit/WarningExDlg.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/SendEmailDlg.h>
#include <Vistrel/ShowNoPrivilegeWay.h>

#include <QtCore/QFileInfo>
#include <QtCore/QStringList>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPolygon>
#include <QtGui/QScreen>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QAction>

#include <cstring>
#include <limits>

namespace OxelPlayWindow
{
namespace
{
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
// "5M": a larger picture is not mailed.
constexpr qint64 kLargestMailedPicture = 0x500000;
constexpr int kEmailRight = 200;
// The half width of the hit area around a point rule and on each side of a line rule.
constexpr int kHitMargin = 5;
constexpr int kPointReading = 3;
constexpr int kAreaReading = 2;

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

Vistrel::CInformationMgr* Information()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
}

// Reverse playback with nothing playing starts from the end: the last day of year 7999 is beyond what
// toTime_t can give and comes back as the largest unsigned 32-bit value.
long ReverseFromTheEnd()
{
    return static_cast<long>(QDateTime(QDate(7999, 12, 31), QTime(0, 0)).toTime_t());
}

// A display size of 0 is passed on: the library decides what a fraction that is not finite means.
float Fraction(int position, int size)
{
    if (size == 0)
    {
        return position == 0
                   ? std::numeric_limits<float>::quiet_NaN()
                   : (position > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity());
    }
    return static_cast<float>(position) / static_cast<float>(size);
}

QPolygon HitArea(const QPolygon& rule)
{
    if (rule.size() == 1)
    {
        const QPoint p = rule.at(0);
        return QPolygon({QPoint(p.x() - kHitMargin, p.y() - kHitMargin), QPoint(p.x() - kHitMargin, p.y() + kHitMargin),
                         QPoint(p.x() + kHitMargin, p.y() + kHitMargin),
                         QPoint(p.x() + kHitMargin, p.y() - kHitMargin)});
    }
    if (rule.size() == 2)
    {
        const QPoint from = rule.at(0);
        const QPoint to = rule.at(1);
        return QPolygon({QPoint(from.x(), from.y() - kHitMargin), QPoint(from.x(), from.y() + kHitMargin),
                         QPoint(to.x(), to.y() + kHitMargin), QPoint(to.x(), to.y() - kHitMargin)});
    }
    return rule;
}

struct Reading
{
    float maximum = 0;
    float minimum = 0;
    float average = 0;
    float difference = 0;
    float current = 0;
    int kind = 0;
};

// One line per value, each with the unit after it.
QString ReadingText(const Reading& reading, const QString& unit)
{
    const auto line = [&unit](const QString& label, float value)
    { return label.arg(static_cast<double>(value), 0, 'g', -1) + unit; };
    QStringList lines;
    if (reading.kind == kPointReading)
    {
        lines << line(CBasePlaybackDisplayWnd::tr("Current Temperature:%1"), reading.current);
        return lines.join(QLatin1Char('\n'));
    }
    lines << line(CBasePlaybackDisplayWnd::tr("Average Temperature:%1"), reading.average)
          << line(CBasePlaybackDisplayWnd::tr("Maximum Temperature:%1"), reading.maximum)
          << line(CBasePlaybackDisplayWnd::tr("Minimum Temperature:%1"), reading.minimum);
    if (reading.kind != kAreaReading)
    {
        lines << line(CBasePlaybackDisplayWnd::tr("Temperature Difference:%1"), reading.difference);
    }
    return lines.join(QLatin1Char('\n'));
}
} // namespace

CBasePlaybackDisplayWnd::CBasePlaybackDisplayWnd(QWidget* parent) : CBasePlayDisplayWnd(parent)
{
    Init();
    connect(this, &CBasePlayDisplayWnd::SignalPlaybackDisplayWndSizeChanged, this,
            &CBasePlaybackDisplayWnd::OnPlaybackDisplayWndSizeChanged);
}

CBasePlaybackDisplayWnd::CBasePlaybackDisplayWnd(CPlaybackMenuManager* menu, QWidget* parent)
    : CBasePlayDisplayWnd(parent)
{
    SetPlaybackMenu(menu);
    Init();
}

CBasePlaybackDisplayWnd::~CBasePlaybackDisplayWnd()
{
    // Children such as an owned controller are deleted after this part of the window is gone.
    if (!m_pConnectedController.isNull())
    {
        disconnect(m_pConnectedController.data(), nullptr, this, nullptr);
    }
    if (!m_pPlaybackMenu.isNull())
    {
        disconnect(m_pPlaybackMenu.data(), nullptr, this, nullptr);
    }
}

void CBasePlaybackDisplayWnd::Init()
{
    AddDelegate(new CDigitalZoomDelegate(this));
    connect(this, &CBasePlayDisplayWnd::SignalPlaybackKestrovaStateChanged, this,
            &CBasePlaybackDisplayWnd::OnPlaybackKestrovaStateChanged);
    setAttribute(Qt::WA_AcceptTouchEvents);
}

void CBasePlaybackDisplayWnd::SetPlaybackMenu(CPlaybackMenuManager* menu)
{
    if (menu == nullptr)
    {
        return;
    }
    if (!m_pPlaybackMenu.isNull())
    {
        disconnect(m_pPlaybackMenu.data(), &CPlaybackMenuManager::SignalPlaybackMenuTriggered, this,
                   &CBasePlaybackDisplayWnd::OnBasePlaybackDisplayMenu);
    }
    SetPlayMenu(menu);
    m_pPlaybackMenu = menu;
    connect(menu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered, this,
            &CBasePlaybackDisplayWnd::OnBasePlaybackDisplayMenu);
    if (CBaseCameraPlaybackController* controller = CameraController())
    {
        controller->SetPlaybackMenuManager(menu);
    }
}

void CBasePlaybackDisplayWnd::SetSyncPlaybackController(CAbstractSyncPlaybackController* controller)
{
    m_pSyncController = controller;
}

void CBasePlaybackDisplayWnd::SetDisplayController(CAbstractPlaybackController* controller)
{
    CBasePlayDisplayWnd::SetDisplayController(controller);
    auto* camera = qobject_cast<CBaseCameraPlaybackController*>(controller);
    // A replaced controller no longer resets or closes this window's drawings.
    if (!m_pConnectedController.isNull() && m_pConnectedController != camera)
    {
        disconnect(m_pConnectedController.data(), nullptr, this, nullptr);
    }
    m_pConnectedController = camera;
    if (camera == nullptr)
    {
        return;
    }
    camera->SetPlaybackWnd(this);
    camera->SetPlaybackMenuManager(m_pPlaybackMenu.data());
    connect(camera, &CBaseCameraPlaybackController::SignalSwitchFile, this,
            &CBasePlayDisplayWnd::OnResetDigitalZoomState, Qt::UniqueConnection);
    connect(camera, &CBaseCameraPlaybackController::SignalPlaybackStopped, this, &CBasePlayDisplayWnd::OnCloseAllDraw,
            Qt::UniqueConnection);
    connect(camera, &CBaseCameraPlaybackController::SignalKestrovaStateChanged, this,
            &CBasePlayDisplayWnd::OnResetKestrovaState, Qt::UniqueConnection);
}

CPlaybackMenuManager* CBasePlaybackDisplayWnd::GetPlaybackMenu() const
{
    return m_pPlaybackMenu.data();
}

CAbstractSyncPlaybackController* CBasePlaybackDisplayWnd::GetSyncPlaybackController() const
{
    return m_pSyncController.data();
}

void CBasePlaybackDisplayWnd::SetAbstractDownloadWidget(CBaseDownloadWidget* widget)
{
    m_pDownloadWidget = widget;
}

CBaseDownloadWidget* CBasePlaybackDisplayWnd::GetAbstractDownloadWidget() const
{
    return m_pDownloadWidget.data();
}

CBaseCameraPlaybackController* CBasePlaybackDisplayWnd::CameraController() const
{
    return qobject_cast<CBaseCameraPlaybackController*>(GetDisplayController());
}

void CBasePlaybackDisplayWnd::SetPrecisePosition(QDateTime time)
{
    if (!m_pSyncController.isNull() && m_pSyncController->IsSyncPlayback())
    {
        m_pSyncController->SetSyncPlaybackTime(static_cast<time_t>(time.toTime_t()));
        return;
    }
    if (CBaseCameraPlaybackController* controller = CameraController())
    {
        controller->SetPlaybackTime(static_cast<long>(time.toTime_t()));
    }
}

void CBasePlaybackDisplayWnd::OnSetPlaybackTime(time_t time)
{
    if (auto* controller = qobject_cast<CBaseCameraWithSearchController*>(GetDisplayController()))
    {
        controller->SetPlaybackTime(static_cast<long>(time));
    }
}

void CBasePlaybackDisplayWnd::OnAddCustomTag(const QString& timeText, const QString& name)
{
    auto* controller = qobject_cast<CBaseCameraWithSearchController*>(GetDisplayController());
    CSearchLabelFileController* tags = controller != nullptr ? controller->GetSearchLabelFile() : nullptr;
    if (tags == nullptr)
    {
        return;
    }
    const long time = static_cast<long>(QDateTime::fromString(timeText, kTimeFormat).toTime_t());
    tags->InsertLabelFile(time, controller->GetStreamHandle(), OxelGUIToolkit::ConvertFromUnicode(name));
}

void CBasePlaybackDisplayWnd::OnEditTagActionChanged()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (action != nullptr && !action->isEnabled() && !m_pEditTag.isNull())
    {
        m_pEditTag->hide();
    }
}

void CBasePlaybackDisplayWnd::DeleteEditTagWidget()
{
    if (!m_pEditTag.isNull())
    {
        delete m_pEditTag.data();
    }
    m_pEditTag = nullptr;
}

bool CBasePlaybackDisplayWnd::IsSupportFishEyeAndKestrovaFuc() const
{
    const char* version = Medrion::MedrionLibVersion();
    return CameraController() != nullptr && (version == nullptr || std::strstr(version, "Win64") == nullptr) &&
           OxelGUIToolkit::IsContainD3DDLL();
}

void CBasePlaybackDisplayWnd::OpenKestrovaWindow() {}

void CBasePlaybackDisplayWnd::CloseKestrovaWindow() {}

void CBasePlaybackDisplayWnd::OnPlaybackKestrovaStateChanged(bool) {}

void CBasePlaybackDisplayWnd::OnPlaybackDisplayWndSizeChanged()
{
    if (m_pThermometricData.isNull())
    {
        return;
    }
    int width = 0;
    int height = 0;
    GetPlaybackDisplayWndSize(width, height);
    m_pThermometricData->SetWndSize(width, height);
}

// ---- Menu commands

void CBasePlaybackDisplayWnd::OnBasePlaybackDisplayMenu(const PlaybackMenuParam& param)
{
    CBaseCameraPlaybackController* controller = CameraController();
    if (controller == nullptr)
    {
        return;
    }
    CBaseCameraPlaybackController& c = *controller;
    switch (param.actionType)
    {
    case PlaybackMenuParam::ActionReversePlay:
        if (c.IsSequencePlayback())
        {
            c.StartReversePlayback(c.GetOSDTime(), false);
        }
        else if (c.IsPause())
        {
            c.Pause(false);
        }
        else if (c.IsReversePlayback())
        {
            c.Normal();
        }
        else
        {
            c.StartReversePlayback(ReverseFromTheEnd(), false);
        }
        break;
    case PlaybackMenuParam::ActionSequencePlay:
    {
        QPointer<CBaseCameraPlaybackController> guard(controller);
        if (!ConfirmSequencePlay(c) || guard.isNull())
        {
            break;
        }
        if (c.IsReversePlayback() || c.IsConvertPlaybacking())
        {
            c.StartSequencePlayback(c.GetOSDTime());
        }
        else if (c.IsPause())
        {
            c.Pause(false);
        }
        else if (c.IsSequencePlayback())
        {
            c.Normal();
        }
        else
        {
            c.StartSequencePlayback(-1);
        }
        break;
    }
    case PlaybackMenuParam::ActionPause:
        c.Pause(!c.IsPause());
        break;
    case PlaybackMenuParam::ActionStop:
        c.StopPlayback();
        break;
    case PlaybackMenuParam::ActionFast:
        c.Fast();
        break;
    case PlaybackMenuParam::ActionSlow:
        c.Slow();
        break;
    case PlaybackMenuParam::ActionReverseFrame:
    case PlaybackMenuParam::ActionForwardFrame:
        c.Frame();
        break;
    case PlaybackMenuParam::ActionDigitalZoom:
        if (IsDrawing(CAbstractDrawDelegate::DigitalZoom))
        {
            CloseDraw(CAbstractDrawDelegate::DigitalZoom);
        }
        else
        {
            OpenDraw(CAbstractDrawDelegate::DigitalZoom);
        }
        break;
    case PlaybackMenuParam::ActionQuickAddTag:
        if (auto* search = qobject_cast<CBaseCameraWithSearchController*>(controller))
        {
            if (CSearchLabelFileController* tags = search->GetSearchLabelFile())
            {
                tags->InsertLabelFile(c.GetOSDTime(), c.GetStreamHandle(), std::string());
            }
        }
        break;
    case PlaybackMenuParam::ActionCustomAddTag:
        AddCustomTag(c);
        break;
    case PlaybackMenuParam::ActionEditTag:
        ShowEditTag(c);
        break;
    case PlaybackMenuParam::ActionConvertPlay:
        c.StartConvertPlayback(param.resolution, param.bitrate, param.frameRate, c.GetOSDTime());
        break;
    case PlaybackMenuParam::ActionTemperatureDisplay:
        m_bTemperatureDisplay = c.IsEnableUploadData();
        c.SetEnableShowTherData(!m_bTemperatureDisplay);
        if (!m_pPlaybackMenu.isNull())
        {
            m_pPlaybackMenu->SetTemperatureState(!m_bTemperatureDisplay);
        }
        break;
    case PlaybackMenuParam::ActionPrecisePosition:
    {
        const time_t time = static_cast<time_t>(param.dateTime.toTime_t());
        if (!m_pSyncController.isNull() && m_pSyncController->IsSyncPlayback())
        {
            m_pSyncController->SetSyncPlaybackTime(time);
        }
        else
        {
            c.SetPlaybackTime(static_cast<long>(time));
        }
        break;
    }
    case PlaybackMenuParam::ActionSnapshot:
        // The controller shows the picture at the lower right itself; a second notice would stack on it.
        c.Snapshot();
        break;
    case PlaybackMenuParam::ActionPrintSnapshot:
        PrintSnapshot(c);
        break;
    case PlaybackMenuParam::ActionEmailSnapshot:
        EmailSnapshot(c);
        break;
    case PlaybackMenuParam::ActionCustomSnapshot:
        c.CustomSnapshot();
        break;
    case PlaybackMenuParam::ActionRecord:
        if (c.IsClips())
        {
            c.StopClips();
        }
        else
        {
            c.StartClips();
        }
        break;
    case PlaybackMenuParam::ActionSound:
        if (c.IsOpenSound())
        {
            c.CloseSound();
        }
        else
        {
            c.OpenSound();
        }
        break;
    case PlaybackMenuParam::ActionKestrovaExpand:
        if (IsSupportFishEyeAndKestrovaFuc())
        {
            m_bKestrovaExpand = c.IsKestrovaExpand();
            c.SetKestrovaMenuState(m_bKestrovaExpand ? 0 : 1);
        }
        else
        {
            // On the heap: the window may go with its dialog while the dialog runs.
            QPointer<OxelGUIToolkit::CWarningExDlg> warning = new OxelGUIToolkit::CWarningExDlg(this, true, QPixmap());
            warning->exec();
            delete warning.data();
        }
        break;
    default:
        // Sub-menu roots, and commands the embedding play window carries out itself.
        break;
    }
}

bool CBasePlaybackDisplayWnd::ConfirmSequencePlay(CBaseCameraPlaybackController& controller)
{
    if (m_pSyncController.isNull() || !m_pSyncController->IsSyncPlayback() ||
        CPlaybackAbilityManager::Instance()->IsSupportSysPlayback(controller.GetCameraStruct()))
    {
        return true;
    }
    const QString question =
        tr("The camera is not support synchronous playback.") + tr("Do you want to stop synchronous playback?");
    QPointer<CBasePlaybackDisplayWnd> self(this);
    if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), question, this, QPixmap()) != 1 ||
        self.isNull())
    {
        return false;
    }
    if (!m_pSyncController.isNull())
    {
        m_pSyncController->StopSyncPlayback();
    }
    return true;
}

void CBasePlaybackDisplayWnd::AddCustomTag(CBaseCameraPlaybackController& controller)
{
    if (!controller.IsPlayback())
    {
        return;
    }
    const bool paused = controller.IsPause();
    controller.Pause(true);
    QPointer<CBaseCameraPlaybackController> guard(&controller);
    QPointer<OxelGUIToolkit::CTagEditDialog> dialog = new OxelGUIToolkit::CTagEditDialog(this);
    dialog->SetTitle(tr("Add Custom Tag"));
    dialog->SetTagTime(QDateTime::fromSecsSinceEpoch(controller.GetOSDTime()).toString(kTimeFormat));
    connect(dialog.data(), &OxelGUIToolkit::CTagEditDialog::SignalSaveInput, this,
            &CBasePlaybackDisplayWnd::OnAddCustomTag);
    dialog->exec();
    // Gone with this window when it was deleted meanwhile.
    delete dialog.data();
    // Whatever happened while the dialog was open, the playback goes back to how it was.
    if (!guard.isNull())
    {
        guard->Pause(paused);
    }
}

void CBasePlaybackDisplayWnd::ShowEditTag(CBaseCameraPlaybackController& controller)
{
    if (m_pEditTag.isNull())
    {
        auto* search = qobject_cast<CBaseCameraWithSearchController*>(&controller);
        // Without a tag search there is nothing to edit.
        if (search == nullptr || search->GetSearchLabelFile() == nullptr)
        {
            return;
        }
        m_pEditTag = new CPlaybackEditTag(search->GetSearchLabelFile(), this);
        m_pEditTag->setModal(true);
        connect(m_pEditTag.data(), &CPlaybackEditTag::SignalSetPlaybackTime, this,
                &CBasePlaybackDisplayWnd::OnSetPlaybackTime);
        // The command arrives through the menu manager's signal, not from the action itself: the menu's own
        // edit-tag action is the one whose disabling hides the dialog.
        auto* action = qobject_cast<QAction*>(sender());
        if (action == nullptr && !m_pPlaybackMenu.isNull())
        {
            action = m_pPlaybackMenu->GetAction(PlaybackMenuParam::ActionEditTag);
        }
        if (action != nullptr)
        {
            connect(action, &QAction::changed, this, &CBasePlaybackDisplayWnd::OnEditTagActionChanged,
                    Qt::UniqueConnection);
        }
    }
    QScreen* screen = this->screen();
    if (screen == nullptr)
    {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen != nullptr)
    {
        const QRect area = screen->geometry();
        m_pEditTag->move(area.left() + (area.width() - m_pEditTag->width()) / 2,
                         area.top() + (area.height() - m_pEditTag->height()) / 2);
    }
    m_pEditTag->show();
}

void CBasePlaybackDisplayWnd::PrintSnapshot(CBaseCameraPlaybackController& controller)
{
    if (!controller.Snapshot())
    {
        return;
    }
    QPointer<OxelGUIToolkit::CPrintCaptureDialog> dialog = new OxelGUIToolkit::CPrintCaptureDialog(this);
    dialog->SetName(OxelGUIToolkit::ConvertToUnicode(controller.GetCameraStruct().strCameraName.c_str()));
    dialog->SetTime(QDateTime::currentDateTime().toString(kTimeFormat));
    dialog->SetPixmapPath(OxelGUIToolkit::ConvertToUnicode(controller.GetLastSnapshotPath().c_str()));
    dialog->LoadPrint();
    dialog->exec();
    // Gone with this window when it was deleted meanwhile.
    delete dialog.data();
}

void CBasePlaybackDisplayWnd::EmailSnapshot(CBaseCameraPlaybackController& controller)
{
    if (!controller.IsPlayback())
    {
        return;
    }
    CPublicClientController* facade = Facade();
    QWidget* parentWindow = OxelGUIToolkit::GetParentWindow(this);
    if (facade == nullptr || !facade->CheckOtherOperRight(kEmailRight, parentWindow, Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    if (!controller.Snapshot())
    {
        return;
    }
    const std::string picture = controller.GetLastSnapshotPath();
    const QString cameraName = OxelGUIToolkit::ConvertToUnicode(controller.GetCameraStruct().strCameraName.c_str());
    tessel::PictureFileStruct record;
    record.OccurTime = -1;
    facade->FindPictureFileByPath(record, picture);
    const QString picturePath = OxelGUIToolkit::ConvertToUnicode(picture.c_str());
    if (QFileInfo(picturePath).size() > kLargestMailedPicture)
    {
        Information()->ShowInformationAtScreenRightBottom(tr("The size of file(s) should be less than 5M."), this,
                                                          false, false, false);
        return;
    }
    if (facade->CheckEmailConfigEmpty())
    {
        // The questions and the settings run their own loops: this window may be gone after each.
        QPointer<CBasePlaybackDisplayWnd> self(this);
        if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to configure email?"),
                                                          this, QPixmap()) != 1 ||
            self.isNull())
        {
            return;
        }
        facade->ShowEMailConfigWindow(parentWindow);
        if (self.isNull())
        {
            return;
        }
    }
    const QString body = tr("Camera Name:") + QStringLiteral(" ") + cameraName + QStringLiteral("\n") +
                         tr("Create Time:") + QStringLiteral(" ") +
                         QDateTime::fromSecsSinceEpoch(record.OccurTime).toString(kTimeFormat);
    QPointer<CSendEmailDlg> dialog = new CSendEmailDlg(this, QStringList{picturePath}, tr("Email Snapshot"), body);
    dialog->exec();
    // Gone with this window when it was deleted meanwhile.
    delete dialog.data();
}

// ---- Temperature read-outs

QString CBasePlaybackDisplayWnd::PointTemperatureText(const Medrion::TemperatureData& reading)
{
    QString unit;
    switch (reading.iUnit)
    {
    case 0:
        unit = QString(QChar(0x2103));
        break;
    case 1:
        unit = QString(QChar(0x2109));
        break;
    case 2:
        unit = QStringLiteral("K");
        break;
    default:
        break;
    }
    return ReadingText({reading.fMaxTemperature, reading.fMinTemperature, reading.fAverageTemperature,
                        reading.fDiffTemperature, reading.fCurTemperature, reading.iRuleType},
                       unit);
}

QString CBasePlaybackDisplayWnd::RuleTemperatureText(const RegionTemperatureStruct& reading)
{
    QString unit;
    switch (reading.unit)
    {
    case 0:
        unit = tr("degreeC");
        break;
    case 1:
        unit = tr("degreeF");
        break;
    case 2:
        unit = tr("K");
        break;
    default:
        break;
    }
    return ReadingText({reading.maxTemperature, reading.minTemperature, reading.averageTemperature,
                        reading.temperatureDifference, reading.currentTemperature, reading.regionType},
                       unit);
}

void CBasePlaybackDisplayWnd::ShowToolTipAt(const QPoint& at, const QString& text)
{
    OxelGUIToolkit::CToolTip::ShowText(mapToGlobal(at), text, this);
}

void CBasePlaybackDisplayWnd::ShowTemperatureAt(CBaseCameraPlaybackController& controller, const QPoint& at, int width,
                                                int height)
{
    const auto hide = [] { OxelGUIToolkit::CToolTip::ShowText(QPoint(0, 0), QString(), nullptr); };
    Medrion::TemperatureData point;
    if (controller.GetTemperatureData(point, width, height, Fraction(at.x(), width), Fraction(at.y(), height)))
    {
        if (!point.bValid)
        {
            hide();
        }
        else
        {
            ShowToolTipAt(at, PointTemperatureText(point));
        }
        return;
    }
    QMap<int, QPolygon> rules;
    controller.GetVectorPolygon(rules);
    for (auto rule = rules.cbegin(); rule != rules.cend(); ++rule)
    {
        if (!HitArea(rule.value()).containsPoint(at, Qt::WindingFill))
        {
            hide();
            continue;
        }
        if (m_pThermometricData.isNull())
        {
            return;
        }
        const RegionTemperatureStruct reading = m_pThermometricData->GetDataByRegionID(rule.key());
        if (!reading.invalid)
        {
            ShowToolTipAt(at, RuleTemperatureText(reading));
        }
        return;
    }
}

// ---- Mouse, wheel, touch and painting

void CBasePlaybackDisplayWnd::mousePressEvent(QMouseEvent* event)
{
    CBaseCameraPlaybackController* controller = CameraController();
    if (controller == nullptr)
    {
        return;
    }
    const QPoint at = event->localPos().toPoint();
    m_bKestrovaExpand = controller->IsKestrovaExpand();
    if (m_bKestrovaExpand)
    {
        m_ptPress = at;
        m_bDragging = true;
    }
    m_pThermometricData = controller->GetThermometricData();
    if (m_pThermometricData.isNull())
    {
        return;
    }
    int width = 0;
    int height = 0;
    GetPlaybackDisplayWndSize(width, height);
    m_pThermometricData->SetWndSize(width, height);
    m_bTemperatureDisplay = controller->IsEnableUploadData();
    if (m_bTemperatureDisplay)
    {
        ShowTemperatureAt(*controller, at, width, height);
    }
    QWidget::mousePressEvent(event);
}

void CBasePlaybackDisplayWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bKestrovaExpand && m_bDragging)
    {
        m_ptLatest = event->localPos().toPoint();
    }
    QWidget::mouseMoveEvent(event);
}

void CBasePlaybackDisplayWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bKestrovaExpand && m_bDragging)
    {
        m_bDragging = false;
        m_ptPress = event->localPos().toPoint();
        m_ptLatest = m_ptPress;
    }
    QWidget::mouseReleaseEvent(event);
}

void CBasePlaybackDisplayWnd::wheelEvent(QWheelEvent* event)
{
    CBaseCameraPlaybackController* controller = CameraController();
    if (controller != nullptr && controller->IsFrame() && !IsDrawing(CAbstractDrawDelegate::DigitalZoom))
    {
        if (event->angleDelta().y() < 0)
        {
            controller->Frame();
        }
        QWidget::wheelEvent(event);
        return;
    }
    event->accept();
}

bool CBasePlaybackDisplayWnd::event(QEvent* event)
{
    if (m_bKestrovaExpand && (event->type() == QEvent::TouchBegin || event->type() == QEvent::TouchUpdate ||
                              event->type() == QEvent::TouchEnd))
    {
        event->accept();
        return true;
    }
    return QFrame::event(event);
}

void CBasePlaybackDisplayWnd::paintEvent(QPaintEvent* event)
{
    CBaseCameraPlaybackController* controller = CameraController();
    if (controller != nullptr && controller->IsPlayback())
    {
        controller->RefreshPlay();
    }
    QFrame::paintEvent(event);
}
} // namespace OxelPlayWindow
