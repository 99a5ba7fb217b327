#pragma once
// A face, or a human or rider with its face, as pictures only.

#include <PluginAPI/Alarm/IntelAlarmInfoStruct.h>

#include <QtWidgets/QWidget>

#include <memory>

class Ui_FaceNoPropWid;

namespace Tessel
{
class CFaceNoPropWid : public QWidget
{
    Q_OBJECT

public:
    explicit CFaceNoPropWid(QWidget* parent = nullptr);
    ~CFaceNoPropWid() override;

    void SetFaceProp(const tessel::IntelAlarmInfoStruct::IntelAlarmFaceInfo& face, const QString& cameraName);
    void SetHumanProp(const tessel::IntelAlarmInfoStruct::IntelAlarmHumanInfo& human,
                      tessel::INTEL_ALARM_OBJECT_TYPE type,
                      const tessel::IntelAlarmInfoStruct::IntelAlarmFaceInfo& face, const QString& cameraName);

    Ui_FaceNoPropWid& Form() const { return *m_ui; }

private:
    std::unique_ptr<Ui_FaceNoPropWid> m_ui;
};
} // namespace Tessel
