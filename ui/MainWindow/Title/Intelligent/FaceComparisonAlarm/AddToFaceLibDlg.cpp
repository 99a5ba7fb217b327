#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AddToFaceLibDlg.h"

#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/InportFaceDataRecordThread.h"
#include "ui/MainWindow/Title/Intelligent/FaceData/FaceDataPublic.h"
#include "ui/resources/DeviceCombinationModel.h"

#include <PluginAPI/Device/AbstractDevice.h>
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/DeviceDefine.h>

#include "ui_AddToFaceLibDlg.h"

#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/ComboBox.h>
#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/Label.h>
#include <OxelGUIToolkit/LineEdit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/SortFilterModel.h>
#include <OxelGUIToolkit/ToolTip.h>
#include <OxelGUIToolkit/YearMonthDayEdit.h>
#include <Vistrel/CalvorDeviceParam.h>
#include <Vistrel/INorvDeviceManagerModel.h>
#include <Vistrel/NorvDeviceNodeParam.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/ShowNoPrivilegeWay.h>

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtCore/QRegExp>
#include <QtCore/QSignalBlocker>
#include <QtGui/QPixmap>
#include <QtGui/QRegExpValidator>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace Tessel
{
namespace
{
constexpr int kDeviceConfigRight = 101;
constexpr int kNodeTypeRole = 657;
constexpr int kDeviceGUIDRole = 715;
constexpr int kDeviceCategoryRole = 709;
constexpr int kCustomFields = 4;
constexpr int kLabelWidth = 120;
const char kLoading[] = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";

// Numbers the toolkit's validator reads as other kinds of field: an IPv4 address, a user name or password, an
// e-mail address, a file name and a device address.
constexpr int kOtherFieldKinds[] = {15, 16, 48, 64, 1000};

// The toolkit's plain name kind for a name of at most that many characters; the field holds the length itself.
int NameValidatorNumber(int length)
{
    int number = std::max(length, 1);
    while (std::find(std::begin(kOtherFieldKinds), std::end(kOtherFieldKinds), number) != std::end(kOtherFieldKinds))
    {
        ++number;
    }
    return number;
}

// Device errors that stop an upload before it starts, and what the operator is told.
struct UploadRefusal
{
    int code;
    const char* text;
};
const UploadRefusal kUploadRefusals[] = {
    {13, QT_TRANSLATE_NOOP("Tessel::CAddToFaceLibDlg",
                           "No privilege. The registered user has no permission to perform the current operation of "
                           "the device.")},
    {843, QT_TRANSLATE_NOOP("Tessel::CAddToFaceLibDlg", "No more face pictures can be added.")},
    {873, QT_TRANSLATE_NOOP("Tessel::CAddToFaceLibDlg", "No more face pictures can be added.")},
    {870, QT_TRANSLATE_NOOP("Tessel::CAddToFaceLibDlg", "Analysis engine is importing pictures to library.")},
    {872, QT_TRANSLATE_NOOP("Tessel::CAddToFaceLibDlg",
                            "The device is modeling image and does not support concurrent operation.")},
    {2123, QT_TRANSLATE_NOOP("Tessel::CAddToFaceLibDlg", "Invalid phone number.")},
    {2124, QT_TRANSLATE_NOOP("Tessel::CAddToFaceLibDlg", "Invalid ID No.")},
};

// Free text goes into the device's XML record; the ampersand first, so every character is escaped once.
QString Escaped(QString text)
{
    text.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    text.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    text.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    text.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    text.replace(QLatin1Char('\''), QStringLiteral("&apos;"));
    return text;
}

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}
} // namespace

CAddToFaceLibDlg::CAddToFaceLibDlg(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui_CAddToFaceLibDlg>())
{
    // No popup flag: on X11 a popup grabs the pointer and closes at the first click outside it, so the wait
    // dialog, a tool tip or the date edit's calendar would close it and lose what was typed.
    SetTitle(tr("Add to face picture library"));
    m_pUi->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    SetCancelBtnVisible(false);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnApply()));

    m_pFaceDataPublic = new CFaceDataPublic(this);
    if (layout() != nullptr)
    {
        layout()->setSizeConstraint(QLayout::SetMinimumSize);
    }

    Ui_CAddToFaceLibDlg& ui = *m_pUi;
    m_listLabelCustomFields = {ui.m_pLabelCustomFields1, ui.m_pLabelCustomFields2, ui.m_pLabelCustomFields3,
                               ui.m_pLabelCustomFields4};
    m_listLineEditCustomFields = {ui.m_pLineEditCustomFields1, ui.m_pLineEditCustomFields2, ui.m_pLineEditCustomFields3,
                                  ui.m_pLineEditCustomFields4};
    for (OxelGUIToolkit::CLineEdit* edit : m_listLineEditCustomFields)
    {
        edit->setValidator(new OxelGUIToolkit::CRegExpValidator(32, this));
    }
    // The rows come and go with the device: sized for all of them at once, the dialog keeps its size and the
    // confirm button its place under the pointer.
    if (layout() != nullptr)
    {
        layout()->activate();
        resize(size().expandedTo(sizeHint()));
    }
    for (OxelGUIToolkit::CLabel* label : m_listLabelCustomFields)
    {
        label->hide();
    }
    for (OxelGUIToolkit::CLineEdit* edit : m_listLineEditCustomFields)
    {
        edit->hide();
    }
    // Names, libraries and custom fields come from devices.
    for (QLabel* label : GetSetUpUiWidget()->findChildren<QLabel*>())
    {
        label->setTextFormat(Qt::PlainText);
    }
    FitLabels();

    Vistrel::NorvDeviceNodeParam norv;
    norv.bDevice = true;
    norv.bReserved32 = true;
    m_pDeviceModel =
        new CDeviceCombinationModel(this, true, false, false, false, true, norv, false, Vistrel::CalvorDeviceParam());
    m_pNorvDeviceModel = m_pDeviceModel->GetNorvDeviceMgrModel();
    m_pDeviceFilter = new OxelGUIToolkit::CSortFilterModel(this);
    m_pDeviceFilter->SetFilterMode(1);
    m_pDeviceFilter->setFilterRole(kNodeTypeRole);
    m_pDeviceFilter->setDynamicSortFilter(true);
    m_pDeviceFilter->setFilterRegExp(QRegExp(QStringLiteral("%1|%2").arg(44).arg(54)));
    m_pDeviceFilter->setSourceModel(m_pDeviceModel);
    // Face libraries are kept by encoding devices: access controllers and alarm hosts are no choice here.
    m_pEncoderFilter = new OxelGUIToolkit::CSortFilterModel(this);
    m_pEncoderFilter->SetFilterMode(OxelGUIToolkit::CSortFilterModel::KeepMatching);
    m_pEncoderFilter->setFilterRole(kDeviceCategoryRole);
    m_pEncoderFilter->setDynamicSortFilter(true);
    m_pEncoderFilter->setFilterRegExp(
        QRegExp(QStringLiteral("^%1$").arg(static_cast<int>(tessel::Device::ENCODE_DEVICE))));
    m_pEncoderFilter->setSourceModel(m_pDeviceFilter);
    ui.m_pCboxDevice->setModel(m_pEncoderFilter);
    if (ui.m_pCboxDevice->view() != nullptr)
    {
        ui.m_pCboxDevice->view()->setCurrentIndex(m_pEncoderFilter->index(0, 0));
    }
    // A device the operator picks stays the choice; until then the dialog looks for one that keeps libraries.
    connect(ui.m_pCboxDevice, QOverload<int>::of(&QComboBox::activated), this, [this] { m_bDeviceChosen = true; });

    connect(ui.m_pCboxDevice, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CAddToFaceLibDlg::OnComboDeviceChanged);
    connect(ui.m_pCboxFaceLib, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CAddToFaceLibDlg::OnComboFaceLibChanged);
}

CAddToFaceLibDlg::~CAddToFaceLibDlg()
{
    FreePicture();
}

void CAddToFaceLibDlg::FreePicture()
{
    delete[] m_pPicBuffer;
    m_pPicBuffer = nullptr;
    m_uiPicLen = 0;
}

bool CAddToFaceLibDlg::ShowFacePic(char* picture, unsigned int length)
{
    if (picture == nullptr || length == 0)
    {
        return false;
    }
    FreePicture();
    m_pPicBuffer = new char[length];
    std::memcpy(m_pPicBuffer, picture, length);
    m_uiPicLen = length;
    QPixmap pixmap;
    if (!pixmap.loadFromData(reinterpret_cast<const uchar*>(m_pPicBuffer), m_uiPicLen))
    {
        return false;
    }
    ShowFacePic(&pixmap);
    if (!m_bDeviceChosen)
    {
        ChooseDeviceWithLibraries();
    }
    OnComboDeviceChanged(0);
    return true;
}

void CAddToFaceLibDlg::ShowFacePic(const QPixmap* picture)
{
    if (picture == nullptr)
    {
        return;
    }
    QLabel* place = m_pUi->pPicWnd;
    place->setPixmap(picture->scaled(place->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void CAddToFaceLibDlg::OnComboDeviceChanged(int /*index*/)
{
    QAbstractItemView* view = m_pUi->m_pCboxDevice->view();
    if (m_pNorvDeviceModel == nullptr || view == nullptr)
    {
        return;
    }
    const QModelIndex current = m_pUi->m_pCboxDevice->model()->index(m_pUi->m_pCboxDevice->currentIndex(), 0);
    if (!current.isValid())
    {
        SetUIEnabled(false);
        return;
    }
    tessel::IAbstractDevice* device = DeviceAt(current.row());
    if (device == nullptr)
    {
        return;
    }
    tessel::AbstractNorvDeviceStruct record;
    device->ToStruct(record);
    m_iLoginID = record.iUserID;
    m_strDeviceGUID = record.strDeviceGUID;
    m_strDeviceName = record.strDeviceName;
    SetUIEnabled(InitWnd());
}

tessel::IAbstractDevice* CAddToFaceLibDlg::DeviceAt(int row) const
{
    const QModelIndex source =
        m_pDeviceFilter->mapToSource(m_pEncoderFilter->mapToSource(m_pEncoderFilter->index(row, 0)));
    const std::string guid = source.data(kDeviceGUIDRole).toString().toStdString();
    return guid.empty() || m_pNorvDeviceModel == nullptr ? nullptr : m_pNorvDeviceModel->FindDeviceByDeviceGUID(guid);
}

void CAddToFaceLibDlg::ChooseDeviceWithLibraries()
{
    for (int row = 0; row < m_pEncoderFilter->rowCount(); ++row)
    {
        tessel::IAbstractDevice* device = DeviceAt(row);
        if (device == nullptr)
        {
            continue;
        }
        tessel::AbstractNorvDeviceStruct record;
        device->ToStruct(record);
        Cravel::FaceDataLibraryCap capability;
        Cravel::FaceDataLibraryCfg libraries;
        unsigned int error = 0;
        if (record.iUserID < 0 ||
            !Cravel::FaceDataLibraryCap::GetFaceDataLibraryCapability(capability, error, record.iUserID) ||
            !capability.bSupportFaceLib ||
            !Cravel::FaceDataLibraryCfg::GetFaceDataLibraryCfg(libraries, error, record.iUserID) ||
            libraries.vecLibraries.empty())
        {
            continue;
        }
        // The caller asks the device right after: no second round through the slot.
        const QSignalBlocker quiet(m_pUi->m_pCboxDevice);
        m_pUi->m_pCboxDevice->setCurrentIndex(row);
        m_bDeviceChosen = true;
        return;
    }
}

bool CAddToFaceLibDlg::InitWnd()
{
    Ui_CAddToFaceLibDlg& ui = *m_pUi;
    m_faceDataLibraryCap = Cravel::FaceDataLibraryCap();
    unsigned int error = 0;
    if (!Cravel::FaceDataLibraryCap::GetFaceDataLibraryCapability(m_faceDataLibraryCap, error, m_iLoginID) ||
        !m_faceDataLibraryCap.bSupportFaceLib)
    {
        return false;
    }
    QWidget* noticeParent = parentWidget();
    if (!Cravel::FaceDataLibraryCfg::GetFaceDataLibraryCfg(m_faceDataLibrary, error, m_iLoginID))
    {
        OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(tr("Getting face picture library failed."),
                                                                            noticeParent, false, false, false);
        return false;
    }
    if (m_faceDataLibrary.vecLibraries.empty())
    {
        OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(tr("No face picture library."),
                                                                            noticeParent, false, false, false);
        return false;
    }

    disconnect(ui.m_pCboxFaceLib, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CAddToFaceLibDlg::OnComboFaceLibChanged);
    ui.m_pCboxFaceLib->clear();
    for (const Cravel::FaceDataLibrary& library : m_faceDataLibrary.vecLibraries)
    {
        const QString name = QString::fromStdString(library.strName);
        ui.m_pCboxFaceLib->AddItem(name, name, QString::fromStdString(library.strFDID));
    }
    m_strFDID = m_faceDataLibrary.vecLibraries.front().strFDID;
    ui.m_pCboxFaceLib->setCurrentIndex(0);
    connect(ui.m_pCboxFaceLib, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CAddToFaceLibDlg::OnComboFaceLibChanged);

    const Cravel::FaceDataLibraryCap& cap = m_faceDataLibraryCap;
    if (cap.bName)
    {
        ui.m_pLineEditName->setValidator(
            new OxelGUIToolkit::CRegExpValidator(NameValidatorNumber(cap.iNameMaxLen), ui.m_pLineEditName));
        ui.m_pLineEditName->setMaxLength(std::max(cap.iNameMaxLen, 1));
        ui.m_pLineEditName->setFocus(Qt::OtherFocusReason);
    }
    ui.m_pLabelName->setVisible(cap.bName);
    ui.m_pLineEditName->setVisible(cap.bName);
    ui.m_pLineEditName->clear();

    if (cap.bPhoneNumber)
    {
        ui.m_pLineEditPhone->setValidator(
            new QRegExpValidator(QRegExp(QStringLiteral("[0-9#*+-]{32}")), ui.m_pLineEditPhone));
        ui.m_pLineEditPhone->clear();
    }
    ui.m_pLabelPhone->setVisible(cap.bPhoneNumber);
    ui.m_pLineEditPhone->setVisible(cap.bPhoneNumber);

    if (cap.bCertificateNumber)
    {
        ui.m_pLineEditCertificateNo->setValidator(new QRegExpValidator(
            QRegExp(QStringLiteral("[0-9a-zA-Z]{%1}").arg(cap.uiCertificateNumberMax)), ui.m_pLineEditCertificateNo));
        ui.m_pLineEditCertificateNo->clear();
    }
    ui.m_pLabelCertificateNo->setVisible(cap.bCertificateNumber);
    ui.m_pLineEditCertificateNo->setVisible(cap.bCertificateNumber);

    if (cap.bSex)
    {
        ui.m_pComboBoxSex->clear();
        m_pFaceDataPublic->InitComboBox(ui.m_pComboBoxSex, {"male", "female"}, CFaceDataPublic::SexComboBox, true);
    }
    ui.m_pLabelSex->setVisible(cap.bSex);
    ui.m_pComboBoxSex->setVisible(cap.bSex);

    if (cap.bCertificateType)
    {
        ui.m_pComboBoxCertificateType->clear();
        m_pFaceDataPublic->InitComboBox(ui.m_pComboBoxCertificateType, cap.vecCertificateTypes,
                                        CFaceDataPublic::CertificateTypeComboBox, true);
    }
    ui.m_pLabelCertificateType->setVisible(cap.bCertificateType);
    ui.m_pComboBoxCertificateType->setVisible(cap.bCertificateType);

    if (cap.bBornTime)
    {
        ui.m_pDateTimeBirthdate->setLocale(QLocale::system());
        ui.m_pDateTimeBirthdate->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0), Qt::LocalTime));
        ui.m_pDateTimeBirthdate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    }
    ui.m_pLabelBirthdate->setVisible(cap.bBornTime);
    ui.m_pDateTimeBirthdate->setVisible(cap.bBornTime);

    if (cap.bProvince)
    {
        // Connected once: every query would otherwise add another connection.
        disconnect(ui.m_pComboProvince, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                   &CAddToFaceLibDlg::OnComboProvinceChanged);
        ui.m_pComboProvince->clear();
        m_pFaceDataPublic->InitProvince(ui.m_pComboProvince);
        connect(ui.m_pComboProvince, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CAddToFaceLibDlg::OnComboProvinceChanged);
    }
    ui.m_pLabelProvince->setVisible(cap.bProvince);
    ui.m_pComboProvince->setVisible(cap.bProvince);

    if (cap.bCity)
    {
        ui.m_pComboCity->clear();
        m_pFaceDataPublic->InitCity(ui.m_pComboCity, ui.m_pComboProvince->currentData(Qt::UserRole).toInt());
    }
    ui.m_pLabelCity->setVisible(cap.bCity);
    ui.m_pComboCity->setVisible(cap.bCity);

    for (int i = 0; i < kCustomFields; ++i)
    {
        m_listLabelCustomFields[i]->hide();
        m_listLineEditCustomFields[i]->hide();
        m_listLineEditCustomFields[i]->clear();
    }
    if (cap.bPersonInfoExtend)
    {
        if (Cravel::PersonnalInfoExtendListConfig::GetPersonnalInfoExtendListCfg(m_personInfoExtendList, error,
                                                                                 m_iLoginID) ||
            Cravel::PersonnalInfoExtendListConfig::GetPersonnalInfoExtendFDCfg(m_strFDID, m_personInfoExtendList, error,
                                                                               m_iLoginID))
        {
            ShowCustomFields();
        }
    }
    return true;
}

void CAddToFaceLibDlg::ShowCustomFields()
{
    for (int i = 0; i < kCustomFields; ++i)
    {
        m_listLabelCustomFields[i]->hide();
        m_listLineEditCustomFields[i]->hide();
        m_listLineEditCustomFields[i]->clear();
    }
    const auto& items = m_personInfoExtendList.GetList();
    const int shown = std::min<int>(static_cast<int>(items.size()), kCustomFields);
    for (int i = 0; i < shown; ++i)
    {
        if (items[static_cast<std::size_t>(i)].byEnable == 0)
        {
            continue;
        }
        m_listLabelCustomFields[i]->setText(QString::fromStdString(items[static_cast<std::size_t>(i)].strName));
        m_listLabelCustomFields[i]->show();
        m_listLineEditCustomFields[i]->show();
    }
    FitLabels();
}

void CAddToFaceLibDlg::FitLabels()
{
    // The form's 120 px cut longer texts and translations: a label is at least as wide as its text.
    for (QLabel* label : GetSetUpUiWidget()->findChildren<QLabel*>())
    {
        if (label != m_pUi->pPicWnd)
        {
            label->setMinimumWidth(std::max(kLabelWidth, label->fontMetrics().horizontalAdvance(label->text())));
        }
    }
}

void CAddToFaceLibDlg::OnComboFaceLibChanged(int /*index*/)
{
    m_strFDID = m_pUi->m_pCboxFaceLib->currentData(Qt::UserRole).toString().toStdString();
    unsigned int error = 0;
    if (!Cravel::PersonnalInfoExtendListConfig::GetPersonnalInfoExtendFDCfg(m_strFDID, m_personInfoExtendList, error,
                                                                            m_iLoginID))
    {
        return;
    }
    ShowCustomFields();
}

void CAddToFaceLibDlg::OnComboProvinceChanged(int /*index*/)
{
    m_pUi->m_pComboCity->clear();
    m_pFaceDataPublic->InitCity(m_pUi->m_pComboCity, m_pUi->m_pComboProvince->currentData(Qt::UserRole).toInt());
}

void CAddToFaceLibDlg::SetUIEnabled(bool enable)
{
    Ui_CAddToFaceLibDlg& ui = *m_pUi;
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui.m_pCboxFaceLib, ui.m_pLineEditName, ui.m_pLineEditPhone, ui.m_pComboBoxSex, ui.m_pDateTimeBirthdate,
             ui.m_pComboProvince, ui.m_pComboCity, ui.m_pComboBoxCertificateType, ui.m_pLineEditCertificateNo})
    {
        widget->setEnabled(enable);
    }
    for (OxelGUIToolkit::CLineEdit* edit : m_listLineEditCustomFields)
    {
        edit->setEnabled(enable);
    }
    GetConfirmBtn()->setEnabled(enable);
}

void CAddToFaceLibDlg::OnApply()
{
    Ui_CAddToFaceLibDlg& ui = *m_pUi;
    CPublicClientController* facade = Facade();
    if (facade == nullptr ||
        !facade->CheckServerOperRight(kDeviceConfigRight, std::string(), m_strDeviceGUID, tessel::Device::ENCODE_DEVICE,
                                      m_strDeviceName, this, Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    const QString name = ui.m_pLineEditName->text().trimmed();
    if (name.isEmpty())
    {
        OxelGUIToolkit::CToolTip::ShowText(ui.m_pLineEditName->mapToGlobal(QPoint(0, 0)), tr("Name cannot be empty."),
                                           nullptr);
        return;
    }
    // Every confirm describes one person: a field whose row the device does not offer stays empty rather than
    // carrying what an earlier add on another device wrote.
    Cravel::FaceDataRecordCfg record;
    record.strName = Escaped(name).toStdString();
    if (ui.m_pLabelCertificateNo->isVisible())
    {
        const QString number = ui.m_pLineEditCertificateNo->text();
        const unsigned int minimum = m_faceDataLibraryCap.uiCertificateNumberMin;
        if (!number.isEmpty() && static_cast<unsigned int>(number.size()) < minimum)
        {
            OxelGUIToolkit::CToolTip::ShowText(ui.m_pLineEditCertificateNo->mapToGlobal(QPoint(0, 0)),
                                               tr("The length of the ID No. cannot be less than %1.").arg(minimum),
                                               nullptr);
            return;
        }
        record.strCertificateNumber = number.toStdString();
        record.bCertificateNumber = true;
    }
    m_strFDID = ui.m_pCboxFaceLib->currentData(Qt::UserRole).toString().toStdString();
    if (ui.m_pLabelPhone->isVisible())
    {
        record.strPhoneNumber = ui.m_pLineEditPhone->text().toStdString();
        record.bPhoneNumber = true;
    }
    if (ui.m_pLabelSex->isVisible())
    {
        record.strSex = m_pFaceDataPublic->GetTextFromComboBox(ui.m_pComboBoxSex, CFaceDataPublic::SexComboBox);
    }
    if (ui.m_pLabelBirthdate->isVisible())
    {
        record.strBornTime =
            ui.m_pDateTimeBirthdate->dateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toStdString();
    }
    if (ui.m_pLabelProvince->isVisible())
    {
        record.strProvince =
            m_pFaceDataPublic->GetTextFromComboBox(ui.m_pComboProvince, CFaceDataPublic::ProvinceComboBox);
    }
    if (ui.m_pLabelCity->isVisible())
    {
        record.strCity = m_pFaceDataPublic->GetTextFromComboBox(ui.m_pComboCity, CFaceDataPublic::CityComboBox);
    }
    if (ui.m_pLabelCertificateType->isVisible())
    {
        record.strCertificateType = m_pFaceDataPublic->GetTextFromComboBox(ui.m_pComboBoxCertificateType,
                                                                           CFaceDataPublic::CertificateTypeComboBox);
    }
    for (int i = 0; i < kCustomFields; ++i)
    {
        if (!m_listLineEditCustomFields[i]->isVisible())
        {
            continue;
        }
        Cravel::PersonInfoExtendCfg item(nullptr);
        item.iID = i + 1;
        item.strName = Escaped(m_listLabelCustomFields[i]->text()).toStdString();
        item.strValue = Escaped(m_listLineEditCustomFields[i]->text()).toStdString();
        record.vecPersonInfoExtend.push_back(item);
    }
    m_faceDataRecord = record;
    SetFaceDataRecordConfig();
    accept();
}

bool CAddToFaceLibDlg::SetFaceDataRecordConfig()
{
    if (m_pPicBuffer != nullptr && m_uiPicLen != 0)
    {
        return AddRecord();
    }
    OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(tr("Failed to add picture."), parentWidget(),
                                                                        false, false, false);
    return false;
}

bool CAddToFaceLibDlg::AddRecord()
{
    auto* wait = new OxelGUIToolkit::CChaseDialog(this, QString::fromLatin1(kLoading), tr("Processing..."), true);
    auto* upload = new CInportFaceDataRecordThread(this);
    connect(wait, &OxelGUIToolkit::CChaseDialog::SignalCancel, upload, &CInportFaceDataRecordThread::OnCancelThread);
    connect(upload, &CInportFaceDataRecordThread::SignalStop, wait,
            &OxelGUIToolkit::CChaseDialog::OnImmediatelyStopChase);
    upload->SetParams(m_iLoginID, m_strFDID, false);
    upload->SetPicBuffer(m_pPicBuffer, m_uiPicLen);
    upload->SetFaceDataRecordCfg(m_faceDataRecord);
    upload->start(QThread::InheritPriority);
    wait->exec();
    upload->wait();

    const bool success = upload->m_bSuccess;
    const bool cancelled = upload->m_bCancelled;
    const int lastError = upload->m_iLastError;
    const QString endText = upload->GetErrorInfo();
    delete upload;
    delete wait;

    QWidget* noticeParent = parentWidget();
    if (success)
    {
        if (!cancelled)
        {
            OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(tr("Add success."), noticeParent, false,
                                                                                false, false);
        }
        return true;
    }
    QString text;
    for (const UploadRefusal& refusal : kUploadRefusals)
    {
        if (refusal.code == lastError)
        {
            text = tr(refusal.text);
        }
    }
    if (text.isEmpty())
    {
        text = endText.isEmpty() ? tr("Failed to add picture.") : endText;
    }
    OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(text, noticeParent, false, false, false);
    return false;
}
} // namespace Tessel
