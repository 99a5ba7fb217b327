#pragma once
// One face, or a human or rider with its face: two pictures and up to six attribute items.

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSetupDefine.h"
#include <PluginAPI/Alarm/IntelAlarmInfoStruct.h>

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include <memory>
#include <vector>

class Ui_FacePropertyWid;

namespace Tessel
{
class CMixTargetPropItem;

class CFacePropertyWid : public QWidget
{
    Q_OBJECT

public:
    explicit CFacePropertyWid(QWidget* parent = nullptr);
    ~CFacePropertyWid() override;

    void SetFaceProp(const tessel::IntelAlarmInfoStruct::IntelAlarmFaceInfo& face, const QString& cameraName);
    void SetHumanProp(const tessel::IntelAlarmInfoStruct::IntelAlarmHumanInfo& human,
                      tessel::INTEL_ALARM_OBJECT_TYPE type,
                      const tessel::IntelAlarmInfoStruct::IntelAlarmFaceInfo& face, const QString& cameraName);
    void ShowDefault() { m_accent = QColor(0x3A, 0x41, 0x5F); }
    static void SetScreenGeometry(E_MixTargetScreenGeometry geometry) { g_enumScreen = geometry; }

    Ui_FacePropertyWid& Form() const { return *m_ui; }
    const std::vector<CMixTargetPropItem*>& Items() const { return m_vecItems; }

    static E_MixTargetScreenGeometry g_enumScreen;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Ui_FacePropertyWid> m_ui;
    std::vector<CMixTargetPropItem*> m_vecItems;
    QColor m_accent;
};
} // namespace Tessel
