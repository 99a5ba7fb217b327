#pragma once
// The File menu of the main title: the local snapshot and clip browsers and the exported-log viewer. The title
// appends its exit entry.

#include <OxelGUIToolkit/Menu.h>

namespace Tessel
{
class CFileMenu : public OxelGUIToolkit::CMenu
{
    Q_OBJECT

public:
    explicit CFileMenu(QWidget* parent);
    ~CFileMenu() override;

private slots:
    // No entry calls it: the start-with-system dialog is reached only as a slot.
    void OnSetAutorun();
    void OnOpenSnapshotFile();
    void OnOpenVideoFile();
    void OnOpenLogFile();
};
} // namespace Tessel
