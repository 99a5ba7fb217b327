#pragma once
// A page of the guide dialog's stack. The delegates find their home page by its type.

#include <QtWidgets/QFrame>

namespace Tessel
{
class CAbstractPageWidget : public QFrame
{
public:
    static constexpr int kHomePage = 0;
    static constexpr int kStepPage = 1;

    explicit CAbstractPageWidget(QWidget* parent) : QFrame(parent) {}

    // 0 a home page, 1 any other page.
    virtual int GetPageType() const = 0;
};
} // namespace Tessel
