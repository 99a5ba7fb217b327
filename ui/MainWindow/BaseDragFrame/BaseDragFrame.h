#pragma once
// A tabbed frame of module pages: a title bar, a tab bar and the current tab's page. Tabs carry the module's
// [frame ID, plug-in ID]; pages belong to their module entries and move with their tabs, never deleted here.
// Every frame keeps the restore manager told of its tabs, which makes it the directory of open frames.

#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QFrame>

class QLabel;
class QStackedWidget;

namespace OxelGUIToolkit
{
class CTabScene;
}

namespace tessel
{
class IAbstractWidget;
}

namespace Tessel
{
class CWindowTitle;

// The module's place in the view elements' tab sort list; the list's length when it is not there.
int FindIndex(const QString& frameID, const QString& pluginID);

class CBaseDragFrame : public QFrame
{
    Q_OBJECT

public:
    // The frame takes the title (made by the subclass before the base) as its child.
    CBaseDragFrame(CWindowTitle* title, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CBaseDragFrame() override;

    // Makes the module's tab current, opening the module as a new tab at its sorted place when needed.
    void InsertTab(const QString& frameID, const QString& pluginID);
    // -1 when absent.
    int GetTabIndex(const QString& frameID, const QString& pluginID) const;
    // False when the index holds no valid data.
    bool GetTabData(int index, QString& frameID, QString& pluginID) const;
    // Closes tabs from the front while they may close.
    void Close();
    // (-1, -1) full screen.
    void ShowSize(int iWidth, int iHeight);
    // Shows a still picture in place of the module's live page while the page is borrowed elsewhere.
    void CaptureFillPage(const QString& frameID, const QString& pluginID);
    void RemoveCaptureFillPage();
    // Every frame's window but the main frame's.
    void SetAuxiliaryDragFrameVisible(bool visible);

    virtual bool CanCloseTab(unsigned int index) const = 0;
    virtual void CloseTab(unsigned int index) = 0;
    virtual void UpdateTabDragEnable() = 0;

signals:
    void SignalShowSize(int iWidth, int iHeight);
    void SignalChangeSystem(int iSystemType);
    void SignalShowMinSize();
    void SignalShowActiveStatus();

protected slots:
    void OnTabClosed(int index);
    void OnTabChanged(int index);
    void OnTabMoved(int from, int to);
    void OnDragEnterTabBar(int index);
    void OnDragLeaveTabBar();
    void OnDragOutTabBar();
    void OnTabDuplicateSelected(int index);
    void OnSignalChangeSystem(int iSystemType);

protected:
    bool event(QEvent* event) override;
    void customEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // 1 the title bar, 2 the tab bar frame, 3 the page stack, for the layout interface.
    QMap<int, QWidget*> Parts() const;
    // The entry of the tab at the index; null without valid data or entry.
    tessel::IAbstractWidget* TabEntry(int index, QString* frameID = nullptr, QString* pluginID = nullptr) const;
    // The work question of a working module; false when the operator keeps the work.
    bool AskStopWorking(tessel::IAbstractWidget* entry) const;
    // Takes the tab out: restore record, tab, HideView, drag flag. The page leaves the frame first.
    void RemoveTabOf(int index, tessel::IAbstractWidget* entry, const QString& frameID, const QString& pluginID);
    // Takes the page out of the page stack and out of the frame, so the frame never deletes it.
    void DetachPage(QWidget* page);

    OxelGUIToolkit::CTabScene* m_pTabScene;
    QFrame* m_pTopFrame;
    QStackedWidget* m_pStackedWidget;
    CWindowTitle* m_pWindowTitle;
    QString m_strCurrentFrameID;
    QString m_strCurrentPluginID;

private slots:
    void OnTabDragFinished();

private:
    QPointer<QLabel> m_pCaptureLabel;
    // A frame emptied by a drag it started closes once that drag has ended: its tab scene runs the drag.
    bool m_bCloseAfterDrag = false;
};
} // namespace Tessel
