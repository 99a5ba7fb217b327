#pragma once
// The pointers a device record carries, pointed as the library would point them.
//
// The library's records carry pointers it keeps valid for the call, each to as many bytes as a field of the
// record (or of the entry of a picture list holding it) counts. A pointer field listed here that holds
// anything but zero is pointed at a buffer of exactly that size, whose bytes repeat the bytes given (or a
// pattern without any); a record with a pointer field not listed here must be added, or its bytes would be
// followed as an address.

#include <cstddef>
#include <memory>
#include <vector>

namespace tessel::test
{
// The fixed part of the command's record, after which an input's own bytes fill what its pointers point
// at; 0 for a command whose record carries no pointer.
std::size_t PointedRecordFixedPart(int command);

// Points the listed pointer fields of `record` (`length` bytes) at buffers filled from `fill`; the buffers
// live in `kept`. Counts above 65536 are cut, the record changed to say so, to keep a run's memory small.
void PointRecordFields(int command, char* record, std::size_t length, const char* fill, std::size_t fillLength,
                       std::vector<std::unique_ptr<char[]>>& kept);

// The same, the pointed bytes repeating the record's bytes after its fixed part.
void PointRecordFieldsFromTail(int command, char* record, std::size_t length,
                               std::vector<std::unique_ptr<char[]>>& kept);
} // namespace tessel::test
