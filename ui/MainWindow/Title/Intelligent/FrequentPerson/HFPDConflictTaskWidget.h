#pragma once
// The tile of one task in the frequent-person task list: device name, progress, final result and Cancel.

#include <PluginAPI/Device/DeviceDefine.h>

#include <QtWidgets/QFrame>

#include <memory>
#include <string>

class Ui_CHFPDConflictTaskWidget;

namespace tessel
{
class IAbstractDevice;
}

namespace Tessel
{
class CHFPDConflictTaskWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CHFPDConflictTaskWidget(QWidget* parent = nullptr);
    ~CHFPDConflictTaskWidget() override;

    void SetDeviceName(std::string name);
    void SetTaskProgress(int percent);
    void SetTaskID(std::string taskID);
    void GetTaskID(std::string& taskID) const;
    void SetTaskDevice(const tessel::IAbstractDevice* device);
    const tessel::IAbstractDevice* GetTaskDevice() const;
    void SetIPDevice(std::string guid, tessel::Device::DeviceCategory category);
    void GetIPDevice(std::string& guid, tessel::Device::DeviceCategory& category) const;
    void GetCompleteStatus(int& status) const;
    void SetCancelShow(bool show);
    // 0 success, 1 failure, 2 stopped at percent; any other value shows the running task again.
    void SetCompleteStatus(int status, int resultCount, int percent);
    Ui_CHFPDConflictTaskWidget* GetUi() const { return m_pUi.get(); }

signals:
    void SignalClicked();
    void SignalDelete();

public slots:
    void OnDeleteTask();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<Ui_CHFPDConflictTaskWidget> m_pUi;
    std::string m_strTaskID;
    const tessel::IAbstractDevice* m_pTaskDevice = nullptr;
    int m_iCompleteStatus = -1;
    std::string m_strIPDeviceGUID;
    tessel::Device::DeviceCategory m_deviceCategory = tessel::Device::DeviceCategory(0);
};
} // namespace Tessel
