#pragma once
// The source of an access-control linkage rule: an access-control event (main type, sub type and its object), a
// card number at a card reader, or a device's MAC address; in cross-device mode also the source host. It checks
// the operator's choice and shows what is wrong at the control concerned.

#include "logical/ACCEventManage/CrossDeviceLinkCfgStruct.h"
#include "logical/ACCEventManage/EventCardLink/EventCardLinkManager.h"

#include <QtWidgets/QWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QButtonGroup;
class QLineEdit;
class QStandardItemModel;
class Ui_CEventSourceWidget;

namespace OxelGUIToolkit
{
class CStandardItemModel;
}
namespace tessel
{
class IAbstractNorvDeviceManager;
}

namespace ACC
{
// Appends a type item: the text, and the value under role 1860.
void SetModelItems(QStandardItemModel* model, int value, const QString& text);
// Replaces the rows by one name item per entry, in key order, with the number under role 1877.
void SetModelNames(OxelGUIToolkit::CStandardItemModel* model, const std::map<int, std::string>& names);

class CEventSourceWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CEventSourceWidget(QWidget* parent = nullptr);
    ~CEventSourceWidget() override;

    void SetClientLinkOn(bool on);
    void SetHostListModel(OxelGUIToolkit::CStandardItemModel* model);
    void SetSubDevName(const std::map<int, std::string>& cardReaders, const std::map<int, std::string>& alarmIns,
                       const std::map<int, std::string>& caseAlarmIns, const std::map<int, std::string>& doors);
    void SetCardReaderNamesAndGuids(const std::map<int, std::string>& names);
    void SetAlarmInNamesAndGuids(const std::map<int, std::string>& names);
    void SetCaseAlarmInNamesAndGuids(const std::map<int, std::string>& names);
    void SetDoorNamesAndGuids(const std::map<int, std::string>& names);
    void SetLinkageAbility(const std::map<int, QString>& m0, const std::map<int, QString>& m1,
                           const std::map<int, QString>& m2, const std::map<int, QString>& m3);
    void SetModeAbility(std::vector<std::string> modes);
    void SetInitLink(const ACC::EventCardLinkStruct& link);
    void SetInitLink(const TESSEL::CrossDeviceLinkCfgSourceStruct& source);
    bool CheckValid();
    bool GetEventSourceInfo(ACC::EventCardLinkStruct& link);
    bool GetEventSourceInfo(TESSEL::CrossDeviceLinkCfgSourceStruct& source);
    void SetModifyable(bool modifyable);
    void SetEventSourceVisualble(bool visible);
    void SetEventLinkCbxVisuable(bool visible);
    void SetEventRadioEnabled(bool enabled);
    bool IsEditing() const;
    QLineEdit* GetCardNoEdit() const;

signals:
    void EventLinkageClicked();
    void CardLinkageClicked();
    void MacLinkageCliked();
    void SignalSubAbilityCount(int count);

public slots:
    void OnEventChecked();
    void OnCardNumberChecked();
    void OnMacChecked();
    void OnEventMainTypeChanged(int row);
    void OnEventSubTypeChanged(int row);
    void OnEventHostIndexChanged(int row);
    void OnSelectCardBtnClicked();

private:
    void Init();
    void SetUiText();
    void ShowTip(QWidget* at, const QString& text);
    void ResetRecords();
    OxelGUIToolkit::CStandardItemModel* LinkSubTypes(int mainType) const;
    void EmptyCardSelector();
    int CurrentMainType() const;

    std::unique_ptr<Ui_CEventSourceWidget> m_pUi;
    QButtonGroup* m_pRadioGroup;
    OxelGUIToolkit::CStandardItemModel* m_pHostListModel = nullptr;
    OxelGUIToolkit::CStandardItemModel* m_pMainTypeModel;
    OxelGUIToolkit::CStandardItemModel* m_pSubTypeModel0;
    OxelGUIToolkit::CStandardItemModel* m_pSubTypeModel1;
    OxelGUIToolkit::CStandardItemModel* m_pSubTypeModel2;
    OxelGUIToolkit::CStandardItemModel* m_pSubTypeModel3;
    OxelGUIToolkit::CStandardItemModel* m_pAlarmInModel;
    OxelGUIToolkit::CStandardItemModel* m_pCaseAlarmInModel;
    OxelGUIToolkit::CStandardItemModel* m_pDoorModel;
    OxelGUIToolkit::CStandardItemModel* m_pCardReaderModel;
    bool m_bClientLinkOn = false;
    ACC::EventCardLinkStruct m_link;
    TESSEL::CrossDeviceLinkCfgSourceStruct m_source;
    std::vector<std::string> m_vecLinkageSource;
    tessel::IAbstractNorvDeviceManager* m_pDeviceManager = nullptr;
};

} // namespace ACC
