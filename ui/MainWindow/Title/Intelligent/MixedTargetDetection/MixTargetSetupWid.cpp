#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSetupWid.h"

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/BlueWarnDlg.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/LayoutPreviewMixTarget.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSavePicMgr.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixedTargetResources.h"
#include "ui_MixTargetSetupWid.h"

#include <Journal/Reset.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtWidgets/QFileDialog>

#include <algorithm>

namespace Tessel
{
_TARGET_ATTR_TYPE_ CMixTargetSetupWid::m_struFace;
_TARGET_ATTR_TYPE_ CMixTargetSetupWid::m_struHuman;
_TARGET_ATTR_TYPE_ CMixTargetSetupWid::m_struCar;
_TARGET_ATTR_TYPE_ CMixTargetSetupWid::m_struTwoWheel;
_TARGET_ATTR_TYPE_ CMixTargetSetupWid::m_struThreeWheel;
_TARGET_ATTR_TYPE_ CMixTargetSetupWid::m_struFaceBackup;
_TARGET_ATTR_TYPE_ CMixTargetSetupWid::m_struHumanBackup;
_TARGET_ATTR_TYPE_ CMixTargetSetupWid::m_struCarBackup;
_TARGET_ATTR_TYPE_ CMixTargetSetupWid::m_struTwoWheelBackup;

namespace
{
using Config = Vistrel::CClientConfigManager;

Config& Store()
{
    return *OxelGUIToolkit::CUiSingleton<Config>::Instance();
}

// Null when the key has no entry.
std::shared_ptr<const Config::ClientConfigItem> Entry(Config::ConfigKey key)
{
    return Store().GetClientConfig(key);
}

// False when the configuration file was not written.
bool Save(Config::ConfigKey key, const QString& text)
{
    return Store().SaveConfigXml(key, text, true);
}

QString Flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QString Words(const _TARGET_ATTR_TYPE_& s)
{
    return QStringLiteral("%1,%2,%3").arg(s.dwReserved).arg(s.dwPersonAttr).arg(s.dwVehicleAttr);
}

bool SameWords(const _TARGET_ATTR_TYPE_& a, const _TARGET_ATTR_TYPE_& b)
{
    return a.dwReserved == b.dwReserved && a.dwPersonAttr == b.dwPersonAttr && a.dwVehicleAttr == b.dwVehicleAttr;
}

// A piece that is not an unsigned decimal number within 32 bits reads 0.
std::uint32_t Word(const QString& piece)
{
    if (piece.isEmpty() ||
        std::any_of(piece.begin(), piece.end(), [](QChar c) { return c < QLatin1Char('0') || c > QLatin1Char('9'); }))
    {
        return 0;
    }
    bool ok = false;
    const qulonglong value = piece.toULongLong(&ok, 10);
    if (!ok || value > 0xFFFFFFFFULL)
    {
        return 0;
    }
    return static_cast<std::uint32_t>(value);
}

// Sets each switch whose piece exists: on exactly for the text "1".
void ReadSwitches(const QString& text, std::initializer_list<bool*> switches)
{
    const QStringList pieces = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    int index = 0;
    for (bool* target : switches)
    {
        if (index < pieces.size())
        {
            *target = pieces.at(index) == QLatin1String("1");
        }
        ++index;
    }
}

// The statics outlive every dialog; each test case starts with them at zero.
void ResetSelections()
{
    for (_TARGET_ATTR_TYPE_* s :
         {&CMixTargetSetupWid::m_struFace, &CMixTargetSetupWid::m_struHuman, &CMixTargetSetupWid::m_struCar,
          &CMixTargetSetupWid::m_struTwoWheel, &CMixTargetSetupWid::m_struThreeWheel,
          &CMixTargetSetupWid::m_struFaceBackup, &CMixTargetSetupWid::m_struHumanBackup,
          &CMixTargetSetupWid::m_struCarBackup, &CMixTargetSetupWid::m_struTwoWheelBackup})
    {
        *s = _TARGET_ATTR_TYPE_();
    }
}

const bool kSelectionsReset = (Journal::AtResetState(&ResetSelections), true);

CMixTargetSetupWid::FolderChooser& Chooser()
{
    static auto* chooser = new CMixTargetSetupWid::FolderChooser;
    return *chooser;
}

void ResetChooser()
{
    Chooser() = nullptr;
}

const bool kChooserReset = (Journal::AtResetState(&ResetChooser), true);

constexpr int kMaxPathLength = 180;
constexpr int kMaxChosen = 6; // attributes per target type

// The word and bit of a button, from its name's stem; the target from its suffix.
bool AttrOfButton(const QString& name, CPushButtonWithAttr::AttrStruct& attr)
{
    struct Stem
    {
        const char* stem;
        int word;
        std::uint32_t mask;
    };
    // Longer stems first: "AgeGroup" before "Age", "BikeNum" before "Bike".
    static const Stem kStems[] = {
        {"m_pBtnAgeGroup_", 1, ATTR_AGE_GROUP},
        {"m_pBtnAge_", 1, ATTR_AGE},
        {"m_pBtnSex_", 1, ATTR_GENDER},
        {"m_pBtnGlass_", 1, ATTR_GLASSES},
        {"m_pBtnCoatColor_", 1, ATTR_TOPS},
        {"m_pBtnDownLoadColor_", 1, ATTR_BOTTOMS},
        {"m_pBtnBackpack_", 1, ATTR_BACKPACK},
        {"m_pBtnBag_", 1, ATTR_CARRY},
        {"m_pBtnHat_", 1, ATTR_HAT},
        {"m_pBtnNation_", 1, ATTR_NATION},
        {"m_pBtnMask_", 1, ATTR_MASK},
        {"m_pBtnHair_", 1, ATTR_HAIR},
        {"m_pBtnBikeNum_", 1, ATTR_EXTRA_PASSENGER},
        {"m_pBtnBike_", 1, ATTR_NON_MOTOR_TYPE},
        {"m_pBtnVehicleColor", 2, ATTR_VEHICLE_COLOR},
        {"m_pBtnVehicleLogo", 2, ATTR_VEHICLE_BRAND},
        {"m_pBtnVehicleType", 2, ATTR_VEHICLE_TYPE},
        {"m_pBtnVehiclePlate", 2, ATTR_PLATE_NO},
    };
    for (const Stem& stem : kStems)
    {
        if (!name.startsWith(QLatin1String(stem.stem)))
        {
            continue;
        }
        const QString suffix = name.mid(static_cast<int>(qstrlen(stem.stem)));
        attr.nWord = stem.word;
        attr.dwMask = stem.mask;
        attr.nTarget = suffix.isEmpty()                      ? 3
                       : suffix == QLatin1String("Face")     ? 1
                       : suffix == QLatin1String("Human")    ? 2
                       : suffix == QLatin1String("Bike")     ? 4
                       : suffix == QLatin1String("Tricycle") ? 5
                                                             : 0;
        return attr.nTarget != 0;
    }
    return false;
}

std::uint32_t* WordOf(_TARGET_ATTR_TYPE_& selection, int word)
{
    switch (word)
    {
    case 0:
        return &selection.dwReserved;
    case 1:
        return &selection.dwPersonAttr;
    case 2:
        return &selection.dwVehicleAttr;
    default:
        return nullptr;
    }
}
} // namespace

CMixTargetSetupWid::CMixTargetSetupWid(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui_MixTargetSetupWid>())
{
    InitMixedTargetResources();
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // The tab pages show the dark panel under them, not the style's window colour.
    for (QWidget* page : m_ui->tabWidget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    {
        page->setAutoFillBackground(false);
    }
    m_ui->tabBasic->setAutoFillBackground(false);
    m_ui->tabProp->setAutoFillBackground(false);
    for (CPushButtonWithAttr* button : findChildren<CPushButtonWithAttr*>())
    {
        CPushButtonWithAttr::AttrStruct attr;
        if (AttrOfButton(button->objectName(), attr))
        {
            m_vecAttrButtons.emplace_back(button, attr);
        }
    }
    if (Store().GetClientLanguage() == 0)
    {
        m_ui->m_pBtnNation_Human->hide();
        m_ui->m_pBtnNation_Bike->hide();
        m_ui->m_pBtnNation_Tricycle->hide();
    }
    m_ui->labelThreeWheel->hide();
    m_ui->widgetThreeWheel->hide();
    Init();
    for (const auto& [button, attr] : m_vecAttrButtons)
    {
        connect(button, &CPushButtonWithAttr::SignalClicked, this, &CMixTargetSetupWid::OnAttrBtnSignalClicked);
    }
    MixTargetSavePicMgr* saver = MixTargetSavePicMgr::Instance();
    saver->SetSavePic(m_struBasic.bSavePic);
    saver->SetPicPath(m_struBasic.strPicPath);
    connect(m_ui->buttonGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &CMixTargetSetupWid::OnLiveViewModeChanged);
    for (QPushButton* button : {m_ui->btnShowCar, m_ui->btnShowHuman, m_ui->btnShowFace})
    {
        connect(button, &QPushButton::clicked, this, &CMixTargetSetupWid::OnShowObjChanged);
    }
    connect(m_ui->checkBoxSavePic, &QCheckBox::stateChanged, this, &CMixTargetSetupWid::OnSavePicEnable);
    m_ui->lineEditPath->setReadOnly(true);
    connect(m_ui->lineEditPath, &OxelGUIToolkit::CLineEdit::SignalCursorPosition, this,
            &CMixTargetSetupWid::OnPicPathClicked);
    connect(m_ui->checkBoxShowProp, &QCheckBox::stateChanged, this, &CMixTargetSetupWid::OnShowPropChanged);
    for (QCheckBox* box : {m_ui->checkBoxFace, m_ui->checkBoxHuman, m_ui->checkBoxCar, m_ui->checkBoxTwoWheel})
    {
        connect(box, &QCheckBox::stateChanged, this, &CMixTargetSetupWid::OnShowSubPropChanged);
    }
    for (QPushButton* button : {m_ui->btnCancelBasic, m_ui->btnCancelProp, m_ui->btnClose})
    {
        connect(button, &QPushButton::clicked, this, &CMixTargetSetupWid::OnCancel);
    }
    connect(m_ui->btnSaveBasic, &QPushButton::clicked, this, &CMixTargetSetupWid::OnBtnSaveBasic);
    connect(m_ui->btnSaveProp, &QPushButton::clicked, this, &CMixTargetSetupWid::OnBtnSaveProp);
    connect(m_ui->tabWidget, &QTabWidget::currentChanged, this, &CMixTargetSetupWid::OnTabChanged);
    OnShowSubPropChanged();
}

CMixTargetSetupWid::~CMixTargetSetupWid() = default;

void CMixTargetSetupWid::SetFolderChooser(FolderChooser chooser)
{
    Chooser() = std::move(chooser);
}

void CMixTargetSetupWid::Init()
{
    LoadStore();
    ShowBasic();
    ShowProp();
}

void CMixTargetSetupWid::ShowBasic()
{
    m_ui->checkBoxSavePic->setChecked(m_struBasic.bSavePic);
    m_ui->lineEditPath->setEnabled(m_struBasic.bSavePic);
    if (m_struBasic.strPicPath.isEmpty())
    {
        ApplyDefaultPicPath();
    }
    m_ui->lineEditPath->setText(m_struBasic.strPicPath);
    m_ui->radioMultiView->setChecked(m_struBasic.bDualView);
    m_ui->radioSingleView->setChecked(!m_struBasic.bDualView);
    m_ui->btnShowCar->setChecked(m_struBasic.bShowVehicle);
    m_ui->btnShowHuman->setChecked(m_struBasic.bShowHuman);
    m_ui->btnShowFace->setChecked(m_struBasic.bShowFace);
    m_ui->widgetLayoutPreview->ShowMultiLiveView(m_struBasic.bDualView);
    m_ui->widgetLayoutPreview->ShowVehicle(m_struBasic.bShowVehicle);
    m_ui->widgetLayoutPreview->ShowHuman(m_struBasic.bShowHuman);
    m_ui->widgetLayoutPreview->ShowFace(m_struBasic.bShowFace);
}

void CMixTargetSetupWid::ShowProp()
{
    {
        const QSignalBlocker blocker(m_ui->checkBoxShowProp);
        m_ui->checkBoxShowProp->setChecked(m_bShowFaceProp || m_bShowHumanProp || m_bShowCarProp ||
                                           m_bShowTwoWheelProp);
    }
    m_ui->checkBoxFace->setChecked(m_bShowFaceProp);
    m_ui->checkBoxHuman->setChecked(m_bShowHumanProp);
    m_ui->checkBoxCar->setChecked(m_bShowCarProp);
    m_ui->checkBoxTwoWheel->setChecked(m_bShowTwoWheelProp);
    m_nFaceAttrNum = m_nCarAttrNum = m_nHumanAttrNum = m_nTwoWheelAttrNum = m_nThreeWheelAttrNum = 0;
    int* counters[] = {&m_nFaceAttrNum, &m_nHumanAttrNum, &m_nCarAttrNum, &m_nTwoWheelAttrNum, &m_nThreeWheelAttrNum};
    const _TARGET_ATTR_TYPE_* selections[] = {&m_struFace, &m_struHuman, &m_struCar, &m_struTwoWheel,
                                              &m_struThreeWheel};
    for (auto& [button, attr] : m_vecAttrButtons)
    {
        attr.bSelected =
            CheckAttriEnable(*selections[attr.nTarget - 1], attr.dwMask, static_cast<unsigned>(attr.nWord));
        button->SetAttribute(attr);
        *counters[attr.nTarget - 1] += attr.bSelected ? 1 : 0;
    }
    RefreshCaptions();
}

void CMixTargetSetupWid::RefreshCaptions()
{
    const QString count = QStringLiteral("(%1/%2)");
    m_ui->labelFace->setText(tr("Feature in Face Detection") + count.arg(m_nFaceAttrNum).arg(3));
    m_ui->labelHuman->setText(tr("Feature in Human Body Detection") + count.arg(m_nHumanAttrNum).arg(6));
    m_ui->labelCar->setText(tr("Feature in Motor Vehicle Detection") + count.arg(m_nCarAttrNum).arg(4));
    m_ui->labelTwoWheel->setText(tr("Feature in Non Motor Vehicle Detection") + count.arg(m_nTwoWheelAttrNum).arg(6));
}

void CMixTargetSetupWid::OnAttrBtnSignalClicked(Tessel::CPushButtonWithAttr::AttrStruct attr)
{
    auto* button = qobject_cast<CPushButtonWithAttr*>(sender());
    if (button == nullptr)
    {
        return;
    }
    _TARGET_ATTR_TYPE_* selections[] = {&m_struFace, &m_struHuman, &m_struCar, &m_struTwoWheel, &m_struThreeWheel};
    int* counters[] = {&m_nFaceAttrNum, &m_nHumanAttrNum, &m_nCarAttrNum, &m_nTwoWheelAttrNum, &m_nThreeWheelAttrNum};
    if (attr.nTarget < 1 || attr.nTarget > 5)
    {
        RefreshCaptions();
        return;
    }
    int& counter = *counters[attr.nTarget - 1];
    std::uint32_t* word = WordOf(*selections[attr.nTarget - 1], attr.nWord);
    if (attr.bSelected)
    {
        if (counter >= kMaxChosen)
        {
            button->SetSelectStatus(false); // refused without a word
            return;
        }
        ++counter;
        if (word != nullptr)
        {
            *word |= attr.dwMask;
        }
    }
    else
    {
        if (word != nullptr)
        {
            *word &= ~attr.dwMask;
        }
        --counter;
    }
    RefreshCaptions();
}

void CMixTargetSetupWid::OnLiveViewModeChanged(QAbstractButton* pBtn)
{
    m_ui->widgetLayoutPreview->ShowMultiLiveView(pBtn == m_ui->radioMultiView);
}

void CMixTargetSetupWid::OnShowObjChanged()
{
    const QObject* button = sender();
    if (button == m_ui->btnShowCar)
    {
        m_ui->widgetLayoutPreview->ShowVehicle(m_ui->btnShowCar->isChecked());
    }
    else if (button == m_ui->btnShowHuman)
    {
        m_ui->widgetLayoutPreview->ShowHuman(m_ui->btnShowHuman->isChecked());
    }
    else if (button == m_ui->btnShowFace)
    {
        m_ui->widgetLayoutPreview->ShowFace(m_ui->btnShowFace->isChecked());
    }
}

void CMixTargetSetupWid::OnSavePicEnable()
{
    m_ui->lineEditPath->setEnabled(m_ui->checkBoxSavePic->isChecked());
}

void CMixTargetSetupWid::OnPicPathClicked()
{
    const QString caption = tr("Please Select Store Postion");
    const QString start = m_ui->lineEditPath->text();
    const QString chosen =
        Chooser() ? Chooser()(this, caption, start)
                  : QFileDialog::getExistingDirectory(this, caption, start,
                                                      QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (chosen.isEmpty())
    {
        return;
    }
    if (chosen.size() > kMaxPathLength)
    {
        Notice(tr("File path is too long."));
        return;
    }
    // The write check keeps an existing "1.txt" as it is.
    QFile probe(chosen + QStringLiteral("/1.txt"));
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Append))
    {
        Notice(tr("No permission to write in the selected folder. Modify the folder permission or select other path."));
        return;
    }
    probe.close();
    m_ui->lineEditPath->setText(chosen);
}

void CMixTargetSetupWid::OnShowPropChanged()
{
    const bool on = m_ui->checkBoxShowProp->isChecked();
    for (QCheckBox* box : {m_ui->checkBoxFace, m_ui->checkBoxHuman, m_ui->checkBoxCar, m_ui->checkBoxTwoWheel})
    {
        box->setChecked(on);
    }
}

void CMixTargetSetupWid::OnShowSubPropChanged()
{
    m_ui->widgetFace->setEnabled(m_ui->checkBoxFace->isChecked());
    m_ui->widgetHuman->setEnabled(m_ui->checkBoxHuman->isChecked());
    m_ui->widgetCar->setEnabled(m_ui->checkBoxCar->isChecked());
    m_ui->widgetTwoWheel->setEnabled(m_ui->checkBoxTwoWheel->isChecked());
    const QSignalBlocker blocker(m_ui->checkBoxShowProp);
    m_ui->checkBoxShowProp->setChecked(m_ui->checkBoxFace->isChecked() || m_ui->checkBoxHuman->isChecked() ||
                                       m_ui->checkBoxCar->isChecked() || m_ui->checkBoxTwoWheel->isChecked());
}

void CMixTargetSetupWid::saveBasicToMemery()
{
    m_struBasic.bSavePic = m_ui->checkBoxSavePic->isChecked();
    m_struBasic.strPicPath = m_ui->lineEditPath->text();
    m_struBasic.bDualView = m_ui->radioMultiView->isChecked();
    m_struBasic.bShowVehicle = m_ui->btnShowCar->isChecked();
    m_struBasic.bShowHuman = m_ui->btnShowHuman->isChecked();
    m_struBasic.bShowFace = m_ui->btnShowFace->isChecked();
}

void CMixTargetSetupWid::savePropToMemery()
{
    m_bShowFaceProp = m_ui->checkBoxFace->isChecked();
    m_bShowHumanProp = m_ui->checkBoxHuman->isChecked();
    m_bShowCarProp = m_ui->checkBoxCar->isChecked();
    m_bShowTwoWheelProp = m_ui->checkBoxTwoWheel->isChecked();
}

bool CMixTargetSetupWid::IsBasicChanged()
{
    saveBasicToMemery();
    return IsBasicSettingsChanged();
}

bool CMixTargetSetupWid::IsPropChanged()
{
    savePropToMemery();
    return IsPropSettingsChanged();
}

void CMixTargetSetupWid::Notice(const QString& text)
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, this, false, false, false);
}

void CMixTargetSetupWid::OnBtnSaveBasic()
{
    saveBasicToMemery();
    if (!SaveBasicXML())
    {
        // The edits stay unsaved; the page keeps what it shows.
        Notice(tr("Saving basic settings failed."));
        return;
    }
    MixTargetSavePicMgr* saver = MixTargetSavePicMgr::Instance();
    saver->SetSavePic(m_struBasic.bSavePic);
    saver->SetPicPath(m_struBasic.strPicPath);
    Q_EMIT SignalSaved(true);
    Notice(tr("Saving basic settings succeeded."));
}

void CMixTargetSetupWid::OnBtnSaveProp()
{
    savePropToMemery();
    if (!SavePropToXML())
    {
        Notice(tr("Saving capture parameter settings failed."));
        return;
    }
    Q_EMIT SignalSaved(false);
    Notice(tr("Saving capture parameter settings succeeded."));
}

BlueWarnDlg& CMixTargetSetupWid::WarnDlg(bool basic)
{
    if (m_pWarnDlg == nullptr)
    {
        m_pWarnDlg = new BlueWarnDlg(this);
    }
    m_pWarnDlg->SetContent((basic ? tr("The parameters in Basic Settings are changed.")
                                  : tr("The parameters in Capture Parameters are changed.")) +
                           tr("Save them now?"));
    return *m_pWarnDlg;
}

void CMixTargetSetupWid::OnTabChanged(int index)
{
    const bool basicLeft = index == 1;
    BlueWarnDlg& box = WarnDlg(basicLeft);
    if (basicLeft)
    {
        if (!IsBasicChanged())
        {
            return;
        }
        if (box.exec() == 1)
        {
            OnBtnSaveBasic();
        }
        else
        {
            RevertBasic();
            ShowBasic();
        }
        return;
    }
    if (!IsPropChanged())
    {
        return;
    }
    if (box.exec() == 1)
    {
        OnBtnSaveProp();
    }
    else
    {
        RevertProp();
        ShowProp();
    }
}

void CMixTargetSetupWid::OnCancel()
{
    const bool basic = m_ui->tabWidget->currentIndex() == 0;
    BlueWarnDlg& box = WarnDlg(basic);
    const bool changed = basic ? IsBasicChanged() : IsPropChanged();
    if (changed && box.exec() == 1)
    {
        if (basic)
        {
            OnBtnSaveBasic();
        }
        else
        {
            OnBtnSaveProp();
        }
    }
    else
    {
        Init();
    }
    reject();
}

_TARGET_ATTR_TYPE_ CMixTargetSetupWid::GetPropToShow(tessel::INTEL_ALARM_OBJECT_TYPE type)
{
    switch (type)
    {
    case tessel::INTEL_OBJECT_HUMAN:
        return m_struHuman;
    case tessel::INTEL_OBJECT_FACE:
        return m_struFace;
    case tessel::INTEL_OBJECT_VEHICLE:
        return m_struCar;
    case tessel::INTEL_OBJECT_BICYCLE:
    case tessel::INTEL_OBJECT_TRICYCLE:
        return m_struTwoWheel; // three-wheelers are shown by the two-wheeler selection
    default:
        return _TARGET_ATTR_TYPE_();
    }
}

QString CMixTargetSetupWid::GetObjType(tessel::INTEL_ALARM_OBJECT_TYPE type)
{
    switch (type)
    {
    case tessel::INTEL_OBJECT_HUMAN:
        return tr("Human");
    case tessel::INTEL_OBJECT_FACE:
        return tr("Face");
    case tessel::INTEL_OBJECT_VEHICLE:
        return tr("Vehicle");
    case tessel::INTEL_OBJECT_BICYCLE:
        return tr("Bicycle");
    case tessel::INTEL_OBJECT_TRICYCLE:
        return tr("Tricycle");
    default:
        return tr("Unknown");
    }
}

bool CMixTargetSetupWid::IsShowObjProp(tessel::INTEL_ALARM_OBJECT_TYPE type) const
{
    switch (type)
    {
    case tessel::INTEL_OBJECT_HUMAN:
        return m_bShowHumanProp;
    case tessel::INTEL_OBJECT_FACE:
        return m_bShowFaceProp;
    case tessel::INTEL_OBJECT_VEHICLE:
        return m_bShowCarProp;
    case tessel::INTEL_OBJECT_BICYCLE:
    case tessel::INTEL_OBJECT_TRICYCLE:
        return m_bShowTwoWheelProp;
    default:
        return false;
    }
}

bool CMixTargetSetupWid::CheckAttriEnable(_TARGET_ATTR_TYPE_ selection, unsigned int mask, unsigned int word)
{
    switch (word)
    {
    case 0:
        return (selection.dwReserved & mask) != 0;
    case 1:
        return (selection.dwPersonAttr & mask) != 0;
    case 2:
        return (selection.dwVehicleAttr & mask) != 0;
    default:
        return false;
    }
}

void CMixTargetSetupWid::InitPropEnable()
{
    const auto show = Entry(Config::MixTargetShowAttr);
    if (!show)
    {
        return;
    }
    ReadSwitches(show->strValue, {&m_bShowFaceProp, &m_bShowHumanProp, &m_bShowCarProp, &m_bShowTwoWheelProp});
    const auto save = Entry(Config::MixTargetSavePicture);
    if (!save)
    {
        return;
    }
    m_struBasic.bSavePic = save->strValue.contains(QLatin1String("true"));
    const auto path = Entry(Config::MixTargetPicturePath);
    if (!path)
    {
        return;
    }
    m_struBasic.strPicPath = path->strValue;
    const auto mode = Entry(Config::MixTargetLiveViewMode);
    if (!mode)
    {
        return;
    }
    m_struBasic.bDualView = mode->strValue.contains(QLatin1String("1"));
    const auto lists = Entry(Config::MixTargetShowTarget);
    if (!lists)
    {
        return;
    }
    ReadSwitches(lists->strValue, {&m_struBasic.bShowVehicle, &m_struBasic.bShowHuman, &m_struBasic.bShowFace});
}

void CMixTargetSetupWid::InitPropFromXML(Vistrel::CClientConfigManager::ConfigKey key)
{
    _TARGET_ATTR_TYPE_* target = nullptr;
    switch (key)
    {
    case Config::MixTargetFaceAttr:
        target = &m_struFace;
        break;
    case Config::MixTargetHumanAttr:
        target = &m_struHuman;
        break;
    case Config::MixTargetCarAttr:
        target = &m_struCar;
        break;
    case Config::MixTargetTwoWheelAttr:
        target = &m_struTwoWheel;
        break;
    case Config::MixTargetThreeWheelAttr:
        target = &m_struThreeWheel;
        break;
    default:
        return;
    }
    *target = _TARGET_ATTR_TYPE_();
    const auto entry = Entry(key);
    if (!entry)
    {
        return;
    }
    const QStringList pieces = entry->strValue.split(QLatin1Char(','), Qt::KeepEmptyParts);
    std::uint32_t* words[] = {&target->dwReserved, &target->dwPersonAttr, &target->dwVehicleAttr};
    for (int i = 0; i < 3 && i < pieces.size(); ++i)
    {
        *words[i] = Word(pieces.at(i));
    }
}

bool CMixTargetSetupWid::SaveBasicXML()
{
    bool written =
        Save(Config::MixTargetSavePicture, m_struBasic.bSavePic ? QStringLiteral("true") : QStringLiteral("false"));
    written = Save(Config::MixTargetPicturePath, m_struBasic.strPicPath) && written;
    written = Save(Config::MixTargetLiveViewMode, Flag(m_struBasic.bDualView)) && written;
    const QString lists =
        QStringList{Flag(m_struBasic.bShowVehicle), Flag(m_struBasic.bShowHuman), Flag(m_struBasic.bShowFace)}.join(
            QLatin1Char(','));
    written = Save(Config::MixTargetShowTarget, lists) && written;
    if (!written)
    {
        return false; // still differs from the last-saved copy, so it still counts as unsaved
    }
    m_struBasicBackup = m_struBasic;
    return true;
}

bool CMixTargetSetupWid::SavePropToXML()
{
    bool written = Save(Config::MixTargetShowAttr, QStringList{Flag(m_bShowFaceProp), Flag(m_bShowHumanProp),
                                                               Flag(m_bShowCarProp), Flag(m_bShowTwoWheelProp)}
                                                       .join(QLatin1Char(',')));
    written = Save(Config::MixTargetFaceAttr, Words(m_struFace)) && written;
    written = Save(Config::MixTargetHumanAttr, Words(m_struHuman)) && written;
    written = Save(Config::MixTargetCarAttr, Words(m_struCar)) && written;
    written = Save(Config::MixTargetTwoWheelAttr, Words(m_struTwoWheel)) && written;
    written = Save(Config::MixTargetThreeWheelAttr, Words(m_struThreeWheel)) && written;
    if (!written)
    {
        return false;
    }
    m_bShowFacePropBackup = m_bShowFaceProp;
    m_bShowHumanPropBackup = m_bShowHumanProp;
    m_bShowCarPropBackup = m_bShowCarProp;
    m_bShowTwoWheelPropBackup = m_bShowTwoWheelProp;
    m_struFaceBackup = m_struFace;
    m_struCarBackup = m_struCar;
    m_struHumanBackup = m_struHuman;
    m_struTwoWheelBackup = m_struTwoWheel;
    return true;
}

bool CMixTargetSetupWid::IsBasicSettingsChanged() const
{
    const MixTargetBasicSetupStruct& a = m_struBasic;
    const MixTargetBasicSetupStruct& b = m_struBasicBackup;
    return a.bShowHuman != b.bShowHuman || a.bShowVehicle != b.bShowVehicle || a.bShowFace != b.bShowFace ||
           a.bDualView != b.bDualView || a.bSavePic != b.bSavePic || a.strPicPath != b.strPicPath;
}

bool CMixTargetSetupWid::IsPropSettingsChanged() const
{
    return !SameWords(m_struFace, m_struFaceBackup) || !SameWords(m_struCar, m_struCarBackup) ||
           !SameWords(m_struHuman, m_struHumanBackup) || !SameWords(m_struTwoWheel, m_struTwoWheelBackup) ||
           m_bShowFaceProp != m_bShowFacePropBackup || m_bShowHumanProp != m_bShowHumanPropBackup ||
           m_bShowCarProp != m_bShowCarPropBackup || m_bShowTwoWheelProp != m_bShowTwoWheelPropBackup;
}

void CMixTargetSetupWid::LoadStore()
{
    InitPropEnable();
    for (const Config::ConfigKey key : {Config::MixTargetFaceAttr, Config::MixTargetHumanAttr, Config::MixTargetCarAttr,
                                        Config::MixTargetTwoWheelAttr, Config::MixTargetThreeWheelAttr})
    {
        InitPropFromXML(key);
    }
    m_struBasicBackup = m_struBasic;
    m_struFaceBackup = m_struFace;
    m_struCarBackup = m_struCar;
    m_struHumanBackup = m_struHuman;
    m_struTwoWheelBackup = m_struTwoWheel;
    m_bShowFacePropBackup = m_bShowFaceProp;
    m_bShowHumanPropBackup = m_bShowHumanProp;
    m_bShowCarPropBackup = m_bShowCarProp;
    m_bShowTwoWheelPropBackup = m_bShowTwoWheelProp;
}

void CMixTargetSetupWid::RevertBasic()
{
    m_struBasic = m_struBasicBackup;
}

void CMixTargetSetupWid::RevertProp()
{
    m_struFace = m_struFaceBackup;
    m_struCar = m_struCarBackup;
    m_struHuman = m_struHumanBackup;
    m_struTwoWheel = m_struTwoWheelBackup;
    m_bShowFaceProp = m_bShowFacePropBackup;
    m_bShowHumanProp = m_bShowHumanPropBackup;
    m_bShowCarProp = m_bShowCarPropBackup;
    m_bShowTwoWheelProp = m_bShowTwoWheelPropBackup;
}

void CMixTargetSetupWid::ApplyDefaultPicPath()
{
    if (!m_struBasic.strPicPath.isEmpty())
    {
        return;
    }
    m_struBasic.strPicPath = OxelGUIToolkit::GetTargetPath() + QStringLiteral("Alarm Data");
    QDir().mkpath(m_struBasic.strPicPath);
    Save(Config::MixTargetPicturePath, m_struBasic.strPicPath);
    m_struBasicBackup.strPicPath = m_struBasic.strPicPath;
}
} // namespace Tessel
