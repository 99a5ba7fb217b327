#pragma once
// The device that recognises and compares faces, chosen from the tree of encoding, decoding, alarm, transcoding
// and alarm-panel devices.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <memory>

namespace Ui
{
class CSelectDevice;
}

namespace tessel
{
class IAbstractDevice;
}

class QTreeView;

class CSelectDevice : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CSelectDevice(QWidget* parent = nullptr);
    ~CSelectDevice() override;

    // The confirmed device, null until one is.
    tessel::IAbstractDevice* GetDevice() const { return m_pDevice; }
    QTreeView* GetServerView() const;

public slots:
    void OnApplyBtn();

private:
    std::unique_ptr<Ui::CSelectDevice> m_pUi;
    tessel::IAbstractDevice* m_pDevice = nullptr;
};
