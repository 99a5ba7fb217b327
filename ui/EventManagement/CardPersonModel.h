#pragma once
// Every card the client knows with its holder's name, one top-level row per card (name, card number), kept
// current by the card and personnel managers' notifications, which may come from any thread.

#include <PluginAPI/ACCEventManage/CardMgrObserver.h>
#include <PluginAPI/ACCEventManage/PersonelManagerObserver.h>

#include <OxelGUIToolkit/TreeViewModel.h>

class CCardManager;
class CPersonelManager;
struct CardInfo;
struct PersonInfo;

namespace ACC
{

class CCardPersonModel : public OxelGUIToolkit::CTreeViewModel,
                         public tessel::ICardMgrObserver,
                         public tessel::IPersonelManagerObserver
{
    Q_OBJECT

public:
    explicit CCardPersonModel(QObject* parent = nullptr);
    ~CCardPersonModel() override;

    void Init();
    // Observer entries, on the managers' threads: they only hand the notification on.
    virtual void UpdatePersonelManagerState(const tessel::IPersonelManagerObserver::Param& param) override;
    virtual void UpdateCardManagerState(const tessel::ICardMgrObserver::Param& param) override;

signals:
    void SignalPersonelState(const IPersonelManagerObserver::Param& param);
    void SignalCardManagerState(const tessel::ICardMgrObserver::Param& param);

public slots:
    void OnUpdateCardManagerState(const tessel::ICardMgrObserver::Param& param);
    void OnUpdatePersonelState(const IPersonelManagerObserver::Param& param);

private:
    void AppendCardRow(const CardInfo& card, const PersonInfo& person);

    // The managers attached to, detached from at destruction even when the facade has gone first.
    CCardManager* m_pCardManager = nullptr;
    CPersonelManager* m_pPersonelManager = nullptr;
};

} // namespace ACC
