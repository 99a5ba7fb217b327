#pragma once

#include "logical/Entity/ObserverableWrap.h"
#include <PluginAPI/System/IToolbarConfig.h>
#include <PluginAPI/System/ToolbarConfigObserver.h>

#include <Tamber/RunnableMethod.h>

namespace tessel
{
// The tool bar layout in table Toolbar. SetToolbarStruct changes the current layout only; Save stores it
// and tells the observers on the notification thread. GUI thread for the changes.
class CToolbarConfig : public IToolbarConfig
{
public:
    CToolbarConfig();
    ~CToolbarConfig() override;
    CToolbarConfig(const CToolbarConfig&) = delete;
    CToolbarConfig& operator=(const CToolbarConfig&) = delete;

    const ToolbarStruct& GetToolbarStruct() const override { return m_current; }
    void SetToolbarStruct(const ToolbarStruct& layout) { m_current = layout; }

    // Nothing when the layout equals the stored one; otherwise one notification and the twelve rows. False
    // when the rows could not be written (the former rows stay).
    bool Save();
    // Back to the built-in layout, notified when it differs from the stored one; the rows are deleted.
    void Default();
    void InitConfig();
    void UninitConfig() {}

    bool RegisterObserver(IToolbarConfigObserver* observer) override;
    bool AsyncUnregisterObserver(IToolbarConfigObserver* observer) override;
    bool SyncUnregisterObserver(IToolbarConfigObserver* observer) override;
    void AddToNotifyQueue(const IToolbarConfigObserver::Param& param);
    void NotifyObserversEIT(const IToolbarConfigObserver::Param& param);

private:
    ToolbarStruct m_current;
    ToolbarStruct m_stored; // what the table holds
    CObserverableWrap<IToolbarConfigObserver> m_observers;
    Tamber::CScopedRunnableMethodFactory<CToolbarConfig> m_factory{this}; // last: invalidated first
};
} // namespace tessel
