#include "ui/MainWindow/Title/Intelligent/FrequentPerson/CreatTaskWnd.h"

#include "ui/resources/DeviceCombinationModel.h"

#include "ui_CreatTaskWnd.h"

#include <OxelGUIToolkit/CheckBox.h>
#include <OxelGUIToolkit/IntValidator.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/SortFilterModel.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Rekmo/SearchHFPDImageFile.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/NorvDeviceNodeParam.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDateTime>
#include <QtWidgets/QPushButton>

namespace
{
constexpr int kDeviceCategoryRole = 709;
constexpr int kDeviceGUIDRole = 715;
constexpr int kDefaultSimilarity = 85;
constexpr int kMinThreshold = 5;
constexpr int kMaxThreshold = 100;
} // namespace

CCreatTaskWnd::CCreatTaskWnd(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui_CCreatTaskWnd>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setWindowTitle(tr("CSelectDevice"));
    SetCloseBtnVisible(true);
    SetConfirmBtnVisible(true);
    SetCancelBtnVisible(true);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Vistrel::NorvDeviceNodeParam norv;
    norv.bDevice = true;
    norv.bReserved32 = true;
    m_pDeviceModel =
        new CDeviceCombinationModel(this, true, false, false, false, true, norv, true, Vistrel::CalvorDeviceParam());
    m_pFilter = new OxelGUIToolkit::CSortFilterModel(this);
    m_pFilter->SetFilterMode(0);
    m_pFilter->setDynamicSortFilter(true);
    m_pFilter->setFilterRole(kDeviceCategoryRole);
    m_pFilter->setFilterRegExp(QStringLiteral("^0$|^1$|^101$|^8$|^104$"));
    m_pFilter->setSourceModel(m_pDeviceModel);
    m_pUi->m_pServerView->setModel(m_pFilter);
    m_pUi->m_pServerView->setHeaderHidden(true);
    m_pUi->m_pLocationViewWidget->SetView(m_pUi->m_pServerView);
    if (m_pFilter->rowCount() > 0)
    {
        m_pUi->m_pServerView->expand(m_pFilter->index(0, 0));
    }

    m_pUi->m_pDateTimeStart->setTime(QTime(0, 0, 0));
    m_pUi->m_pDateTimeEnd->setTime(QTime(23, 59, 59));
    m_pUi->m_pFrameSim->SetValue(kDefaultSimilarity);
    m_pUi->m_pFrameSim->SetMinimum(80);
    m_pUi->m_pFrameSim->SetMaximum(100);
    m_pUi->m_pFrameSim->setEnabled(false);
    m_pUi->m_pLineEditCapInterval->setText(QStringLiteral("10"));
    m_pUi->m_pLineEditCapInterval->setValidator(new OxelGUIToolkit::CIntValidator(1, 60, this));
    m_pUi->m_pLineEditCapInterval->setToolTip(tr("Capture Interval: [1 to 60]. Unit: min"));
    m_pUi->m_pLineEditthreshold->setText(QStringLiteral("7"));
    m_pUi->m_pLineEditthreshold->setValidator(new OxelGUIToolkit::CIntValidator(1, 100, this));
    m_pUi->m_pLineEditthreshold->setToolTip(tr("Frequency Threshold: [5 to 100]."));
    setTabOrder(m_pUi->m_pLineEditthreshold, GetConfirmBtn());
    setTabOrder(GetConfirmBtn(), GetCancelBtn());
    m_pUi->m_pLocationViewWidget->setFocus();

    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnApplyBtn()));
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnCancelBtn()));
    ReConnect(GetCloseBtn(), SIGNAL(clicked()), this, SLOT(OnCancelBtn()));
}

CCreatTaskWnd::~CCreatTaskWnd() = default;

void CCreatTaskWnd::Refuse(const QString& text)
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, this, false, false, false);
}

void CCreatTaskWnd::OnApplyBtn()
{
    const QModelIndex current = m_pUi->m_pServerView->currentIndex();
    if (!current.isValid() || current.row() < 0 || current.column() < 0 || current.model() == nullptr)
    {
        Refuse(tr("Please select a device."));
        return;
    }
    m_strDeviceGUID = current.data(kDeviceGUIDRole).toString().toStdString();
    m_deviceCategory = static_cast<tessel::Device::DeviceCategory>(current.data(kDeviceCategoryRole).toUInt());
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    m_pDevice = facade != nullptr ? facade->GetIDeviceByGUID(m_strDeviceGUID) : nullptr;
    if (m_pDevice == nullptr)
    {
        return;
    }
    const QDateTime start = m_pUi->m_pDateTimeStart->dateTime();
    const QDateTime end = m_pUi->m_pDateTimeEnd->dateTime();
    if (start >= end)
    {
        Refuse(tr("The start time can't be later than or equal to end time."));
        return;
    }
    if (end.toSecsSinceEpoch() - start.toSecsSinceEpoch() > kMaxSpanSeconds)
    {
        Refuse(tr("Time interval cannot be longer than 7 days."));
        return;
    }
    // A lone sign, which the validator lets through while typing, holds no interval either.
    bool intervalTyped = false;
    const int interval = m_pUi->m_pLineEditCapInterval->text().toInt(&intervalTyped);
    if (!intervalTyped)
    {
        Refuse(tr("The capture interval cannot be empty."));
        return;
    }
    if (m_pUi->m_pLineEditthreshold->text().isEmpty())
    {
        Refuse(tr("The threshold cannot be empty."));
        return;
    }
    const int threshold = m_pUi->m_pLineEditthreshold->text().toInt();
    if (threshold < kMinThreshold || threshold > kMaxThreshold)
    {
        Refuse(tr("The threshold should be between 5 and 100."));
        return;
    }
    m_strStartTime = start.toString(Qt::ISODate).toStdString();
    m_strEndTime = end.toString(Qt::ISODate).toStdString();
    m_iCaptureInterval = interval;
    m_iThreshold = threshold;
    m_iSimilarity = m_pUi->m_pFrameSim->GetValue();
    accept();
}

void CCreatTaskWnd::OnCancelBtn()
{
    reject();
}

void CCreatTaskWnd::reject()
{
    // A device kept from a refused confirmation would otherwise get a task the operator called off.
    m_strDeviceGUID.clear();
    m_deviceCategory = static_cast<tessel::Device::DeviceCategory>(-1);
    CBaseDialogWithBottom::reject();
}

void CCreatTaskWnd::GetIPDevice(std::string& guid, tessel::Device::DeviceCategory& category) const
{
    guid = m_strDeviceGUID;
    category = m_deviceCategory;
}

void CCreatTaskWnd::GetCollisionTaskData(Rekmo::HFPDCollisionInputData& data) const
{
    data.strStartTime = m_strStartTime;
    data.strEndTime = m_strEndTime;
    data.iCaptureInterval = m_iCaptureInterval;
    data.iSimilarity = m_iSimilarity;
    data.iThreshold = m_iThreshold;
}
