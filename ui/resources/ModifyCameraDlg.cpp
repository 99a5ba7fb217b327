#include "ui/resources/ModifyCameraDlg.h"

#include "logical/Entity/Camera.h"
#include "logical/Entity/QueltCamera.h"
#include "ui/Public/PublicWidget/CopytoDlg.h"
#include "ui/resources/ChanPicFrame.h"
#include "ui/resources/CheckedEncodeGroupModel.h"
#include "ui/resources/GroupMgrInterface.h"
#include "ui/resources/SMSManage.h"

#include "ui_ModifyCameraDlg.h"
#include "ui_ModifyCameraNoPictureDlg.h"

#include <Cravel/ChannelInputAbility.h>
#include <OxelGUIToolkit/BaseDialog.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/PasswordLineEdit.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/SecondarySortFilterModel.h>
#include <OxelGUIToolkit/ToolTip.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/ValidateLineEdit.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/StreamMediaServerMgrModel.h>

#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <list>

namespace
{
constexpr int kModifyNameRight = 301;
constexpr int kStreamServerRight = 302;
constexpr int kConnectionRight = 5;
constexpr int kPictureRight = 3;
constexpr int kLiveModeDeviceType = 147;
constexpr int kMainOnlyChannelType = 2;
constexpr int kCloudChannelType = 4;
constexpr int kServerIDRole = 752;
constexpr int kCopyLog = 104;
constexpr std::uint32_t kNoServer = 0xFFFFFFFF;

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

bool CameraRight(int right, const tessel::CCamera& camera, QWidget* parent)
{
    CPublicClientController* facade = Facade();
    return facade != nullptr && facade->CheckCameraOperRight(right, camera.GetID(), camera.GetCameraName(), parent,
                                                             Vistrel::NO_PRIVILEGE_SILENT);
}

void SetRowVisible(QWidget* label, QWidget* field, bool visible)
{
    if (label != nullptr)
    {
        label->setVisible(visible);
    }
    if (field != nullptr)
    {
        field->setVisible(visible);
    }
}

void SetEnabled(QWidget* widget, bool enabled)
{
    if (widget != nullptr)
    {
        widget->setEnabled(enabled);
    }
}

void Select(QComboBox* combo, int value)
{
    combo->setCurrentIndex(combo->findData(value, Qt::UserRole));
}

// A list without a chosen item (a cloud channel offering no video level) keeps the loaded value: reading it as 0
// would count as a change and write a value the operator never chose.
int Value(const QComboBox* combo, int loaded)
{
    return combo->currentIndex() >= 0 ? combo->currentData(Qt::UserRole).toInt() : loaded;
}

tessel::Stream::ProtocolType MapProtocol(int value)
{
    switch (value)
    {
    case 0:
    case 1:
    case 2:
    case 5:
    case 6:
        return static_cast<tessel::Stream::ProtocolType>(value);
    default:
        return tessel::Stream::PROTOCOL_TCP;
    }
}

tessel::Stream::StreamType MapStreamType(int value)
{
    return (value >= 0 && value <= 10 && value != 6) ? static_cast<tessel::Stream::StreamType>(value)
                                                     : tessel::Stream::MAIN_STREAM;
}

tessel::Stream::StreamType MapPlaybackStreamType(int value)
{
    return value == 1 ? tessel::Stream::SUB_STREAM : tessel::Stream::MAIN_STREAM;
}

tessel::Stream::RotateType MapRotate(int value)
{
    return (value >= 1 && value <= 3) ? static_cast<tessel::Stream::RotateType>(value) : tessel::Stream::ROTATE_NORMAL;
}

tessel::Stream::PreviewMode MapPreviewMode(int value)
{
    return value == 1 ? tessel::Stream::PREVIEW_DELAY : tessel::Stream::PREVIEW_NORMAL;
}

tessel::Stream::StreamProtocolType MapStreamProtocol(int value)
{
    return value == 1 ? tessel::Stream::STREAM_PROTOCOL_RTSP : tessel::Stream::STREAM_PROTOCOL_PRIVATE;
}

tessel::Stream::QueltVideoClarity MapVideoLevel(int value)
{
    return (value >= 0 && value <= 3) ? static_cast<tessel::Stream::QueltVideoClarity>(value)
                                      : tessel::Stream::CLARITY_SMOOTH;
}

template <class Ui, class Fields> void TakeFields(Ui& ui, Fields& fields)
{
    fields.labelName = ui.labelName;
    fields.m_pEditName = ui.m_pEditName;
    fields.m_pLabelStreamType = ui.m_pLabelStreamType;
    fields.m_pComboxStreamType = ui.m_pComboxStreamType;
    fields.m_pLabelPlaybackStreamType = ui.m_pLabelPlaybackStreamType;
    fields.m_pComboxPlaybackStreamType = ui.m_pComboxPlaybackStreamType;
    fields.m_pLabelRotate = ui.m_pLabelRotate;
    fields.m_pComboxRotateType = ui.m_pComboxRotateType;
    fields.m_pLabelProtocal = ui.m_pLabelProtocal;
    fields.m_pComboxProtocal = ui.m_pComboxProtocal;
    fields.m_pLabelLiveViewMode = ui.m_pLabelLiveViewMode;
    fields.m_pComboxLiveViewMode = ui.m_pComboxLiveViewMode;
    fields.m_pLabelStreamProtocol = ui.m_pLabelStreamProtocol;
    fields.m_pComboxStreamProtocol = ui.m_pComboxStreamProtocol;
    fields.m_pLabelKey = ui.m_pLabelKey;
    fields.m_pLineEditKey = ui.m_pLineEditKey;
    fields.m_pLabelVideoLevel = ui.m_pLabelVideoLevel;
    fields.m_pComboxVideoLevel = ui.m_pComboxVideoLevel;
    fields.m_pCheckBoxUseSMS = ui.m_pCheckBoxUseSMS;
    fields.m_pComboxSMS = ui.m_pComboxSMS;
    fields.m_pBtnSMSMgr = ui.m_pBtnSMSMgr;
    fields.m_pLabelCopyChan = ui.m_pLabelCopyChan;
    fields.m_pBtnCopy = ui.m_pBtnCopy;
}
} // namespace

bool CModifyCameraDlg::ConnectParam::operator==(const ConnectParam& other) const
{
    return iProtocol == other.iProtocol && iStreamType == other.iStreamType &&
           iPlaybackStreamType == other.iPlaybackStreamType && iRotateType == other.iRotateType &&
           iLiveViewMode == other.iLiveViewMode && iUseSMS == other.iUseSMS && uiSMSID == other.uiSMSID &&
           iVideoLevel == other.iVideoLevel && iStreamProtocol == other.iStreamProtocol;
}

CModifyCameraDlg::CModifyCameraDlg(const Tamber::CScopedRefptr<tessel::CCamera>& camera, QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent)
{
    SetCloseBtnVisible(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnOKBtnClicked()));
    m_pGroupMgr = new CGroupMgrInterface();
    m_camera = camera;
    InitDisplay();
    SetModifyCamera(camera);
    if (IsCloud() || IsTransport())
    {
        setFixedSize(360, 300);
    }
    else
    {
        setFixedSize(727, 610);
    }
}

CModifyCameraDlg::~CModifyCameraDlg()
{
    delete m_pGroupMgr;
}

int CModifyCameraDlg::Category() const
{
    return m_camera ? static_cast<int>(m_camera->GetDeviceCategoty()) : -1;
}

bool CModifyCameraDlg::HasKeyCapability() const
{
    return m_camera && (m_camera->GetSupport2() & kStreamKeyCapability) != 0;
}

bool CModifyCameraDlg::CheckConnectionRight() const
{
    return m_camera && CameraRight(kConnectionRight, *m_camera, const_cast<CModifyCameraDlg*>(this));
}

void CModifyCameraDlg::SetName(const QString& name)
{
    m_strGivenName = name;
    if (m_ui.m_pEditName != nullptr)
    {
        m_ui.m_pEditName->setText(name);
    }
}

QString CModifyCameraDlg::GetName() const
{
    return m_ui.m_pEditName != nullptr ? m_ui.m_pEditName->text().trimmed() : QString();
}

bool CModifyCameraDlg::SupportCapture() const
{
    return m_camera && !IsCloud() && !IsTransport();
}

bool CModifyCameraDlg::SupportModifyLiveMode(int deviceType)
{
    return deviceType == kLiveModeDeviceType;
}

int CModifyCameraDlg::StreamTypeToStreamIconType(int streamType)
{
    static constexpr int kIconTypes[] = {1, 2, 3, 4, 5, 6, 1, 7, 8, 9, 10};
    return (streamType >= 0 && streamType <= 10) ? kIconTypes[streamType] : 1;
}

bool CModifyCameraDlg::SetStreamDispType(tessel::CCamera& camera, int streamType)
{
    const unsigned int bit = 1u << (StreamTypeToStreamIconType(streamType) - 1);
    const unsigned int mask = camera.GetStreamTypeDisplay();
    if ((mask & bit) != 0)
    {
        return true;
    }
    return camera.SetStreamTypeDisplay(mask | bit);
}

void CModifyCameraDlg::BuildForm()
{
    if (SupportCapture())
    {
        auto* form = new Ui::CModifyCameraDlg();
        form->setupUi(GetSetUpUiWidget());
        GetSetUpUiWidget()->setObjectName(QStringLiteral("CModifyCameraDlg"));
        TakeFields(*form, m_ui);
        m_ui.m_pChanPicFrame = form->m_pChanPicFrame;
        m_ui.m_pPictureline = form->m_pPictureline;
        m_ui.m_pLabelRefreshPic = form->m_pLabelRefreshPic;
        m_ui.m_pRefreshPicBtn = form->m_pRefreshPicBtn;
        delete form; // the widgets belong to the content widget
        m_bPictureForm = true;
    }
    else
    {
        auto* form = new Ui::CModifyCameraNoPictureDlg();
        form->setupUi(GetSetUpUiWidget());
        GetSetUpUiWidget()->setObjectName(QStringLiteral("CModifyCameraNoPictureDlg"));
        TakeFields(*form, m_ui);
        delete form;
    }
}

void CModifyCameraDlg::InitDisplay()
{
    if (!m_camera)
    {
        return;
    }
    Cravel::ChannelInputAbility ability;
    unsigned int status = 0;
    const bool read = Cravel::ChannelInputAbility::GetChannelInputAbility(ability, status, m_camera->GetUserID(),
                                                                          m_camera->GetChannelNo(), std::string());
    const bool mainAndSub = read && std::find(ability.vecInputTypes.begin(), ability.vecInputTypes.end(),
                                              "2-main_and_sub") != ability.vecInputTypes.end();

    BuildForm();
    SetRowVisible(m_ui.m_pLabelPlaybackStreamType, m_ui.m_pComboxPlaybackStreamType, mainAndSub);
    if (m_bPictureForm)
    {
        connect(m_ui.m_pRefreshPicBtn, SIGNAL(clicked()), this, SLOT(OnRefreshChanPicBtn()));
        SetRowVisible(m_ui.m_pLabelStreamProtocol, m_ui.m_pComboxStreamProtocol,
                      m_camera->GetChannelType() != kMainOnlyChannelType);
        m_ui.m_pChanPicFrame->ShowChanPic();
    }
    else
    {
        SetRowVisible(m_ui.m_pLabelStreamProtocol, m_ui.m_pComboxStreamProtocol, false);
        SetRowVisible(m_ui.m_pLabelRotate, m_ui.m_pComboxRotateType, false);
    }

    m_ui.m_pLabelRotate->setText(tr("Rotate Type") + ":");
    m_ui.m_pLabelStreamProtocol->setText(tr("Stream Protocol") + ":");
    m_ui.m_pLabelKey->setText(tr("Encryption Key") + ":");
    m_ui.m_pLabelVideoLevel->setText(tr("Video Level") + ":");

    m_ui.m_pEditName->SetValidator(new OxelGUIToolkit::CRegExpValidator(64, m_ui.m_pEditName));
    m_ui.m_pLineEditKey->setValidator(new OxelGUIToolkit::CRegExpValidator(16, m_ui.m_pLineEditKey));
    m_ui.m_pEditName->setFocus();

    // The rotation is kept as loaded; the stream media server assignment is read and written back unseen.
    SetRowVisible(m_ui.m_pLabelRotate, m_ui.m_pComboxRotateType, false);
    SetRowVisible(m_ui.m_pCheckBoxUseSMS, m_ui.m_pComboxSMS, false);
    m_ui.m_pBtnSMSMgr->setVisible(false);

    Init();

    connect(m_ui.m_pCheckBoxUseSMS, SIGNAL(stateChanged(int)), this, SLOT(OnUseSMSCheckStateChanged(int)));
    connect(m_ui.m_pBtnSMSMgr, SIGNAL(clicked()), this, SLOT(OnSMSMgrBtnClicked()));
    connect(m_ui.m_pBtnCopy, SIGNAL(clicked()), this, SLOT(OnCopytoClicked()));
}

void CModifyCameraDlg::Init()
{
    QComboBox* protocol = m_ui.m_pComboxProtocal;
    protocol->addItem(tr("TCP"), 0);
    protocol->addItem(tr("UDP"), 1);
    protocol->addItem(tr("MCAST"), 2);
    protocol->addItem(tr("RTSP Over HTTP"), 5);
    protocol->addItem(tr("HRUDP"), 6);

    QComboBox* stream = m_ui.m_pComboxStreamType;
    stream->addItem(tr("Main Stream"), 0);
    stream->addItem(tr("Sub Stream"), 1);
    if (!IsTransport())
    {
        stream->addItem(tr("Third Stream"), 2);
        stream->addItem(tr("Virtual Stream"), 3);
        stream->addItem(tr("Fifth Stream"), 4);
        stream->addItem(tr("Sixth Stream"), 5);
        stream->addItem(tr("Seventh Stream"), 7);
        stream->addItem(tr("Eighth Stream"), 8);
        stream->addItem(tr("Ninth Stream"), 9);
        stream->addItem(tr("Tenth Stream"), 10);
    }

    m_ui.m_pComboxPlaybackStreamType->addItem(tr("Main Stream"), 0);
    m_ui.m_pComboxPlaybackStreamType->addItem(tr("Sub Stream"), 1);

    QComboBox* rotate = m_ui.m_pComboxRotateType;
    rotate->addItem(tr("Normal Playback"), 0);
    rotate->addItem(tr("Left Rotate"), 1);
    rotate->addItem(tr("Right Rotate"), 2);
    rotate->addItem(tr("Reserve Rotate"), 3);

    m_bSupportSMS = false;
    if (CPublicClientController* facade = Facade(); facade != nullptr && !IsTransport() && !IsCloud())
    {
        std::list<tessel::Device::DeviceCategory> types;
        facade->GetSupportDeviceTypeList(types);
        m_bSupportSMS = std::find(types.begin(), types.end(), tessel::Device::STREAM_MEDIA_SERVER) != types.end();
    }
    if (m_bSupportSMS)
    {
        m_ui.m_pComboxSMS->setEnabled(false);
        m_ui.m_pBtnSMSMgr->setEnabled(false);
    }
    else
    {
        SetRowVisible(m_ui.m_pCheckBoxUseSMS, m_ui.m_pComboxSMS, false);
        m_ui.m_pBtnSMSMgr->setVisible(false);
    }

    m_ui.m_pComboxLiveViewMode->addItem(tr("Normal Live View"), 0);
    m_ui.m_pComboxLiveViewMode->addItem(tr("Live View Delay"), 1);
    SetRowVisible(m_ui.m_pLabelLiveViewMode, m_ui.m_pComboxLiveViewMode,
                  SupportModifyLiveMode(m_camera->GetDeviceType()));

    const tessel::IAbstractChannel::QueltChannelCapability capability = m_camera->GetQueltChannelCapability();
    QComboBox* level = m_ui.m_pComboxVideoLevel;
    if (capability.bSupportSmooth)
    {
        level->addItem(tr("Smooth"), 0);
    }
    if (capability.bSupportBalance)
    {
        level->addItem(tr("Balance"), 1);
    }
    if (capability.bSupportHighDefinition)
    {
        level->addItem(tr("High Definition"), 2);
    }
    if (capability.bSupportSuperDefinition)
    {
        level->addItem(tr("Super Definition"), 3);
    }
    m_ui.m_pComboxStreamProtocol->addItem(tr("Private"), 0);
    m_ui.m_pComboxStreamProtocol->addItem(tr("RTSP"), 1);
}

QAbstractItemModel* CModifyCameraDlg::StreamMediaServerModel() const
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    return facade != nullptr ? facade->GetStreamMediaServerMgrModel() : nullptr;
}

void CModifyCameraDlg::SetModifyCamera(const Tamber::CScopedRefptr<tessel::CCamera>& camera)
{
    m_camera = camera;
    if (!m_camera || m_ui.m_pEditName == nullptr)
    {
        setFixedSize(340, m_bSupportSMS ? 323 : 210);
        return;
    }
    if (!IsCloud() && !IsTransport() && m_ui.m_pChanPicFrame != nullptr)
    {
        m_ui.m_pChanPicFrame->SetParam(m_camera);
    }
    m_ui.m_pComboxSMS->clear();
    m_pSMSModel = StreamMediaServerModel();
    if (m_pSMSModel != nullptr)
    {
        m_ui.m_pComboxSMS->setModel(m_pSMSModel);
    }
    GetConnectionParameters();
    ShowConnectionParameters();
    if (IsCloud() || IsTransport())
    {
        setFixedSize(340, m_bSupportSMS ? 323 : 210);
    }
}

void CModifyCameraDlg::GetConnectionParameters()
{
    if (!m_camera)
    {
        return;
    }
    const int protocol = m_camera->GetProtocolType();
    if (protocol == 0 || protocol == 1 || protocol == 2 || protocol == 5 || protocol == 6)
    {
        m_current.iProtocol = protocol;
    }
    const int rotate = m_camera->GetRotateType();
    if (rotate >= 0 && rotate <= 3)
    {
        m_current.iRotateType = rotate;
    }
    const int stream = m_camera->GetStreamType();
    if (stream >= 0 && stream <= 10 && stream != 6)
    {
        m_current.iStreamType = stream;
    }
    const int playback = m_camera->GetPlaybackStreamType();
    if (playback == 0 || playback == 1)
    {
        m_current.iPlaybackStreamType = playback;
    }
    const int mode = m_camera->GetPreviewMode();
    if (mode == 0 || mode == 1)
    {
        m_current.iLiveViewMode = mode;
    }
    m_current.uiSMSID = m_camera->GetSMSID();
    m_current.iUseSMS = m_current.uiSMSID != kNoServer ? 1 : 0;
    const int level = m_camera->GetVideoLevel();
    if (level >= 0 && level <= 3)
    {
        m_current.iVideoLevel = level;
    }
    const int streamProtocol = m_camera->GetStreamProtocolType();
    if (streamProtocol == 0 || streamProtocol == 1)
    {
        m_current.iStreamProtocol = streamProtocol;
    }
    m_baseline = m_current;
}

void CModifyCameraDlg::ShowConnectionParameters()
{
    if (!m_camera || m_ui.m_pEditName == nullptr)
    {
        return;
    }
    CPublicClientController* facade = Facade();
    m_ui.m_pEditName->setEnabled(facade != nullptr &&
                                 facade->CheckOtherOperRight(kModifyNameRight, this, Vistrel::NO_PRIVILEGE_SILENT));
    const bool right = CheckConnectionRight();
    const bool mainOnly = m_camera->GetChannelType() == kMainOnlyChannelType;
    m_ui.m_pComboxProtocal->setEnabled(right);
    m_ui.m_pComboxRotateType->setEnabled(right);
    m_ui.m_pCheckBoxUseSMS->setEnabled(right);
    m_ui.m_pBtnCopy->setEnabled(right);
    m_ui.m_pComboxStreamProtocol->setEnabled(right);
    // The key is a connection parameter too.
    m_ui.m_pLineEditKey->setEnabled(right);
    m_ui.m_pComboxStreamType->setEnabled(right && !mainOnly);
    m_ui.m_pComboxPlaybackStreamType->setEnabled(right && !mainOnly);
    m_ui.m_pComboxLiveViewMode->setEnabled(right && !mainOnly);
    m_ui.m_pComboxVideoLevel->setEnabled(right && IsCloud());
    if (m_bPictureForm)
    {
        SetEnabled(m_ui.m_pRefreshPicBtn, CameraRight(kPictureRight, *m_camera, this));
    }

    Select(m_ui.m_pComboxProtocal, m_current.iProtocol);
    Select(m_ui.m_pComboxStreamType, m_current.iStreamType);
    Select(m_ui.m_pComboxPlaybackStreamType, m_current.iPlaybackStreamType);
    Select(m_ui.m_pComboxRotateType, m_current.iRotateType);
    Select(m_ui.m_pComboxLiveViewMode, m_current.iLiveViewMode);
    Select(m_ui.m_pComboxVideoLevel, m_current.iVideoLevel);
    Select(m_ui.m_pComboxStreamProtocol, m_current.iStreamProtocol);

    if (HasKeyCapability())
    {
        m_strKey = m_strBaselineKey = QString::fromStdString(m_camera->GetStreamKey());
        m_ui.m_pLineEditKey->setText(m_strKey);
        SetRowVisible(m_ui.m_pLabelKey, m_ui.m_pLineEditKey, true);
    }
    else
    {
        SetRowVisible(m_ui.m_pLabelKey, m_ui.m_pLineEditKey, false);
    }

    const bool cloud = IsCloud();
    SetRowVisible(m_ui.m_pLabelVideoLevel, m_ui.m_pComboxVideoLevel, cloud);
    SetRowVisible(m_ui.m_pLabelStreamType, m_ui.m_pComboxStreamType, !cloud);
    SetRowVisible(m_ui.m_pLabelProtocal, m_ui.m_pComboxProtocal, !cloud);
    SetRowVisible(m_ui.m_pLabelStreamProtocol, m_ui.m_pComboxStreamProtocol, !cloud);

    m_bSMSRowMissing = false;
    if (m_bSupportSMS)
    {
        m_ui.m_pCheckBoxUseSMS->setChecked(m_current.iUseSMS != 0);
        m_ui.m_pComboxSMS->setEnabled(right && m_current.iUseSMS != 0);
        int row = -1;
        if (m_pSMSModel != nullptr)
        {
            const QModelIndexList found =
                m_pSMSModel->match(m_pSMSModel->index(0, 0), kServerIDRole, m_current.uiSMSID, 1, Qt::MatchExactly);
            row = found.isEmpty() ? -1 : found.first().row();
        }
        if (row >= 0)
        {
            m_ui.m_pComboxSMS->setCurrentIndex(row);
        }
        m_bSMSRowMissing = row < 0 && m_current.uiSMSID != kNoServer;
    }
}

void CModifyCameraDlg::OnUseSMSCheckStateChanged(int state)
{
    const bool checked = state == Qt::Checked;
    m_ui.m_pComboxSMS->setEnabled(checked);
    CPublicClientController* facade = Facade();
    m_ui.m_pBtnSMSMgr->setEnabled(checked && facade != nullptr &&
                                  facade->CheckOtherOperRight(kStreamServerRight, this, Vistrel::NO_PRIVILEGE_SILENT));
}

void CModifyCameraDlg::GetConfigParameters()
{
    if (m_ui.m_pEditName == nullptr)
    {
        return;
    }
    m_current.iProtocol = Value(m_ui.m_pComboxProtocal, m_baseline.iProtocol);
    m_current.iRotateType = Value(m_ui.m_pComboxRotateType, m_baseline.iRotateType);
    m_current.iStreamType = Value(m_ui.m_pComboxStreamType, m_baseline.iStreamType);
    m_current.iPlaybackStreamType = Value(m_ui.m_pComboxPlaybackStreamType, m_baseline.iPlaybackStreamType);
    // Without the key row there is no key to edit.
    m_strKey = HasKeyCapability() ? m_ui.m_pLineEditKey->text() : m_strBaselineKey;
    m_current.iLiveViewMode = Value(m_ui.m_pComboxLiveViewMode, m_baseline.iLiveViewMode);
    m_current.iVideoLevel = Value(m_ui.m_pComboxVideoLevel, m_baseline.iVideoLevel);
    m_current.iStreamProtocol = Value(m_ui.m_pComboxStreamProtocol, m_baseline.iStreamProtocol);
    if (!m_bSupportSMS)
    {
        return;
    }
    if (m_bSMSRowMissing && m_ui.m_pCheckBoxUseSMS->isChecked())
    {
        // A server the list does not hold stays as it was: the operator cannot see this choice.
        m_current.uiSMSID = m_baseline.uiSMSID;
        m_current.iUseSMS = m_baseline.iUseSMS;
        return;
    }
    m_current.uiSMSID = kNoServer;
    m_current.iUseSMS = 0;
    if (m_ui.m_pCheckBoxUseSMS->isChecked() && m_pSMSModel != nullptr)
    {
        const QModelIndex index = m_pSMSModel->index(m_ui.m_pComboxSMS->currentIndex(), 0);
        const QVariant id = index.isValid() ? index.data(kServerIDRole) : QVariant();
        if (id.isValid())
        {
            m_current.uiSMSID = id.toUInt();
            m_current.iUseSMS = 1;
        }
    }
}

bool CModifyCameraDlg::IsConnectChanged() const
{
    return m_current != m_baseline;
}

bool CModifyCameraDlg::IsKeyChanged() const
{
    return m_strKey != m_strBaselineKey;
}

void CModifyCameraDlg::ShowHint(QWidget* field, const QString& text)
{
    field->setFocus();
    OxelGUIToolkit::CToolTip::ShowText(field->mapToGlobal(QPoint(0, 0)), text, nullptr);
}

void CModifyCameraDlg::OnOKBtnClicked()
{
    if (!m_camera || m_ui.m_pEditName == nullptr)
    {
        reject();
        return;
    }
    const QString name = m_ui.m_pEditName->text().trimmed();
    if (name.isEmpty())
    {
        ShowHint(m_ui.m_pEditName, tr("Name cannot be empty."));
        return;
    }
    const QString key = m_ui.m_pLineEditKey->text();
    static const QRegularExpression kKeyPattern(QStringLiteral("^[0-9A-Za-z]+$"));
    if (!m_ui.m_pLineEditKey->isHidden() && !key.isEmpty() && !kKeyPattern.match(key).hasMatch())
    {
        ShowHint(m_ui.m_pLineEditKey, tr("Only the numeric and letter are valid."));
        return;
    }
    const bool cloudChannel = m_camera->GetChannelType() == kCloudChannelType;
    const auto* cloudCamera = dynamic_cast<const tessel::CQueltCamera*>(m_camera.get());
    if (cloudChannel && cloudCamera != nullptr && (key != m_strBaselineKey || key.isEmpty()) &&
        !cloudCamera->IsStreamKeyCorrect(key.toStdString()))
    {
        ShowHint(m_ui.m_pLineEditKey, tr("Stream key is not correct."));
        return;
    }

    GetConfigParameters();
    // Without the connection right nothing of the connection is written; the name goes to the opener.
    const bool right = CheckConnectionRight();
    QStringList failed;
    if (m_copyTargets.empty() || !right)
    {
        const bool changed = right && (IsConnectChanged() || IsKeyChanged());
        const bool nameChanged = name != m_strGivenName;
        if (!changed)
        {
            if (nameChanged)
            {
                accept();
            }
            else
            {
                reject();
            }
            return;
        }
        if (!Save())
        {
            failed << QString::fromStdString(m_camera->GetCameraName());
        }
    }
    else
    {
        CopyConnectParameters(failed);
        m_copyTargets.clear();
    }

    Vistrel::CInformationMgr* notices = OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
    if (failed.isEmpty())
    {
        notices->ShowInformationAtScreenRightBottom(
            cloudChannel && IsKeyChanged() ? tr("Saving succeeded.")
                                           : tr("Save successful. It will take effect after reconnecting."),
            this);
        m_baseline = m_current;
        m_strBaselineKey = m_strKey;
        accept();
        return;
    }
    QString text = tr("Modify camera connection parameters failed, failed list:");
    for (const QString& camera : failed)
    {
        text += "\n" + camera;
    }
    notices->ShowInfoAtRightBottomANDAddEvent(text, this);
}

bool CModifyCameraDlg::Save()
{
    if (!m_camera)
    {
        return false;
    }
    tessel::CCamera& camera = *m_camera;
    bool ok = camera.SetProtocolType(MapProtocol(m_current.iProtocol));
    const tessel::Stream::StreamType stream = MapStreamType(m_current.iStreamType);
    ok = camera.SetStreamType(stream) && ok;
    ok = SetStreamDispType(camera, stream) && ok;
    ok = camera.SetPlaybackStreamType(MapPlaybackStreamType(m_current.iPlaybackStreamType)) && ok;
    ok = camera.SetRotateType(MapRotate(m_current.iRotateType)) && ok;
    if (SupportModifyLiveMode(camera.GetDeviceType()))
    {
        ok = camera.SetPreviewMode(MapPreviewMode(m_current.iLiveViewMode)) && ok;
    }
    ok = camera.SetStreamProtocolType(MapStreamProtocol(m_current.iStreamProtocol)) && ok;
    if (HasKeyCapability())
    {
        ok = camera.SetStreamKey(m_strKey.toStdString(), false) && ok;
    }
    if (IsCloud())
    {
        ok = camera.SetVideoLevel(MapVideoLevel(m_current.iVideoLevel)) && ok;
    }
    if (m_bSupportSMS)
    {
        ok = camera.SetSMSID(m_current.uiSMSID) && ok;
    }
    return ok;
}

bool CModifyCameraDlg::CopyTo(tessel::CCamera& target)
{
    const int channelType = target.GetChannelType();
    bool ok = target.SetProtocolType(MapProtocol(m_current.iProtocol));
    ok = target.SetRotateType(MapRotate(m_current.iRotateType)) && ok;
    ok = target.SetStreamProtocolType(MapStreamProtocol(m_current.iStreamProtocol)) && ok;
    if (channelType == kMainOnlyChannelType)
    {
        ok = target.SetStreamType(tessel::Stream::MAIN_STREAM) && ok;
        ok = SetStreamDispType(target, tessel::Stream::MAIN_STREAM) && ok;
        ok = target.SetPlaybackStreamType(tessel::Stream::MAIN_STREAM) && ok;
    }
    else
    {
        const tessel::Stream::StreamType stream = MapStreamType(m_current.iStreamType);
        ok = target.SetStreamType(stream) && ok;
        ok = SetStreamDispType(target, stream) && ok;
        ok = target.SetPlaybackStreamType(MapPlaybackStreamType(m_current.iPlaybackStreamType)) && ok;
    }
    const bool liveMode = SupportModifyLiveMode(target.GetDeviceType()) && channelType != kMainOnlyChannelType;
    ok = target.SetPreviewMode(liveMode ? MapPreviewMode(m_current.iLiveViewMode) : tessel::Stream::PREVIEW_NORMAL) &&
         ok;

    const bool keys = (target.GetSupport2() & kStreamKeyCapability) != 0 && HasKeyCapability();
    if (keys)
    {
        const std::string key = m_strKey.toStdString();
        const auto* cloudTarget = dynamic_cast<const tessel::CQueltCamera*>(&target);
        if (channelType == kCloudChannelType && cloudTarget != nullptr)
        {
            if (target.GetDeviceID() == m_camera->GetDeviceID() && target.GetPluginID() == m_camera->GetPluginID())
            {
                ok = target.SetStreamKey(key, false) && ok;
            }
            else if (!(target.GetStreamKey() == key && !key.empty()))
            {
                ok = cloudTarget->IsStreamKeyCorrect(key) && target.SetStreamKey(key, false) && ok;
            }
        }
        else if (channelType != kCloudChannelType)
        {
            ok = target.SetStreamKey(key, false) && ok;
        }
    }
    if (m_bSupportSMS)
    {
        ok = target.SetSMSID(m_current.uiSMSID) && ok;
    }
    if (static_cast<int>(target.GetDeviceCategoty()) == kCloudCategory)
    {
        ok = target.SetVideoLevel(MapVideoLevel(m_current.iVideoLevel)) && ok;
    }
    return ok;
}

void CModifyCameraDlg::CopyConnectParameters(QStringList& failed)
{
    if (!Save())
    {
        failed << QString::fromStdString(m_camera->GetCameraName());
    }
    for (const unsigned int id : m_copyTargets)
    {
        const Tamber::CScopedRefptr<tessel::CCamera> target =
            m_pGroupMgr->FindCameraByID(id, CGroupMgrInterface::kAnyGroup);
        if (!target)
        {
            continue;
        }
        const QString name = QString::fromStdString(target->GetCameraName());
        if (!CameraRight(kConnectionRight, *target, this))
        {
            failed << name;
            continue;
        }
        if (!CopyTo(*target))
        {
            failed << name;
            continue;
        }
        if (CPublicClientController* facade = Facade())
        {
            facade->WriteEncodeCameraManageLog(static_cast<CPublicClientController::LogType>(kCopyLog),
                                               target->ToStruct());
        }
    }
}

void CModifyCameraDlg::OnCopytoClicked()
{
    if (!m_camera)
    {
        return;
    }
    auto* dialog = new CCopytoDlg(OxelGUIToolkit::ConvertToUnicode(m_camera->GetCameraName().c_str()), this);
    dialog->HideCopyItems();
    auto* checked = new CCheckedEncodeGroupModel(nullptr);
    auto* filter = new OxelGUIToolkit::CSecondarySortFilterModel(this);
    filter->setDynamicSortFilter(true);
    filter->setFilterKeyColumn(0);
    filter->SetFilterMode(OxelGUIToolkit::CSortFilterModel::HideMatching);
    filter->setFilterRole(676);
    filter->setFilterRegExp(QRegExp("^" + QString::number(m_camera->GetID()) + "$", Qt::CaseSensitive));
    filter->SetSecondaryFilterRole(670);
    filter->SetSecondaryFilterRegExp(IsTransport() ? QStringLiteral("1") : QStringLiteral("0"));
    filter->setSourceModel(checked);
    dialog->SetCopyTreeModel(filter);
    if (dialog->exec() == QDialog::Accepted)
    {
        m_copyTargets = checked->GetCheckedCameras();
    }
    filter->setSourceModel(nullptr);
    delete filter;
    delete checked;
    delete dialog;
}

void CModifyCameraDlg::OnSMSMgrBtnClicked()
{
    OxelGUIToolkit::CBaseDialog dialog(this);
    dialog.SetTitle(tr("Stream Media Server Management"));
    dialog.SetCloseBtnVisible(true);
    dialog.SetContentWnd(new CSMSManage(&dialog));
    dialog.setFixedSize(800, 600);
    dialog.exec();
}

void CModifyCameraDlg::OnRefreshChanPicBtn()
{
    if (!m_bPictureForm || !m_camera)
    {
        return;
    }
    if (CameraRight(kPictureRight, *m_camera, this))
    {
        m_ui.m_pChanPicFrame->RefreshChanPic();
    }
    ShowChanPic();
}

void CModifyCameraDlg::ShowChanPic()
{
    if (m_bPictureForm && m_ui.m_pChanPicFrame != nullptr)
    {
        m_ui.m_pChanPicFrame->ShowChanPic();
    }
}

void CModifyCameraDlg::showEvent(QShowEvent* event)
{
    if (SupportCapture() && m_bPictureForm)
    {
        ShowChanPic();
        QTimer::singleShot(800, this, &CModifyCameraDlg::OnRefreshChanPicBtn);
    }
    OxelGUIToolkit::CBaseDialogWithBottom::showEvent(event);
}

void CModifyCameraDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        OnOKBtnClicked();
        return;
    default:
        OxelGUIToolkit::CBaseDialogWithBottom::keyPressEvent(event);
    }
}
