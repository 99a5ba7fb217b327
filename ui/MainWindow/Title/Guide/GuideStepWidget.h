#pragma once
// The three-step bar of the general and alarm-panel guides: three icons joined by two lines over the step texts.

#include "ui/MainWindow/Title/Guide/AbstractGuideDelegate.h"

#include <QtCore/QStringList>
#include <QtWidgets/QFrame>

#include <memory>

namespace Ui
{
class CGuideStepWidgetClass;
}

namespace Tessel
{
class CGuideStepWidget : public QFrame, public CAbstractGuideDelegate
{
    Q_OBJECT

public:
    explicit CGuideStepWidget(QWidget* parent = nullptr);
    ~CGuideStepWidget() override;

    // Once; three texts are shown, another count of two or more is only kept.
    void SetSteps(const QStringList& steps);
    void SetCurrentStep(int step);
    int GetCurrentStep() const { return m_iCurrentStep; }

    void Home() override;
    void Previous() override;
    void Next() override;
    bool Finished() override;

private:
    std::unique_ptr<Ui::CGuideStepWidgetClass> m_pUi;
    QStringList m_strListSteps;
    int m_iCurrentStep = 0;
};
} // namespace Tessel
