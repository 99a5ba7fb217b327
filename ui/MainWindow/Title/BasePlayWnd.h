#pragma once
// The local video file player "Video Player". With the open-file flag its open-file button is offered. It plays
// the file it was given into its frame, at its normal or its large (4CIF) frame size.

#include "ui/Public/PublicWidget/EmptyDialog.h"

#include <memory>
#include <string>

class QFrame;

namespace Medrion
{
class CPlayLocalFile;
}

class CBasePlayWnd : public Tessel::CEmptyDialog
{
    Q_OBJECT

public:
    CBasePlayWnd(QWidget* parent, bool withOpenFile);
    ~CBasePlayWnd() override;

    bool IsWithOpenFile() const { return m_bWithOpenFile; }
    // Ignores an empty path and one over 255 bytes.
    void SetPlayFileName(const std::string& path);
    std::string GetPlayFileName() const { return m_strPlayFileName; }
    bool IsLargeFrame() const { return m_bLargeFrame; }

    // The camera named in the player's operation logs.
    int m_iCameraID = -1;

public slots:
    // Plays the stored file, or tells "Start playback failed!".
    void OnStartPlay();
    void On4CifBtnClicked();

private:
    bool m_bWithOpenFile;
    bool m_bLargeFrame = false;
    std::string m_strPlayFileName;
    QFrame* m_pPlayFrame;
    std::unique_ptr<Medrion::CPlayLocalFile> m_pPlayer;
};
