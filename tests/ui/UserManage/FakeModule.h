/*
 * Plays a module behind the IAbstractWidget interface whose answers a test sets and whose calls it
 * counts. The constructor sets whether work is reported and which sentence describes it.
 * StopWorking and UpdateAfterSwitchUser add to public counters, which a test reads directly. The
 * remaining methods answer with fixed values, mostly empty strings and pixmaps, so they have no
 * influence on the result.
 */
#pragma once
// A module entry of the main window that may report running work and counts what it is asked.

#include "ui/MainWindow/AbstractWidget.h"

#include <QtCore/QString>
#include <QtGui/QPixmap>

namespace tessel::test
{
class CFakeModule : public tessel::IAbstractWidget
{
public:
    CFakeModule(bool working, const QString& sentence) : m_bWorking(working), m_strSentence(sentence) {}

    QString GetFrameID() const override { return "Fake"; }
    QString GetPanelName() const override { return QString(); }
    QString GetPanelDescription() const override { return QString(); }
    QPixmap GetPanelIcon() const override { return QPixmap(); }
    QString GetTabName() const override { return QString(); }
    QPixmap GetTabIcon() const override { return QPixmap(); }
    QString GetMenuName() const override { return QString(); }
    QPixmap GetMenuIcon() const override { return QPixmap(); }
    QWidget* GetOperatorView() override { return nullptr; }
    void InitUi() override {}
    bool ShowView() override { return true; }
    void HideView() override {}
    void UpdateAfterSwitchUser() override { ++m_iUpdates; }
    bool IsWorking() const override { return m_bWorking; }
    void StopWorking() override
    {
        // Clearing the flag makes a later IsWorking answer false, as a module that really stopped
        // would.
        m_bWorking = false;
        ++m_iStops;
    }
    QString GetWorkInfomation() const override { return m_strSentence; }
    void Close() override {}

    bool m_bWorking;
    QString m_strSentence;
    int m_iUpdates = 0;
    int m_iStops = 0;
};
} // namespace tessel::test
