#pragma once
// The module plug-in's entries of the recorder edition: "KelvaLog" opens the recorder's log page for the first
// logged-in recorder, "KelvaLogFile" the viewer of its backed-up log files. Each window is made once for the
// process and shown again, not modal.

#include "ui/ControlPanel/ControlPanelDialogEntry.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CKelvaLogEntry : public CControlPanelDialogEntry
{
    Q_DECLARE_TR_FUNCTIONS(CKelvaLogEntry)
public:
    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    QPixmap GetPanelIcon() const override;
    QPixmap GetTabIcon() const override;
    QPixmap GetMenuIcon() const override;
    // "No recorder is logged in." and nothing opened when there is none.
    void ShowDialog(QWidget* parent) override;
    // The login ID of the first maker device in the manager's order that is logged in and has more than one
    // channel; -1 when there is none.
    static int RecorderLoginID();
};

class CKelvaLogFileEntry : public CControlPanelDialogEntry
{
    Q_DECLARE_TR_FUNCTIONS(CKelvaLogFileEntry)
public:
    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    QPixmap GetPanelIcon() const override;
    QPixmap GetTabIcon() const override;
    QPixmap GetMenuIcon() const override;
    void ShowDialog(QWidget* parent) override;
};
} // namespace Tessel
