#pragma once
// The alarm-panel guide's device settings page: input, output and report entries that open the facade's remote
// configuration of the chosen alarm host on their section; hovering an entry describes it.

#include "ui/MainWindow/Title/Guide/AbstractPageWidget.h"

#include <memory>
#include <string>

namespace Ui
{
class CDevConfigClass;
}

namespace Tessel
{
class CDevConfigWidget : public CAbstractPageWidget
{
    Q_OBJECT

public:
    // The remote configuration's sections.
    static constexpr int kInputSection = 25;
    static constexpr int kOutputSection = 26;
    static constexpr int kUploadSection = 27;

    explicit CDevConfigWidget(QWidget* parent);
    ~CDevConfigWidget() override;

    int GetPageType() const override { return kStepPage; }
    void LoadHomePageByTypeAndLanguage();
    void SetGuiID(const std::string& deviceGUID);
    const std::string& GetGuiID() const { return m_strGuiID; }

public slots:
    void OnInputClicked();
    void OnOutputClicked();
    void OnUploadClicked();
    void OnEnterInput();
    void OnEnterOutput();
    void OnEnterUpload();

private:
    void OpenSection(int section);

    std::unique_ptr<Ui::CDevConfigClass> m_pUi;
    QString m_strBackground;
    std::string m_strGuiID;
};
} // namespace Tessel
