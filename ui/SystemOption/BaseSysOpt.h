#pragma once
// The contract of a system options page: a controller over the dialog's shared form that fills its controls from
// the stored settings, compares and stores them. The page widget itself is never shown.

#include <QtWidgets/QWidget>

namespace Ui
{
class CSysOptWidget;
}

namespace tessel
{
class CSystemConfig;
}

namespace Tessel
{
class CBaseSysOpt : public QWidget
{
    Q_OBJECT

public:
    // What a save reports; the dialog turns it into one notice.
    struct SavedResult
    {
        int nResult = 0; // 1 saved, -1 failed, 0 nothing to report
        bool bRestart = false;
        bool bReconnect = false;
        bool bReplay = false;
        bool bRePreview = false;
        bool bVCAOnlyChanged = false;
        bool bSearchCameraModeChanged = false;
        bool bStreamOffsetChanged = false;
        bool bRegistrationPortChanged = false;
        bool bWebServerPortChanged = false;
    };

    CBaseSysOpt(Ui::CSysOptWidget& ui, QWidget* dialog, int loginID);

    virtual void UpdateUi() = 0;
    virtual bool Load() = 0;
    virtual bool IsChanged() const = 0;
    virtual bool Save(SavedResult& result) = 0;
    virtual bool CheckInputValid() const = 0;

    bool HasWritePermission() const;
    bool IsLoaded() const { return m_bLoaded; }

    // The client settings record the pages edit.
    static tessel::CSystemConfig* SystemConfig();

protected:
    // An operator without the right to change local parameters sees the page's panel disabled.
    void DisableWithoutRight(QWidget* panel) const;

    Ui::CSysOptWidget& m_ui;
    QWidget* m_pDialog;
    bool m_bLoaded = false;
    int m_lLoginID;
};
} // namespace Tessel
