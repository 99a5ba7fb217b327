#pragma once
// One attribute of a face, human or rider: an icon (with a number in it) above a caption, and a colour swatch.

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSetupDefine.h"
#include <PluginAPI/Alarm/IntelAlarmInfoStruct.h>

#include <QtWidgets/QWidget>

#include <memory>

class Ui_MixTargetPropItem;

namespace Tessel
{
class CMixTargetPropItem : public QWidget
{
    Q_OBJECT

public:
    explicit CMixTargetPropItem(QWidget* parent = nullptr);
    ~CMixTargetPropItem() override;

    void SetNumber(unsigned int number); // 1 to 255 only
    void SetPic(const QString& path);
    void SetText(const QString& text);
    void SetColor(tessel::E_IAPD_COLOR colour);
    // Hides the content; the item keeps its cell.
    void SetVisible(bool visible);
    static void SetScreenGeometry(E_MixTargetScreenGeometry geometry) { g_enumScreen = geometry; }

    Ui_MixTargetPropItem& Form() const { return *m_ui; }

    static E_MixTargetScreenGeometry g_enumScreen;

private:
    std::unique_ptr<Ui_MixTargetPropItem> m_ui;
};
} // namespace Tessel
