#pragma once
// The event management frame: the shared event form with one page object behind each top tab. It shows the
// arming region and access-control tabs as the UI data controller reports them, offers unsaved edits when the
// operator leaves a tab, and forwards the module calls of the main window to the pages.

#include "ui_EventManagement.h"

#include <QtCore/QMap>
#include <QtWidgets/QFrame>

#include <functional>

class CBaseEventConfig;

namespace OxelGUIToolkit
{
class CTableWidget;
}

namespace Tessel
{
class CEventManagement : public QFrame
{
    Q_OBJECT

public:
    // Makes the page of a key (0 to 7) on the frame's form; the frame owns what it returns.
    using PageFactory = std::function<CBaseEventConfig*(int key, Ui::CEventManagement& form, QWidget* frame)>;

    explicit CEventManagement(QWidget* parent = nullptr);
    // With other pages than the classes of the key table (tests).
    CEventManagement(QWidget* parent, PageFactory factory);
    ~CEventManagement() override;

    void LoadConfigUI();
    void ShowView();
    void HideView();
    void UpdateAfterSwitchUser();
    // Offers to save the current page's edits; the module is never busy.
    bool IsWorking() const;
    void SetTvWallConfigItem();

    // The classes of the key table.
    static CBaseEventConfig* CreateDefaultPage(int key, Ui::CEventManagement& form, QWidget* frame);

private slots:
    void OnCurrentTabChanged(int index);
    void OnSupportDeviceTypeUpdated();
    void OnACSDeviceChanged(const int count);

private:
    CBaseEventConfig* Page(int key) const;
    // The alarm input tab's client-action table (a check table with the sound box beside row 0).
    OxelGUIToolkit::CTableWidget* AlarmInClientActions() const;
    // The key of the page shown by a tab; -1 for none.
    int KeyOfTab(int index) const;
    QWidget* TabPageOfKey(int key) const;
    void UpdateEmapRow();
    void OfferUnsavedChanges(int key, QWidget* parent) const;
    void UpdateAllPages();

    Ui::CEventManagement m_ui;
    int m_nCurrentPageKey = 0;
    QMap<int, QWidget*> m_mapPages;
    PageFactory m_factory;
};
} // namespace Tessel
