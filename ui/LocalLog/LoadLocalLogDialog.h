#pragma once
// "Log File": asks for an existing log file to open.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

class Ui_CLoadLocalLogDialogUi;

namespace Tessel
{
class CLoadLocalLogDialog : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CLoadLocalLogDialog(QWidget* parent);
    ~CLoadLocalLogDialog() override;

    // Read after exec() returned 1.
    QString GetFilePath() const { return m_strFilePath; }

    Ui_CLoadLocalLogDialogUi* m_pUi;

public slots:
    // An empty entry keeps the path chosen before.
    void OnComboBoxChanged(const QString& text);
    void ClickedOKBtn();

private:
    QString m_strFilePath;
};
} // namespace Tessel
