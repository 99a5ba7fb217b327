#pragma once
// One motor vehicle: its picture, its plate and up to four attributes.

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSetupDefine.h"
#include <PluginAPI/Alarm/IntelAlarmInfoStruct.h>

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include <memory>
#include <vector>

class Ui_VehiclePropertyWid;

namespace Tessel
{
class CMixTargetNoIconPropItem;

class CVehiclePropertyWid : public QWidget
{
    Q_OBJECT

public:
    explicit CVehiclePropertyWid(QWidget* parent = nullptr);
    ~CVehiclePropertyWid() override;

    void SetProp(const tessel::IntelAlarmInfoStruct::IntelAlarmVehicleInfo& info, const QString& cameraName);
    void ShowDefault() { m_corner = QColor(58, 65, 95); }
    static void SetScreenGeometry(E_MixTargetScreenGeometry geometry) { g_enumScreen = geometry; }
    // The model text of a vehicle type; empty for types outside 1 to 15.
    static QString VehicleModelText(std::uint32_t type);

    Ui_VehiclePropertyWid& Form() const { return *m_ui; }
    const std::vector<CMixTargetNoIconPropItem*>& Items() const { return m_vecItems; }

    static E_MixTargetScreenGeometry g_enumScreen;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Ui_VehiclePropertyWid> m_ui;
    std::vector<CMixTargetNoIconPropItem*> m_vecItems;
    QColor m_corner;
};
} // namespace Tessel
