#pragma once
// The camera event tab: a camera tree and an event-type choice over the nineteen camera event and behaviour
// rule pages, of which it shows the chosen one and forwards loading, saving, copying and preview control to it.
// It also fills what the pages share on the form: their client-action rows and their alarm-sound lists.

#include "ui/EventManagement/BaseEventConfig.h"

#include <Vistrel/QID.h>

#include <QtCore/QMap>
#include <QtCore/QModelIndex>

#include <functional>
#include <vector>

class QComboBox;

namespace OxelGUIToolkit
{
class CSecondarySortFilterModel;
class CTableWidget;
} // namespace OxelGUIToolkit

namespace Vistrel
{
class CEncodeLogicModel;
}

namespace tessel
{
class ICamera;
}

namespace Tessel
{
class CCameraEvent : public CBaseEventConfig
{
    Q_OBJECT

public:
    // Makes the page of an event type (0 to 18) on the form; the tab owns what it returns.
    using PageFactory = std::function<CBaseEventConfig*(int type, Ui::CEventManagement& form, QWidget* frame)>;

    CCameraEvent(Ui::CEventManagement& form, QWidget* frame);
    // With other pages than the classes of the event types (tests).
    CCameraEvent(Ui::CEventManagement& form, QWidget* frame, PageFactory factory);
    ~CCameraEvent() override;

    static CBaseEventConfig* CreateDefaultPage(int type, Ui::CEventManagement& form, QWidget* frame);

    using CBaseEventConfig::Load;
    bool Load(unsigned int cameraID) override;
    // Asks about the current page's unsaved changes and saves or restores them; never reports changes itself.
    bool IsChanged() override;
    bool Save() override;
    bool CheckInputValid() const override;
    void Update() override;
    void Clear() override;
    void Restore() override;
    void StopPreview() override;
    void RestorePreview() override;
    void SetConfigable(bool configable) override;

public slots:
    void OnBtnSave() override;
    void OnCopyto() override;

public:
    void GetRemoteParameters() override;
    void SaveRemoteParameters() override;
    bool SaveDVRRemoteParameters(const ParameterStruct& target) override;

    void LoadConfigUI();
    // Lists all nineteen types, as for a camera without usable capabilities.
    void InitCameraEventType();
    // Worker of the wait dialog: waits for a login it started and asks the channel's capabilities.
    void LoadCameraAbility();
    // Adds "Warning on Monitor" once to every client-action table when TV-wall devices are supported.
    void SetTvWallConfigItem();
    void SetElecMapConfigItem();
    void SetCopyDisiable();
    bool CheckEventType() const;

public slots:
    void OnCameraEventTypeChanged(int index);
    void OnCameraTreeIndexChanged(const QModelIndex& index);
    void OnCurCameraChanged(Vistrel::QID cameraID);
    void OnAlarmSoundChanged();
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);

signals:
    void SignalCurCameraChanged(Vistrel::QID cameraID);

private:
    CBaseEventConfig* CurrentPage() const;
    tessel::ICamera* FindCamera(unsigned int cameraID) const;
    // Asks whether to save the page's changes: yes saves, any other answer restores.
    void AskToSave(CBaseEventConfig* page);
    // Fills the combo with the types in the given order, keeping the current type when it is listed.
    void RebuildEventTypes(const std::vector<int>& types, bool loadFirstWhenMissing);
    void ConnectEventTypeCombo(bool connected);
    OxelGUIToolkit::CTableWidget* ClientActionTable(int type) const;
    void FitClientActionTexts();
    QComboBox* SoundCombo(int type) const;

    int m_nCurEventType = 0;
    QMap<int, CBaseEventConfig*> m_mapEventConfig;
    Vistrel::CEncodeLogicModel* m_pLogicModel = nullptr;
    OxelGUIToolkit::CSecondarySortFilterModel* m_pFilterModel = nullptr;
    unsigned int m_uiCurCameraID = 0xFFFFFFFF;
    PageFactory m_factory;

    // Taken on the GUI thread for the capability worker.
    int m_nAbilityChannel = -1;
    bool m_bAbilityOnline = false;
    // What the worker found: whether the capabilities could be asked, and the types they offer.
    bool m_bAbilityRead = false;
    std::vector<int> m_vecOfferedTypes;
};
} // namespace Tessel
