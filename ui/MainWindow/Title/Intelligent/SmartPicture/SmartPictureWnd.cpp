// The window's construction, its controls by type, the camera tree with the capabilities it reads, the search
// type and the ends of the search thread.

#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/MaxButtonStyle.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartSearchCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/WrappedButtonText.h"
#include "ui/Public/PublicWidget/DataTransPublic.h"
#include "ui/Public/PublicWidget/FontStepDown.h"

#include "controller/Plugin/PluginManager.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <Cravel/ConfigCapXML.h>
#include <Cravel/JsonCapApp.h>
#include <DaxoSDK/DaxoConfig.h>
#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/IntValidator.h>
#include <OxelGUIToolkit/PicDataModel.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/SecondarySortFilterModel.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Error.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>

#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtGui/QFontInfo>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyleOptionComboBox>

#include <algorithm>
#include <functional>
#include <utility>

namespace
{
using Config = Vistrel::CClientConfigManager;

constexpr int kChineseLanguage = 1;
constexpr int kFilterRole = 670;
constexpr int kSecondaryFilterRole = 719;
constexpr unsigned int kDeviceConfigCommand = 1100;
constexpr int kClassRangeFirst = 151;
constexpr int kClassRangeLast = 200;

bool IsChinese()
{
    return OxelGUIToolkit::CUiSingleton<Config>::Instance()->GetClientLanguage() == kChineseLanguage;
}

// One model per picture list, owned by the window as its children are.
OxelGUIToolkit::CPicDataModel* NewPicModel(QObject* owner)
{
    auto* holder = new QObject(owner);
    auto* model = new OxelGUIToolkit::CPicDataModel;
    QObject::connect(holder, &QObject::destroyed, [model] { delete model; });
    return model;
}

// Steps a field's font down (from above 7 points, the last step whole) until its whole text fits the width its
// layout gives: the condition panel's fixed width leaves less room than some fonts need.
class CTextFit : public QObject
{
public:
    // Whether the field's text fits it in that font.
    using Fits = std::function<bool(const QWidget& field, const QFont& font)>;

    CTextFit(QObject* parent, Fits fits) : QObject(parent), m_fits(std::move(fits)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* field = qobject_cast<QWidget*>(watched);
        if (field == nullptr || event->type() != QEvent::Resize)
        {
            return false;
        }
        // The skin gives the field its own font; steps start from that one each time.
        const char kBaseFont[] = "fitBaseFont";
        if (!field->property(kBaseFont).isValid())
        {
            field->setProperty(kBaseFont, field->font());
        }
        QFont font = field->property(kBaseFont).value<QFont>();
        const qreal points = QFontInfo(font).pointSizeF();
        font.setPointSizeF(points);
        Tessel::StepFontDown(font, points, Tessel::LastFontStep::Whole,
                             [&](const QFont& candidate) { return m_fits(*field, candidate); });
        if (font != field->font())
        {
            field->setFont(font);
        }
        return false;
    }

private:
    Fits m_fits;
};

// A time field's line: two pixels of the line's own margin on each side, and one for the cursor.
bool LineFits(const QWidget& field, const QFont& font)
{
    const auto& line = static_cast<const QLineEdit&>(field);
    return QFontMetrics(font).horizontalAdvance(line.text()) + 5 <= line.width();
}

// An attribute combo box: every item within the box's text field beside its arrow.
bool ComboFits(const QWidget& field, const QFont& font)
{
    const auto& combo = static_cast<const QComboBox&>(field);
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    const int room =
        combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).width();
    const QFontMetrics metrics(font);
    for (int i = 0; i < combo.count(); ++i)
    {
        // Two pixels of the field's own margin on each side.
        if (metrics.horizontalAdvance(combo.itemText(i)) + 4 > room)
        {
            return false;
        }
    }
    return true;
}
} // namespace

CSmartPictureWnd::CSmartPictureWnd(Tessel::SmartPictureType type, QWidget* parent) : QFrame(parent), m_eType(type)
{
    Tessel::EnsureSmartPictureResources();
    m_paramFaceSearch.iRes2 = -1;
    m_paramFaceSearch.iRes3 = -1;
    m_paramVehicleSearch.iRes1 = -1;
    m_paramVehicleSearch.iRes2 = -1;
    m_paramBehaviorSearch.iRes3 = -1;
    m_paramBehaviorSearch.iRes4 = -1;

    ui.setupUi(this);
    // A comparison result's line (camera, person, attributes, similarity) is longer than the panel is wide.
    ui.m_pLabelHumanMode->setWordWrap(true);
    // It wraps in the width the column has: a longer line must not widen the column over the result list, whose
    // tiles would then no longer fit five a row.
    QSizePolicy line = ui.m_pLabelHumanMode->sizePolicy();
    line.setHorizontalPolicy(QSizePolicy::Ignored);
    ui.m_pLabelHumanMode->setSizePolicy(line);
    // The column's width beside the button is the line's, also where no button is shown.
    ui.gridLayout_2->setColumnStretch(0, 1);
    InitControls();
    InitControlsWithType(type);

    connect(ui.m_pBtn_SelectPicture, &QPushButton::clicked, this, &CSmartPictureWnd::OnSelectPicture);
    connect(ui.m_pCheckBoxByPicture, &QCheckBox::clicked, this, &CSmartPictureWnd::OnCheckBoxByFaceClicked);
    connect(ui.m_pCheckBoxHumanMode, &QCheckBox::clicked, this, &CSmartPictureWnd::OnCheckBoxHumanModeClicked);
    connect(ui.m_pSearchBtn, &QPushButton::clicked, this, &CSmartPictureWnd::OnSearchBtnClicked);
    connect(ui.m_pBtn_SelectAll, &QPushButton::clicked, this, &CSmartPictureWnd::OnSelectAllBtnClicked);
    connect(ui.m_pBtn_Export, &QPushButton::clicked, this, &CSmartPictureWnd::OnExportBtnClicked);
    connect(ui.m_pBtn_Return, &QPushButton::clicked, this, &CSmartPictureWnd::OnReturnBtnClicked);
    connect(ui.m_pBtn_PicExport, &QPushButton::clicked, this, &CSmartPictureWnd::OnPictureExportBtnClicked);
    connect(ui.m_pFrame_PictureResult, &OxelGUIToolkit::CPicLabelList::SignalPicLabelClickedWithLsh, this,
            &CSmartPictureWnd::OnPictrueClicked);
    connect(ui.m_pFrame_PictureResult, &OxelGUIToolkit::CPicLabelList::SignalPicCheckStateChanged, this,
            &CSmartPictureWnd::OnSignalPicCheckStateChanged);
    connect(ui.m_pFrame_PictureResult, &OxelGUIToolkit::CPicLabelList::SignalPicButtonPushed, this,
            &CSmartPictureWnd::OnSignalPicButtonClicked);
    connect(ui.m_pFrame_BigPicture, &CSmartPicturePlayWnd::SignalMaxBtnClicked, this,
            &CSmartPictureWnd::OnSignalDoubleClicked);
    connect(ui.m_pFrameBigPicture, &CBigPictureFrame::SignalMaxBtnClicked, this,
            &CSmartPictureWnd::OnSignalDoubleClicked);
    connect(ui.m_pBtnSecondSearch, &QPushButton::clicked, this, &CSmartPictureWnd::OnSecondSearchBtnClicked);
    connect(ui.m_pBtn_Download, &QPushButton::clicked, this, &CSmartPictureWnd::OnDownloadBtnClicked);
    connect(ui.m_pBtn_CurrentPage, &QPushButton::clicked, this, &CSmartPictureWnd::OnDownloadBtnClicked);
    connect(ui.m_pMoreBtn, &QPushButton::clicked, this, &CSmartPictureWnd::OnMoreBtnClicked);

    ui.m_pPageController->InitPageInfo(1, 0);

    ui.m_pLocationViewWidget->SetView(ui.m_pCameraTreeView);
    ui.m_pCameraTreeView->setHeaderHidden(true);
    ui.m_pCameraTreeView->m_nCountNodeType = 1;

    tessel::CPluginManager* plugins = Tamber::CSingleton<tessel::CPluginManager>::Instance();
    m_pCameraModel =
        new Tessel::CSmartSearchCameraModel(plugins != nullptr ? plugins->GetIGroupManager() : nullptr, this, type);

    m_pCameraFilterModel = new OxelGUIToolkit::CSecondarySortFilterModel(this);
    m_pCameraFilterModel->setDynamicSortFilter(true);
    m_pCameraFilterModel->setFilterRole(kFilterRole);
    m_pCameraFilterModel->setFilterRegExp(QStringLiteral("0"));
    m_pCameraFilterModel->SetSecondaryFilterRole(kSecondaryFilterRole);
    m_pCameraFilterModel->SetSecondaryFilterRegExp(QStringLiteral("0|1"));
    m_pCameraFilterModel->setSourceModel(m_pCameraModel);
    ui.m_pCameraTreeView->setModel(m_pCameraFilterModel);
    connect(m_pCameraModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CSmartPictureWnd::OnRowsAboutToBeRemoved);
    m_pCameraModel->setHeaderData(0, Qt::Horizontal, 129, Qt::TextAlignmentRole);

    m_pSearchController = new tessel::CSmartImageSearchController(this);
    connect(m_pSearchController, &tessel::CSmartImageSearchController::SignalSearchFileStart, this,
            &CSmartPictureWnd::OnSearchFileStart);
    connect(m_pSearchController, &tessel::CSmartImageSearchController::SignalSearchFileComplete, this,
            &CSmartPictureWnd::OnSearchFileComplete);

    ui.m_pStartTime->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0, 0)));
    ui.m_pEndTime->setDateTime(QDateTime(QDate::currentDate(), QTime(23, 59, 59)));

    m_listResultPixmaps.clear();
    m_vecResultHeads.clear();

    m_pImportTimer = new QTimer(this);
    connect(m_pImportTimer, &QTimer::timeout, this, &CSmartPictureWnd::OnImportTimer);

    m_uploadResult.fill(0);
    m_eType = type;

    ui.m_pFrame_PictureResult->SetPictureShowType(true);
    ui.m_pFrame_PictureFace->SetSupportMultiSel(false);

    connect(&m_searchThread, &QThread::finished, this, &CSmartPictureWnd::OnSearchFinished);
    connect(&m_searchThread, &Tessel::CSearchThread::SignalErrorStop, this, &CSmartPictureWnd::OnSearchErrorType);
    connect(ui.m_pCameraTreeView, &Tessel::CCheckBoxHeatMapGroupView::SignalSendModelIndex, this,
            &CSmartPictureWnd::OnCameraTreeIndexSelected);
    connect(ui.m_pSearchTypeCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CSmartPictureWnd::OnChangeSearchType);

    if (Tessel::CDataTransPublic::Current() == nullptr)
    {
        Tessel::CDataTransPublic::Instance(this);
    }
}

CSmartPictureWnd::~CSmartPictureWnd()
{
    m_searchThread.wait();
    m_downloadThread.stop();
    m_downloadThread.wait();
    delete[] m_pSearchPicBuffer;
    delete[] m_pCapturePicBuffer;
    delete[] m_pLibraryPicBuffer;
}

void CSmartPictureWnd::InitControls()
{
    for (OxelGUIToolkit::CPicLabelList* list : {ui.m_pFrame_PictureFace, ui.m_pFrame_PictureResult})
    {
        list->SetPictureSize(95, 120);
        list->SetModel(NewPicModel(this));
    }
    // Tiles of (W - 25) / 5 leave 25 pixels for the six gaps of a row of five.
    ui.m_pFrame_PictureResult->SetSpacing(4);
    ui.m_pBtnSecondSearch->hide();
    ui.m_pLineEdit_Plate->setValidator(new OxelGUIToolkit::CRegExpValidator(16, ui.m_pLineEdit_Plate));
    ui.m_pStartTime->setTime(QTime(0, 0, 0));
    ui.m_pEndTime->setTime(QTime(23, 59, 59));
    ui.m_pLabelEventType->hide();
    ui.m_pComboBoxEventType->hide();
    ui.m_pLineEdit_PicSimilarity->setValidator(new OxelGUIToolkit::CIntValidator(0, 100, ui.m_pLineEdit_PicSimilarity));
    ui.m_pLineEdit_PicSimilarity->setToolTip(QFrame::tr("Similarity ranges from 0 to 100"));
    ui.m_pLineEdit_PicSimilarity->setText(QStringLiteral("40"));
    ui.m_pBtn_SelectAll->hide();
    ui.m_pBtn_Export->hide();
    ui.m_pBtn_Return->hide();
    ui.m_pBtn_PicExport->show();
    ui.m_pBtn_PicExport->setEnabled(false);
    ui.m_pBtnSecondSearch->setEnabled(false);
    ui.m_pFrameBigPicture->SetMaxBtnVisible(true);
    ui.m_pCheckBoxHumanFalse->hide();
    ui.m_pCheckBoxVehicleType->hide();

    Tessel::CDataTransPublic* texts = Tessel::CDataTransPublic::Instance(this);
    texts->InitAgeGroupComboBox(ui.m_pComboBoxAge);
    texts->InitGenderComboBox(ui.m_pComboBoxGender);
    texts->InitTopColorComboBox(ui.m_pComboBoxColor);
    texts->InitGlassComboBox(ui.m_pComboBoxGlass);
    texts->InitBagComboBox(ui.m_pComboBoxBag);
    texts->InitRideComboBox(ui.m_pComboBoxRide);
    texts->InitAgeGroupComboBox(ui.m_pComboBoxFaceAge);
    texts->InitGenderComboBox(ui.m_pComboBoxFaceGender);
    texts->InitGlassComboBox(ui.m_pComboBoxFaceGlass);
    texts->InitSmileComboBox(ui.m_pSmileComboBox);
    texts->InitMaskComboBox(ui.m_pComboBoxMask);

    ui.m_pSearchTypeLabel->hide();
    ui.m_pSearchTypeCmb->hide();
    // Filling the combo box emits its index change before the window listens.
    const QSignalBlocker blocker(ui.m_pSearchTypeCmb);
    ui.m_pSearchTypeCmb->AddItem(QFrame::tr("EventType"), QFrame::tr("EventType"), QStringLiteral("EventType"));
    ui.m_pSearchTypeCmb->AddItem(QFrame::tr("Picture"), QFrame::tr("Picture"), QStringLiteral("Picture"));
    ui.m_pSearchTypeCmb->AddItem(QFrame::tr("Person Name"), QFrame::tr("Person Name"), QStringLiteral("Name"));
    if (IsChinese())
    {
        ui.m_pSearchTypeCmb->AddItem(QFrame::tr("Facial Features"), QFrame::tr("Facial Features"),
                                     QStringLiteral("Facial Features"));
    }
    ui.m_pSearchTypeCmb->setCurrentIndex(0);

    ui.m_pNameLabel->hide();
    ui.m_pNameLineEdit->hide();
    ui.m_pNameLineEdit->setValidator(new OxelGUIToolkit::CRegExpValidator(32, ui.m_pNameLineEdit));
    ui.m_pSearchNumLabel->hide();
    ui.m_pSearchNumLineEdit->hide();
    ui.m_pSearchNumLineEdit->setText(QStringLiteral("1000"));
    ui.m_pSearchNumLineEdit->setValidator(new OxelGUIToolkit::CIntValidator(0, 2147483647, ui.m_pSearchNumLineEdit));
    ui.m_pSearchNumLineEdit->setToolTip(QFrame::tr("Optional. If specified, it should be between 0 and 2147483647."));
    ui.m_pBtn_CurrentPage->hide();
    ui.m_pBtn_Download->hide();
    ui.m_pMoreBtn->hide();
    // The result buttons keep their fixed size, so longer texts go on two lines; the condition panel's fixed width
    // wraps its longest label.
    Tessel::CWrappedButtonText::Apply({ui.m_pBtn_SelectAll, ui.m_pBtn_Export, ui.m_pBtn_Return, ui.m_pBtn_PicExport,
                                       ui.m_pBtnSecondSearch, ui.m_pBtn_CurrentPage, ui.m_pBtn_Download});
    ui.m_pSearchNumLabel->setWordWrap(true);
    FitConditionTexts();
    HidePropertyByLanguage();
}

void CSmartPictureWnd::FitConditionTexts()
{
    auto* lines = new CTextFit(this, LineFits);
    for (QDateTimeEdit* edit :
         {static_cast<QDateTimeEdit*>(ui.m_pStartTime), static_cast<QDateTimeEdit*>(ui.m_pEndTime)})
    {
        if (auto* line = edit->findChild<QLineEdit*>())
        {
            line->installEventFilter(lines);
        }
    }
    // The attribute pages set two boxes side by side in the narrow panel.
    auto* combos = new CTextFit(this, ComboFits);
    for (QComboBox* combo : {ui.m_pComboBoxAge, ui.m_pComboBoxGender, ui.m_pComboBoxGlass, ui.m_pComboBoxColor,
                             ui.m_pComboBoxBag, ui.m_pComboBoxRide, ui.m_pComboBoxFaceAge, ui.m_pComboBoxFaceGender,
                             ui.m_pComboBoxFaceGlass, ui.m_pSmileComboBox, ui.m_pComboBoxMask})
    {
        combo->installEventFilter(combos);
    }
}

void CSmartPictureWnd::InitControlsWithType(Tessel::SmartPictureType type)
{
    switch (type)
    {
    case Tessel::SMART_PICTURE_FACE:
        m_nSearchKind = 0;
        break;
    case Tessel::SMART_PICTURE_BEHAVIOR:
        m_nSearchKind = 2;
        break;
    case Tessel::SMART_PICTURE_VEHICLE:
        m_nSearchKind = 1;
        break;
    case Tessel::SMART_PICTURE_HUMAN:
        m_nSearchKind = 3;
        break;
    default:
        break;
    }
    switch (m_nSearchKind)
    {
    case 0:
    {
        ui.m_pSearchTypeLabel->show();
        ui.m_pSearchTypeCmb->show();
        ui.m_pLabelEventType->show();
        ui.m_pComboBoxEventType->show();
        ui.m_pComboBoxEventType->clear();
        ui.m_pComboBoxEventType->AddItem(QFrame::tr("All"), QFrame::tr("All"), QStringLiteral("unlimit"));
        ui.m_pComboBoxEventType->AddItem(QFrame::tr("Face Picture Comparison"), QFrame::tr("Face Picture Comparison"),
                                         QStringLiteral("faceContrast"));
        ui.m_pComboBoxEventType->AddItem(QFrame::tr("Stranger Detection Alarm"), QFrame::tr("Stranger Detection Alarm"),
                                         QStringLiteral("whiteFaceContrast"));
        ui.m_pComboBoxEventType->setCurrentIndex(0);
        ui.stackedWidget->hide();
        ui.m_pCheckBoxByPicture->hide();
        ui.m_pCheckBoxHumanMode->hide();
        ui.m_pCheckBoxHumanFalse->hide();
        ui.label_7->hide();
        ui.m_pLineEdit_Plate->hide();
        ui.m_pLabelHumanMode->hide();
        ui.m_pSearchNumLabel->hide();
        ui.m_pSearchNumLineEdit->hide();
        ui.m_pLineEdit_PicSimilarity->setText(QStringLiteral("80"));
        OnCheckBoxByFaceClicked();
        break;
    }
    case 2:
        ui.m_pLabelEventType->hide();
        ui.m_pComboBoxEventType->hide();
        ui.stackedWidget->setCurrentWidget(ui.m_pPage_Behavior);
        ui.stackedWidget->hide();
        ui.stackedWidget->resize(ui.stackedWidget->width(), 30);
        ui.m_pCheckBoxByPicture->hide();
        ui.m_pCheckBoxHumanMode->hide();
        ui.m_pCheckBoxHumanFalse->hide();
        ui.label_7->hide();
        ui.m_pLineEdit_Plate->hide();
        ui.m_pLabelHumanMode->hide();
        ui.m_pBtnSecondSearch->hide();
        break;
    case 1:
        ui.m_pLabelEventType->hide();
        ui.m_pComboBoxEventType->hide();
        ui.stackedWidget->setCurrentWidget(ui.m_pPage_Vechicle);
        ui.stackedWidget->hide();
        ui.stackedWidget->resize(ui.stackedWidget->width(), 55);
        ui.m_pCheckBoxByPicture->hide();
        ui.m_pCheckBoxHumanMode->hide();
        ui.m_pCheckBoxHumanFalse->hide();
        ui.label_7->show();
        ui.m_pLineEdit_Plate->show();
        ui.m_pLabelHumanMode->hide();
        ui.m_pBtnSecondSearch->hide();
        break;
    case 3:
        ui.m_pComboBoxEventType->clear();
        ui.m_pLabelEventType->hide();
        ui.m_pComboBoxEventType->hide();
        ui.stackedWidget->setCurrentWidget(ui.m_pPage_FaceWithPicture);
        ui.stackedWidget->show();
        ui.m_pCheckBoxByPicture->show();
        ui.m_pCheckBoxHumanMode->show();
        ui.m_pCheckBoxByPicture->setChecked(true);
        ui.m_pCheckBoxHumanMode->setChecked(false);
        ui.m_pCheckBoxHumanFalse->setChecked(false);
        ui.m_pPage_Human->setEnabled(false);
        ui.label_7->hide();
        ui.m_pLineEdit_Plate->hide();
        ui.m_pLabelHumanMode->hide();
        ui.m_pSearchNumLabel->show();
        ui.m_pSearchNumLineEdit->show();
        ui.m_pLineEdit_PicSimilarity->setText(QStringLiteral("50"));
        break;
    default:
        break;
    }
    HidePropertyByLanguage();
}

void CSmartPictureWnd::HidePropertyByLanguage()
{
    if (!IsChinese())
    {
        ui.m_pCheckBoxHumanMode->hide();
        ui.m_pLabelHumanMode->hide();
        ui.m_pMoreBtn->hide();
    }
}

void CSmartPictureWnd::OnCameraTreeIndexSelected(const QModelIndex&)
{
    m_vecCheckedCameras.clear();
    m_pCameraModel->GetCheckedCameraStructs(m_vecCheckedCameras);
    OnCameraTreeIndexChanged(QModelIndex());
}

void CSmartPictureWnd::OnCameraTreeClicked(const QModelIndex&)
{
    GetDeviceAbility();
}

void CSmartPictureWnd::GetDeviceAbility()
{
    if (m_vecCheckedCameras.isEmpty())
    {
        return;
    }
    m_pCurrentCamera = m_pCameraModel->FindCameraByCameraID(m_vecCheckedCameras.first().uiCameraID);
    if (m_pCurrentCamera == nullptr)
    {
        return;
    }
    const int user = m_pCurrentCamera->GetUserID();
    const int channel = m_pCurrentCamera->GetChannelNo();
    // A device says it lacks a capability by failing its read: the record then offers nothing, rather than
    // what the previously chosen camera offered.
    unsigned int error = 0;
    if (!Cravel::JpegCaptureAbility::GetJpegCaptureAbility(m_capJpegCapture, error, user, channel, std::string()))
    {
        Tamber::Error::SetLastError(1, static_cast<int>(error));
        m_capJpegCapture = Cravel::JpegCaptureAbility(std::string());
    }
    if (m_nSearchKind == 3)
    {
        error = 0;
        if (Cravel::ConfigCapXML::GetIntelliCap(m_capIntelli, error, user))
        {
            m_bHumanSearchSupported = m_capIntelli.supportHumanMultiChannel;
        }
        else
        {
            Tamber::Error::SetLastError(1, static_cast<int>(error));
            m_capIntelli = Cravel::IntelliCap(std::string());
            m_bHumanSearchSupported = false;
        }
    }
    if (m_nSearchKind == 0)
    {
        error = 0;
        if (!Cravel::FDLibCapAbility::GetFDLibCapAbility(m_capFDLib, m_capFaceDataLibrary, error, user, channel,
                                                         std::string()))
        {
            Tamber::Error::SetLastError(1, static_cast<int>(error));
            m_capFDLib = Cravel::FDLibCapAbility(std::string());
            m_capFaceDataLibrary = Cravel::FaceDataLibraryCap(std::string());
        }
        error = 0;
        if (!Cravel::JsonCapApp::GetCaptureSearchCapability(m_capCaptureSearch, error, user))
        {
            Tamber::Error::SetLastError(1, static_cast<int>(error));
            m_capCaptureSearch = Cravel::CaptureSearchCapbility(std::string());
        }
    }
}

void CSmartPictureWnd::OnCameraTreeIndexChanged(const QModelIndex&)
{
    GetDeviceAbility();
    if (m_nSearchKind == 1 || m_nSearchKind == 2)
    {
        ui.m_pCheckBoxByPicture->hide();
        ui.stackedWidget->hide();
        ui.m_pFrame_PictureFace->hide();
        ui.m_pBtn_SelectPicture->hide();
        ui.label_11->hide();
        ui.m_pLineEdit_PicSimilarity->hide();
        ui.m_pLabelEventType->hide();
        ui.m_pComboBoxEventType->hide();
        return;
    }
    if (m_nSearchKind == 0)
    {
        if (!m_capJpegCapture.bPictureSearch)
        {
            ui.stackedWidget->hide();
        }
        else
        {
            ui.stackedWidget->show();
            const std::pair<QWidget*, QWidget*> pairs[] = {{ui.m_pLabelFaceAge, ui.m_pComboBoxFaceAge},
                                                           {ui.m_pLabelFaceGlass, ui.m_pComboBoxFaceGlass},
                                                           {ui.m_pLabelFaceGender, ui.m_pComboBoxFaceGender},
                                                           {ui.m_pSmilelabel, ui.m_pSmileComboBox}};
            const bool lists[] = {!m_capCaptureSearch.vecAgeGroups.empty(), !m_capCaptureSearch.vecGlasses.empty(),
                                  !m_capCaptureSearch.vecGenders.empty(), !m_capCaptureSearch.vecSmiles.empty()};
            bool anyShown = false;
            for (std::size_t i = 0; i < 4; ++i)
            {
                pairs[i].first->setVisible(lists[i]);
                pairs[i].second->setVisible(lists[i]);
                anyShown = anyShown || lists[i];
            }
            if (anyShown && ui.m_pSearchTypeCmb->count() <= 3)
            {
                ui.m_pSearchTypeCmb->AddItem(QFrame::tr("Facial Features"), QFrame::tr("Facial Features"),
                                             QStringLiteral("Facial Features"));
            }
            else if (!anyShown && ui.m_pSearchTypeCmb->count() >= 4)
            {
                ui.m_pSearchTypeCmb->setCurrentIndex(0);
                ui.m_pSearchTypeCmb->removeItem(3);
            }
        }
    }
    if (m_nSearchKind == 3)
    {
        if (m_capIntelli.bHumanEventTypes)
        {
            m_bHumanEventTypeSupported = true;
            ui.m_pComboBoxEventType->clear();
            for (const std::string& keyword : m_capIntelli.vecHumanEventTypes)
            {
                if (keyword == "unlimit")
                {
                    ui.m_pComboBoxEventType->AddItem(QFrame::tr("All"), QFrame::tr("All"), QStringLiteral("unlimit"));
                }
                else if (keyword == "humanRecognition")
                {
                    ui.m_pComboBoxEventType->AddItem(QFrame::tr("HumanRecognition"), QFrame::tr("HumanRecognition"),
                                                     QStringLiteral("humanRecognition"));
                }
            }
            if (ui.m_pCheckBoxHumanMode->isChecked())
            {
                ui.m_pLabelEventType->show();
                ui.m_pComboBoxEventType->show();
                // A device that lists a single event type has no second item: its one item stays chosen, so
                // the search never goes out with an empty event type.
                ui.m_pComboBoxEventType->setCurrentIndex(ui.m_pComboBoxEventType->count() > 1 ? 1 : 0);
            }
            else
            {
                ui.m_pLabelEventType->hide();
                ui.m_pComboBoxEventType->hide();
            }
        }
        else
        {
            m_bHumanEventTypeSupported = false;
            ui.m_pLabelEventType->hide();
            ui.m_pComboBoxEventType->hide();
        }
        if (m_capIntelli.bHumanAttributes && !m_capIntelli.vecHumanAttributes.empty())
        {
            ui.m_pPage_Human->setEnabled(true);
            const auto& list = m_capIntelli.vecHumanAttributes;
            const bool ageGroup = std::find(list.begin(), list.end(), "age_group") != list.end();
            for (QWidget* widget :
                 {static_cast<QWidget*>(ui.m_pLabelAge), static_cast<QWidget*>(ui.m_pComboBoxAge),
                  static_cast<QWidget*>(ui.m_pLabelGlass), static_cast<QWidget*>(ui.m_pComboBoxGlass),
                  static_cast<QWidget*>(ui.m_pLabelGender), static_cast<QWidget*>(ui.m_pComboBoxGender)})
            {
                widget->setVisible(ageGroup);
            }
        }
        else
        {
            ui.m_pPage_Human->setEnabled(false);
        }
        if (!m_capIntelli.bHumanEventTypeList)
        {
            m_bHumanEventTypeSupported = false;
            ui.m_pLabelEventType->hide();
            ui.m_pComboBoxEventType->hide();
        }
        return;
    }
    if (m_nSearchKind != 0 || m_pCurrentCamera == nullptr)
    {
        return;
    }
    // The device class decides whether the device searches comparison events only.
    DAXO_DEVICECFG_V40 record{};
    unsigned int returned = 0;
    if (!DAXO_GetDVRConfig(m_pCurrentCamera->GetUserID(), kDeviceConfigCommand, 0, &record, sizeof(record), &returned))
    {
        return;
    }
    const int deviceClass = record.DeviceClass();
    if (deviceClass >= kClassRangeFirst && deviceClass <= kClassRangeLast)
    {
        m_bClassRangeDevice = true;
        for (QWidget* widget :
             {static_cast<QWidget*>(ui.m_pSearchTypeLabel), static_cast<QWidget*>(ui.m_pSearchTypeCmb),
              static_cast<QWidget*>(ui.m_pLabelEventType), static_cast<QWidget*>(ui.m_pComboBoxEventType),
              static_cast<QWidget*>(ui.stackedWidget), static_cast<QWidget*>(ui.m_pNameLabel),
              static_cast<QWidget*>(ui.m_pNameLineEdit), static_cast<QWidget*>(ui.m_pSearchNumLabel),
              static_cast<QWidget*>(ui.m_pSearchNumLineEdit)})
        {
            widget->hide();
        }
        m_nFaceSearchMode = 2;
        ui.m_pBtn_PicExport->setVisible(false);
        return;
    }
    m_bClassRangeDevice = false;
    ui.m_pSearchTypeLabel->show();
    ui.m_pSearchTypeCmb->show();
    ui.m_pSearchTypeCmb->setCurrentIndex(0);
    OnChangeSearchType(0);
    ui.m_pSearchNumLabel->show();
    ui.m_pSearchNumLineEdit->show();
}

void CSmartPictureWnd::OnChangeSearchType(int index)
{
    const QString data = ui.m_pSearchTypeCmb->itemData(index, Qt::UserRole).toString();
    const auto hideEventType = [this]
    {
        ui.m_pLabelEventType->hide();
        ui.m_pComboBoxEventType->hide();
    };
    const auto hideName = [this]
    {
        ui.m_pNameLabel->hide();
        ui.m_pNameLineEdit->hide();
    };
    if (data == QLatin1String("EventType"))
    {
        ui.stackedWidget->hide();
        ui.m_pLabelEventType->setVisible(true);
        ui.m_pComboBoxEventType->setVisible(true);
        ui.m_pComboBoxEventType->setCurrentIndex(0);
        hideName();
        ui.m_pBtnSecondSearch->hide();
    }
    else if (data == QLatin1String("Picture"))
    {
        ui.stackedWidget->setCurrentWidget(ui.m_pPage_FaceWithPicture);
        ui.stackedWidget->show();
        ui.m_pFrame_PictureFace->show();
        ui.m_pBtn_SelectPicture->show();
        ui.label_11->show();
        ui.m_pLineEdit_PicSimilarity->show();
        hideEventType();
        hideName();
    }
    else if (data == QLatin1String("Name"))
    {
        ui.stackedWidget->hide();
        ui.m_pNameLabel->show();
        ui.m_pNameLineEdit->show();
        ui.m_pBtnSecondSearch->hide();
        hideEventType();
    }
    else if (data == QLatin1String("Facial Features"))
    {
        ui.stackedWidget->setCurrentWidget(ui.m_pPage_FaceAppearance);
        ui.stackedWidget->show();
        hideName();
        ui.m_pBtnSecondSearch->hide();
        hideEventType();
    }
    else
    {
        return;
    }
    ui.m_pSearchNumLabel->setVisible(m_capFaceDataLibrary.bResultCountToShow);
    ui.m_pSearchNumLineEdit->setVisible(m_capFaceDataLibrary.bResultCountToShow);
}

void CSmartPictureWnd::OnSearchFinished()
{
    if (!m_bSearchAbandoned)
    {
        if (m_nSearchKind == 3)
        {
            if (m_nPrefetchDirection == 1)
            {
                m_searchThread.GetSearchHumanData(m_vecHumanPrevPage);
            }
            else if (m_nPrefetchDirection == 2)
            {
                m_searchThread.GetSearchHumanData(m_vecHumanNextPage);
            }
        }
        else if (m_nSearchKind == 0 && (m_nFaceSearchMode != 1 || m_capFaceDataLibrary.supportCaptureSearchByORVIX))
        {
            if (m_nPrefetchDirection == 1)
            {
                m_searchThread.GetSearchFaceData(m_vecFacePrevPage);
            }
            else if (m_nPrefetchDirection == 2)
            {
                m_searchThread.GetSearchFaceData(m_vecFaceNextPage);
            }
        }
    }
    else
    {
        m_bSearchError = false;
    }
    m_bSearchAbandoned = false;
    m_bSearchFinished = true;
}

void CSmartPictureWnd::OnSearchErrorType(int)
{
    m_bSearchError = true;
}

void CSmartPictureWnd::OnCancelSearch()
{
    if (!m_searchThread.isFinished())
    {
        m_searchThread.setCancel();
    }
}

void CSmartPictureWnd::OnAddToFCLib() {}

void CSmartPictureWnd::ReInitControls()
{
    ui.m_pFrame_PictureFace->DelPics(m_listSearchPicKeys);
    ui.m_pFrame_PictureResult->DelAllPics();
    ui.m_pFrameBigPicture->SetPixmap(QPixmap(), QPixmap());
    ui.m_pPageController->InitPageInfo(1, 0);
    ui.m_pLineEdit_Plate->clear();
    ui.m_pFrame_BigPicture->InitControls();
    m_uShownResultKey = 0;
    ui.m_pStartTime->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0, 0)));
    ui.m_pEndTime->setDateTime(QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    ui.m_pFrame_PictureFace->resize(ui.m_pFrame_PictureFace->width(), ui.scrollArea->height());
    ui.m_pLineEdit_PicSimilarity->setText(QStringLiteral("40"));
}
