#pragma once

#include "text/Cp932.h"

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quadrell {

/// Items in the order they were added, found by their Name whatever its letter case.
/// Of several items with one name, the first is found.
template <class TItem>
class TNamedList {
public:
    TNamedList() = default;
    explicit TNamedList(std::vector<TItem> Items) : Items(std::move(Items)) {}

    const std::vector<TItem>& GetItems() const { return Items; }

    const TItem* Find(std::string_view Name) const {
        const auto Position = FindPosition(Name);
        return Position ? &Items[*Position] : nullptr;
    }

    TItem& FindOrAppend(std::string_view Name) {
        const auto Position = FindPosition(Name);
        return Position ? Items[*Position] : Append({std::string(Name), {}});
    }

    TItem& Append(TItem Item) { return Items.emplace_back(std::move(Item)); }

    template <class TPredicate>
    void EraseIf(TPredicate Predicate) {
        std::erase_if(Items, Predicate);
        Index.clear();
        IndexedCount = 0;
    }

private:
    // Indexing on demand keeps parsing cheap: most sections of a file are never searched.
    std::optional<std::size_t> FindPosition(std::string_view Name) const {
        for (; IndexedCount < Items.size(); ++IndexedCount)
            Index.try_emplace(ToUpper(Items[IndexedCount].Name), IndexedCount);
        const auto Found = Index.find(ToUpper(Name));
        return Found != Index.end() ? std::optional(Found->second) : std::nullopt;
    }

    std::vector<TItem> Items;
    mutable std::unordered_map<std::string, std::size_t> Index;
    mutable std::size_t IndexedCount = 0;
};

} // namespace quadrell
