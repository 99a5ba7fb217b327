#pragma once
// A progress dialog of a long export or download: OnProgressChanged takes the percentage done (0 to 100);
// its cancel button emits SignalCancel and closes it; reaching 100 ends a shown dialog (accepted).

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

namespace Ui
{
class CProgress;
}

namespace OxelGUIToolkit
{
class CProgress : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CProgress(QWidget* parent = nullptr);
    ~CProgress() override;

    int GetProgress() const;

public slots:
    void OnProgressChanged(float percent);

signals:
    void SignalCancel();

private slots:
    void OnCancel();

private:
    Ui::CProgress* m_pUi;
};
} // namespace OxelGUIToolkit
