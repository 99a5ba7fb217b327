#pragma once
// The recorder edition's disk page: the recorder's disks, the pie chart of the selected cells' used and free
// space, the format of the checked disks one after the other with the device's progress, and the reboot offer.
// Every device call runs on the GUI thread; the progress is polled by a timer.

#include "logical/Common/OXELString.h"

#include <DaxoSDK/DaxoSDK.h>

#include <QtCore/QItemSelection>
#include <QtCore/QStringList>
#include <QtWidgets/QFrame>

#include <memory>
#include <vector>

class QTimer;

namespace Ui
{
class CDiskConfig;
}

namespace OxelGUIToolkit
{
class CPieChartView;
}

namespace Tessel
{
class CDeviceCfgBusiness;

class CDiskConfigWidget : public QFrame, public COXELString
{
    Q_OBJECT

public:
    static constexpr int kColourRole = Qt::UserRole + 1;

    explicit CDiskConfigWidget(QWidget* parent);
    // Stops the polling and closes a format still open.
    ~CDiskConfigWidget() override;

    bool GetDeviceConfig_HDD();
    void ShowDeviceInfo_HDD();
    void FormatSignalHDD();
    void UpdateHDDInfoAfterFormat(std::vector<int>& disks);
    int GetHDDIndexByNo(int number) const;

public slots:
    void FormatHDD();
    void FormatOnTimer();
    void EnableHDDButton();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

private:
    friend class CDiskConfigWidgetTest;

    void EndRun();
    void TellFailures();

    std::unique_ptr<Ui::CDiskConfig> m_pUi;
    int m_iLoginID = -1;
    DAXO_HDCFG m_stHDCfg{};
    std::unique_ptr<CDeviceCfgBusiness> m_pDeviceCfg;
    std::vector<int> m_vecFormatDisks;
    std::vector<int>::iterator m_itCurrentDisk;
    QStringList m_vecFailedDisks;
    long m_lFormatHandle = -1;
    QTimer* m_pFormatTimer = nullptr;
    OxelGUIToolkit::CPieChartView* m_pPieChart = nullptr;
};
} // namespace Tessel
