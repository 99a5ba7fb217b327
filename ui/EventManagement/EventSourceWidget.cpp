#include "ui/EventManagement/EventSourceWidget.h"

#include "logical/ACCEventManage/ACSAlarmDataConvert.h"
#include "logical/ACCEventManage/AlarmLinkAbilityConvert.h"
#include "logical/ACCEventManage/AlarmTypeEnumsStruct.h"
#include "logical/InterfaceSet.h"
#include "ui/EventManagement/SelectCardComboBox.h"
#include "ui_EventSourceWidget.h"
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/StandardItem.h>
#include <OxelGUIToolkit/StandardItemModel.h>
#include <OxelGUIToolkit/ToolTip.h>
#include <Tamber/Singleton.h>

#include <QtCore/QRegExp>
#include <QtGui/QRegExpValidator>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QLineEdit>

#include <algorithm>

namespace ACC
{
namespace
{
constexpr int kTypeValueRole = 1860;
constexpr int kObjectNumberRole = 1877;
constexpr int kHostGuidRole = 715;
const char* const kMacPattern = "([A-Fa-f0-9]{2}:){5}[A-Fa-f0-9]{2}";

std::map<int, std::string> FirstOfEachNumber(const tessel::NumberedNames& names)
{
    std::map<int, std::string> byNumber;
    for (const auto& name : names)
    {
        byNumber.emplace(name.first, name.second);
    }
    return byNumber;
}
} // namespace

void SetModelItems(QStandardItemModel* model, int value, const QString& text)
{
    auto* item = new OxelGUIToolkit::CStandardItem();
    item->setText(text);
    item->setData(value, kTypeValueRole);
    model->appendRow(item);
}

void SetModelNames(OxelGUIToolkit::CStandardItemModel* model, const std::map<int, std::string>& names)
{
    model->removeRows(0, model->rowCount());
    QList<QStandardItem*> items;
    for (const auto& name : names)
    {
        auto* item = new OxelGUIToolkit::CStandardItem();
        item->setText(OxelGUIToolkit::ConvertToUnicode(name.second.c_str()));
        item->setData(name.first, kObjectNumberRole);
        items << item;
    }
    if (!items.isEmpty())
    {
        model->AppendRows(items);
    }
}

CEventSourceWidget::CEventSourceWidget(QWidget* parent)
    : QWidget(parent), m_pUi(new Ui_CEventSourceWidget), m_pRadioGroup(new QButtonGroup(this)),
      m_pMainTypeModel(new OxelGUIToolkit::CStandardItemModel(this)),
      m_pSubTypeModel0(new OxelGUIToolkit::CStandardItemModel(this)),
      m_pSubTypeModel1(new OxelGUIToolkit::CStandardItemModel(this)),
      m_pSubTypeModel2(new OxelGUIToolkit::CStandardItemModel(this)),
      m_pSubTypeModel3(new OxelGUIToolkit::CStandardItemModel(this)),
      m_pAlarmInModel(new OxelGUIToolkit::CStandardItemModel(this)),
      m_pCaseAlarmInModel(new OxelGUIToolkit::CStandardItemModel(this)),
      m_pDoorModel(new OxelGUIToolkit::CStandardItemModel(this)),
      m_pCardReaderModel(new OxelGUIToolkit::CStandardItemModel(this))
{
    m_pUi->setupUi(this);
    Init();
    connect(m_pUi->m_pEventRadio, &QRadioButton::clicked, this, &CEventSourceWidget::OnEventChecked);
    connect(m_pUi->m_pCardNoRadio, &QRadioButton::clicked, this, &CEventSourceWidget::OnCardNumberChecked);
    connect(m_pUi->m_pMacRadio, &QRadioButton::clicked, this, &CEventSourceWidget::OnMacChecked);
    connect(m_pUi->m_pEventMainTypeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CEventSourceWidget::OnEventMainTypeChanged);
    connect(m_pUi->m_pEventSubTypeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CEventSourceWidget::OnEventSubTypeChanged);
    m_pDeviceManager = Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->GetIAbstractNorvDeviceManager();
}

CEventSourceWidget::~CEventSourceWidget() = default;

void CEventSourceWidget::SetUiText()
{
    const QString colon = tr(":");
    m_pUi->m_pEventRadio->setText(tr("Event Linkage"));
    m_pUi->m_pCardNoRadio->setText(tr("Card Linkage"));
    m_pUi->m_pMacRadio->setText(tr("Mac Linkage"));
    m_pUi->m_pLinkTypeLabel->setText(tr("Link Type") + colon);
    m_pUi->m_pEventTypeLabel->setText(tr("Event Type") + colon);
    m_pUi->m_pCardNoLabel->setText(tr("Card No.") + colon);
    m_pUi->m_pMacAddressLabel->setText(tr("Mac Address") + colon);
    m_pUi->m_pHostListLabel->setText(tr("Host List") + colon);
    m_pUi->m_pEventSourceLeftLabel->setText(tr("Event Source") + colon);
}

void CEventSourceWidget::Init()
{
    SetUiText();
    m_pUi->m_pCardNoLabel->hide();
    m_pUi->m_pCardNoEdit->hide();
    m_pUi->m_pMacAddressLabel->hide();
    m_pUi->m_pMacEdit->hide();
    m_pUi->m_pMacEdit->setMaxLength(128);
    m_pUi->m_pMacEdit->setValidator(
        new QRegExpValidator(QRegExp(QString::fromLatin1(kMacPattern), Qt::CaseSensitive), m_pUi->m_pMacEdit));

    m_pRadioGroup->addButton(m_pUi->m_pEventRadio, 0);
    m_pRadioGroup->addButton(m_pUi->m_pCardNoRadio, 1);
    m_pRadioGroup->addButton(m_pUi->m_pMacRadio, 2);
    m_pRadioGroup->setExclusive(true);

    const CACSAlarmDataConvert* catalogue = Tamber::CSingleton<CACSAlarmDataConvert>::Instance();
    for (const auto& type : catalogue->GetMainType())
    {
        SetModelItems(m_pMainTypeModel, type.first, type.second);
    }
    for (int mainType = 0; mainType < 4; ++mainType)
    {
        for (const auto& type : catalogue->GetLinkSubTypes(mainType))
        {
            SetModelItems(LinkSubTypes(mainType), type.first, type.second);
        }
    }
    m_pUi->m_pEventMainTypeComboBox->setModel(m_pMainTypeModel);
    m_pUi->m_pEventSubTypeComboBox->setModel(m_pSubTypeModel0);
    m_pUi->m_pEventMainTypeComboBox->setCurrentIndex(0);
    m_pUi->m_pEventSubTypeComboBox->setCurrentIndex(0);
}

OxelGUIToolkit::CStandardItemModel* CEventSourceWidget::LinkSubTypes(int mainType) const
{
    switch (mainType)
    {
    case 0:
        return m_pSubTypeModel0;
    case 1:
        return m_pSubTypeModel1;
    case 2:
        return m_pSubTypeModel2;
    case 3:
        return m_pSubTypeModel3;
    default:
        return nullptr;
    }
}

int CEventSourceWidget::CurrentMainType() const
{
    const int row = m_pUi->m_pEventMainTypeComboBox->currentIndex();
    return row < 0 ? -1 : m_pMainTypeModel->index(row, 0).data(kTypeValueRole).toInt();
}

void CEventSourceWidget::EmptyCardSelector()
{
    m_pUi->m_pCardNoEdit->setCurrentText(QString());
    if (QLineEdit* edit = m_pUi->m_pCardNoEdit->lineEdit())
    {
        edit->clear();
    }
}

void CEventSourceWidget::SetClientLinkOn(bool on)
{
    m_bClientLinkOn = on;
    m_pUi->m_pHostListComboBox->setVisible(on);
    m_pUi->m_pHostListLabel->setVisible(on);
    m_pUi->m_pEventSourceLeftLabel->setVisible(on);
    m_pUi->m_pEventLinkTmpLabel->setVisible(on);
    m_pUi->m_pEventLinkTmpCbx->setVisible(on);
    OnEventMainTypeChanged(0);
    m_pUi->m_pEventRadio->setChecked(true);
    OnEventChecked();
    if (on)
    {
        connect(m_pUi->m_pHostListComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CEventSourceWidget::OnEventHostIndexChanged, Qt::UniqueConnection);
        m_pUi->m_pMacRadio->hide();
    }
    else
    {
        m_pUi->m_pMacRadio->show();
    }
}

void CEventSourceWidget::SetHostListModel(OxelGUIToolkit::CStandardItemModel* model)
{
    m_pHostListModel = model;
    m_pUi->m_pHostListComboBox->setModel(model);
}

void CEventSourceWidget::SetSubDevName(const std::map<int, std::string>& cardReaders,
                                       const std::map<int, std::string>& alarmIns,
                                       const std::map<int, std::string>& caseAlarmIns,
                                       const std::map<int, std::string>& doors)
{
    SetModelNames(m_pCardReaderModel, cardReaders);
    SetModelNames(m_pAlarmInModel, alarmIns);
    SetModelNames(m_pCaseAlarmInModel, caseAlarmIns);
    SetModelNames(m_pDoorModel, doors);
}

void CEventSourceWidget::SetCardReaderNamesAndGuids(const std::map<int, std::string>& names)
{
    SetModelNames(m_pCardReaderModel, names);
}

void CEventSourceWidget::SetAlarmInNamesAndGuids(const std::map<int, std::string>& names)
{
    SetModelNames(m_pAlarmInModel, names);
}

void CEventSourceWidget::SetCaseAlarmInNamesAndGuids(const std::map<int, std::string>& names)
{
    SetModelNames(m_pCaseAlarmInModel, names);
}

void CEventSourceWidget::SetDoorNamesAndGuids(const std::map<int, std::string>& names)
{
    SetModelNames(m_pDoorModel, names);
}

void CEventSourceWidget::SetLinkageAbility(const std::map<int, QString>& m0, const std::map<int, QString>& m1,
                                           const std::map<int, QString>& m2, const std::map<int, QString>& m3)
{
    const std::map<int, QString>* maps[] = {&m0, &m1, &m2, &m3};
    for (int mainType = 0; mainType < 4; ++mainType)
    {
        OxelGUIToolkit::CStandardItemModel* model = LinkSubTypes(mainType);
        model->removeRows(0, model->rowCount());
        for (const auto& type : *maps[mainType])
        {
            SetModelItems(model, type.first, type.second);
        }
    }
}

void CEventSourceWidget::SetModeAbility(std::vector<std::string> modes)
{
    auto has = [&modes](const char* mode) { return std::find(modes.begin(), modes.end(), mode) != modes.end(); };
    m_pUi->m_pEventRadio->setVisible(has("Event"));
    m_pUi->m_pCardNoRadio->setVisible(has("CardNo"));
    m_pUi->m_pMacRadio->setVisible(has("MAC"));
}

void CEventSourceWidget::OnEventChecked()
{
    m_pUi->m_pEventTypeLabel->show();
    m_pUi->m_pEventMainTypeComboBox->show();
    m_pUi->m_pEventSubTypeComboBox->show();
    m_pUi->m_pCardNoLabel->hide();
    EmptyCardSelector();
    m_pUi->m_pCardNoEdit->hide();
    m_pUi->m_pMacAddressLabel->hide();
    m_pUi->m_pMacEdit->hide();
    m_pUi->m_pEventSourceLeftLabel->hide();
    m_pUi->m_pSourceComboBox->hide();
    OnEventMainTypeChanged(m_pUi->m_pEventMainTypeComboBox->currentIndex());
    emit EventLinkageClicked();
}

void CEventSourceWidget::OnCardNumberChecked()
{
    m_pUi->m_pEventTypeLabel->hide();
    m_pUi->m_pEventMainTypeComboBox->hide();
    m_pUi->m_pEventSubTypeComboBox->hide();
    m_pUi->m_pCardNoLabel->show();
    EmptyCardSelector();
    m_pUi->m_pCardNoEdit->show();
    m_pUi->m_pCardNoEdit->setEnabled(true);
    m_pUi->m_pMacAddressLabel->hide();
    m_pUi->m_pMacEdit->hide();
    m_pUi->m_pEventSourceLeftLabel->show();
    m_pUi->m_pEventSourceLeftLabel->setText(tr("Card Reader") + tr(":"));
    m_pUi->m_pSourceComboBox->show();
    m_pUi->m_pSourceComboBox->setModel(m_pCardReaderModel);
    m_pUi->m_pEventLinkTmpLabel->hide();
    m_pUi->m_pEventLinkTmpCbx->hide();
    emit CardLinkageClicked();
}

void CEventSourceWidget::OnMacChecked()
{
    m_pUi->m_pEventTypeLabel->hide();
    m_pUi->m_pEventMainTypeComboBox->hide();
    m_pUi->m_pEventSubTypeComboBox->hide();
    m_pUi->m_pCardNoLabel->hide();
    EmptyCardSelector();
    m_pUi->m_pCardNoEdit->hide();
    m_pUi->m_pMacAddressLabel->show();
    m_pUi->m_pMacEdit->show();
    m_pUi->m_pEventSourceLeftLabel->hide();
    m_pUi->m_pSourceComboBox->hide();
    m_pUi->m_pEventLinkTmpLabel->hide();
    m_pUi->m_pEventLinkTmpCbx->hide();
    emit MacLinkageCliked();
}

void CEventSourceWidget::OnEventMainTypeChanged(int row)
{
    if (row < 0)
    {
        return;
    }
    const int mainType = m_pMainTypeModel->index(row, 0).data(kTypeValueRole).toInt();
    QComboBox* subTypes = m_pUi->m_pEventSubTypeComboBox;
    switch (mainType)
    {
    case 0:
        emit EventLinkageClicked();
        m_pUi->m_pEventLinkTmpLabel->hide();
        m_pUi->m_pEventLinkTmpCbx->hide();
        subTypes->setModel(m_pSubTypeModel0);
        break;
    case 1:
        emit EventLinkageClicked();
        m_pUi->m_pEventLinkTmpLabel->show();
        m_pUi->m_pEventLinkTmpCbx->show();
        if (!m_bClientLinkOn)
        {
            m_pUi->m_pEventLinkTmpCbx->setModel(m_pAlarmInModel);
        }
        if (subTypes->model() == m_pSubTypeModel1)
        {
            // The same model gives no change signal: the object row follows the sub type shown here.
            OnEventSubTypeChanged(subTypes->currentIndex());
        }
        else
        {
            subTypes->setModel(m_pSubTypeModel1);
        }
        if (m_bClientLinkOn && m_pSubTypeModel1->rowCount() == 0)
        {
            OnEventSubTypeChanged(0);
        }
        break;
    case 2:
    case 3:
    {
        if (!m_bClientLinkOn)
        {
            emit CardLinkageClicked();
        }
        m_pUi->m_pEventLinkTmpLabel->show();
        m_pUi->m_pEventLinkTmpCbx->show();
        m_pUi->m_pEventLinkTmpLabel->setText((mainType == 2 ? tr("Door") : tr("Card Reader")) + tr(":"));
        m_pUi->m_pEventLinkTmpCbx->setModel(mainType == 2 ? m_pDoorModel : m_pCardReaderModel);
        subTypes->setModel(LinkSubTypes(mainType));
        if (m_bClientLinkOn)
        {
            emit CardLinkageClicked();
        }
        break;
    }
    default:
        return;
    }
    if (m_bClientLinkOn)
    {
        emit SignalSubAbilityCount(subTypes->model()->rowCount());
    }
}

void CEventSourceWidget::OnEventSubTypeChanged(int row)
{
    if (row < 0 || CurrentMainType() != 1)
    {
        return;
    }
    const int subType = m_pSubTypeModel1->index(row, 0).data(kTypeValueRole).toInt();
    if (subType == 4 || subType == 5)
    {
        m_pUi->m_pEventLinkTmpLabel->setText(tr("Alarm Input") + tr(":"));
        m_pUi->m_pEventLinkTmpCbx->setModel(m_pCaseAlarmInModel);
    }
    else
    {
        m_pUi->m_pEventLinkTmpLabel->setText(tr("Zone") + tr(":"));
        m_pUi->m_pEventLinkTmpCbx->setModel(m_pAlarmInModel);
    }
}

void CEventSourceWidget::OnEventHostIndexChanged(int row)
{
    if (m_pHostListModel == nullptr || m_pUi->m_pHostListComboBox->currentIndex() < 0)
    {
        return;
    }
    m_vecLinkageSource.clear();
    SetModelNames(m_pDoorModel, {});
    SetModelNames(m_pAlarmInModel, {});
    SetModelNames(m_pCardReaderModel, {});
    const std::string guid =
        m_pHostListModel->index(row, 0).data(kHostGuidRole).toString().toUtf8().toStdString();
    if (guid.empty() || m_pDeviceManager == nullptr)
    {
        return;
    }
    tessel::IAbstractNorvDevice* device = m_pDeviceManager->CreateDeviceCopy(guid);
    if (device == nullptr)
    {
        return;
    }
    for (int mainType = 0; mainType < 4; ++mainType)
    {
        LinkSubTypes(mainType)->removeRows(0, LinkSubTypes(mainType)->rowCount());
    }
    tessel::AbstractNorvDeviceStruct record;
    device->ToStruct(record);
    for (const std::string& keyword : record.stACSLink.vecLinkageSource)
    {
        if (keyword != ";")
        {
            m_vecLinkageSource.push_back(keyword);
        }
    }
    if (m_vecLinkageSource.empty())
    {
        m_pDeviceManager->DestroyDeviceCopy(device);
        return;
    }
    tessel::NumberedNames names;
    device->GetZoneList(names);
    SetModelNames(m_pAlarmInModel, FirstOfEachNumber(names));
    device->GetAlarmInputList(names);
    SetModelNames(m_pCaseAlarmInModel, FirstOfEachNumber(names));
    m_pDeviceManager->GetACSDoorNames(names, guid);
    SetModelNames(m_pDoorModel, FirstOfEachNumber(names));
    m_pDeviceManager->GetACSCardReaderNames(names, guid);
    SetModelNames(m_pCardReaderModel, FirstOfEachNumber(names));

    std::map<int, QString> maps[4];
    CAlarmLinkAbilityConvert::GetAbilityMaps(maps[0], maps[1], maps[2], maps[3], m_vecLinkageSource);
    for (int mainType = 0; mainType < 4; ++mainType)
    {
        for (const auto& type : maps[mainType])
        {
            SetModelItems(LinkSubTypes(mainType), type.first, type.second);
        }
    }
    m_pDeviceManager->DestroyDeviceCopy(device);
}

void CEventSourceWidget::OnSelectCardBtnClicked() {}

void CEventSourceWidget::ShowTip(QWidget* at, const QString& text)
{
    OxelGUIToolkit::CToolTip::ShowText(at->mapToGlobal(QPoint(0, 0)), text, this);
}

void CEventSourceWidget::ResetRecords()
{
    m_link = ACC::EventCardLinkStruct();
    m_source = TESSEL::CrossDeviceLinkCfgSourceStruct();
}

bool CEventSourceWidget::CheckValid()
{
    ResetRecords();
    QAbstractItemModel* objectModel = nullptr;
    int objectRow = -1;
    if (m_pUi->m_pCardNoRadio->isChecked())
    {
        const QString card = m_pUi->m_pCardNoEdit->currentText().trimmed();
        if (card.isEmpty())
        {
            ShowTip(m_pUi->m_pCardNoEdit, tr("Card No. cannot be empty."));
            return false;
        }
        if (m_pUi->m_pSourceComboBox->currentIndex() < 0)
        {
            ShowTip(m_pUi->m_pSourceComboBox, tr("Please select one card reader."));
            return false;
        }
        m_link.iMode = 1;
        m_source.iProMode = 1;
        m_link.strCardNo = card.toUtf8().toStdString();
        m_source.CardNo = m_link.strCardNo;
        objectModel = m_pCardReaderModel;
        objectRow = m_pUi->m_pSourceComboBox->currentIndex();
    }
    else if (m_pUi->m_pEventRadio->isChecked())
    {
        m_link.iMode = 0;
        m_source.iProMode = 0;
        const int mainType = m_pUi->m_pEventMainTypeComboBox->currentIndex();
        m_link.iMainType = mainType;
        m_source.iMainType = mainType;
        QAbstractItemModel* subTypes = m_pUi->m_pEventSubTypeComboBox->model();
        if (subTypes == nullptr || subTypes->rowCount() == 0)
        {
            OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(tr("No sub event selected"), this,
                                                                               false, false, false);
            return false;
        }
        const int subType =
            subTypes->index(m_pUi->m_pEventSubTypeComboBox->currentIndex(), 0).data(kTypeValueRole).toInt();
        m_link.iSubType = subType;
        m_source.iSubType = subType;
        m_link.iEventCode = AlarmTypeEnumsStruct::GetEventCodeByMainSubType(mainType, subType);
        if (mainType != 0)
        {
            objectModel = m_pUi->m_pEventLinkTmpCbx->model();
            if (objectModel == nullptr)
            {
                return false;
            }
            objectRow = m_pUi->m_pEventLinkTmpCbx->currentIndex();
            if (objectRow < 0)
            {
                const QString text = mainType == 3   ? tr("Please select one card reader.")
                                     : mainType == 2 ? tr("Please choose an access control point.")
                                     : mainType == 1 ? tr("Please select one alarm input.")
                                                     : tr("Please select at least one source.");
                ShowTip(m_pUi->m_pEventLinkTmpCbx, text);
                return false;
            }
        }
    }
    else if (m_pUi->m_pMacRadio->isChecked())
    {
        const QString mac = m_pUi->m_pMacEdit->text().trimmed();
        if (mac.isEmpty())
        {
            ShowTip(m_pUi->m_pMacEdit, tr("Mac address cannot be empty."));
            return false;
        }
        if (!QRegExp(QString::fromLatin1(kMacPattern), Qt::CaseSensitive).exactMatch(mac))
        {
            ShowTip(m_pUi->m_pMacEdit, tr("Mac address cannot be match format 00:00:00:00:00:00."));
            return false;
        }
        m_link.iMode = 2;
        m_source.iProMode = 2;
        m_link.strMac = mac.toUtf8().toStdString();
    }
    else
    {
        return false;
    }

    if (m_bClientLinkOn)
    {
        if (m_pHostListModel == nullptr || m_pHostListModel->rowCount() == 0)
        {
            ShowTip(m_pUi->m_pHostListComboBox, tr("Select a host controller."));
            return false;
        }
        m_source.IdSourceHost = m_pHostListModel->index(m_pUi->m_pHostListComboBox->currentIndex(), 0)
                                    .data(kHostGuidRole)
                                    .toString()
                                    .toUtf8()
                                    .toStdString();
    }
    if (objectModel != nullptr && objectRow >= 0)
    {
        const int number = objectModel->index(objectRow, 0).data(kObjectNumberRole).toInt();
        m_link.iEventSourceID = number;
        m_source.iEventSourceID = number;
    }
    return true;
}

bool CEventSourceWidget::GetEventSourceInfo(ACC::EventCardLinkStruct& link)
{
    if (!CheckValid())
    {
        return false;
    }
    link.iMode = m_link.iMode;
    link.iMainType = m_link.iMainType;
    link.iSubType = m_link.iSubType;
    link.strCardNo = m_link.strCardNo;
    link.strMac = m_link.strMac;
    link.iEventCode = m_link.iEventCode;
    link.iEventSourceID = m_link.iEventSourceID;
    return true;
}

bool CEventSourceWidget::GetEventSourceInfo(TESSEL::CrossDeviceLinkCfgSourceStruct& source)
{
    if (!CheckValid())
    {
        return false;
    }
    source = m_source;
    return true;
}

void CEventSourceWidget::SetInitLink(const ACC::EventCardLinkStruct& link)
{
    m_link = link;
    switch (link.iMode)
    {
    case 0:
    {
        OnEventChecked();
        EmptyCardSelector();
        m_pUi->m_pMacEdit->clear();
        m_pUi->m_pEventRadio->setChecked(true);
        m_pUi->m_pEventMainTypeComboBox->setCurrentIndex(link.iMainType);
        QAbstractItemModel* subTypes = m_pUi->m_pEventSubTypeComboBox->model();
        for (int row = 0; subTypes != nullptr && row < subTypes->rowCount(); ++row)
        {
            if (subTypes->index(row, 0).data(kTypeValueRole).toInt() == link.iSubType)
            {
                if (m_pUi->m_pEventSubTypeComboBox->currentIndex() == row)
                {
                    OnEventSubTypeChanged(row);
                }
                else
                {
                    m_pUi->m_pEventSubTypeComboBox->setCurrentIndex(row);
                }
                break;
            }
        }
        QAbstractItemModel* names = nullptr;
        switch (link.iMainType)
        {
        case 3:
            names = m_pCardReaderModel;
            break;
        case 2:
            names = m_pDoorModel;
            break;
        case 1:
            names = (link.iSubType == 4 || link.iSubType == 5) ? m_pCaseAlarmInModel : m_pAlarmInModel;
            break;
        default:
            return;
        }
        if (names->rowCount() == 0)
        {
            return;
        }
        int chosen = link.iEventSourceID - 1;
        for (int row = 0; row < names->rowCount(); ++row)
        {
            if (names->index(row, 0).data(kObjectNumberRole).toInt() == link.iEventSourceID)
            {
                chosen = row;
                break;
            }
        }
        // A row that does not exist selects nothing.
        m_pUi->m_pEventLinkTmpCbx->setCurrentIndex(chosen < names->rowCount() ? chosen : -1);
        break;
    }
    case 1:
    {
        OnCardNumberChecked();
        m_pUi->m_pEventMainTypeComboBox->setCurrentIndex(0);
        m_pUi->m_pEventSubTypeComboBox->setCurrentIndex(0);
        m_pUi->m_pMacEdit->clear();
        m_pUi->m_pCardNoRadio->setChecked(true);
        m_pUi->m_pCardNoEdit->setCurrentText(QString::fromUtf8(link.strCardNo.c_str()));
        const int row = link.iEventSourceID - 1;
        m_pUi->m_pSourceComboBox->setCurrentIndex(row < m_pUi->m_pSourceComboBox->count() ? row : -1);
        m_pUi->m_pEventSourceLeftLabel->show();
        m_pUi->m_pSourceComboBox->show();
        break;
    }
    case 2:
        OnMacChecked();
        m_pUi->m_pEventMainTypeComboBox->setCurrentIndex(0);
        m_pUi->m_pEventSubTypeComboBox->setCurrentIndex(0);
        m_pUi->m_pMacRadio->setChecked(true);
        if (QLineEdit* edit = m_pUi->m_pCardNoEdit->lineEdit())
        {
            edit->clear();
        }
        m_pUi->m_pMacEdit->setText(QString::fromUtf8(link.strMac.c_str()));
        break;
    default:
        EmptyCardSelector();
        m_pUi->m_pMacEdit->clear();
        m_pUi->m_pEventRadio->setChecked(true);
        m_pUi->m_pEventMainTypeComboBox->setCurrentIndex(0);
        m_pUi->m_pEventSubTypeComboBox->setModel(m_pSubTypeModel0);
        m_pUi->m_pEventSubTypeComboBox->setCurrentIndex(0);
        OnEventChecked();
        break;
    }
}

void CEventSourceWidget::SetInitLink(const TESSEL::CrossDeviceLinkCfgSourceStruct& source)
{
    QComboBox* hosts = m_pUi->m_pHostListComboBox;
    hosts->setCurrentIndex(-1);
    if (m_pHostListModel != nullptr)
    {
        const QString wanted = QString::fromUtf8(source.IdSourceHost.c_str());
        if (!source.IdSourceHost.empty())
        {
            for (int row = 0; row < m_pHostListModel->rowCount(); ++row)
            {
                if (m_pHostListModel->index(row, 0).data(kHostGuidRole).toString() == wanted)
                {
                    hosts->setCurrentIndex(row);
                    break;
                }
            }
        }
        else if (m_pHostListModel->rowCount() > 0)
        {
            hosts->setCurrentIndex(0);
        }
    }
    m_source = source;
    ACC::EventCardLinkStruct rule;
    rule.iMode = source.iProMode;
    rule.iMainType = source.iMainType;
    rule.iSubType = source.iSubType;
    rule.strCardNo = source.CardNo;
    rule.iEventSourceID = source.iEventSourceID;
    SetInitLink(rule);
}

void CEventSourceWidget::SetModifyable(bool modifyable)
{
    QWidget* controls[] = {m_pUi->m_pEventRadio,           m_pUi->m_pCardNoRadio,          m_pUi->m_pMacRadio,
                           m_pUi->m_pEventMainTypeComboBox, m_pUi->m_pEventSubTypeComboBox, m_pUi->m_pCardNoEdit,
                           m_pUi->m_pHostListComboBox,      m_pUi->m_pEventSourceLeftLabel, m_pUi->m_pSourceComboBox,
                           m_pUi->m_pEventLinkTmpLabel,     m_pUi->m_pEventLinkTmpCbx};
    for (QWidget* control : controls)
    {
        control->setEnabled(modifyable);
    }
}

void CEventSourceWidget::SetEventSourceVisualble(bool visible)
{
    m_pUi->m_pEventSourceLeftLabel->setVisible(visible);
    m_pUi->m_pSourceComboBox->setVisible(visible);
}

void CEventSourceWidget::SetEventLinkCbxVisuable(bool visible)
{
    m_pUi->m_pEventLinkTmpLabel->setVisible(visible);
    m_pUi->m_pEventLinkTmpCbx->setVisible(visible);
}

void CEventSourceWidget::SetEventRadioEnabled(bool enabled)
{
    m_pUi->m_pEventRadio->setEnabled(enabled);
}

bool CEventSourceWidget::IsEditing() const
{
    return m_pUi->m_pEventRadio->isEnabled();
}

QLineEdit* CEventSourceWidget::GetCardNoEdit() const
{
    return m_pUi->m_pCardNoEdit->lineEdit();
}

} // namespace ACC
