#pragma once
// The "Toolbar" page: which play-window toolbar buttons show, and in which order, in live view and in playback.

#include "ui/SystemOption/BaseSysOpt.h"

#include <QtCore/QVector>

class QListWidgetItem;

namespace Tessel
{
class CSysOptToolbarSettings : public CBaseSysOpt
{
    Q_OBJECT

public:
    CSysOptToolbarSettings(Ui::CSysOptWidget& ui, QWidget* dialog, int loginID);

    void UpdateUi() override;
    bool Load() override;
    bool IsChanged() const override;
    bool Save(SavedResult& result) override;
    bool CheckInputValid() const override;

    static QString ToolTypeToString(int type);
    static QString GetIconPath(int type, bool shown);

private slots:
    void OnModifyToolIcon(QListWidgetItem* item);

private:
    struct Snapshot
    {
        QVector<int> previewTypes;
        QVector<bool> previewShown;
        QVector<int> playbackTypes;
        QVector<bool> playbackShown;
    };
    Snapshot Current() const;

    Snapshot m_snapshot;
};
} // namespace Tessel
