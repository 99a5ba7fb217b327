// A toolkit dialog as a real window on an X server: a screenshot of the screen shows its title bar with the
// title, the form, and the bottom bar with confirm and cancel. Run under xvfb-run on the xcb platform.

#include "tests/support/Wait.h"

#include "ui_ScreenshotForm.h"

#include <OxelGUIToolkit/BaseDialogWithBottom.h>
#include <OxelGUIToolkit/GUIToolkit.h>

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <functional>

namespace
{
// Pixels of `rect` (screen coordinates) that `test` accepts.
int CountPixels(const QImage& image, const QRect& rect, const std::function<bool(QColor)>& test)
{
    int count = 0;
    const QRect area = rect.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
    {
        for (int x = area.left(); x <= area.right(); ++x)
        {
            if (test(image.pixelColor(x, y)))
            {
                ++count;
            }
        }
    }
    return count;
}

bool Near(QColor colour, QColor expected, int tolerance = 12)
{
    return std::abs(colour.red() - expected.red()) <= tolerance &&
           std::abs(colour.green() - expected.green()) <= tolerance &&
           std::abs(colour.blue() - expected.blue()) <= tolerance;
}

QRect OnScreen(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

TEST(ScreenshotTest, DialogWithFormShowsTitleFormAndBottomBar)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->size(), QSize(1280, 1024));
    ASSERT_GE(screen->depth(), 24);

    OxelGUIToolkit::CBaseDialogWithBottom dialog;
    Ui::CScreenshotForm form;
    form.setupUi(dialog.GetSetUpUiWidget());
    dialog.SetTitle("Add Group");
    dialog.resize(440, 260);
    dialog.move(300, 250);
    dialog.show();
    ASSERT_TRUE(tessel::test::WaitFor(
        [&dialog] { return dialog.windowHandle() != nullptr && dialog.windowHandle()->isExposed(); },
        std::chrono::seconds(20)));
    // Let the server draw what the client painted.
    OxelGUIToolkit::qWait(300);
    const QRect dialogRect = dialog.frameGeometry();
    QImage shot;
    ASSERT_TRUE(tessel::test::WaitFor(
        [&]
        {
            QApplication::processEvents();
            shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
            return !shot.isNull() && Near(shot.pixelColor(dialogRect.center()), QColor(0xf4, 0xf5, 0xf6), 40);
        },
        std::chrono::seconds(20)));
    const QString file = QDir::current().filePath("BaseDialogWithBottom.png");
    ASSERT_TRUE(shot.save(file)) << file.toStdString();

    // Outside the dialog: the bare X screen.
    EXPECT_TRUE(Near(shot.pixelColor(20, 20), Qt::black, 8));
    EXPECT_TRUE(Near(shot.pixelColor(dialogRect.right() + 20, dialogRect.center().y()), Qt::black, 8));

    // Title bar: dark, with light title text on its left and the close button on its right.
    const QWidget* titleBar = dialog.findChild<QWidget*>("TitleBar");
    const QLabel* title = dialog.findChild<QLabel*>("TitleLabel");
    ASSERT_NE(titleBar, nullptr);
    ASSERT_NE(title, nullptr);
    const QRect titleRect = OnScreen(titleBar);
    EXPECT_GE(titleRect.height(), 28);
    EXPECT_TRUE(Near(shot.pixelColor(titleRect.center()), QColor(0x2f, 0x33, 0x38)));
    const auto light = [](QColor c) { return c.lightness() > 170; };
    EXPECT_GT(CountPixels(shot, OnScreen(title), light), 40) << "no title text";
    EXPECT_GT(CountPixels(shot, OnScreen(dialog.GetCloseBtn()), light), 8) << "no close button";

    // The form: its label's dark text and the edit's white field with its text.
    const auto dark = [](QColor c) { return c.lightness() < 110; };
    EXPECT_GT(CountPixels(shot, OnScreen(form.NameLabel), dark), 40) << "no form label";
    const QRect editRect = OnScreen(form.NameEdit);
    EXPECT_GT(CountPixels(shot, editRect, [](QColor c) { return c.lightness() > 245; }), editRect.width() * 8);
    EXPECT_GT(CountPixels(shot, editRect, dark), 40) << "no text in the edit";
    EXPECT_GT(CountPixels(shot, OnScreen(form.ImportCheck), dark), 40) << "no check box text";

    // Bottom bar: light grey, a red confirm button with white text, a white cancel button with dark text,
    // confirm left of cancel at the right end.
    const QPushButton* confirm = dialog.GetConfirmBtn();
    const QPushButton* cancel = dialog.GetCancelBtn();
    const QRect confirmRect = OnScreen(confirm);
    const QRect cancelRect = OnScreen(cancel);
    EXPECT_TRUE(Near(shot.pixelColor(dialogRect.left() + 6, confirmRect.center().y()), QColor(0xe4, 0xe6, 0xe8)));
    EXPECT_LT(confirmRect.right(), cancelRect.left());
    EXPECT_GT(cancelRect.left(), dialogRect.center().x());
    EXPECT_GT(confirmRect.bottom(), editRect.bottom());
    const auto red = [](QColor c) { return c.red() > 150 && c.green() < 60 && c.blue() < 80; };
    EXPECT_GT(CountPixels(shot, confirmRect, red), confirmRect.width() * confirmRect.height() / 2) << "confirm";
    EXPECT_GT(CountPixels(shot, confirmRect, [](QColor c) { return c.lightness() > 230; }), 20) << "confirm text";
    EXPECT_GT(CountPixels(shot, cancelRect, [](QColor c) { return c.lightness() > 245; }),
              cancelRect.width() * cancelRect.height() / 2)
        << "cancel";
    EXPECT_GT(CountPixels(shot, cancelRect, dark), 20) << "cancel text";
}
} // namespace
