#pragma once
// Starts and stops the GUI managers once: control panel manager, layout manager, view storage and view
// elements.

#include <QtCore/QObject>

namespace Tessel
{
class CInitGuiObject : public QObject
{
    Q_OBJECT

public:
    explicit CInitGuiObject(QObject* parent);
    ~CInitGuiObject() override;

    // Always true; a second call does nothing.
    bool InitGui();
    // Always true; does nothing before InitGui.
    bool UnititGui();

private:
    bool m_bGuiStarted = false;
};
} // namespace Tessel
