#pragma once
// The main window's entry of a module that owns one page, made when the module's user interface is first
// needed. The module keeps its names and pictures; the page's life and the module calls are shared here.
//
// The page type is complete only in the module's own source, so a module defines its constructor and
// destructor there: that is where this template's members are made.

#include "ui/MainWindow/AbstractWidget.h"

#include <QtCore/QPointer>
#include <QtCore/QString>

namespace Tessel
{
template <class Page> class CModulePageEntry : public tessel::IAbstractWidget
{
public:
    CModulePageEntry() = default;
    ~CModulePageEntry() override
    {
        // Guarded: a frame window that still holds the page as a child deletes it along with itself.
        delete m_pPage.data();
    }
    CModulePageEntry(const CModulePageEntry&) = delete;
    CModulePageEntry& operator=(const CModulePageEntry&) = delete;

    // Null before InitUi().
    QWidget* GetOperatorView() override
    {
        return m_pPage.data();
    }
    void InitUi() override
    {
        if (m_pPage.isNull())
        {
            m_pPage = CreatePage();
        }
    }
    bool ShowView() override
    {
        if (!m_pPage.isNull())
        {
            ShowPage(*m_pPage);
        }
        return true;
    }
    void HideView() override
    {
        if (!m_pPage.isNull())
        {
            HidePage(*m_pPage);
        }
    }
    void UpdateAfterSwitchUser() override
    {
        if (!m_pPage.isNull())
        {
            UpdatePage(*m_pPage);
        }
    }
    bool IsWorking() const override
    {
        return !m_pPage.isNull() && PageIsWorking(*m_pPage);
    }
    void StopWorking() override {}
    QString GetWorkInfomation() const override
    {
        return QString();
    }
    void Close() override {}

protected:
    Page* GetPage() const
    {
        return m_pPage.data();
    }
    virtual Page* CreatePage()
    {
        return new Page(nullptr);
    }
    virtual void ShowPage(Page& /*page*/) {}
    virtual void HidePage(Page& /*page*/) {}
    virtual void UpdatePage(Page& /*page*/) {}
    virtual bool PageIsWorking(const Page& /*page*/) const
    {
        return false;
    }

private:
    QPointer<Page> m_pPage;
};
} // namespace Tessel
