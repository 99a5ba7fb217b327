#pragma once
// The plain read and write both configuration wrappers are made of: arguments tested before the library is
// called, a zeroed working record for reads, and the record's size as the buffer length.

#include <DaxoSDK/DaxoConfig.h>

#include <QDebug>

#include <cstring>
#include <memory>

namespace Tessel
{
namespace ConfigCall
{
// What a failed call gives: -1, or the library's error code.
enum class Fail
{
    MinusOne,
    Error,
};
// The record's size word: left alone, written into the caller's record before a write, stored into the working
// record before a read, or written into a copy so that the caller's record stays as it is.
enum class SizeWord
{
    None,
    Set,
    Preset,
    SetCopy,
};

inline int Failed(Fail fail)
{
    return fail == Fail::Error ? static_cast<int>(DAXO_GetLastError()) : -1;
}

inline void NoteFailure(const char* debugText)
{
    if (debugText != nullptr)
    {
        qDebug().noquote() << debugText << DAXO_GetLastError();
    }
}

template <class Record> void SetSizeWord(Record* record)
{
    DaxoRecord::SetWord(reinterpret_cast<std::uint8_t*>(record), 0, sizeof(Record));
}

// Records are large (up to half a megabyte): working copies live on the heap.
template <class Record> std::unique_ptr<Record> Zeroed()
{
    auto record = std::make_unique<Record>();
    std::memset(static_cast<void*>(record.get()), 0, sizeof(Record));
    return record;
}

template <class Record>
int ReadConfig(int loginID, unsigned int command, int channel, Record* record, Fail fail, SizeWord sizeWord,
               bool straight, bool testChannel, const char* debugText)
{
    if (loginID < 0 || record == nullptr || (testChannel && channel < 0))
    {
        return -1;
    }
    unsigned int returned = 0;
    if (straight)
    {
        if (!DAXO_GetDVRConfig(loginID, command, channel, record, sizeof(Record), &returned))
        {
            NoteFailure(debugText);
            return Failed(fail);
        }
        return 0;
    }
    std::unique_ptr<Record> work = Zeroed<Record>();
    if (sizeWord == SizeWord::Preset)
    {
        SetSizeWord(work.get());
    }
    if (!DAXO_GetDVRConfig(loginID, command, channel, work.get(), sizeof(Record), &returned))
    {
        NoteFailure(debugText);
        return Failed(fail);
    }
    std::memcpy(static_cast<void*>(record), work.get(), sizeof(Record));
    return 0;
}

template <class Record>
int WriteConfig(int loginID, unsigned int command, int channel, Record* record, Fail fail, SizeWord sizeWord,
                bool testChannel, const char* debugText)
{
    if (loginID < 0 || record == nullptr || (testChannel && channel < 0))
    {
        return -1;
    }
    const Record* sent = record;
    std::unique_ptr<Record> copy;
    if (sizeWord == SizeWord::Set)
    {
        SetSizeWord(record);
    }
    else if (sizeWord == SizeWord::SetCopy)
    {
        copy = std::make_unique<Record>(*record);
        SetSizeWord(copy.get());
        sent = copy.get();
    }
    if (!DAXO_SetDVRConfig(loginID, command, channel, sent, sizeof(Record)))
    {
        NoteFailure(debugText);
        return Failed(fail);
    }
    return 0;
}
} // namespace ConfigCall
} // namespace Tessel
