#pragma once
// The fonts, colours and pictures the door access and attendance guides share.

#include <QtCore/QString>

class QLabel;
class QWidget;

namespace Tessel
{
// Whether the client's interface language is Chinese (language 1).
bool IsGuideChinese();
// "微软雅黑" for Chinese, "Arial" otherwise.
QString GuideFontFamily();
// Sets the widget's font to that family at the pixel size.
void SetGuideFont(QWidget* widget, int pixelSize);
// The alarm-panel guide's family: "幼圆" for Chinese, "Arial" otherwise, at the pixel size.
void SetAlarmGuideFont(QWidget* widget, int pixelSize);
// Font and text colour (r, g, b).
void SetGuideText(QLabel* label, int pixelSize, int red, int green, int blue);
// The home page: welcome text, the picture of the language (".../AlarmGuide/<name>Ch.png" or "...En.png"), the
// enter button.
void SetGuideHome(QLabel* text, QLabel* icon, QWidget* button, const QString& pictureName);
// The finish page's success icon, "Done." and "Go and have a look at" with the link's look.
void SetGuideFinish(QLabel* icon, QLabel* done, QLabel* look, QLabel* link);
} // namespace Tessel
