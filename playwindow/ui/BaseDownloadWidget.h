#pragma once
// The download panel of a host's playback page. A playback display window only keeps it for the host.

#include <QtWidgets/QWidget>

namespace OxelPlayWindow
{
class CBaseDownloadWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CBaseDownloadWidget(QWidget* parent = nullptr) : QWidget(parent) {}
    ~CBaseDownloadWidget() override = default;
};
} // namespace OxelPlayWindow
