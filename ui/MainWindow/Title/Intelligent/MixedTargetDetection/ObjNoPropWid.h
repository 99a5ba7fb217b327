#pragma once
// A vehicle with its plate, or a human or rider without face, as pictures only.

#include <PluginAPI/Alarm/IntelAlarmInfoStruct.h>

#include <QtWidgets/QWidget>

#include <memory>

class Ui_ObjNoPropWid;

namespace Tessel
{
class CObjNoPropWid : public QWidget
{
    Q_OBJECT

public:
    explicit CObjNoPropWid(QWidget* parent = nullptr);
    ~CObjNoPropWid() override;

    void SetProp(const tessel::IntelAlarmInfoStruct::IntelAlarmVehicleInfo& vehicle, const QString& cameraName);
    void SetProp(const tessel::IntelAlarmInfoStruct::IntelAlarmHumanInfo& human, tessel::INTEL_ALARM_OBJECT_TYPE type,
                 const QString& cameraName);

    Ui_ObjNoPropWid& Form() const { return *m_ui; }

private:
    std::unique_ptr<Ui_ObjNoPropWid> m_ui;
};
} // namespace Tessel
