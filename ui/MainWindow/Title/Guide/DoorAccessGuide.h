#pragma once
// The door access and video intercom set-up guide: five steps over pages it borrows (the main window's device
// management page, the access-control plug-in's page) and the automatic backup settings. Run modally; accepted
// only through the finish page's link, when the scene (1 video intercom, otherwise door monitor) is written to
// the caller's int. Every borrowed page goes back when the guide is destroyed.

#include <OxelGUIToolkit/BaseDialog.h>

#include <QtCore/QPointer>
#include <QtCore/QStringList>

#include <memory>
#include <string>

class Ui_CDoorAccessGuid;

namespace tessel
{
class IEmbedWidget;
}

namespace Tessel
{
class CAutoBackupWidget;
class CResourcePageLoan;

class CDoorAccessGuide : public OxelGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    CDoorAccessGuide(int& scene, QWidget* parent);
    ~CDoorAccessGuide() override;

    int GetCurrentStep() const { return m_iCurrentStep; }
    // The leading decimal number of a "GetScene" answer; 0 for none or one outside the int range.
    static int ReadScene(const std::string& answer);

public slots:
    void OnPrevious();
    void OnNext();
    void OnHome();
    void OnOpenCurAlarm();

private:
    void InitAccessGuidUI();
    void UnitAccessGuideUI();
    bool SetCurrentStep(int delta);
    void SetTab(int step);

    QStringList m_strListSteps;
    int m_iStepCount = 0;
    std::unique_ptr<Ui_CDoorAccessGuid> m_pUi;
    int m_iCurrentStep = 0;
    std::unique_ptr<CResourcePageLoan> m_pResMgrLoan;
    QPointer<QWidget> m_pAccessPage;
    QString m_strAccessFrameID;
    tessel::IEmbedWidget* m_pEmbed = nullptr;
    CAutoBackupWidget* m_pAutoBackup = nullptr;
    int& m_iScene;
    bool m_bLeft = false;
};
} // namespace Tessel
