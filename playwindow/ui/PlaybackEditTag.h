#pragma once
// The "Edit Tag" dialog of a playback: the camera's tags with an edit, a delete and a locating cell each.
// Renaming goes through the toolkit's tag dialog; locating asks the playback to jump to the tag.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtCore/QPointer>

#include <ctime>

class QModelIndex;
class Ui_CPlaybackEditTagClass;

namespace OxelPlayWindow
{
class CSearchLabelFileController;

class CPlaybackEditTag : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CPlaybackEditTag(CSearchLabelFileController* tags, QWidget* parent = nullptr);
    ~CPlaybackEditTag() override;

signals:
    void SignalSetPlaybackTime(time_t time);

public slots:
    void OnUpdateTitle();
    void OnClickAction(const QModelIndex& index);
    // The time is the tag dialog's and is not used: the row is the view's current one.
    void OnModifyName(const QString& time, const QString& name);

private:
    void ShowResult(bool done, const QString& success, const QString& failure);

    QPointer<CSearchLabelFileController> m_pTagController;
    QString m_strCameraName;
    Ui_CPlaybackEditTagClass* m_pUi;
};
} // namespace OxelPlayWindow
