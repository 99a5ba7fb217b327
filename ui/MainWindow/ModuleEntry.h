#pragma once
// What module entries share. Each entry keeps its frame ID, name and description in its own translation context;
// the rest is here: one name for panel, tab and menu, one picture file read from each of the three image folders,
// and how the entry holds its window.

#include "ui/MainWindow/AbstractDialog.h"
#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/Title/Intelligent/IdleModuleInterface.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <memory>

namespace Tessel
{
// What an entry says of itself. Its texts are marked in the entry class's own translation context and read
// through it, as that class's tr() would read them.
struct SModuleEntryTexts
{
    const char* context;
    const char* frameId;
    const char* name;
    const char* description;
    // The picture file the control panel, navigation and menu folders share, such as "HeatMap.png".
    const char* picture;
    // Registers the module's pictures; called before each one is read.
    void (*loadPictures)();
    // The work under way while the entry is working; none: an empty text.
    const char* work = nullptr;
    // The menu's name where it is not the panel's.
    const char* menuName = nullptr;
};

// The entry's frame ID, texts and pictures: the panel name serves tab and menu, and the picture file of that name
// is read from the three folders once the module's pictures are registered.
template <class Base> class CModuleEntryLooks : public Base
{
public:
    QString GetFrameID() const override { return QString::fromLatin1(m_texts.frameId); }
    QString GetPanelName() const override { return Text(m_texts.name); }
    QString GetPanelDescription() const override { return Text(m_texts.description); }
    QPixmap GetPanelIcon() const override { return Picture(":/Tessel/ControlPanel/Images/ControlPanel/"); }
    QString GetTabName() const override { return GetPanelName(); }
    QPixmap GetTabIcon() const override { return Picture(":/Tessel/Navigate/Images/Public/Component/Navigate/"); }
    QString GetMenuName() const override { return m_texts.menuName ? Text(m_texts.menuName) : GetPanelName(); }
    QPixmap GetMenuIcon() const override { return Picture(":/Tessel/Menu/Images/System/Menu/"); }
    QString GetWorkInfomation() const override { return m_texts.work ? Text(m_texts.work) : QString(); }

protected:
    explicit CModuleEntryLooks(const SModuleEntryTexts& texts) : m_texts(texts) {}
    void LoadPictures() const { m_texts.loadPictures(); }

private:
    QString Text(const char* source) const { return QCoreApplication::translate(m_texts.context, source); }
    QPixmap Picture(const char* folder) const
    {
        LoadPictures();
        return QPixmap(QString::fromLatin1(folder) + QString::fromLatin1(m_texts.picture));
    }

    SModuleEntryTexts m_texts;
};

// A module that opens as a dialog: it has no page and nothing to build ahead.
class CDialogModuleEntry : public CModuleEntryLooks<CIdleModule<CAbstractDialog>>
{
public:
    using CModuleEntryLooks::CModuleEntryLooks;
    QWidget* GetOperatorView() override { return nullptr; }
    void InitUi() override {}
};

// A module whose page is made by the first InitUi and kept, search state included, until the entry goes.
class CPageModuleEntry : public CModuleEntryLooks<CIdleModuleInterface>
{
public:
    using CModuleEntryLooks::CModuleEntryLooks;
    ~CPageModuleEntry() override { delete m_pPage; }
    QWidget* GetOperatorView() override { return m_pPage; }
    void InitUi() override
    {
        if (m_pPage == nullptr)
        {
            m_pPage = MakePage();
        }
    }

protected:
    virtual QWidget* MakePage() const = 0;

private:
    QWidget* m_pPage = nullptr;
};

// What the face alarm modules share as control-panel entries: the window is made at InitUi, enabled while shown,
// and its live view is the work that keeps the client from closing silently.
template <class Window> class CAlarmModuleEntry : public tessel::IAbstractWidget
{
public:
    QWidget* GetOperatorView() override { return m_pDlg.get(); }
    void InitUi() override
    {
        if (!m_pDlg)
        {
            m_pDlg = std::make_unique<Window>();
        }
    }
    bool ShowView() override
    {
        if (m_pDlg)
        {
            m_pDlg->EnableFunction(true);
        }
        return true;
    }
    void HideView() override
    {
        if (m_pDlg)
        {
            m_pDlg->EnableFunction(false);
            m_pDlg->ClosePreview();
        }
    }
    void UpdateAfterSwitchUser() override {}
    bool IsWorking() const override { return m_pDlg && m_pDlg->IsWorking(); }
    void StopWorking() override
    {
        if (m_pDlg)
        {
            m_pDlg->ClosePreview();
        }
    }
    void Close() override {}

    Window* GetWindow() const { return m_pDlg.get(); }

protected:
    std::unique_ptr<Window> m_pDlg;
};
} // namespace Tessel
