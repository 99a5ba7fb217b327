#pragma once
// One attribute of a vehicle: a value text or a colour swatch above a caption.

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSetupDefine.h"
#include <PluginAPI/Alarm/IntelAlarmInfoStruct.h>

#include <QtWidgets/QWidget>

#include <memory>

class Ui_MixTargetNoIconPropItem;

namespace Tessel
{
class CMixTargetNoIconPropItem : public QWidget
{
    Q_OBJECT

public:
    explicit CMixTargetNoIconPropItem(QWidget* parent = nullptr);
    ~CMixTargetNoIconPropItem() override;

    // The value text or the swatch, whichever was set last.
    void SetItemText(const QString& text);
    void SetText(const QString& text);
    void SetColor(tessel::E_IAPD_COLOR colour);
    void SetVisible(bool visible);
    static void SetScreenGeometry(E_MixTargetScreenGeometry geometry) { g_enumScreen = geometry; }

    Ui_MixTargetNoIconPropItem& Form() const { return *m_ui; }

    static E_MixTargetScreenGeometry g_enumScreen;

private:
    std::unique_ptr<Ui_MixTargetNoIconPropItem> m_ui;
};
} // namespace Tessel
