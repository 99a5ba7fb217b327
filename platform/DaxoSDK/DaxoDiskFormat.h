#pragma once
// Formatting a device's disks, one handle per disk, polled for its progress; and the channel picture record
// (1002) whose name field the recorder's channel list reads.

constexpr unsigned int DAXO_GET_PICCFG_V40 = 1002; // channel picture configuration, by the device's channel number
constexpr unsigned int DAXO_SET_PICCFG_V40 = 1003;

struct tagDAXO_PICCFG_V40
{
    unsigned int dwSize;
    unsigned char sChanName[32]; // the channel's name; no zero byte when it fills the field
    unsigned char byRes[7716];
};
static_assert(sizeof(tagDAXO_PICCFG_V40) == 7752, "channel picture record of 7752 bytes");

// Format states DAXO_GetFormatProgress reports.
constexpr int DAXO_FORMAT_RUNNING = 0; // the percentage is valid
constexpr int DAXO_FORMAT_DONE = 1;
constexpr int DAXO_FORMAT_FAILED = 2;
constexpr int DAXO_FORMAT_ERROR = 3;

// Starts formatting the device's disk with that number: a handle, negative on failure (13: no privilege).
long DAXO_FormatDisk(int loginID, int disk);
// False when no progress could be read; otherwise the disk, percentage and state of the format.
bool DAXO_GetFormatProgress(long handle, int* currentDisk, int* percent, int* state);
// Ends a format (after state 1, 2 or 3, or to stop waiting for it).
bool DAXO_CloseFormatHandle(long handle);
// The text of the calling thread's last error.
char* DAXO_GetErrorMsg(unsigned int* error = nullptr);
