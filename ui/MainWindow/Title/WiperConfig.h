#pragma once
// The batch wiper dialog "Batch Wiper Control": cameras ticked in the group tree get their wipers switched on or off
// in one run behind the wait dialog. One dialog is kept by the tool menu; the ticks stay as the operator left them.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtCore/QString>

#include <memory>
#include <vector>

class CCheckedEncodeGroupModel;
class Ui_DlgWiperConfig;

namespace Pendra
{
class CPTZCtrlStream;
}

namespace tessel
{
class ICamera;
}

class CWiperConfig : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CWiperConfig(QWidget* parent);
    ~CWiperConfig() override;

    // The runs themselves, on the worker thread; they work on the cameras resolved before the run.
    void StartWiper();
    void StopWiper();

public slots:
    void OnStartWiper();
    void OnStopWiper();
    // The group tree's copies go back before the plug-in host deletes the group manager they came from: the tool
    // menu keeps this dialog until the main window goes, after the plug-ins.
    void OnAboutToUnintPlugin();

private:
    // One ticked camera as resolved on the GUI thread: null camera ends the run there; a refused camera gets no
    // command and counts as a failure.
    struct Target
    {
        tessel::ICamera* camera = nullptr;
        QString name;
        bool allowed = false;
    };

    // Takes the ticked cameras and checks camera right 2 for each; false when no run is to start.
    bool ResolveTargets();

    Ui_DlgWiperConfig* m_pUi;
    std::vector<unsigned int> m_vecCameraIDs;
    std::unique_ptr<Pendra::CPTZCtrlStream> m_pStream;
    std::unique_ptr<CCheckedEncodeGroupModel> m_pModel;
    std::vector<Target> m_vecTargets;
};
