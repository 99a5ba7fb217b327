#pragma once
// One attribute of a face, human or rider: an icon (with a number in it) above a caption, and a colour swatch.

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSetupDefine.h"
#include <PluginAPI/Alarm/IntelAlarmInfoStruct.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <memory>

class Ui_MixTargetPropItem;

namespace Tessel
{
// An attribute item's caption or value in a narrow grid cell: the whole text where it fits, else in a font stepped
// down by half points (not below 7 points, nor below the item's own size where that is smaller), else ending in an
// ellipsis with the whole text as tool tip. text() stays the whole text, and the hints keep to the item's own font,
// so a long text neither widens its column nor is cut at both ends.
class CMixTargetItemLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CMixTargetItemLabel(QWidget* parent = nullptr);

    // The item's font for its screen class; the one the steps start from.
    void SetBaseFont(const QFont& font);
    void SetWholeText(const QString& text);
    // What the label paints: the whole text or its elided start.
    QString ShownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect TextRect() const;
    void Fit();

    QFont m_baseFont;
};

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
