#pragma once
// Inside the playback library: what the picture searches and the frequent-person tasks share.

#include "Internal.h"

#include <Rekmo/PictureInfo.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Rekmo::details
{
// The cameras in the device world; false with the last error for an empty list or one unknown camera.
bool ResolvePictureCameras(const std::vector<const tessel::ICamera*>& cameras, std::vector<CameraSource>& sources);
// False with the last error while RekmoSim::RefuseSearches holds.
bool AdmitPictureSearch();
std::string CameraNames(const std::vector<CameraSource>& sources);
// Back to no device answers of their own.
void ResetPictureAnswers();
// Seconds of an ISO 8601 local time; 0 for a text that is none.
std::time_t IsoTime(const std::string& text);

// A search's results: every match, and the page the last search fetched. Filled on the library's thread by
// work that keeps the results alive on its own.
template <class Record> class PictureResults
{
public:
    // The work of a new search: its first page holds up to max results (0: all).
    std::function<bool(int&)> NewSearch(std::vector<Record> found, unsigned int max)
    {
        const auto count = max == 0 ? static_cast<unsigned int>(found.size()) : max;
        return Fetch(std::move(found), 0, count);
    }

    // The work of a new search whose first page starts at a position.
    std::function<bool(int&)> Fetch(std::vector<Record> found, unsigned int start, unsigned int count)
    {
        return [store = m_pStore, found = std::move(found), start, count](int&)
        {
            std::lock_guard<std::mutex> lock(store->mutex);
            store->all = found;
            store->page = Slice(found, start, count);
            return true;
        };
    }

    // The work of a further page of the same search.
    std::function<bool(int&)> Page(unsigned int start, unsigned int count)
    {
        return [store = m_pStore, start, count](int&)
        {
            std::lock_guard<std::mutex> lock(store->mutex);
            store->page = Slice(store->all, start, count);
            return true;
        };
    }

    std::vector<Record> Range(unsigned int start, unsigned int count) const
    {
        std::lock_guard<std::mutex> lock(m_pStore->mutex);
        return Slice(m_pStore->page, start, count);
    }

    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_pStore->mutex);
        m_pStore->all.clear();
        m_pStore->page.clear();
    }

private:
    struct Store
    {
        std::mutex mutex;
        std::vector<Record> all;
        std::vector<Record> page;
    };

    static std::vector<Record> Slice(const std::vector<Record>& records, unsigned int start, unsigned int count)
    {
        if (start >= records.size())
        {
            return {};
        }
        const std::size_t end = std::min<std::size_t>(records.size(), std::size_t(start) + count);
        return std::vector<Record>(records.begin() + start, records.begin() + end);
    }

    std::shared_ptr<Store> m_pStore = std::make_shared<Store>();
};
} // namespace Rekmo::details
