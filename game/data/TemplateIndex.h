#pragma once
// The one checked way to pick a template by a saved index (body, wheel, top light, decoration).
// Saved files and old builds can hold indexes that the current content no longer has.
#include <cstddef>
#include <string_view>
#include <vector>

/// `id` when it indexes a list of `count` entries; otherwise 0 with a warning naming `what`
/// ("car body"); -1 with an error when the list is empty.
int CheckedTemplateIndex(int id, std::size_t count, std::string_view what);

/// The entry `id` of `list`, or its first entry (with a log line) when `id` is outside it;
/// nullptr (with a log line) when the list is empty.
template <class T> const T* TemplateAt(const std::vector<T>& list, int id, std::string_view what) {
    int index = CheckedTemplateIndex(id, list.size(), what);
    return index < 0 ? nullptr : &list[std::size_t(index)];
}
